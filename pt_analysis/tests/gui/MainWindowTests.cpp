// The PT analysis program's main window driven as the user drives it: the
// sample in three panes, menus in both languages, toolbar modes kept in the
// module ini, the pane commands, Option, Manual and About, the questions of a
// close and of the end of the session, the Open command, keys that run
// nothing, and screenshots of the window in both languages kept beside the
// test program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>

#include <wx/menu.h>
#include <wx/frame.h>

#include "CancelledDialogs.h"
#include "Clipboard.h"
#include "ControlBars.h"
#include "Controls.h"
#include "FileDialog.h"
#include "FrameResources.h"
#include "MainFrameIds.h"
#include "PrivateProfile.h"
#include "ProgramTestSupport.h"
#include "TitrViewDataList.h"
#include "TitrViewGraph.h"
#include "TitrViewInformation.h"
#include "UiModule.h"

using orv::test::ProgramTest;
using orv::test::ProgramText;

namespace {

CString Text(CWnd* wnd) {
  CString text;
  if (wnd) wnd->GetWindowText(text);
  return text;
}

int IniInt(const std::string& ini, const char* section, const char* key, int fallback) {
  return CPrivateProfile(ini.c_str(), 0).Get(section, key, fallback);
}

void Edit(CCorlaRecalcPTDoc& document) {
  document.GetPT83TitrData()->SetSampleID("Lot 2405-18");
  document.CommitEdit(HINT_REDRAW, true);
}

}  // namespace

TEST_F(ProgramTest, TheSampleOpensInThreePanesWithTheStandardToolbarAndTheStatusBar) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    const bool japanese = language == orv::UILanguage::Japanese;
    UseLanguage(language);
    CMainFrame* frame = Start({orv::test::SamplePT83()});
    ASSERT_NE(frame, nullptr);
    frame->GetWx()->SetSize(1000, 720);
    orv::test::Pump(100);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(Text(frame), "pt83-two-endpoints.tda");
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPT83TitrData()->GetEPCount(), 2);

    // Curve top left, information top right, data list below both.
    EXPECT_NE(dynamic_cast<CTitrViewGraph*>(frame->InnerSplitter().GetPane(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<CTitrViewInformation*>(frame->InnerSplitter().GetPane(0, 1)), nullptr);
    EXPECT_NE(dynamic_cast<CTitrViewDataList*>(frame->OuterSplitter().GetPane(1, 0)), nullptr);
    EXPECT_EQ(frame->OuterSplitter().GetPane(0, 0), &frame->InnerSplitter());
    int width = 0, height = 0, minimum = -1;
    frame->InnerSplitter().GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(minimum, 0);
    frame->OuterSplitter().GetRowInfo(0, height, minimum);
    EXPECT_EQ(height, 400);
    EXPECT_EQ(dynamic_cast<CTitrViewGraph*>(frame->GetActiveView()), frame->InnerSplitter().GetPane(0, 0));

    // Without a module ini: the standard toolbar, 13 places on each.
    EXPECT_EQ(frame->GetToolbarMode(), 2);
    EXPECT_TRUE(frame->StandardToolBar().IsWindowVisible());
    EXPECT_FALSE(frame->SmallToolBar().IsWindowVisible());
    EXPECT_EQ(frame->StandardToolBar().GetButtonIds(), orv::pt::ToolbarButtons());
    EXPECT_EQ(frame->StandardToolBar().GetButtonSize(), 32);
    EXPECT_EQ(frame->SmallToolBar().GetButtonSize(), 16);
    ASSERT_EQ(frame->StatusBar().GetCount(), 5);
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), ProgramText(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(frame->StatusBar().GetItemID(1), ID_INDICATOR_KANA);
    EXPECT_EQ(frame->StatusBar().GetItemID(4), ID_INDICATOR_SCRL);

    // The menu bar in the language in force; the Japanese one has Open and
    // the data-entry popup.
    wxMenuBar* bar = frame->GetFrameWx()->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuCount(), japanese ? 9u : 8u);
    EXPECT_EQ(bar->GetMenuLabel(0).utf8_string(), japanese ? "ファイル(&F)" : "&File");
    EXPECT_EQ(bar->FindItem(orv::detail::ToolkitCommandId(ID_FILE_OPEN)) != nullptr, japanese);
    EXPECT_EQ(bar->FindItem(orv::detail::ToolkitCommandId(ID_DATA_READ_LIST)) != nullptr, japanese);
    EXPECT_NE(bar->FindItem(orv::detail::ToolkitCommandId(ID_HELP_MANUAL)), nullptr);

    // Nothing changed: Save is off; the commands of the toolbars are on.
    EXPECT_FALSE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);
    for (UINT id : {ID_FILE_OPEN, ID_FILE_PRINT, ID_RECALC_SAMPLE, ID_SETUP_PERSON_RESPONSIBLE, ID_APP_ABOUT})
      EXPECT_TRUE(orv::QueryCommand(*frame, id).enabled) << id;

    frame->GetWx()->Raise();
    orv::test::Pump(300);
    EXPECT_TRUE(orv::test::SaveScreenshot(
        orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-main-ja" : "CorlaRecalcPT-main-en")));
    Stop();
    EXPECT_EQ(IniInt(Ini(), "ViewSetting", "ToolbarDisp", -1), 2);
    std::filesystem::remove(Ini());
  }
}

