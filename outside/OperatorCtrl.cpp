#include "OperatorCtrl.h"

#include <algorithm>

#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "ModuleState.h"
#include "PrivateProfile.h"

namespace orv {
ModuleState& OperatorModuleState();
}  // namespace orv

ORV_DEFINE_MODULE_STATE(OperatorModuleState, "Corla6USR10", Corla6USR10Strings)

namespace {

constexpr const char* kStore = "HKEY_CURRENT_USER\\Software\\Orvane\\Corla6USR10";

constexpr UINT kSelectDialog = 100;
constexpr UINT kRegisterDialog = 101;
constexpr int kNameCombo = 1001;
constexpr int kAskCheck = 1002;
constexpr int kHint = 1003;

CString Trimmed(const char* name) {
  CString text(name);
  // Tabs and line ends separate the stored names.
  text.Replace('\t', ' ');
  text.Replace('\r', ' ');
  text.Replace('\n', ' ');
  text.TrimLeft();
  text.TrimRight();
  if (text.GetLength() > COperatorCtrl::kMaxNameLength) text = text.Left(COperatorCtrl::kMaxNameLength);
  return text;
}

class OperatorDialog : public CDialog {
 public:
  OperatorDialog(UINT templateId, CWnd* parent, std::vector<CString> names, CString current, int ask)
      : CDialog(templateId, parent), names_(std::move(names)), name_(std::move(current)), ask_(ask) {}

  CString Name() const { return name_; }
  int Ask() const { return ask_; }

 protected:
  BOOL OnInitDialog() override {
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kNameCombo))) {
      combo->LimitText(COperatorCtrl::kMaxNameLength);
      for (const CString& name : names_) combo->AddString(name);
    }
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kNameCombo, name_);
    DDX_Check(dx, kAskCheck, ask_);
  }

 private:
  std::vector<CString> names_;
  CString name_;
  int ask_;
};

orv::DialogTemplate OperatorDialogTemplate(const char* english, const char* japanese) {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage(english, japanese);
  t.cx = 230;
  t.cy = 96;
  t.items = {
      {ControlKind::Static, IDC_STATIC, orv::ByLanguage("&Person responsible:", "担当者(&P):"), 7, 9, 70, 10,
       WS_VISIBLE},
      {ControlKind::ComboBox, kNameCombo, "", 80, 7, 143, 80, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL},
      {ControlKind::Static, kHint, orv::ByLanguage("Leave the name empty for no person responsible.",
                                                   "担当者なしの場合は名前を空欄にしてください。"),
       7, 27, 216, 10, WS_VISIBLE},
      {ControlKind::Button, kAskCheck,
       orv::ByLanguage("&Ask for the person responsible when a program starts",
                       "プログラムの起動時に担当者を確認する(&A)"),
       7, 45, 216, 12, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
      {ControlKind::Button, IDOK, orv::ByLanguage("OK", "OK"), 112, 72, 52, 16,
       WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, orv::ByLanguage("Cancel", "キャンセル"), 171, 72, 52, 16,
       WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

COperatorCtrl::COperatorCtrl() {
  static const bool registered = [] {
    orv::RegisterDialogTemplate(orv::OperatorModuleState(), kSelectDialog,
                                [] { return OperatorDialogTemplate("Operator", "担当者"); });
    orv::RegisterDialogTemplate(orv::OperatorModuleState(), kRegisterDialog, [] {
      return OperatorDialogTemplate("Register the person responsible", "担当者の登録");
    });
    return true;
  }();
  (void)registered;
}

COperatorCtrl::~COperatorCtrl() = default;

CString COperatorCtrl::GetNowOperator() {
  CPrivateProfile store(kStore, 1);
  return Trimmed(store.Get(nullptr, "NowOperator", ""));
}

int COperatorCtrl::GetStartUpView() {
  CPrivateProfile store(kStore, 1);
  return store.Get(nullptr, "StartUpView", 0) ? 1 : 0;
}

int COperatorCtrl::SetStartUpView(int ask) {
  CPrivateProfile store(kStore, 1);
  return store.Set(nullptr, "StartUpView", ask ? 1 : 0) ? 1 : 0;
}

std::vector<CString> COperatorCtrl::GetOperatorList() {
  CPrivateProfile store(kStore, 1);
  const std::string all = store.Get(nullptr, "Operators", "").str();
  std::vector<CString> names;
  size_t start = 0;
  while (start <= all.size() && names.size() < static_cast<size_t>(kMaxOperators)) {
    const size_t tab = all.find('\t', start);
    const CString name = Trimmed(all.substr(start, tab == std::string::npos ? std::string::npos : tab - start).c_str());
    if (!name.IsEmpty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return names;
}

int COperatorCtrl::SetOperator(const char* name) {
  const CString chosen = Trimmed(name);
  CPrivateProfile store(kStore, 1);
  if (!store.Set(nullptr, "NowOperator", chosen)) return 0;
  if (chosen.IsEmpty()) return 1;
  std::vector<CString> names = GetOperatorList();
  names.erase(std::remove(names.begin(), names.end(), chosen), names.end());
  names.insert(names.begin(), chosen);
  if (names.size() > static_cast<size_t>(kMaxOperators)) names.resize(kMaxOperators);
  CString all;
  for (size_t i = 0; i < names.size(); ++i) all += (i ? "\t" : "") + names[i];
  return store.Set(nullptr, "Operators", all) ? 1 : 0;
}

int COperatorCtrl::AskOperator(UINT templateId, CWnd* parent) {
  ORV_MANAGE_STATE(orv::OperatorModuleState());
  OperatorDialog dialog(templateId, parent, GetOperatorList(), GetNowOperator(), GetStartUpView());
  if (dialog.DoModal() != IDOK) return 0;
  SetStartUpView(dialog.Ask());
  return SetOperator(dialog.Name().GetString());
}

int COperatorCtrl::SelectOperator(CWnd* parent) { return AskOperator(kSelectDialog, parent); }

int COperatorCtrl::SetOperator(CWnd* parent) { return AskOperator(kRegisterDialog, parent); }
