#include "LineGraphStyle.h"

CLineGraphStyle::CLineGraphStyle() : m_Color(0), m_Style(PS_SOLID), m_Width(1) {}

CLineGraphStyle::CLineGraphStyle(COLORREF color, int style, int width)
    : m_Color(color), m_Style(style), m_Width(width) {}

CLineGraphStyle::CLineGraphStyle(const CLineGraphStyle& src) = default;

CLineGraphStyle::~CLineGraphStyle() = default;

CLineGraphStyle& CLineGraphStyle::operator=(const CLineGraphStyle& src) = default;

BOOL CLineGraphStyle::operator==(const CLineGraphStyle& other) const {
  return (m_Color == other.m_Color && m_Style == other.m_Style && m_Width == other.m_Width) ? TRUE
                                                                                            : FALSE;
}

BOOL CLineGraphStyle::operator!=(const CLineGraphStyle& other) const {
  return (*this == other) ? FALSE : TRUE;
}

CBarGraphStyle::CBarGraphStyle()
    : m_LineColor(0),
      m_LineStyle(PS_SOLID),
      m_LineWidth(1),
      m_BarBrush{BS_HATCHED, 0, HS_BDIAGONAL},
      m_BarWidth(10) {}
