#include "SuperimposeLayout.h"

#include "OverlayIds.h"
#include "UiTypes.h"

namespace orv::overlay {
namespace {

enum class Rule { Grow, BottomRight, RightColumn, BottomLeft };

Rule RuleOf(int id) {
  switch (id) {
    case IDC_GRAPH_AREA:
    case IDC_GRAPH_TAB:
      return Rule::Grow;
    case IDC_CURVE_LIST:
      return Rule::RightColumn;
    case IDC_PRINT:
      return Rule::BottomLeft;
    default:
      return Rule::BottomRight;
  }
}

}  // namespace

void SuperimposeLayout::Record(CSize window, CSize client, const std::map<int, CRect>& controls) {
  m_start = controls;
  m_measure.clear();
  for (const auto& [id, r] : controls) {
    switch (RuleOf(id)) {
      case Rule::Grow:
        m_measure[id] = CSize(window.cx - r.Width(), window.cy - r.Height());
        break;
      case Rule::RightColumn:
        m_measure[id] = CSize(client.cx - r.left, window.cy - r.Height());
        break;
      case Rule::BottomRight:
      case Rule::BottomLeft:
        m_measure[id] = CSize(client.cx - r.left, client.cy - r.top);
        break;
    }
  }
}

std::map<int, CRect> SuperimposeLayout::Arrange(CSize window, CSize client) const {
  std::map<int, CRect> placed;
  for (const auto& [id, r] : m_start) {
    const CSize m = m_measure.at(id);
    switch (RuleOf(id)) {
      case Rule::Grow:
        placed[id] = CRect(r.left, r.top, r.left + window.cx - m.cx, r.top + window.cy - m.cy);
        break;
      case Rule::RightColumn: {
        const int left = client.cx - m.cx;
        placed[id] = CRect(left, r.top, left + r.Width(), r.top + window.cy - m.cy);
        break;
      }
      case Rule::BottomRight: {
        const int left = client.cx - m.cx, top = client.cy - m.cy;
        placed[id] = CRect(left, top, left + r.Width(), top + r.Height());
        break;
      }
      case Rule::BottomLeft: {
        const int top = client.cy - m.cy;
        placed[id] = CRect(r.left, top, r.right, top + r.Height());
        break;
      }
    }
  }
  return placed;
}

}  // namespace orv::overlay
