// The KF programs' main frame: the toolbar mode kept in section Viewer of
// the module ini, the Option dialog used from the keyboard with the views
// following its colour, the Manual's failure text and the About box.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/window.h>

#include "Controls.h"
#include "KFProgramTestSupport.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ShellIds.h"

using orv::test::ProgramText;

namespace {

class HVFrame : public orv::test::KFProgramTest<CCorlaRecalcHVApp, CTdocHV83TitrData> {
 protected:
  std::string Sample() {
    return Copy(std::string(ORV_TESTDATA_DIR) + "/sample/hv83-toluene.tdv", "hv83-toluene.tdv");
  }
  int IniInt(const char* section, const char* key) { return CPrivateProfile(Ini().c_str(), 0).Get(section, key, -1); }
};

class HCFrame : public orv::test::KFProgramTest<CCorlaRecalcHCApp, CTdocHC83TitrData> {};

CString Text(CWnd* wnd) {
  CString text;
  if (wnd) wnd->GetWindowText(text);
  return text;
}

}  // namespace

TEST_F(HVFrame, TheToolbarModeIsKeptInSectionViewer) {
  const struct {
    int stored;
    bool small;
    bool standard;
    int written;
  } cases[] = {{-1, false, true, 2}, {0, false, false, 0}, {7, true, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) CPrivateProfile(Ini().c_str(), 0).Set("Viewer", "ToolbarDisp", c.stored);
    auto* frame = Start({});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->SmallToolBar().IsWindowVisible() != FALSE, c.small);
    EXPECT_EQ(frame->StandardToolBar().IsWindowVisible() != FALSE, c.standard);
    Stop();
    EXPECT_EQ(IniInt("Viewer", "ToolbarDisp"), c.written);
  }
}

TEST_F(HVFrame, OptionFromTheKeyboardTurnsEveryViewDark) {
  auto* frame = Start({Sample()});
  ASSERT_NE(frame, nullptr);
  frame->GetWx()->SetSize(1000, 720);
  orv::test::Pump(100);
  bool wasChecked = false;
  bool checkedAfterSpace = true;
  orv::test::WhenModalShows([&](wxWindow* dialog) {
    wxCheckBox* box = nullptr;
    for (wxWindow* child : dialog->GetChildren())
      if (auto* check = dynamic_cast<wxCheckBox*>(child)) box = check;
    ASSERT_NE(box, nullptr);
    wasChecked = box->GetValue();
    orv::test::Focus(box);
    orv::test::PressKey(WXK_SPACE);
    orv::test::Pump(50);
    checkedAfterSpace = box->GetValue();
    orv::test::PressKey(WXK_RETURN);
    orv::test::Pump(50);
    // Enter ends the dialog with OK as its default button.
    if (dialog->IsShown()) dynamic_cast<wxDialog*>(dialog)->EndModal(wxID_CANCEL);
  });
  frame->RouteCommand(ID_SETUP_OPTION);
  EXPECT_TRUE(wasChecked);
  EXPECT_FALSE(checkedAfterSpace);
  EXPECT_EQ(IniInt("Etcetera", "Graph"), 0);
  auto* graph = Pane<CKFTitrViewGraph<CTdocHV83TitrData>>(frame->InnerSplitter(), 0, 0);
  auto* information = Pane<CKFTitrViewInformation<CTdocHV83TitrData>>(frame->InnerSplitter(), 0, 1);
  auto* list = Pane<CKFTitrViewDataList<CTdocHV83TitrData>>(frame->OuterSplitter(), 1, 0);
  ASSERT_TRUE(graph && information && list);
  EXPECT_EQ(graph->GetColorMode(), 0);
  EXPECT_EQ(information->GetColorMode(), 0);
  EXPECT_EQ(list->GetColorMode(), 0);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("CorlaRecalcHV-dark")));
}

TEST_F(HVFrame, AMissingManualIsReportedWithItsPath) {
  auto* frame = Start({});
  ASSERT_NE(frame, nullptr);
  orv::ScriptedPrompt prompt;
  frame->RouteCommand(ID_KF_MANUAL);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  CString expected;
  expected.Format(ProgramText(IDS_KF_MANUAL_FAILED).GetString(), dir_.File("Corla6.pdf").c_str());
  EXPECT_EQ(prompt.Texts()[0], expected);
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_ICONINFORMATION | MB_OK));
}

TEST_F(HVFrame, TheAboutBoxNamesTheVolumetricViewer) {
  auto* frame = Start({});
  ASSERT_NE(frame, nullptr);
  CString name, version, suite;
  orv::test::WhenModalShows([&](wxWindow* wx) {
    CWnd& dialog = *CWnd::FromHandle(wx);
    name = Text(dialog.GetDlgItem(IDC_KF_ABOUT_PROGRAM));
    version = Text(dialog.GetDlgItem(IDC_KF_ABOUT_VERSION));
    suite = Text(dialog.GetDlgItem(IDC_HV_ABOUT_SUITE));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  frame->RouteCommand(ID_APP_ABOUT);
  EXPECT_EQ(name, "Titration result viewer(Volumetric)");
  EXPECT_EQ(version, "Version ");  // the programs carry no version resource here
  EXPECT_EQ(suite, "Version x.xx");
}

TEST_F(HCFrame, TheAboutBoxNamesTheCoulometricViewerInItsOwnControl) {
  CPrivateProfile("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1).Set(nullptr, "Version", "6.10");
  auto* frame = Start({});
  ASSERT_NE(frame, nullptr);
  CString name, suite;
  orv::test::WhenModalShows([&](wxWindow* wx) {
    CWnd& dialog = *CWnd::FromHandle(wx);
    name = Text(dialog.GetDlgItem(IDC_KF_ABOUT_PROGRAM));
    suite = Text(dialog.GetDlgItem(IDC_HC_ABOUT_SUITE));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  frame->RouteCommand(ID_APP_ABOUT);
  EXPECT_EQ(name, "Titration result viewer(Coulometric)");
  EXPECT_EQ(suite, "Version 6.10");
}
