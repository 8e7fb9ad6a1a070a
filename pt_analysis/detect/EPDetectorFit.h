// Straight-line least squares of the engine, shared by its two sources.
#pragma once

#include "EPDetector.h"

// y = b0 + b1·x over points first..last, from the normal equations with the
// sums of 1, x, x², y and y·x; b0 and b1 land in m_Solution[0] and [1].
template <typename X, typename Y>
bool CEPDetector::FitLine(int first, int last, X x, Y y) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, t0 = 0.0, t1 = 0.0;
  for (int i = first; i <= last; ++i) {
    const double xi = x(i);
    const double yi = y(i);
    s0 += 1.0;
    s1 += xi;
    s2 += xi * xi;
    t0 += yi;
    t1 += yi * xi;
  }
  m_Matrix[0][0] = s0;
  m_Matrix[0][1] = s1;
  m_Matrix[1][0] = s1;
  m_Matrix[1][1] = s2;
  m_Rhs[0] = t0;
  m_Rhs[1] = t1;
  return Solve(2);
}
