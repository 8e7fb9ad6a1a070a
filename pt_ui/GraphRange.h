// The x and y ranges of one layer of the PT titration graph, as the range
// rules build them.
#pragma once

class CGraphRange {
 public:
  double GetXSize() const;
  double GetYSize() const;
  // Widens the y range outward to a step of the detection's unit: the
  // minimum down and the maximum up to a multiple of 1 (pH, absorbance,
  // current, the smallest conductivity range, temperature), 10 (mV, %T, the
  // middle conductivity range and any other unit) or 100 (the largest
  // conductivity range). The x range stays.
  void RoundRange(int detectMode);

  double XMax = 0.0;
  double XMin = 0.0;
  double YMax = 0.0;
  double YMin = 0.0;
};
