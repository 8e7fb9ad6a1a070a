// The accumulators of the statistics: one per result number, in doubles for
// PT-83 and KF groups, in decimal numbers for PT-95 groups. The graph and the
// printed page read them after a computation.
#pragma once

#include "BCD.h"

struct STATISTICS_SUMS {
  double sum = 0.0;
  int count = 0;
  double maximum = 0.0;
  double minimum = 0.0;
  double SD = 0.0;
  double RSD = 0.0;
  int valid = 0;  // the result number has a row in the statistics list

  void Add(double value);
  // sum / count, 0 without values.
  double GetMean() const { return count > 0 ? sum / count : 0.0; }
};

class CStatisticsSumsBCD {
 public:
  CStatisticsSumsBCD();

  void Add(const CBCD& value);
  // "0.0" without values.
  CBCD GetMean() const;

  CBCD sum;
  int count;
  CBCD maximum;
  CBCD minimum;
  CBCD SD;
  CBCD RSD;
  int valid;
};
