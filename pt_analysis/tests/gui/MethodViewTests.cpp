// The method views driven as the user drives them: "View Method" on a
// PT-83 result opens the method dialog with its three pages, the tabs switch
// pages, the Details buttons open the detail dialogs the method calls for;
// on a PT-95 result it opens the method sheet, whose lists and check boxes
// keep their values, whose pages check their values when left and which
// the close box ends. Screenshots of both in both languages are kept beside
// the test program.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <wx/notebook.h>

#include "Controls.h"
#include "UiModule.h"
#include "DoseParaDlg.h"
#include "MainFrameIds.h"
#include "MethodCtrlPage.h"
#include "MethodDetailDlg.h"
#include "MethodPreDosePage.h"
#include "MethodTitrPage.h"
#include "MethodViewDlg.h"
#include "MethodViewIds.h"
#include "PT95TestDocument.h"
#include "PT9xMethodViewSheet.h"
#include "PreDoseParaDlg.h"
#include "ProgramTestSupport.h"
#include "TdocPT83Common.h"

using orv::test::ProgramTest;
using orv::test::ProgramText;

namespace {

CString Text(CWnd* wnd) {
  CString text;
  if (wnd) wnd->GetWindowText(text);
  return text;
}

CString ItemText(CWnd& parent, int id) { return Text(parent.GetDlgItem(id)); }

bool Enabled(CWnd& parent, int id) {
  CWnd* control = parent.GetDlgItem(id);
  EXPECT_NE(control, nullptr) << id;
  return control && control->IsWindowEnabled();
}

// The text of the combo box's selection; "(none)" without one.
CString Selected(CWnd& parent, int id) {
  auto* combo = dynamic_cast<CComboBox*>(parent.GetDlgItem(id));
  if (!combo || combo->GetCurSel() < 0) return "(none)";
  CString text;
  combo->GetLBText(combo->GetCurSel(), text);
  return text;
}

// The visible pages of the method dialog.
int VisiblePages(CMethodViewDlg& dialog) {
  int visible = 0;
  for (CWnd* page : {static_cast<CWnd*>(dialog.GetPreDosePage()), static_cast<CWnd*>(dialog.GetTitrPage()),
                     static_cast<CWnd*>(dialog.GetCtrlPage())})
    if (page && page->IsWindowVisible()) ++visible;
  return visible;
}

void ClickTab(CTabCtrl& tab, int item) {
  CRect r;
  ASSERT_TRUE(tab.GetItemRect(item, &r));
  orv::test::ClickAt(tab.GetWx(), r.left + r.Width() / 2, r.top + r.Height() / 2);
}

CString TabText(CTabCtrl& tab, int item) {
  char buffer[64] = {};
  TCITEM tabItem{};
  tabItem.mask = TCIF_TEXT;
  tabItem.pszText = buffer;
  tabItem.cchTextMax = sizeof buffer;
  tab.GetItem(item, &tabItem);
  return CString(buffer);
}

// Runs script on the next modal dialog once it shows.
void WhenShows(std::function<void(CWnd& dialog)> script) {
  orv::test::WhenModalShows([script](wxWindow* dialog) { script(*CWnd::FromHandle(dialog)); });
}

CTdocPT83TitrData PT83Method(short mode, short form) {
  CTdocPT83TitrData d;
  d.InitParameter();
  d.SetMethodName("Method");
  d.SetModeParaTitrMode(mode);
  d.SetModeParaTitrForm(form);
  return d;
}

// Runs the method dialog of the record with script while it shows.
void RunMethodView(CTdocPT83TitrData& data, const std::function<void(CMethodViewDlg&)>& script) {
  CMethodViewDlg dialog;
  dialog.m_pTitrData = &data;
  WhenShows([&](CWnd& shown) {
    EXPECT_EQ(&shown, &dialog);
    script(dialog);
    dialog.EndDialog(IDOK);
  });
  dialog.DoModal();
}

// Clicks a page's button and runs script on the detail dialog it opens
// (the newest modal window); false when the script met the method dialog.
bool OpenDetails(CWnd& page, int button, const std::function<void(CWnd&)>& script) {
  bool opened = false;
  CWnd* outer = page.GetTopLevelParent();
  WhenShows([&](CWnd& dialog) {
    opened = &dialog != outer;
    if (opened) script(dialog);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  page.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  return opened;
}

}  // namespace

TEST_F(ProgramTest, ThePT83MethodOpensWithItsThreePagesInBothLanguages) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    const bool japanese = language == orv::UILanguage::Japanese;
    UseLanguage(language);
    CMainFrame* frame = Start({orv::test::SamplePT83()});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(orv::QueryCommand(*frame, ID_METHOD_VIEW).enabled);
    bool shown = false;
    WhenDialogShows([&](CWnd& shownDialog) {
      auto* dialog = dynamic_cast<CMethodViewDlg*>(&shownDialog);
      ASSERT_NE(dialog, nullptr);
      shown = true;
      EXPECT_EQ(Text(dialog), japanese ? CString(orv::FromUtf8("メソッド").c_str()) : CString("Method"));
      EXPECT_EQ(ItemText(*dialog, IDC_METHOD_NAME), "Caustic lye");
      // The record's texts, in the language in force.
      EXPECT_EQ(ItemText(*dialog, IDC_METHOD_TITR_MODE), CTdocPT83Common::ItoaMethodModeParaTitrMode(1));
      EXPECT_EQ(ItemText(*dialog, IDC_METHOD_TITR_FORM), CTdocPT83Common::ItoaMethodModeParaTitrForm(0));
      EXPECT_TRUE(Enabled(*dialog, IDC_METHOD_TITR_FORM));

      CTabCtrl& tab = dialog->m_tabCtrl;
      ASSERT_EQ(tab.GetItemCount(), 3);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(TabText(tab, i), ProgramText(IDS_TAB_PREDOSE + static_cast<UINT>(i)));
      EXPECT_NE(dynamic_cast<CMethodPreDosePage*>(dialog->GetPreDosePage()), nullptr);
      EXPECT_NE(dynamic_cast<CMethodTitrPage*>(dialog->GetTitrPage()), nullptr);
      EXPECT_NE(dynamic_cast<CMethodCtrlPage*>(dialog->GetCtrlPage()), nullptr);

      // The pre-dose page first: ten steps under three columns.
      EXPECT_EQ(tab.GetCurSel(), 0);
      EXPECT_EQ(VisiblePages(*dialog), 1);
      EXPECT_TRUE(dialog->GetPreDosePage()->IsWindowVisible());
      auto& list = dynamic_cast<CMethodPreDosePage*>(dialog->GetPreDosePage())->m_list;
      EXPECT_EQ(list.GetColumnCount(), 3);
      ASSERT_EQ(list.GetItemCount(), 10);
      EXPECT_EQ(list.GetItemText(9, 0), "10");
      LVCOLUMN column{};
      char title[32] = {};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      column.pszText = title;
      column.cchTextMax = sizeof title;
      list.GetColumn(0, &column);
      EXPECT_STREQ(title, "No.");
      EXPECT_EQ(column.cx, japanese ? 30 : 60);
      EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_CENTER);
      orv::test::Pump(100);
      EXPECT_TRUE(orv::test::SaveScreenshot(
          orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-method-predose-ja" : "CorlaRecalcPT-method-predose-en")));

      // The user's tab shows its page alone.
      ClickTab(tab, 2);
      EXPECT_EQ(tab.GetCurSel(), 2);
      EXPECT_EQ(VisiblePages(*dialog), 1);
      CWnd& ctrl = *dialog->GetCtrlPage();
      EXPECT_TRUE(ctrl.IsWindowVisible());
      EXPECT_EQ(ItemText(ctrl, IDC_CTRL_EP_COUNT), "2");
      // The page sits inside the display area below the tabs.
      CRect item, page, area;
      tab.GetItemRect(0, &item);
      ctrl.GetWindowRect(&page);
      tab.ScreenToClient(&page);
      EXPECT_EQ(page.top, item.bottom + 1);
      EXPECT_EQ(page.left, 1);
      orv::test::Pump(100);
      EXPECT_TRUE(orv::test::SaveScreenshot(
          orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-method-ja" : "CorlaRecalcPT-method-en")));

      ClickTab(tab, 1);
      EXPECT_EQ(VisiblePages(*dialog), 1);
      CWnd& titr = *dialog->GetTitrPage();
      EXPECT_TRUE(titr.IsWindowVisible());
      EXPECT_EQ(ItemText(titr, 1137), "Ch1,mV");
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    frame->RouteCommand(ID_METHOD_VIEW);
    EXPECT_TRUE(shown);
    // Nothing in the record changed.
    EXPECT_FALSE(Document()->IsModified());
    Stop();
  }
}

TEST_F(ProgramTest, AStatMethodShowsTheStatPageAndItsSamplingTimes) {
  CTdocPT83TitrData data = PT83Method(6, 1);
  data.SetCtrlParaCutOffTime(0);
  data.SetCtrlParaSampTime2(25);
  data.SetTitrParaDetectMain(2);
  RunMethodView(data, [](CMethodViewDlg& dialog) {
    EXPECT_FALSE(Enabled(dialog, IDC_METHOD_TITR_FORM));
    EXPECT_FALSE(Enabled(dialog, IDC_METHOD_TITR_FORM_LABEL));
    auto* page = dynamic_cast<CMethodCtrlStatPage*>(dialog.GetCtrlPage());
    ASSERT_NE(page, nullptr);
    // No cut-off time: the unit volume is greyed; the detection unit is pH.
    EXPECT_FALSE(Enabled(*page, IDC_CTRL_UNIT_VOLUME));
    EXPECT_FALSE(Enabled(*page, IDC_CTRL_UNIT_VOLUME_UNIT));
    EXPECT_EQ(ItemText(*page, 1119), "pH");
    EXPECT_EQ(ItemText(*page, IDC_CTRL_UNIT_VOLUME_UNIT), "mL");
    const bool opened = OpenDetails(*page, IDC_DETAILS_SAMPLING_TIME, [](CWnd& detail) {
      EXPECT_NE(dynamic_cast<CDosingTimeDlg*>(&detail), nullptr);
      EXPECT_EQ(ItemText(detail, 1124), "25");
      EXPECT_EQ(ItemText(detail, 1123), "0");
    });
    EXPECT_TRUE(opened);
  });
}

TEST_F(ProgramTest, DetailsButtonsOpenTheDialogsTheMethodCallsFor) {
  // Intersect with "Set" end sense: the angle dialog.
  CTdocPT83TitrData intersect = PT83Method(1, 2);
  intersect.SetCtrlParaESenceMode(1);
  intersect.SetCtrlParaCtrlSpdMode(3);
  RunMethodView(intersect, [](CMethodViewDlg& dialog) {
    CWnd& page = *dialog.GetCtrlPage();
    EXPECT_TRUE(Enabled(page, IDC_DETAILS_END_SENSE));
    EXPECT_FALSE(Enabled(page, IDC_CTRL_OTHER));
    EXPECT_TRUE(OpenDetails(page, IDC_DETAILS_END_SENSE, [](CWnd& detail) {
      EXPECT_NE(dynamic_cast<CEPSenseAngleDlg*>(&detail), nullptr);
      EXPECT_EQ(ItemText(detail, 1039), CTdocPT83Common::ItoaMethodCtrlParaDirecDeg(0));  // EP stop mode
    }));
    // Auto Titration: the control speed alone.
    EXPECT_TRUE(OpenDetails(page, IDC_DETAILS_CTRL_SPEED, [](CWnd& detail) {
      EXPECT_NE(dynamic_cast<CCtrlSpeedValueDlg*>(&detail), nullptr);
    }));
  });

  // A Learn method opens nothing for the control speed; a Level Stop method
  // with one end point greys the 2nd end level.
  CTdocPT83TitrData learn = PT83Method(7, 0);
  RunMethodView(learn, [](CMethodViewDlg& dialog) {
    EXPECT_NE(dynamic_cast<CMethodCtrlLearnPage*>(dialog.GetCtrlPage()), nullptr);
    CMethodViewPane* page = dialog.GetCtrlPage();
    EXPECT_EQ(orv::pt::MethodDetailDialogFor(IDC_DETAILS_CTRL_SPEED, *page->m_pTitrData), 0u);
  });
  CTdocPT83TitrData level = PT83Method(1, 1);
  level.SetCtrlParaEPCount(1);
  level.SetCtrlParaOtherMode(1);
  RunMethodView(level, [](CMethodViewDlg& dialog) {
    CWnd& page = *dialog.GetCtrlPage();
    EXPECT_NE(dynamic_cast<CMethodCtrlLevelPage*>(&page), nullptr);
    EXPECT_FALSE(Enabled(page, IDC_CTRL_END_LEVEL_2ND));
    EXPECT_FALSE(Enabled(page, IDC_CTRL_END_LEVEL_2ND_LABEL));
    EXPECT_TRUE(Enabled(page, IDC_CTRL_END_LEVEL_1ST));
    // Other control of a Level Stop method: only the over volume.
    EXPECT_TRUE(OpenDetails(page, IDC_DETAILS_OTHER, [](CWnd& detail) {
      EXPECT_NE(dynamic_cast<COtherCtrlDlg*>(&detail), nullptr);
      EXPECT_TRUE(Enabled(detail, IDC_OTHER_OVER_VOLUME));
      for (int id : {IDC_OTHER_EP_AREA, IDC_OTHER_VOL_LOWER, IDC_OTHER_SEPARATION, IDC_OTHER_END_LEVEL})
        EXPECT_FALSE(Enabled(detail, id)) << id;
    }));
  });
}

TEST_F(ProgramTest, TheTitrationPageGreysForCODAndOpensTheDoseDialog) {
  CTdocPT83TitrData cod = PT83Method(4, 5);
  cod.SetTitrParaDoseMode(2);
  RunMethodView(cod, [](CMethodViewDlg& dialog) {
    EXPECT_NE(dynamic_cast<CMethodCtrlCODPage*>(dialog.GetCtrlPage()), nullptr);
    CWnd& titr = *dialog.GetTitrPage();
    for (int id : {IDC_TITR_WAIT_TIME, IDC_TITR_DOSE_MODE, IDC_DOSE_SETTING}) EXPECT_FALSE(Enabled(titr, id)) << id;
    EXPECT_TRUE(Enabled(titr, IDC_TITR_BURETTE));
  });

  CTdocPT83TitrData level = PT83Method(1, 0);
  level.SetTitrParaDoseMode(2);
  level.SetTitrParaDetectMain(5);  // Ch3,pH
  level.SetDoseParaStopLev(8.2);
  level.SetDoseParaCutOffTime(0);
  RunMethodView(level, [](CMethodViewDlg& dialog) {
    CWnd& titr = *dialog.GetTitrPage();
    EXPECT_TRUE(Enabled(titr, IDC_DOSE_SETTING));
    EXPECT_TRUE(OpenDetails(titr, IDC_DOSE_SETTING, [](CWnd& detail) {
      EXPECT_NE(dynamic_cast<CDoseParaDlg*>(&detail), nullptr);
      EXPECT_TRUE(Enabled(detail, IDC_DOSE_STOP_LEVEL));
      EXPECT_EQ(ItemText(detail, IDC_DOSE_STOP_LEVEL), "8.20");
      EXPECT_EQ(ItemText(detail, IDC_DOSE_STOP_LEVEL_UNIT), "pH");
      EXPECT_FALSE(Enabled(detail, IDC_DOSE_STOP_DIFF));
      EXPECT_FALSE(Enabled(detail, IDC_DOSE_STOP_DIFF_LABEL));
      EXPECT_FALSE(Enabled(detail, IDC_DOSE_UNIT_VOLUME));
    }));
  });

  // Without a dose mode "Dose setting" is greyed.
  CTdocPT83TitrData none = PT83Method(1, 0);
  RunMethodView(none, [](CMethodViewDlg& dialog) { EXPECT_FALSE(Enabled(*dialog.GetTitrPage(), IDC_DOSE_SETTING)); });
}

// --- PT-95 -----------------------------------------------------------------------------

TEST_F(ProgramTest, ThePT95MethodOpensInTheSheetInBothLanguages) {
  const std::string path = dir_.File("result.tda7");
  ASSERT_EQ(orv::test::WritePT95TestDocument(path), 0);
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    const bool japanese = language == orv::UILanguage::Japanese;
    UseLanguage(language);
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Document()->GetTitrDataKind(), 1);
    const CString before = Document()->GetPT95TitrData()->GetMethodName();
    bool shown = false;
    orv::ScriptedPrompt prompt;
    WhenDialogShows([&](CWnd& shownSheet) {
      auto* sheet = dynamic_cast<CPT9xMethodViewSheet*>(&shownSheet);
      ASSERT_NE(sheet, nullptr);
      shown = true;
      EXPECT_EQ(Text(sheet), ProgramText(IDS_VIEW_METHOD));
      for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW}) EXPECT_FALSE(sheet->GetDlgItem(id)->IsWindowVisible()) << id;
      // Without buttons the close box is the way out: the sheet keeps it.
      EXPECT_TRUE(gtk_window_get_deletable(GTK_WINDOW(sheet->GetWx()->GetHandle())));
      EXPECT_NE(sheet->GetExStyle() & WS_EX_CONTEXTHELP, 0u);
      ASSERT_EQ(sheet->GetPageCount(), 3);
      EXPECT_EQ(sheet->GetPage(0), &sheet->m_pageTitr);
      EXPECT_EQ(sheet->GetPage(1), &sheet->m_pageCtrl);
      EXPECT_EQ(sheet->GetPage(2), &sheet->m_pagePreDose);
      auto* book = dynamic_cast<wxNotebook*>(sheet->m_pageTitr.GetWx()->GetParent());
      ASSERT_NE(book, nullptr);
      EXPECT_EQ(book->GetPageText(0).utf8_string(), japanese ? "滴定 / 定量注入" : "Titration / Dose");

      // Titration / Dose: Auto Intermit with the blank on, Level Stop, the
      // next method counted from 1, the stop level in pH.
      CWnd& titr = sheet->m_pageTitr;
      EXPECT_EQ(Selected(titr, IDC_P9T_MODE), CTdocPT83Common::ItoaMethodModeParaTitrMode(2));
      EXPECT_EQ(Selected(titr, IDC_P9T_FORM), CTdocPT83Common::ItoaMethodModeParaTitrForm(1));
      EXPECT_EQ(Selected(titr, IDC_P9T_BLANK), "ON");
      EXPECT_TRUE(Enabled(titr, IDC_P9T_BLANK));
      EXPECT_EQ(Selected(titr, IDC_P9T_DETECTOR), "Ch1,pH");
      EXPECT_EQ(Selected(titr, IDC_P9T_UNIT_FILE), ProgramText(IDS_DO_NOT_USE));
      EXPECT_EQ(ItemText(titr, IDC_P9T_BURETTE), "2");
      EXPECT_EQ(ItemText(titr, IDC_P9T_MAX_VOLUME), "20.0000");
      EXPECT_EQ(ItemText(titr, IDC_P9T_STOP_LEVEL), "8.20");
      EXPECT_EQ(ItemText(titr, IDC_P9T_STOP_LEVEL_UNIT), "pH");
      EXPECT_TRUE(Enabled(titr, IDC_P9T_STOP_LEVEL));
      EXPECT_EQ(dynamic_cast<CButton*>(titr.GetDlgItem(IDC_P9T_AFTER))->GetCheck(), BST_CHECKED);
      EXPECT_EQ(ItemText(titr, IDC_P9T_METHOD_NO), "5");
      EXPECT_TRUE(Enabled(titr, IDC_P9T_METHOD_NO));

      // View mode: another choice or a click puts the values back.
      auto* mode = dynamic_cast<CComboBox*>(titr.GetDlgItem(IDC_P9T_MODE));
      mode->SetCurSel(3);
      titr.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_P9T_MODE, CBN_SELCHANGE), 0);
      EXPECT_EQ(Selected(titr, IDC_P9T_MODE), CTdocPT83Common::ItoaMethodModeParaTitrMode(2));
      EXPECT_EQ(Selected(titr, IDC_P9T_FORM), CTdocPT83Common::ItoaMethodModeParaTitrForm(1));
      auto* after = dynamic_cast<CButton*>(titr.GetDlgItem(IDC_P9T_AFTER));
      orv::test::ClickAt(after->GetWx(), 5, 5);
      orv::test::Pump(50);
      EXPECT_EQ(after->GetCheck(), BST_CHECKED);
      orv::test::Pump(100);
      EXPECT_TRUE(orv::test::SaveScreenshot(
          orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-method95-ja" : "CorlaRecalcPT-method95-en")));

      // Control: two end points of Level Stop, the units of the detector.
      EXPECT_TRUE(sheet->SetActivePage(1));
      CWnd& ctrl = sheet->m_pageCtrl;
      EXPECT_EQ(Selected(ctrl, IDC_P9C_EP_COUNT), "2");
      EXPECT_EQ(ItemText(ctrl, IDC_P9C_END_LEVEL_2ND), "4.50");
      EXPECT_TRUE(Enabled(ctrl, IDC_P9C_END_LEVEL_2ND));
      EXPECT_EQ(ItemText(ctrl, IDC_P9C_UNIT_STAT), "pH");
      EXPECT_FALSE(ctrl.GetDlgItem(IDC_P9C_CHECK80)->IsWindowVisible());
      EXPECT_FALSE(Enabled(ctrl, IDC_P9C_END_SENSE));  // Level Stop
      EXPECT_FALSE(Enabled(ctrl, IDC_P9_UNIT_VOLUME));  // Auto Intermit
      orv::test::Pump(100);
      EXPECT_TRUE(orv::test::SaveScreenshot(
          orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-method95-ctrl-ja" : "CorlaRecalcPT-method95-ctrl-en")));

      // Pre-Dose: the pump step opens its dialog with the dosing rows greyed.
      EXPECT_TRUE(sheet->SetActivePage(2));
      CWnd& pre = sheet->m_pagePreDose;
      EXPECT_EQ(Selected(pre, IDC_P9P_DOSE_MODE_1), CTdocPT83Common::ItoaMethodBefoParaDoseMode(1));
      EXPECT_EQ(Selected(pre, IDC_P9P_DOSE_MODE_1 + 1), CTdocPT83Common::ItoaMethodBefoParaDoseMode(4));
      EXPECT_EQ(Selected(pre, IDC_P9P_DOSE_MODE_1 + 2), CTdocPT83Common::ItoaMethodBefoParaDoseMode(0));
      EXPECT_FALSE(Enabled(pre, IDC_P9P_DETAILS_1 + 2));
      bool opened = false;
      WhenDialogShows([&](CWnd& dialog) {
        opened = dynamic_cast<CPreDoseParaDlg*>(&dialog) != nullptr;
        EXPECT_EQ(ItemText(dialog, IDC_PDP_DOSE_MODE), CTdocPT83Common::ItoaMethodBefoParaDoseMode(4));
        EXPECT_EQ(ItemText(dialog, IDC_PDP_MAX_VOLUME), "50.0000");
        for (int id : {IDC_PDP_BURETTE, IDC_PDP_STOP_LEVEL, IDC_PDP_CUTOFF, IDC_PDP_DETECTOR, IDC_PDP_DISP_SPEED,
                       IDC_PDP_DIRECTION, IDC_PDP_UNIT_VOLUME})
          EXPECT_FALSE(Enabled(dialog, id)) << id;
        EXPECT_TRUE(Enabled(dialog, IDC_PDP_WAIT_TIME));
        EXPECT_EQ(Selected(dialog, IDC_PDP_UNIT_FILE), ProgramText(IDS_DO_NOT_USE));
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      });
      pre.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_P9P_DETAILS_1 + 1, BN_CLICKED), 0);
      EXPECT_TRUE(opened);
      // The pump step kept its values: OK in view mode gives back what it got.
      EXPECT_EQ(sheet->m_pagePreDose.m_steps[1].maxVolume, "50.0000");
      EXPECT_EQ(sheet->m_pagePreDose.m_steps[1].doseMode, 4);

      // The close box ends the sheet.
      sheet->GetWx()->Close();
    });
    frame->RouteCommand(ID_METHOD_VIEW);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Document()->GetPT95TitrData()->GetMethodName(), before);
    EXPECT_EQ(Document()->GetPT95TitrData()->GetMethod().GetAfterMethodNo(), 4);
    Stop();
  }
}

