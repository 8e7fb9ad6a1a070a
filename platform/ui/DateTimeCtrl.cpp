#include "DateTimeCtrl.h"

#include <wx/datectrl.h>

#include "ControlWindows.h"
#include "DataExchange.h"

namespace {

wxDatePickerCtrl* Picker(const CWnd* wnd) { return dynamic_cast<wxDatePickerCtrl*>(wnd->GetWx()); }

}  // namespace

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return orv::detail::CreateAs(*this, orv::ControlKind::DateTime, "", style, 0, rect, parent, id);
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& value) const {
  wxDatePickerCtrl* picker = Picker(this);
  if (!picker) return FALSE;
  const wxDateTime day = picker->GetValue();
  if (!day.IsValid()) return FALSE;
  const COleDateTime read(day.GetYear(), static_cast<int>(day.GetMonth()) + 1, day.GetDay(), 0, 0, 0);
  if (read.GetStatus() != COleDateTime::valid) return FALSE;
  value = read;
  return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& value) {
  wxDatePickerCtrl* picker = Picker(this);
  if (!picker || value.GetStatus() != COleDateTime::valid) return FALSE;
  const int year = value.GetYear();
  // The toolkit's calendar starts in 1601, as the system's picker does.
  if (year < 1601 || year > 9999) return FALSE;
  picker->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(value.GetDay()),
                              static_cast<wxDateTime::Month>(value.GetMonth() - 1), year));
  return TRUE;
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value) {
  dx->PrepareCtrl(id);
  auto* picker = dynamic_cast<CDateTimeCtrl*>(dx->m_pDlgWnd->GetDlgItem(id));
  if (!picker) return;
  if (dx->m_bSaveAndValidate) {
    picker->GetTime(value);
  } else {
    picker->SetTime(value);
  }
}
