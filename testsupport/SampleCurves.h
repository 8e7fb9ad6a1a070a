// Synthesised titration curves of the sample results (testdata/sample/ and
// testdata/sample-card/): the points an instrument doses along a potential
// curve with known equivalence points, where the curve is steepest, and the
// end point between two points where a detection puts it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv::test::sample {

inline double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

// A curve point: volume in mL, potential in mV (or pH).
struct Point {
  double volume;
  double level;
};

// The points an instrument doses: big steps where the potential changes
// slowly, small ones near the equivalence points; volumes to 4 decimals,
// potentials to `decimals` decimals.
template <typename Curve>
std::vector<Point> Dose(const Curve& potential, const std::vector<double>& equivalences, double last,
                        int decimals = 1) {
  std::vector<Point> points;
  double v = 0.0;
  while (v <= last + 1e-9 && points.size() < 512) {
    points.push_back({Round(v, 4), Round(potential(v), decimals)});
    double nearest = 1e9;
    for (double e : equivalences) nearest = std::min(nearest, std::fabs(v - e));
    v += nearest < 0.3 ? 0.02 : nearest < 1.0 ? 0.05 : 0.25;
  }
  return points;
}

// The index of the steepest point between two volumes.
inline int Steepest(const std::vector<Point>& points, double from, double to) {
  int best = 1;
  double bestSlope = -1.0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    if (points[i].volume < from || points[i].volume > to) continue;
    const double slope = std::fabs((points[i + 1].level - points[i - 1].level) /
                                   (points[i + 1].volume - points[i - 1].volume));
    if (slope > bestSlope) {
      bestSlope = slope;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// The first derivative at point i, over its two neighbours.
inline double Slope(const std::vector<Point>& points, size_t i) {
  const size_t a = i == 0 ? 0 : i - 1;
  const size_t b = i + 1 < points.size() ? i + 1 : i;
  const double dv = points[b].volume - points[a].volume;
  return dv > 0 ? (points[b].level - points[a].level) / dv : 0.0;
}

// An end point as an instrument reports it: the peak of the first
// derivative, found by a parabola through the steepest point and its
// neighbours, with the level read on the curve there.
struct EndPoint {
  int index;  // the steepest point
  double volume;
  double level;
};

inline EndPoint PeakOfSlope(const std::vector<Point>& points, int steepest, int levelDecimals = 1) {
  const size_t i = static_cast<size_t>(steepest);
  const double a = std::fabs(Slope(points, i - 1)), b = std::fabs(Slope(points, i)),
               c = std::fabs(Slope(points, i + 1));
  const double h = points[i].volume - points[i - 1].volume;
  const double bend = a - 2 * b + c;
  double shift = bend != 0.0 ? 0.5 * h * (a - c) / bend : 0.0;
  shift = std::clamp(shift, -h, h);
  const double volume = Round(points[i].volume + shift, 4);
  const Point& p = points[i];
  const Point& q = shift < 0 ? points[i - 1] : points[i + 1];
  const double level = q.volume != p.volume
                           ? p.level + (q.level - p.level) * (volume - p.volume) / (q.volume - p.volume)
                           : p.level;
  return {steepest, volume, Round(level, levelDecimals)};
}

}  // namespace orv::test::sample
