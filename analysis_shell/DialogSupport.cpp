#include "DialogSupport.h"

#include "CodePage.h"
#include "Controls.h"
#include "Wnd.h"

namespace orv::shell {

CRect ControlRect(CWnd& dialog, int id) {
  CRect rect(0, 0, 0, 0);
  if (CWnd* control = dialog.GetDlgItem(id)) {
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
  }
  return rect;
}

void CutDialogBelow(CWnd& dialog, int id) {
  const CRect bottom = ControlRect(dialog, id);
  CRect window;
  CRect client;
  dialog.GetWindowRect(&window);
  dialog.GetClientRect(&client);
  dialog.MoveWindow(window.left, window.top, window.Width(), window.Height() - (client.Height() - bottom.bottom));
}

void MoveToRowOf(CWnd& dialog, int id, int rowId) {
  CWnd* control = dialog.GetDlgItem(id);
  if (!control) return;
  const CRect rect = ControlRect(dialog, id);
  const CRect row = ControlRect(dialog, rowId);
  control->MoveWindow(rect.left, row.top, rect.Width(), rect.Height());
}

void MoveToPlaceOf(CWnd& dialog, int id, int placeId) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->MoveWindow(ControlRect(dialog, placeId));
}

void ShowControl(CWnd& dialog, int id, bool show) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableControl(CWnd& dialog, int id, bool enable) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void FillCombo(CWnd& dialog, int id, std::initializer_list<const char*> items) {
  std::vector<CString> texts;
  for (const char* item : items) texts.emplace_back(orv::FromUtf8(item).c_str());
  FillComboTexts(dialog, id, texts);
}

void FillComboTexts(CWnd& dialog, int id, const std::vector<CString>& items) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  for (const CString& item : items) combo->AddString(item);
}

void FillComboWithStrings(CWnd& dialog, int id, UINT firstId, int count) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  for (int i = 0; i < count; ++i) {
    CString text;
    text.LoadString(firstId + static_cast<UINT>(i));
    combo->AddString(text);
  }
}

}  // namespace orv::shell
