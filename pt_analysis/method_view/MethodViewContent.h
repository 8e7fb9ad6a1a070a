// What the PT-83/PT-42 method view shows, without a window: the rows of the
// method dialog, its pages and detail dialogs (label, read-only value, unit,
// Details button), the values and unit labels a record gives them, which
// control page a method gets, which detail dialog a Details button opens,
// the enabling rules, and the ten rows of the pre-dose list. The dialogs
// only put these into their controls; nothing here changes the record.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

class CTdocPT83TitrData;

namespace orv::pt {

// The text a record gives a shown value.
using MethodFieldText = CString (*)(const CTdocPT83TitrData& data);

enum class MethodUnit {
  None,
  Fixed,            // the label keeps its resource text
  Detection,        // GetStrTitrParaDetectMainUnit
  DetectionPerML,   // GetStrTitrParaDetectMainUnitDiff
};

// One row of a pane. A label, value or unit without an id of its own in the
// resources gets one derived from the row's value (or button) id, so that
// the enabling rules can reach it: see MethodRowLabelId, MethodRowUnitId.
struct MethodViewRow {
  int labelId;  // 0: derived
  const char* label;
  const char* labelJa;
  int valueId;  // 0: a row with a button only
  MethodFieldText value;
  MethodUnit unitKind = MethodUnit::None;
  const char* unit = nullptr;  // the resource text (a placeholder for the detection units)
  int unitId = 0;              // 0: derived
  int buttonId = 0;            // 0: no button
  const char* button = nullptr;  // null: "Details"
  const char* buttonJa = nullptr;
};

// A page or detail dialog of the method view by its template id.
struct MethodViewPane {
  UINT templateId;
  const char* caption;  // detail dialogs; pages have none
  const char* captionJa;
  std::vector<MethodViewRow> rows;
};

// The pane of the template; null for an id that is no pane of the view.
const MethodViewPane* FindMethodViewPane(UINT templateId);
// Every pane (the method dialog's top rows under IDD_METHOD_VIEW).
const std::vector<MethodViewPane>& MethodViewPanes();
int MethodRowLabelId(const MethodViewRow& row);
int MethodRowUnitId(const MethodViewRow& row);

// The values, the texts of labels set when a pane loads, and the enabling,
// for one pane and one record.
struct MethodViewContent {
  std::vector<std::pair<int, CString>> values;  // read-only edits
  std::vector<std::pair<int, CString>> texts;   // unit labels and label texts
  std::vector<std::pair<int, bool>> enabled;    // applied in this order

  // Empty for an id without a value or text.
  CString Value(int id) const;
  CString Text(int id) const;
  // The last state set for id; controls no rule names stay enabled.
  bool IsEnabled(int id) const;
};

MethodViewContent MethodViewContentOf(UINT templateId, const CTdocPT83TitrData& data);

// The control page of a method: by titration mode first (6 Stat, 4 COD,
// 7 Learn), then by titration form (1 Level Stop, 4 Level&EP), else the
// standard page.
UINT MethodCtrlPageFor(short titrMode, short titrForm);

// The detail dialog a page's button opens (its template id), 0 when the
// button opens nothing for this method.
UINT MethodDetailDialogFor(int buttonId, const CTdocPT83TitrData& data);

// The pre-dose list: ten rows whatever the method's step count, each the
// step number, the dose mode text and the burette text.
constexpr int kPreDoseRowCount = 10;
std::vector<std::array<CString, 3>> MethodPreDoseRows(const CTdocPT83TitrData& data);

}  // namespace orv::pt
