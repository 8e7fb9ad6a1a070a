// The KF method views opened from the document's View Method command: the
// record's method in read-only edits that typing does not change, the
// enabling the method calls for, the volumetric tabs never showing both
// pages, and screenshots in both languages.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "KFMethodViewDlg.h"
#include "MethodViewIds.h"
#include "SetupDialogTestSupport.h"
#include "ShellIds.h"
#include "TabCtrl.h"

using namespace orv::test;

namespace {

void ClickTab(CTabCtrl& tab, int item) {
  CRect r;
  ASSERT_TRUE(tab.GetItemRect(item, &r));
  ClickAt(tab.GetWx(), r.left + r.Width() / 2, r.top + r.Height() / 2);
  Pump(50);
}

int VisiblePages(CKFMethodViewDlg& dialog) {
  int visible = 0;
  for (CWnd* page : {static_cast<CWnd*>(dialog.GetTitrParaPage()), static_cast<CWnd*>(dialog.GetCtrlParaPage())})
    if (page && page->IsWindowVisible()) ++visible;
  return visible;
}

// Every value of the pane shows in its edit, which the user cannot change,
// and every enabling state holds.
void ExpectShown(CKFMethodPane& pane) {
  ASSERT_FALSE(pane.GetContent().values.empty());
  for (const auto& [id, text] : pane.GetContent().values) {
    EXPECT_EQ(TextOf(pane, id), text) << id;
    auto* edit = dynamic_cast<wxTextCtrl*>(pane.GetDlgItem(id)->GetWx());
    ASSERT_NE(edit, nullptr) << id;
    EXPECT_FALSE(edit->IsEditable()) << id;
  }
  for (const auto& [id, enabled] : pane.GetContent().enabled) EXPECT_EQ(Enabled(pane, id), enabled) << id;
}

class HVMethodView : public KFSetupDialogTest<CTdocHV83TitrData> {};
class HCMethodView : public KFSetupDialogTest<CTdocHC83TitrData> {};

}  // namespace

