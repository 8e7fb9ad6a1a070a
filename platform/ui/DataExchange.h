// Dialog data exchange: CDataExchange with its direction and the control it
// prepared last, Fail() that puts the focus back on that control and ends the
// exchange, and the basic DDX_/DDV_ routines. An exchange that fails leaves
// the dialog open (UpdateData answers FALSE); the checks report their
// breaches in the layer's own words.
#pragma once

#include "Exception.h"
#include "UiTypes.h"

class CWnd;
class CString;

// Ends a data exchange once its failure has been reported.
class CUserException : public CException {
 public:
  CUserException() : CException("the data exchange was ended") {}
};

[[noreturn]] void AfxThrowUserException();

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate);

  BOOL m_bSaveAndValidate;  // TRUE: controls to variables, with checks
  CWnd* m_pDlgWnd;
  // The control the last exchange worked on; the checks act on it.
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;

  // The control's window; a dialog without that control is a programming
  // error (std::logic_error).
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // In the save direction the focus returns to the last prepared control
  // (an edit's text selected); then the exchange ends (CUserException).
  [[noreturn]] void Fail();
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the group that starts at id; -1 none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);

// Length in bytes of the code-page text; loading limits the edit instead.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal);

namespace orv {
// The number readers of DDX_Text: the whole text must be the number, blanks
// around it allowed; false for anything else, also values out of range or not
// finite.
bool ParseIntText(const char* text, int& value);
bool ParseUIntText(const char* text, UINT& value);
bool ParseDoubleText(const char* text, double& value);
}  // namespace orv
