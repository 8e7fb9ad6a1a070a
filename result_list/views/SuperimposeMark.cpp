#include "SuperimposeMark.h"

#include "ButtonCanvas.h"
#include "FrameResources.h"

namespace orv::list {
namespace {

// Pure white is transparent.
constexpr COLORREF kFrame = RGB(90, 90, 90);
constexpr COLORREF kFirstCurve = RGB(210, 30, 30);
constexpr COLORREF kSecondCurve = RGB(20, 70, 210);

// The sheet takes the left 12 of the 16 pixels: the toolkit's list shows a
// row's picture from 2 pixels inside its column and cuts it 6 pixels
// before the column's right edge, and the mark's column is 20 pixels wide.
void DrawMark(CDC& dc, int size) {
  draw::ButtonCanvas c{dc, size};
  c.Box(0, 0, 12, 16, kSuperimposeMarkPaper, kFrame);
  // Each curve rises steeply at its end point, the second one later.
  c.Line(2, 12, 4, 11, kFirstCurve, 2);
  c.Line(4, 11, 6, 4, kFirstCurve, 2);
  c.Line(6, 4, 10, 3, kFirstCurve, 2);
  c.Line(2, 14, 6, 13, kSecondCurve, 2);
  c.Line(6, 13, 8, 7, kSecondCurve, 2);
  c.Line(8, 7, 10, 6, kSecondCurve, 2);
}

}  // namespace

void RegisterSuperimposeMark(ModuleState& program) { RegisterIcon(program, IDI_SUPERIMPOSE_MARK, DrawMark); }

}  // namespace orv::list