TEST_F(HVMethodView, TheMethodOnTwoTabsReadOnlyWithItsEnabling) {
  auto& document = Open();
  CTdocHV83TitrData& r = *document.GetTitrData();
  r.SetTitrParaTwait(10);   // greys t(interval)
  r.SetTitrParaDoseMode(2);  // the dose volume without its burette
  r.SetCtrlParaDriftTitr(0);
  const std::string before = Saved(r);
  WhenDialogShows("Method", [&](CWnd& shown) {
    auto& dialog = dynamic_cast<CKFMethodViewDlg&>(shown);
    EXPECT_EQ(TextOf(dialog, IDC_HV_METHOD_NAME), r.GetMethodName());
    ASSERT_EQ(dialog.m_tabCtrl.GetItemCount(), 2);
    CKFTitrParaPage& titr = *dialog.GetTitrParaPage();
    CKFCtrlParaPage& ctrl = *dialog.GetCtrlParaPage();
    EXPECT_TRUE(titr.IsWindowVisible());
    EXPECT_FALSE(ctrl.IsWindowVisible());
    ExpectShown(titr);
    EXPECT_EQ(TextOf(titr, IDC_HV_TWAIT), "10");
    EXPECT_FALSE(Enabled(titr, IDC_HV_TINTERVAL));
    EXPECT_FALSE(Enabled(titr, IDC_HV_TINTERVAL_LABEL));
    EXPECT_FALSE(Enabled(titr, IDC_HV_DOSE_BURET));
    EXPECT_TRUE(Enabled(titr, IDC_HV_DOSE_VOLUME));
    EXPECT_TRUE(Enabled(titr, IDC_HV_DOSE_VOLUME_UNIT));
    // Typing into a value changes nothing.
    const CString tstir = TextOf(titr, IDC_HV_TSTIR);
    Focus(titr.GetDlgItem(IDC_HV_TSTIR)->GetWx());
    TypeText("99");
    EXPECT_EQ(TextOf(titr, IDC_HV_TSTIR), tstir);
    Screenshot(dialog, "method-view-titration-en");

    // The tabs, clicked back and forth, show one page at a time.
    for (int round = 0; round < 3; ++round) {
      ClickTab(dialog.m_tabCtrl, 1);
      EXPECT_EQ(VisiblePages(dialog), 1);
      EXPECT_TRUE(ctrl.IsWindowVisible());
      ClickTab(dialog.m_tabCtrl, 0);
      EXPECT_EQ(VisiblePages(dialog), 1);
      EXPECT_TRUE(titr.IsWindowVisible());
    }
    ClickTab(dialog.m_tabCtrl, 1);
    ExpectShown(ctrl);
    EXPECT_FALSE(Enabled(ctrl, IDC_HV_START));
    EXPECT_FALSE(Enabled(ctrl, IDC_HV_START_LABEL));
    Screenshot(dialog, "method-view-control-en");
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(ID_METHOD_VIEW);
  // Nothing written back, nothing stamped.
  EXPECT_EQ(Saved(r), before);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

TEST_F(HCMethodView, TheMethodOnOnePageReadOnlyWithItsEnabling) {
  auto& document = Open();
  CTdocHC83TitrData& r = *document.GetTitrData();
  r.SetTitrParaDriftStop(0);  // neither drift-stop value
  r.SetTitrParaTitrMode(1);   // no cell type
  const std::string before = Saved(r);
  WhenDialogShows("Method", [&](CWnd& shown) {
    auto& dialog = dynamic_cast<CKFMethodViewHCDlg&>(shown);
    ExpectShown(dialog);
    EXPECT_EQ(TextOf(dialog, IDC_HC_METHOD_NAME), r.GetMethodName());
    for (int id : {IDC_HC_REL_LABEL, IDC_HC_REL, IDC_HC_REL_UNIT, IDC_HC_ABS_LABEL, IDC_HC_ABS, IDC_HC_ABS_UNIT,
                   IDC_HC_CELL_TYPE_LABEL, IDC_HC_CELL_TYPE})
      EXPECT_FALSE(Enabled(dialog, id)) << id;
    EXPECT_TRUE(Enabled(dialog, IDC_HC_STABLE));
    Screenshot(dialog, "method-view-en");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_METHOD_VIEW);
  EXPECT_EQ(Saved(r), before);
  EXPECT_FALSE(document.IsModified());

  // Drift stop 2 with titration mode 0: Abs. and the cell type.
  r.SetTitrParaDriftStop(2);
  r.SetTitrParaTitrMode(0);
  WhenDialogShows("Method", [&](CWnd& dialog) {
    EXPECT_FALSE(Enabled(dialog, IDC_HC_REL));
    EXPECT_TRUE(Enabled(dialog, IDC_HC_ABS));
    EXPECT_TRUE(Enabled(dialog, IDC_HC_ABS_UNIT));
    EXPECT_TRUE(Enabled(dialog, IDC_HC_CELL_TYPE));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_METHOD_VIEW);
}

TEST_F(HVMethodView, JapaneseTabsAndLabels) {
  Use(orv::UILanguage::Japanese);
  auto& document = Open();
  WhenDialogShows("メソッド", [&](CWnd& shown) {
    auto& dialog = dynamic_cast<CKFMethodViewDlg&>(shown);
    ExpectShown(*dialog.GetTitrParaPage());
    Screenshot(dialog, "method-view-titration-ja");
    ClickTab(dialog.m_tabCtrl, 1);
    Screenshot(dialog, "method-view-control-ja");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_METHOD_VIEW);
}

TEST_F(HCMethodView, JapaneseLabels) {
  Use(orv::UILanguage::Japanese);
  auto& document = Open();
  WhenDialogShows("メソッド", [&](CWnd& dialog) {
    Screenshot(dialog, "method-view-ja");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_METHOD_VIEW);
}