TEST_F(ProgramTest, PT95PagesCheckTheirValuesWhenLeftAndTheCloseBoxEndsTheSheet) {
  CTdocPT95Method method = orv::test::PT95TestMethod();
  method.SetTitrParaBuretteNo(0);  // outside 1 to 10
  method.SetCtrlParaGain(0);       // outside 1 to 10
  CPT9xMethodViewSheet sheet(ProgramText(IDS_VIEW_METHOD), nullptr, 0);
  sheet.SetMethod(method);
  orv::ScriptedPrompt prompt;
  int activeAfterRefusal = -1;
  size_t messagesOnClose = 0;
  WhenDialogShows([&](CWnd&) {
    // Leaving the Titration / Dose page: its burette number is refused.
    sheet.SetActivePage(1);
    activeAfterRefusal = sheet.GetActiveIndex();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    CString range;
    range.Format(orv::LoadPlatformUiString(orv::IDS_UI_RANGE_INT).GetString(), 1, 10);
    EXPECT_EQ(prompt.Texts()[0], range);
    // A good value lets the user go on.
    sheet.m_pageTitr.GetDlgItem(IDC_P9T_BURETTE)->SetWindowText("3");
    EXPECT_TRUE(sheet.SetActivePage(1));
    // The Control page checks its values when the sheet is closed, and
    // closes all the same.
    const size_t before = prompt.Texts().size();
    sheet.GetWx()->Close();
    messagesOnClose = prompt.Texts().size() - before;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(activeAfterRefusal, 0);
  EXPECT_EQ(messagesOnClose, 1u);
}
