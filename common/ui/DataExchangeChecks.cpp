#include "DataExchangeChecks.h"

#include <stdexcept>
#include <string>

#include "Controls.h"
#include "DataEntryCheck.h"
#include "MessageBox.h"
#include "ORVLIB10.h"
#include "WinApp.h"

namespace {

constexpr UINT IDS_INVALID_CONST_NAME = 20001;
constexpr UINT IDS_NO_FULL_SIZE_CHARACTER = 20002;
constexpr UINT IDS_REQUIRED = 20003;

void Refuse(CDataExchange* dx, const char* message, const char* caption, UINT defaultId) {
  CString text;
  if (message) {
    text = message;
  } else {
    ORVLIB10_MANAGE_STATE();
    text.LoadString(defaultId);
  }
  orv::MessageBoxRequest request;
  request.text = text;
  if (caption) {
    request.caption = caption;
  } else if (CWinApp* app = AfxGetApp()) {
    request.caption = app->m_strAppName;
  }
  request.type = MB_OK | MB_ICONINFORMATION;
  orv::ShowMessageBox(request);
  dx->Fail();
}

bool Editable(CWnd* control) {
  return control && control->IsWindowEnabled() && control->IsWindowVisible() &&
         !(control->GetStyle() & ES_READONLY);
}

bool LastControlEditable(CDataExchange* dx) {
  if (dx->m_idLastControl == 0 || !dx->m_pDlgWnd) return true;
  return Editable(dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl));
}

}  // namespace

void DDV_CheckConstName(CDataExchange* dx, CString value, const char* message, const char* caption) {
  if (dx->m_bSaveAndValidate && !orv::IsValidConstName(value)) Refuse(dx, message, caption, IDS_INVALID_CONST_NAME);
}

void DDV_Check2Byte1(CDataExchange* dx, CString value, const char* message, const char* caption) {
  if (dx->m_bSaveAndValidate && orv::HasDoubleByteChar(value)) Refuse(dx, message, caption, IDS_NO_FULL_SIZE_CHARACTER);
}

void DDV_Required(CDataExchange* dx, CString value, const char* message, const char* caption) {
  if (dx->m_bSaveAndValidate && orv::IsBlankText(value)) Refuse(dx, message, caption, IDS_REQUIRED);
}

void DDV_EnabledMinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
  if (dx->m_bSaveAndValidate && !LastControlEditable(dx)) return;
  DDV_MinMaxInt(dx, value, minVal, maxVal);
}

void DDV_EnabledMinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
  if (dx->m_bSaveAndValidate && !LastControlEditable(dx)) return;
  DDV_MinMaxDouble(dx, value, minVal, maxVal);
}

namespace {

template <typename T>
void EnabledText(CDataExchange* dx, int id, T& value) {
  CWnd* control = CWnd::FromHandle(dx->PrepareEditCtrl(id));
  if (dx->m_bSaveAndValidate && !Editable(control)) return;
  DDX_Text(dx, id, value);
}

}  // namespace

void DDX_EnabledText(CDataExchange* dx, int id, int& value) { EnabledText(dx, id, value); }
void DDX_EnabledText(CDataExchange* dx, int id, double& value) { EnabledText(dx, id, value); }
void DDX_EnabledText(CDataExchange* dx, int id, CString& value) { EnabledText(dx, id, value); }

void DDX_CBItemData(CDataExchange* dx, int id, DWORD& value) {
  auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(dx->PrepareCtrl(id)));
  if (!combo) throw std::logic_error("control " + std::to_string(id) + " is no combo box");
  if (dx->m_bSaveAndValidate) {
    value = static_cast<DWORD>(combo->GetItemData(combo->GetCurSel()));
    return;
  }
  for (int i = 0; i < combo->GetCount(); ++i) {
    if (static_cast<DWORD>(combo->GetItemData(i)) == value) {
      combo->SetCurSel(i);
      return;
    }
  }
}