TEST_F(ProgramTest, ToolbarModesFollowTheirCommandsAndTheModuleIni) {
  CPrivateProfile(Ini().c_str(), 0).Set("ViewSetting", "ToolbarDisp", 7);
  CMainFrame* frame = Start({});
  ASSERT_NE(frame, nullptr);
  // An unknown value shows the small toolbar.
  EXPECT_TRUE(frame->SmallToolBar().IsWindowVisible());
  EXPECT_FALSE(frame->StandardToolBar().IsWindowVisible());
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_TOOLBAR_SMALL).checked, 1);
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_TOOLBAR_NONE).checked, 0);

  frame->RouteCommand(ID_VIEW_TOOLBAR_NONE);
  EXPECT_FALSE(frame->SmallToolBar().IsWindowVisible());
  EXPECT_FALSE(frame->StandardToolBar().IsWindowVisible());
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_TOOLBAR_NONE).checked, 1);
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_TOOLBAR_STANDARD).checked, 0);

  frame->RouteCommand(ID_VIEW_TOOLBAR_STANDARD);
  EXPECT_TRUE(frame->StandardToolBar().IsWindowVisible());
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_TOOLBAR_STANDARD).checked, 1);
  frame->RouteCommand(ID_VIEW_TOOLBAR_SMALL);
  EXPECT_EQ(frame->GetToolbarMode(), 1);
  Stop();
  EXPECT_EQ(IniInt(Ini(), "ViewSetting", "ToolbarDisp", -1), 1);

  // The status bar hides and shows with its command.
  frame = Start({});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_STATUS_BAR).checked, 1);
  frame->RouteCommand(ID_VIEW_STATUS_BAR);
  EXPECT_FALSE(frame->StatusBar().IsWindowVisible());
  EXPECT_EQ(orv::QueryCommand(*frame, ID_VIEW_STATUS_BAR).checked, 0);
}

TEST_F(ProgramTest, PaneCommandsCloseAndReopenThePanes) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  frame->GetWx()->SetSize(1000, 720);
  orv::test::Pump(100);
  CRect client;
  frame->GetClientRect(&client);
  int width = 0, height = 0, minimum = 0;

  frame->RouteCommand(ID_VIEW_CLOSE_GRAPH);
  frame->InnerSplitter().GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(frame->InnerSplitter().GetPane(0, 0)->GetWx()->GetSize().x, 0);

  frame->RouteCommand(ID_VIEW_ALL);
  frame->InnerSplitter().GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, static_cast<int>(client.Width() * 0.6));
  frame->OuterSplitter().GetRowInfo(0, height, minimum);
  EXPECT_EQ(height, std::min(static_cast<int>(client.Height() * 0.6),
                             frame->OuterSplitter().GetWx()->GetClientSize().y - CSplitterWnd::kBarSize));

  frame->RouteCommand(ID_VIEW_CLOSE_INFORMATION);
  frame->InnerSplitter().GetColumnInfo(1, width, minimum);
  EXPECT_EQ(width, 0);
  frame->RouteCommand(ID_VIEW_CLOSE_DATALIST);
  frame->OuterSplitter().GetRowInfo(1, height, minimum);
  EXPECT_EQ(height, 0);
}

