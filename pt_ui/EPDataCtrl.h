// The end points of one graph layer as the PT titration graph draws them:
// five slots, each with its end-point type, whether it is drawn, its point,
// the look of its mark and its two tangent lines.
#pragma once

#include "GraphDataCtrl.h"
#include "OrvTypes.h"

// The look of one end-point mark; the style is the mark shape code of
// COrvGraph::MarkDraw (2 a square, any other a circle).
class CEPMarkStyle {
 public:
  CEPMarkStyle();
  CEPMarkStyle(const CEPMarkStyle& src) = default;
  virtual ~CEPMarkStyle();
  CEPMarkStyle& operator=(const CEPMarkStyle& src) = default;

  const COLORREF& GetColor() const { return m_Color; }
  void SetColor(const COLORREF& value) { m_Color = value; }
  const int& GetStyle() const { return m_Style; }
  void SetStyle(const int& value) { m_Style = value; }
  const int& GetSize() const { return m_Size; }
  void SetSize(const int& value) { m_Size = value; }

 private:
  COLORREF m_Color;
  int m_Style;
  int m_Size;
};

// The two tangent lines of one end point: the line through points 1 and 2
// and the one through points 3 and 4, in the layer's coordinates.
struct CFitLineData {
  double TanVol1 = 0.0;
  double TanLev1 = 0.0;
  double TanVol2 = 0.0;
  double TanLev2 = 0.0;
  double TanVol3 = 0.0;
  double TanLev3 = 0.0;
  double TanVol4 = 0.0;
  double TanLev4 = 0.0;
  COLORREF Color = 0;
  int Width = 1;
};

class CEPDataCtrl {
 public:
  static constexpr int kSlotCount = 5;

  CEPDataCtrl();
  CEPDataCtrl(const CEPDataCtrl& src) = default;
  virtual ~CEPDataCtrl();
  CEPDataCtrl& operator=(const CEPDataCtrl& src) = default;

  // Type, shown flag and point of every slot back to 0; the mark styles and
  // tangent lines keep their values.
  void InitializeData();

  // Slot k from 0 to 4; outside it the getters answer slot 0 and the
  // setters change nothing.
  int GetType(int k) const { return m_Type[Slot(k)]; }
  void SetType(int k, int type);
  // 1 when the end point is drawn.
  int GetShow(int k) const { return m_Show[Slot(k)]; }
  void SetShow(int k, int show);
  const CGraphData& GetPoint(int k) const { return m_Point[Slot(k)]; }
  void SetPoint(int k, const CGraphData& point);
  const CEPMarkStyle& GetMarkStyle(int k) const { return m_MarkStyle[Slot(k)]; }
  void SetMarkStyle(int k, const CEPMarkStyle& style);
  const CFitLineData& GetFitLine(int k) const { return m_FitLine[Slot(k)]; }
  void SetFitLine(int k, const CFitLineData& line);

  static bool ValidSlot(int k) { return k >= 0 && k < kSlotCount; }

 private:
  static int Slot(int k) { return ValidSlot(k) ? k : 0; }

  int m_Type[kSlotCount];
  int m_Show[kSlotCount];
  CGraphData m_Point[kSlotCount];
  CEPMarkStyle m_MarkStyle[kSlotCount];
  CFitLineData m_FitLine[kSlotCount];
};
