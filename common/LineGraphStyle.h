// Pens and fills of the graph engine's series: how a line is drawn and how a
// bar is drawn. Graph libraries and programs build, compare and assign these
// by value, so their fields and defaults are part of the library's interface.
#pragma once

#include "GdiObjects.h"
#include "OrvTypes.h"

class CLineGraphStyle {
 public:
  CLineGraphStyle();
  CLineGraphStyle(COLORREF color, int style, int width);
  CLineGraphStyle(const CLineGraphStyle& src);
  virtual ~CLineGraphStyle();

  CLineGraphStyle& operator=(const CLineGraphStyle& src);
  BOOL operator==(const CLineGraphStyle& other) const;
  BOOL operator!=(const CLineGraphStyle& other) const;

  const COLORREF& GetColor() const { return m_Color; }
  void SetColor(const COLORREF& value) { m_Color = value; }
  const int& GetStyle() const { return m_Style; }
  void SetStyle(const int& value) { m_Style = value; }
  const int& GetWidth() const { return m_Width; }
  void SetWidth(const int& value) { m_Width = value; }

 private:
  COLORREF m_Color;
  int m_Style;  // pen style code, PS_SOLID ...
  int m_Width;
};

class CBarGraphStyle {
 public:
  CBarGraphStyle();
  CBarGraphStyle(const CBarGraphStyle& src) = default;
  CBarGraphStyle& operator=(const CBarGraphStyle& src) = default;

  const COLORREF& GetLineColor() const { return m_LineColor; }
  void SetLineColor(const COLORREF& value) { m_LineColor = value; }
  const int& GetLineStyle() const { return m_LineStyle; }
  void SetLineStyle(const int& value) { m_LineStyle = value; }
  const int& GetLineWidth() const { return m_LineWidth; }
  void SetLineWidth(const int& value) { m_LineWidth = value; }
  const LOGBRUSH& GetBarBrush() const { return m_BarBrush; }
  void SetBarBrush(const LOGBRUSH& value) { m_BarBrush = value; }
  const int& GetBarWidth() const { return m_BarWidth; }
  void SetBarWidth(const int& value) { m_BarWidth = value; }

 private:
  COLORREF m_LineColor;
  int m_LineStyle;
  int m_LineWidth;
  LOGBRUSH m_BarBrush;
  int m_BarWidth;
};