// The program binds no keys ("Ctrl+C" in the Copy label is text only): the
// framework's keys, pressed in the data list of a changed document, copy,
// save, print, open and move nothing.
TEST_F(ProgramTest, NoKeyRunsACommand) {
  const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
  CMainFrame* frame = Start({path});
  ASSERT_NE(frame, nullptr);
  frame->GetWx()->SetSize(1000, 720);
  orv::test::Pump(100);
  Edit(*Document());
  ASSERT_TRUE(orv::SetClipboardText("kept"));
  orv::test::CancelledDialogs dialogs;
  orv::ScriptedPrompt prompt;
  CWnd* list = frame->OuterSplitter().GetPane(1, 0);
  ASSERT_NE(list, nullptr);
  orv::test::Focus(list->GetWx());
  const std::pair<int, int> keys[] = {
      {'C', wxMOD_CONTROL}, {WXK_INSERT, wxMOD_CONTROL}, {'S', wxMOD_CONTROL},   {'P', wxMOD_CONTROL},
      {'O', wxMOD_CONTROL}, {'N', wxMOD_CONTROL},        {'V', wxMOD_CONTROL},   {'X', wxMOD_CONTROL},
      {'Z', wxMOD_CONTROL}, {WXK_F6, wxMOD_NONE},        {WXK_F6, wxMOD_SHIFT}};
  for (const auto& [key, modifiers] : keys) orv::test::PressKey(key, modifiers);
  orv::test::Pump(100);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(dialogs.fileShown + dialogs.printShown, 0);
  HBITMAP picture = orv::GetClipboardBitmap();
  EXPECT_EQ(picture, nullptr);
  if (picture) ::DeleteObject(picture);
  EXPECT_EQ(Document()->GetPathName(), CString(path.c_str()));
  EXPECT_TRUE(Document()->IsModified());
  EXPECT_EQ(frame->GetActiveView(), frame->InnerSplitter().GetPane(0, 0));
}

TEST_F(ProgramTest, OptionWritesTheColourModeAndTheViewsFollowIt) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  auto* curve = dynamic_cast<CTitrViewGraph*>(frame->InnerSplitter().GetPane(0, 0));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->GetColorMode(), 1);
  bool checkedAtStart = false;
  WhenDialogShows([&](CWnd& dialog) {
    auto* check = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_OPTION_WHITE));
    checkedAtStart = check && check->GetCheck() == BST_CHECKED;
    if (check) check->SetCheck(BST_UNCHECKED);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  frame->RouteCommand(ID_SETUP_OPTION);
  EXPECT_TRUE(checkedAtStart);
  EXPECT_EQ(IniInt(Ini(), "Etcetera", "Graph", -1), 0);
  EXPECT_EQ(curve->GetColorMode(), 0);

  // Cancel changes nothing.
  WhenDialogShows([](CWnd& dialog) {
    if (auto* check = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_OPTION_WHITE))) check->SetCheck(BST_CHECKED);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  frame->RouteCommand(ID_SETUP_OPTION);
  EXPECT_EQ(IniInt(Ini(), "Etcetera", "Graph", -1), 0);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("CorlaRecalcPT-dark")));
}

TEST_F(ProgramTest, AMissingManualIsReported) {
  CMainFrame* frame = Start({});
  ASSERT_NE(frame, nullptr);
  orv::ScriptedPrompt prompt;
  frame->RouteCommand(ID_HELP_MANUAL);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  CString expected;
  expected.Format(ProgramText(IDS_MANUAL_FAILED).GetString(), dir_.File("Corla6.pdf").c_str());
  EXPECT_EQ(prompt.Texts()[0], expected);
  EXPECT_EQ(prompt.Requests()[0].type, MB_ICONINFORMATION | MB_OK);
}

