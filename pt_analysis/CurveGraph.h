// The titration curve of a PT-83 record on the common graph engine: the
// curve points as one series with its axes, and a mark on each end point.
// The panes and the report draw it until the PT graph library takes its
// place.
#pragma once

#include "OrvGraph.h"
#include "TdocPT83TitrData.h"

namespace orv::pt {

class CurveGraph : public COrvGraph {
 public:
  CurveGraph();
  // Loads the record's curve points, ranges, units and end points.
  void SetRecord(const CTdocPT83TitrData& record);
  // White (1) or black (0) background: the colours of axes and texts.
  void SetBackgroundWhite(bool white);
  // Pens as wide on a device of this resolution as on a 96-dpi screen.
  void SetResolution(int dpi);
  int GraphDraw(CDC* dc, int x, int y) override;

  int EndPointCount() const { return m_endPointCount; }

 private:
  static constexpr int kMaxEndPoints = 5;
  double m_endPoints[kMaxEndPoints][2] = {};
  int m_endPointCount = 0;
  bool m_white = true;
  int m_penScale = 1;
};

}  // namespace orv::pt
