#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "CodePage.h"
#include "DialogTemplate.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "UpdateProgressDlg.h"

namespace {

// A pretend result list that carries the template.
orv::ModuleState& Program() {
  static orv::ModuleState program("result list test program", nullptr, 0);
  return program;
}

class UpdateProgressDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { CUpdateProgressDlg::RegisterTemplate(Program()); }
  orv::test::ProgramScope scope_{Program()};
};

CString Text(CWnd* wnd) {
  CString text;
  if (wnd) wnd->GetWindowText(text);
  return text;
}

// The open top-level window with that caption, or null.
wxTopLevelWindow* WindowCaptioned(const char* caption) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (top && !top->IsBeingDeleted() && top->IsShown() && top->GetTitle().utf8_string() == caption)
      return top;
  }
  return nullptr;
}

// A text control among the window's descendants shows the label.
bool HasLabel(wxWindow* window, const char* label) {
  for (wxWindow* child : window->GetChildren()) {
    if (child->GetLabel().utf8_string() == label) return true;
    if (HasLabel(child, label)) return true;
  }
  return false;
}

TEST_F(UpdateProgressDlgTest, ShowsFilenameUntilTheFirstDocumentThenItsName) {
  CUpdateProgressDlg dialog;
  ASSERT_TRUE(dialog.Create(CUpdateProgressDlg::kTemplateId, nullptr));
  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(Text(&dialog), "Now updating Results List...");
  EXPECT_EQ(Text(dialog.GetDlgItem(CUpdateProgressDlg::kFileNameId)), "Filename");
  EXPECT_TRUE(dialog.m_strFileName.IsEmpty());
  dialog.m_strFileName = "a.tda";
  dialog.UpdateData(FALSE);
  EXPECT_EQ(dialog.PumpMessage(), 0);
  EXPECT_EQ(Text(dialog.GetDlgItem(CUpdateProgressDlg::kFileNameId)), "a.tda");
  EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
  EXPECT_EQ(dialog.GetDlgItem(IDCANCEL), nullptr);
}

TEST_F(UpdateProgressDlgTest, RefreshWindowLivesFromTheFirstToTheLastDocument) {
  orv::test::Pump(50);
  ASSERT_EQ(WindowCaptioned("Now updating Results List..."), nullptr);
  {
    std::unique_ptr<orv::UpdateProgress> progress = orv::cache::UpdateProgressWindow()();
    wxTopLevelWindow* window = WindowCaptioned("Now updating Results List...");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasLabel(window, "Now searching Results File..."));
    EXPECT_TRUE(HasLabel(window, "Filename"));
    progress->ShowFileName("b.TDA");
    EXPECT_TRUE(HasLabel(window, "b.TDA"));
  }
  orv::test::Pump(50);
  EXPECT_EQ(WindowCaptioned("Now updating Results List..."), nullptr);
}

// The document's file name as the file system writes it, in both
// languages: a UTF-8 name, and one written through code page 932.
TEST_F(UpdateProgressDlgTest, ShowsTheDocumentsFileNameAsTheFileSystemWritesIt) {
  const std::string utf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
  const std::string cp932Sample = "\x8E\x8E\x97\xBF";        // 試料 in code page 932
  struct Case {
    orv::UILanguage language;
    UINT codePage;
    std::string name;
    std::string shown;
  } cases[] = {
      {orv::UILanguage::English, 1252, utf8Sample + "_UTF8.tda", utf8Sample + "_UTF8.tda"},
      {orv::UILanguage::Japanese, 932, utf8Sample + "_UTF8.tda", utf8Sample + "_UTF8.tda"},
      {orv::UILanguage::Japanese, 932, cp932Sample + "_CP932.tda", utf8Sample + "_CP932.tda"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    orv::SetUILanguage(c.language);
    orv::SetACP(c.codePage);
    std::unique_ptr<orv::UpdateProgress> progress = orv::cache::UpdateProgressWindow()();
    wxTopLevelWindow* window =
        WindowCaptioned(orv::ByLanguage("Now updating Results List...", "結果一覧の更新中...").c_str());
    ASSERT_NE(window, nullptr);
    progress->ShowFileName(c.name.c_str());
    EXPECT_TRUE(HasLabel(window, c.shown.c_str()));
    progress.reset();
    orv::test::Pump(50);
  }
  orv::ResetLocaleSettings();
}

TEST_F(UpdateProgressDlgTest, WithoutTheTemplateTheRefreshStillRuns) {
  orv::ModuleState other("program without the template", nullptr, 0);
  orv::ModuleStateGuard guard(other);
  std::unique_ptr<orv::UpdateProgress> progress = orv::cache::UpdateProgressWindow()();
  progress->ShowFileName("c.tda");
  EXPECT_EQ(WindowCaptioned("Now updating Results List..."), nullptr);
}

}  // namespace
