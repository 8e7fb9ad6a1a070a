#include "MethodViewTemplates.h"

#include <algorithm>

#include "DialogLayout.h"
#include "KFMethodViewContent.h"
#include "MethodViewIds.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::kf {
namespace {

using shell::Layout;
using shell::Text;

constexpr int kMargin = 7;
constexpr int kRowStep = 15;
constexpr int kLabelWidth = 90;
constexpr int kValueWidth = 90;
constexpr int kUnitWidth = 28;
// Label, value and unit of a row.
constexpr int kRowWidth = kLabelWidth + 4 + kValueWidth + 4 + kUnitWidth;
constexpr DWORD kReadOnly = ES_READONLY | ES_RIGHT;

template <class Record>
int RowsHeight(const std::vector<MethodRow<Record>>& rows) {
  return static_cast<int>(rows.size()) * kRowStep;
}

template <class Record>
void AddRows(Layout& l, const std::vector<MethodRow<Record>>& rows, int x, int y) {
  for (const MethodRow<Record>& row : rows) {
    l.Label(row.labelId, Text(row.label, row.labelJa), x, y, kLabelWidth)
        .Edit(row.valueId, x + kLabelWidth + 4, y, kValueWidth, kReadOnly);
    if (row.unit) l.Label(row.unitId, row.unit, x + kLabelWidth + 4 + kValueWidth + 4, y, kUnitWidth);
    y += kRowStep;
  }
}

// The pages of the volumetric dialog: both of one size.
int PageHeight() { return 2 * kMargin + std::max(RowsHeight(HVTitrParaRows()), RowsHeight(HVCtrlParaRows())); }
constexpr int kPageWidth = 2 * kMargin + kRowWidth;

template <class Record>
DialogTemplate PageTemplate(const std::vector<MethodRow<Record>>& rows) {
  Layout l("", "", kPageWidth, PageHeight());
  l.t.caption.clear();
  l.t.style = WS_CHILD;
  AddRows(l, rows, kMargin, kMargin);
  return l.t;
}

DialogTemplate HVMethodViewTemplate() {
  const int tabWidth = kPageWidth + 4;
  const int tabHeight = 16 + PageHeight() + 4;
  const int cx = tabWidth + 2 * kMargin;
  int y = kMargin;
  Layout l("Method", "メソッド", cx, 0);
  l.Label(IDC_STATIC, Text("Method name", "メソッド名"), kMargin, y, kLabelWidth)
      .Edit(IDC_HV_METHOD_NAME, kMargin + kLabelWidth + 4, y, cx - 2 * kMargin - kLabelWidth - 4, ES_READONLY);
  y += kRowStep + 4;
  l.Add(ControlKind::Tab, IDC_HV_METHOD_TAB, "", kMargin, y, tabWidth, tabHeight, WS_VISIBLE | WS_TABSTOP);
  y += tabHeight + 6;
  l.Button(IDOK, "OK", cx - kMargin - 50, y, 50, BS_DEFPUSHBUTTON);
  l.t.cy = y + 14 + kMargin;
  return l.t;
}

DialogTemplate HCMethodViewTemplate() {
  const int groupWidth = kRowWidth + 2 * kMargin;
  const int groupHeight = 14 + std::max(RowsHeight(HCTitrParaRows()), RowsHeight(HCCtrlParaRows())) + 4;
  const int cx = 2 * groupWidth + 3 * kMargin;
  int y = kMargin;
  Layout l("Method", "メソッド", cx, 0);
  l.Label(IDC_STATIC, Text("Method name", "メソッド名"), kMargin, y, kLabelWidth)
      .Edit(IDC_HC_METHOD_NAME, kMargin + kLabelWidth + 4, y, groupWidth + kMargin, ES_READONLY);
  y += kRowStep + 4;
  l.Group(IDC_STATIC, Text("Titration parameter", "滴定パラメータ"), kMargin, y, groupWidth, groupHeight);
  AddRows(l, HCTitrParaRows(), 2 * kMargin, y + 14);
  l.Group(IDC_STATIC, Text("Control parameter", "制御パラメータ"), 2 * kMargin + groupWidth, y, groupWidth,
          groupHeight);
  AddRows(l, HCCtrlParaRows(), 3 * kMargin + groupWidth, y + 14);
  y += groupHeight + 6;
  l.Button(IDOK, "OK", cx - kMargin - 50, y, 50, BS_DEFPUSHBUTTON);
  l.t.cy = y + 14 + kMargin;
  return l.t;
}

}  // namespace

void RegisterMethodViewTemplates(ModuleState& module, bool volumetric) {
  if (volumetric) {
    RegisterDialogTemplate(module, IDD_KF_METHOD_VIEW, HVMethodViewTemplate);
    RegisterDialogTemplate(module, IDD_KF_TITR_PARA_PAGE, [] { return PageTemplate(HVTitrParaRows()); });
    RegisterDialogTemplate(module, IDD_KF_CTRL_PARA_PAGE, [] { return PageTemplate(HVCtrlParaRows()); });
  } else {
    RegisterDialogTemplate(module, IDD_KF_METHOD_VIEW, HCMethodViewTemplate);
  }
}

}  // namespace orv::kf