TEST_F(ProgramTest, TheAboutBoxShowsTheProgramAndTheVersions) {
  CMainFrame* frame = Start({});
  ASSERT_NE(frame, nullptr);
  for (const char* suite : {"", "6.10"}) {
    CPrivateProfile("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1).Set(nullptr, "Version", suite);
    CString name, file, version, description;
    WhenDialogShows([&](CWnd& dialog) {
      name = Text(dialog.GetDlgItem(IDC_ABOUT_PROGRAM));
      file = Text(dialog.GetDlgItem(IDC_ABOUT_FILE_VERSION));
      version = Text(dialog.GetDlgItem(IDC_ABOUT_SUITE_VERSION));
      description = Text(dialog.GetDlgItem(IDC_ABOUT_DESCRIPTION));
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    frame->RouteCommand(ID_APP_ABOUT);
    EXPECT_EQ(name, ProgramText(IDS_ABOUT_PROGRAM));
    EXPECT_EQ(file, "Version ");  // programs carry no version resource here
    EXPECT_EQ(version, *suite ? "Version 6.10" : "Version x.xx");
    EXPECT_EQ(description, "Analysis Software for Titration Results");
  }
}

TEST_F(ProgramTest, CloseAndEndOfSessionAskInTheirOrder) {
  COperatorCtrl().SetOperator("Tanaka");
  const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
  const std::string stored = orv::test::ReadBytes(path);
  CMainFrame* frame = Start({path});
  ASSERT_NE(frame, nullptr);
  Edit(*Document());
  CString question;
  question.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), "Tanaka");
  {
    // The window stays: No, then No to dropping the changes.
    orv::ScriptedPrompt prompt({IDNO, IDNO});
    frame->SendMessage(WM_CLOSE);
    orv::test::Pump();
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{question, ProgramText(IDS_DISCARD_QUESTION)}));
    EXPECT_EQ(app_->m_pMainWnd, frame);
    EXPECT_TRUE(Document()->IsModified());
  }
  {
    // The end of the session: the framework's question first, then the
    // program's two; Yes to dropping lets the session end unsaved.
    orv::ScriptedPrompt prompt({IDNO, IDNO, IDYES});
    EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 1);
    ASSERT_EQ(prompt.Texts().size(), 3u);
    EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, path.c_str()));
    EXPECT_EQ(prompt.Texts()[1], question);
    EXPECT_EQ(prompt.Texts()[2], ProgramText(IDS_DISCARD_QUESTION));
    EXPECT_FALSE(Document()->IsModified());
  }
  Edit(*Document());
  {
    orv::ScriptedPrompt prompt({IDNO, IDNO, IDNO});
    EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 0);
    EXPECT_EQ(prompt.Texts().size(), 3u);
  }
  {
    // No, then Yes: the program ends and the document stays as stored.
    orv::ScriptedPrompt prompt({IDNO, IDYES});
    frame->SendMessage(WM_CLOSE);
    orv::test::Pump();
    EXPECT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(app_->m_pMainWnd, nullptr);
  }
  EXPECT_EQ(orv::test::ReadBytes(path), stored);
}

TEST_F(ProgramTest, SaveIsOffWhileThePinPointDialogShows) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  Edit(*Document());
  EXPECT_TRUE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);
  auto* dialog = new CWnd;
  ASSERT_TRUE(dialog->Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Pin-point EP"))));
  dialog->ShowWindow(SW_SHOW);
  Document()->m_pPinPointEPDlg = dialog;  // the document deletes it
  EXPECT_FALSE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);
  dialog->ShowWindow(SW_HIDE);
  EXPECT_TRUE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);
}

TEST_F(ProgramTest, OpenStartsInTheLastFolderAndAFailedOpenLeavesAnEmptyDocument) {
  const std::string good = Copy(orv::test::SamplePT42(), "vinegar.tda");
  const std::string damaged = Copy(std::string(ORV_TESTDATA_DIR) + "/pt83/cut-in-curve.tda", "damaged.tda");
  CMainFrame* frame = Start({good});
  ASSERT_NE(frame, nullptr);
  char before[PATH_MAX] = {};
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  std::string seenFolder;
  const orv::FileDialogHandler previous = orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    char now[PATH_MAX] = {};
    if (::getcwd(now, sizeof now)) seenFolder = now;
    dialog.m_strPathName = damaged.c_str();
    return IDOK;
  });
  orv::ScriptedPrompt prompt;
  frame->RouteCommand(ID_FILE_OPEN);
  orv::SetFileDialogHandler(previous);
  EXPECT_EQ(seenFolder, std::filesystem::canonical(dir_.Path()).string());
  char after[PATH_MAX] = {};
  ASSERT_NE(::getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_INVALID_FORMAT, damaged.c_str()));
  // Neither the damaged file's partial content nor the old result stays.
  ASSERT_NE(Document(), nullptr);
  EXPECT_TRUE(Document()->GetPathName().IsEmpty());
  EXPECT_EQ(Document()->GetTitle(), " ");
  EXPECT_EQ(Document()->GetPT83TitrData()->GetDataListCnt(), 0);
  EXPECT_FALSE(Document()->IsModified());
  EXPECT_EQ(Text(frame), " ");
}

TEST_F(ProgramTest, ADocumentThatDoesNotOpenEndsTheProgramAtStart) {
  const std::string damaged = Copy(std::string(ORV_TESTDATA_DIR) + "/pt83/foreign-tag.tda", "foreign.tda");
  orv::ScriptedPrompt prompt;
  EXPECT_EQ(Start({damaged}), nullptr);
  EXPECT_FALSE(started_);
  EXPECT_EQ(app_->m_pMainWnd, nullptr);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_INVALID_FORMAT, damaged.c_str()));
}
