#include "PT9xMethodViewPane.h"

#include "Controls.h"
#include "MethodViewIds.h"

namespace orv::pt {

void FillComboBox(CWnd& window, int id, const std::vector<CString>& items) {
  auto* combo = dynamic_cast<CComboBox*>(window.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  for (const CString& item : items) combo->AddString(item);
}

void ShowUnitFileNotUsed(CWnd& window, int id) {
  CString text;
  text.LoadString(IDS_DO_NOT_USE);
  FillComboBox(window, id, {text});
  if (auto* combo = dynamic_cast<CComboBox*>(window.GetDlgItem(id))) combo->SetCurSel(0);
}

void ApplyControlStates(CWnd& window, const ControlStates& states) {
  for (const auto& [id, enabled] : states) {
    if (CWnd* control = window.GetDlgItem(id)) control->EnableWindow(enabled);
  }
}

}  // namespace orv::pt
