// The operator selection dialog of the operator library stand-in: it offers
// the names chosen before, stores the one confirmed, and Cancel changes
// nothing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "CodePage.h"
#include "Controls.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "OperatorCtrl.h"
#include "TestSupport.h"

namespace {

constexpr int kNameCombo = 1001;
constexpr int kAskCheck = 1002;

void WhenDialogShows(std::function<void(CWnd& dialog)> script) {
  orv::test::WhenModalShows([script](wxWindow* dialog) { script(*CWnd::FromHandle(dialog)); });
}

class OperatorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::SetUILanguage(orv::UILanguage::English);
    orv::SetACP(1252);
  }
  void TearDown() override { orv::ResetLocaleSettings(); }
  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_{"ORV_REGISTRY_DIR", dir_.File("registry")};
};

}  // namespace

TEST_F(OperatorDialogTest, TheConfirmedNameBecomesTheCurrentOperator) {
  COperatorCtrl().SetOperator("Sato");
  COperatorCtrl().SetOperator("Tanaka");
  std::vector<CString> offered;
  CString shownName;
  CString caption;
  WhenDialogShows([&](CWnd& dialog) {
    dialog.GetWindowText(caption);
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kNameCombo));
    ASSERT_NE(combo, nullptr);
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString name;
      combo->GetLBText(i, name);
      offered.push_back(name);
    }
    combo->GetWindowText(shownName);
    combo->SetWindowText("Suzuki");
    static_cast<CButton*>(dialog.GetDlgItem(kAskCheck))->SetCheck(1);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  EXPECT_EQ(COperatorCtrl().SelectOperator(), 1);
  EXPECT_EQ(caption, "Operator");
  EXPECT_EQ(offered, (std::vector<CString>{"Tanaka", "Sato"}));
  EXPECT_EQ(shownName, "Tanaka");
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "Suzuki");
  EXPECT_EQ(COperatorCtrl().GetStartUpView(), 1);
  EXPECT_EQ(COperatorCtrl().GetOperatorList().front(), "Suzuki");

  WhenDialogShows([](CWnd& dialog) {
    dialog.GetDlgItem(kNameCombo)->SetWindowText("");
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  EXPECT_EQ(COperatorCtrl().SelectOperator(), 0);
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "Suzuki");
}

// The "Person responsible" commands register the person responsible in the
// same dialog under its own caption.
TEST_F(OperatorDialogTest, TheRegistrationStoresThePersonResponsible) {
  COperatorCtrl().SetOperator("Sato");
  CString caption;
  WhenDialogShows([&](CWnd& dialog) {
    dialog.GetWindowText(caption);
    dialog.GetDlgItem(kNameCombo)->SetWindowText("Ito");
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  EXPECT_EQ(COperatorCtrl().SetOperator(), 1);
  EXPECT_EQ(caption, "Register the person responsible");
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "Ito");
  EXPECT_EQ(COperatorCtrl().GetOperatorList(), (std::vector<CString>{"Ito", "Sato"}));
}
