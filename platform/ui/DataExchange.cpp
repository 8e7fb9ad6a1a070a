#include "DataExchange.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "Controls.h"
#include "MessageBox.h"
#include "NumText.h"
#include "UiModule.h"
#include "Wnd.h"

void AfxThrowUserException() { throw CUserException(); }

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
  if (!control) throw std::logic_error("data exchange with control " + std::to_string(id) + ", which the dialog lacks");
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND hWnd = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return hWnd;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_pDlgWnd) {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
      control->SetFocus();
      if (m_bEditLastControl) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(control->GetWx())) text->SelectAll();
      }
    }
  }
  AfxThrowUserException();
}

namespace orv {
namespace {

const char* SkipBlanks(const char* p) {
  while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

bool OnlyBlanksLeft(const char* p) { return *SkipBlanks(p) == '\0'; }

bool ParseWhole(const char* text, long long minVal, long long maxVal, long long& value) {
  const char* p = SkipBlanks(text ? text : "");
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long magnitude = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > maxVal + 1LL) return false;
  }
  if (!OnlyBlanksLeft(p)) return false;
  value = negative ? -magnitude : magnitude;
  return value >= minVal && value <= maxVal;
}

void ReportAndFail(CDataExchange* dx, const CString& message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  dx->Fail();
}

CString Message(UINT id) { return LoadPlatformUiString(id); }

}  // namespace

bool ParseIntText(const char* text, int& value) {
  long long v = 0;
  if (!ParseWhole(text, INT_MIN, INT_MAX, v)) return false;
  value = static_cast<int>(v);
  return true;
}

bool ParseUIntText(const char* text, UINT& value) {
  long long v = 0;
  if (!ParseWhole(text, 0, UINT_MAX, v)) return false;
  value = static_cast<UINT>(v);
  return true;
}

bool ParseDoubleText(const char* text, double& value) {
  // Decimal notation only, blanks around it allowed.
  const char* start = SkipBlanks(text ? text : "");
  const char* end = ScanDecimal(start);
  if (end == start || !OnlyBlanksLeft(end)) return false;
  const double v = StrToDoubleC(std::string(start, end).c_str());
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace orv

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND hWnd = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(hWnd)) {
    throw std::logic_error("control " + std::to_string(id) + " already has an object");
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  CWnd* control = CWnd::FromHandle(dx->PrepareEditCtrl(id));
  if (dx->m_bSaveAndValidate) {
    control->GetWindowText(value);
  } else {
    control->SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  CWnd* control = CWnd::FromHandle(dx->PrepareEditCtrl(id));
  if (dx->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!orv::ParseIntText(text, value)) orv::ReportAndFail(dx, orv::Message(orv::IDS_UI_PARSE_INT));
  } else {
    control->SetWindowText(orv::FormatC("%d", value).c_str());
  }
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  CWnd* control = CWnd::FromHandle(dx->PrepareEditCtrl(id));
  if (dx->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!orv::ParseUIntText(text, value)) orv::ReportAndFail(dx, orv::Message(orv::IDS_UI_PARSE_INT));
  } else {
    control->SetWindowText(orv::FormatC("%u", value).c_str());
  }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  CWnd* control = CWnd::FromHandle(dx->PrepareEditCtrl(id));
  if (dx->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    if (!orv::ParseDoubleText(text, value)) orv::ReportAndFail(dx, orv::Message(orv::IDS_UI_PARSE_REAL));
  } else {
    // Values rounded to zero from below keep their sign; the edit shows none.
    control->SetWindowText(orv::FormatC("%.15g", value == 0.0 ? 0.0 : value).c_str());
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  auto* box = dynamic_cast<wxCheckBox*>(static_cast<wxWindow*>(dx->PrepareCtrl(id)));
  if (!box) throw std::logic_error("control " + std::to_string(id) + " is no check box");
  if (dx->m_bSaveAndValidate) {
    value = box->IsChecked() ? BST_CHECKED : BST_UNCHECKED;
  } else {
    box->SetValue(value != 0);
  }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  auto* first = static_cast<wxWindow*>(dx->PrepareCtrl(id));
  wxWindow* parent = first->GetParent();
  if (dx->m_bSaveAndValidate) value = -1;
  bool inGroup = false;
  int index = 0;
  for (wxWindow* child : parent->GetChildren()) {
    if (child == first) inGroup = true;
    if (!inGroup) continue;
    auto* radio = dynamic_cast<wxRadioButton*>(child);
    if (!radio || (child != first && (CWnd::FromHandle(child)->GetStyle() & WS_GROUP))) break;
    if (dx->m_bSaveAndValidate) {
      if (radio->GetValue()) value = index;
    } else {
      radio->SetValue(index == value);
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
  if (!combo) throw std::logic_error("control " + std::to_string(id) + " is no combo box");
  if (dx->m_bSaveAndValidate) {
    index = combo->GetCurSel();
  } else {
    combo->SetCurSel(index);
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() > maxChars) {
      CString message;
      message.Format(orv::Message(orv::IDS_UI_MAX_CHARS), maxChars);
      orv::ReportAndFail(dx, message);
    }
  } else if (dx->m_idLastControl != 0 && dx->m_bEditLastControl) {
    if (auto* edit = dynamic_cast<CEdit*>(dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl))) edit->LimitText(maxChars);
  }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString message;
  message.Format(orv::Message(orv::IDS_UI_RANGE_INT), minVal, maxVal);
  orv::ReportAndFail(dx, message);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString message;
  message.Format(orv::Message(orv::IDS_UI_RANGE_UINT), minVal, maxVal);
  orv::ReportAndFail(dx, message);
}

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
  if (!dx->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString message;
  message.Format(orv::Message(orv::IDS_UI_RANGE_REAL), orv::FormatC("%.15g", minVal).c_str(),
                 orv::FormatC("%.15g", maxVal).c_str());
  orv::ReportAndFail(dx, message);
}
