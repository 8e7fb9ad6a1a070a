#include "ListBox.h"

#include <cstdint>

#include <wx/listbox.h>

#include "ControlWindows.h"
#include "WxText.h"

namespace {

wxListBox* Box(const CWnd* wnd) { return dynamic_cast<wxListBox*>(wnd->GetWx()); }

bool Inside(const wxListBox* box, int index) { return box && index >= 0 && index < static_cast<int>(box->GetCount()); }

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return orv::detail::CreateAs(*this, orv::ControlKind::ListBox, "", style, 0, rect, parent, id);
}

int CListBox::GetCount() const {
  wxListBox* box = Box(this);
  return box ? static_cast<int>(box->GetCount()) : LB_ERR;
}

int CListBox::GetCurSel() const {
  wxListBox* box = Box(this);
  const int selection = box ? box->GetSelection() : wxNOT_FOUND;
  return selection == wxNOT_FOUND ? LB_ERR : selection;
}

int CListBox::SetCurSel(int index) {
  wxListBox* box = Box(this);
  if (!box) return LB_ERR;
  if (!Inside(box, index)) {
    box->SetSelection(wxNOT_FOUND);
    return index == -1 ? 0 : LB_ERR;
  }
  box->SetSelection(index);
  return index;
}

int CListBox::AddString(LPCTSTR text) {
  wxListBox* box = Box(this);
  return box ? box->Append(orv::ToWx(text)) : LB_ERR;
}

int CListBox::InsertString(int index, LPCTSTR text) {
  wxListBox* box = Box(this);
  if (!box || index > static_cast<int>(box->GetCount())) return LB_ERR;
  if (index < 0) return AddString(text);
  return box->Insert(orv::ToWx(text), static_cast<unsigned>(index));
}

int CListBox::DeleteString(UINT index) {
  wxListBox* box = Box(this);
  if (!Inside(box, static_cast<int>(index))) return LB_ERR;
  box->Delete(index);
  return static_cast<int>(box->GetCount());
}

void CListBox::ResetContent() {
  if (wxListBox* box = Box(this)) box->Clear();
}

void CListBox::GetText(int index, CString& text) const {
  wxListBox* box = Box(this);
  text.Empty();
  if (Inside(box, index)) text = orv::FromWx(box->GetString(static_cast<unsigned>(index)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
  wxListBox* box = Box(this);
  if (!Inside(box, index)) return static_cast<DWORD>(LB_ERR);
  return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(box->GetClientData(static_cast<unsigned>(index))));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  wxListBox* box = Box(this);
  if (!Inside(box, index)) return LB_ERR;
  box->SetClientData(static_cast<unsigned>(index),
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<DWORD>(data))));
  return 0;
}
