#include "StatisticsSums.h"

void STATISTICS_SUMS::Add(double value) {
  sum += value;
  if (count == 0 || value > maximum) maximum = value;
  if (count == 0 || value < minimum) minimum = value;
  ++count;
}

CStatisticsSumsBCD::CStatisticsSumsBCD()
    : sum("0.0"), count(0), maximum("0.0"), minimum("0.0"), SD("0.0"), RSD("0.0"), valid(0) {}

void CStatisticsSumsBCD::Add(const CBCD& value) {
  sum += value;
  if (count == 0 || value > maximum) maximum = value;
  if (count == 0 || value < minimum) minimum = value;
  ++count;
}

CBCD CStatisticsSumsBCD::GetMean() const {
  if (count == 0) return CBCD("0.0");
  return sum / CBCD(count);
}
