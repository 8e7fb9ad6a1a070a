#include "QComboBox.h"

#include <new>

#include "QVariant.h"

CQComboBox::~CQComboBox() { delete m_pReadOnlyEdit; }

void CQComboBox::LoadDataFromResource(UINT firstId) {
  ResetContent();
  for (UINT id = firstId;; ++id) {
    CString text;
    if (!text.LoadString(id) || text.IsEmpty()) break;
    AddString(text);
  }
}

void CQComboBox::LoadDataFromResourceWithParam(UINT firstId) {
  ResetContent();
  for (UINT id = firstId;; ++id) {
    CString text;
    if (!text.LoadString(id) || text.IsEmpty()) break;
    const CString number = CQVariant::Split(text, ',');
    const int index = AddString(text);
    if (index >= 0) SetItemData(index, static_cast<DWORD>(CQVariant::StrToInt(number)));
  }
}

void CQComboBox::SetReadOnly(BOOL readOnly) {
  m_bReadOnly = readOnly;
  if (readOnly == TRUE) {
    const BOOL enable = m_bEnable;
    EnableWindow(FALSE);
    m_bEnable = enable;
    if (!m_pReadOnlyEdit) m_pReadOnlyEdit = new (std::nothrow) CEdit;
    if (!m_pReadOnlyEdit) return;
    if (!m_pReadOnlyEdit->m_hWnd) {
      CRect rect;
      GetWindowRect(&rect);
      if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
      rect.right -= 15;
      const int inset = (GetStyle() & 3) == CBS_DROPDOWNLIST ? 4 : 3;
      rect.DeflateRect(inset, inset);
      if (!m_pReadOnlyEdit->Create(WS_CHILD | ES_READONLY | ES_AUTOHSCROLL, rect, GetParent(),
                                   static_cast<UINT>(GetDlgCtrlID() + 999))) {
        delete m_pReadOnlyEdit;
        m_pReadOnlyEdit = nullptr;
      } else {
        m_pReadOnlyEdit->ModifyStyleEx(0, WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, SWP_FRAMECHANGED);
        if (CFont* font = GetFont()) m_pReadOnlyEdit->SetFont(font);
      }
    }
    if (m_pReadOnlyEdit && m_pReadOnlyEdit->m_hWnd) {
      m_pReadOnlyEdit->ShowWindow(SW_SHOW);
      m_pReadOnlyEdit->SetReadOnly(TRUE);
      m_pReadOnlyEdit->ModifyStyle(0, WS_TABSTOP);
      CString text;
      GetWindowText(text);
      m_pReadOnlyEdit->SetWindowText(text);
    }
  } else {
    EnableWindow(TRUE);
    if (m_pReadOnlyEdit && m_pReadOnlyEdit->m_hWnd) m_pReadOnlyEdit->ShowWindow(SW_HIDE);
  }
  CheckEnable();
}

BOOL CQComboBox::EnableWindow(BOOL enable) {
  m_bEnable = enable;
  CheckEnable();
  return TRUE;
}

void CQComboBox::CheckEnable() {
  const bool overlay = m_pReadOnlyEdit && m_pReadOnlyEdit->m_hWnd;
  if (m_bEnable && m_bReadOnly) {
    if (overlay) m_pReadOnlyEdit->ShowWindow(SW_SHOW);
    CComboBox::EnableWindow(FALSE);
  } else {
    if (overlay) m_pReadOnlyEdit->ShowWindow(SW_HIDE);
    CComboBox::EnableWindow(m_bEnable ? TRUE : FALSE);
  }
}

LRESULT CQComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CComboBox::WindowProc(message, wParam, lParam);
}

void CQComboBox::OnDestroy() {
  CComboBox::OnDestroy();
  if (m_pReadOnlyEdit && m_pReadOnlyEdit->m_hWnd) m_pReadOnlyEdit->DestroyWindow();
}
