#include "OverwriteConfirmDlg.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "CommonUiTestSupport.h"
#include "Controls.h"
#include "ModalDialogTest.h"

using namespace commonuitest;

namespace {

using orv::test::ClickControl;
using orv::test::WhenModalDialogShows;

struct Shown {
  CString caption, sampleName, sampleID, titrDate;
  int keep = -1, overwrite = -1;
};

Shown Look(CWnd& dialog) {
  Shown s;
  dialog.GetWindowText(s.caption);
  dialog.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_NAME)->GetWindowText(s.sampleName);
  dialog.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_ID)->GetWindowText(s.sampleID);
  dialog.GetDlgItem(COverwriteConfirmDlg::IDC_TITR_DATE)->GetWindowText(s.titrDate);
  s.keep = static_cast<CButton*>(dialog.GetDlgItem(COverwriteConfirmDlg::IDC_KEEP))->GetCheck();
  s.overwrite = static_cast<CButton*>(dialog.GetDlgItem(COverwriteConfirmDlg::IDC_OVERWRITE))->GetCheck();
  return s;
}

class OverwriteConfirmDlgTest : public CommonUiTest {
 protected:
  // The caller's texts in the language in force.
  void Fill(COverwriteConfirmDlg& dialog, int overwrite) {
    dialog.m_nOverwrite = overwrite;
    dialog.m_strModel = "PT-83";
    dialog.m_strSampleName = "NaOH 0.1";
    dialog.m_strSampleID = "ID-7";
    dialog.m_strTitrDate = "05/02/2012 07:21:30";
    dialog.m_strCaptionFormat = CString(orv::FromUtf8(japanese_ ? "上書き確認 （%s）" : "Check if overwritten (%s)"));
  }
  void Japanese() {
    UseJapanese();
    japanese_ = true;
  }
  bool japanese_ = false;
};

// The caption carries the model; the texts and the preset choice show;
// "All files" after choosing to overwrite ends as OK with both set.
TEST_F(OverwriteConfirmDlgTest, AllFilesEndsAsOkWithTheChoiceRead) {
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    if (ja) Japanese();
    COverwriteConfirmDlg dialog;
    Fill(dialog, 0);
    Shown shown;
    WhenModalDialogShows([&](CWnd& d) {
      shown = Look(d);
      ClickControl(d, COverwriteConfirmDlg::IDC_OVERWRITE);
      ClickControl(d, COverwriteConfirmDlg::IDC_ALL_FILES);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown.caption, CString(orv::FromUtf8(ja ? "上書き確認 （PT-83）" : "Check if overwritten (PT-83)")));
    EXPECT_EQ(shown.sampleName, "NaOH 0.1");
    EXPECT_EQ(shown.sampleID, "ID-7");
    EXPECT_EQ(shown.titrDate, "05/02/2012 07:21:30");
    EXPECT_EQ(shown.keep, 1);
    EXPECT_EQ(shown.overwrite, 0);
    EXPECT_EQ(dialog.m_nOverwrite, 1);
    EXPECT_EQ(dialog.m_bAllFiles, 1);
  }
}

// Cancel after changing the choice leaves the members as they were; OK
// reads the choice without "All files".
TEST_F(OverwriteConfirmDlgTest, CancelChangesNothingOkReadsTheChoice) {
  COverwriteConfirmDlg dialog;
  Fill(dialog, 1);
  Shown shown;
  WhenModalDialogShows([&](CWnd& d) {
    shown = Look(d);
    ClickControl(d, COverwriteConfirmDlg::IDC_KEEP);
    ClickControl(d, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(shown.overwrite, 1);
  EXPECT_EQ(dialog.m_nOverwrite, 1);
  EXPECT_EQ(dialog.m_bAllFiles, 0);

  WhenModalDialogShows([&](CWnd& d) {
    ClickControl(d, COverwriteConfirmDlg::IDC_KEEP);
    ClickControl(d, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nOverwrite, 0);
  EXPECT_EQ(dialog.m_bAllFiles, 0);
}

// Without a model the caption stays the template's; the caller's text of
// the overwrite choice replaces the template's.
TEST_F(OverwriteConfirmDlgTest, EmptyModelKeepsTheTemplateCaption) {
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    if (ja) Japanese();
    COverwriteConfirmDlg dialog;
    Fill(dialog, 0);
    dialog.m_strModel.Empty();
    dialog.m_strOverwriteText = "I want to import data (overwritten with the data on CF Card)";
    CString caption, choice;
    WhenModalDialogShows([&](CWnd& d) {
      d.GetWindowText(caption);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_OVERWRITE)->GetWindowText(choice);
      ClickControl(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, CString(orv::FromUtf8(ja ? "上書き確認" : "Do you want to overwrite?")));
    EXPECT_EQ(choice, "I want to import data (overwritten with the data on CF Card)");
  }
}

// The two languages' layouts in dialog units.
TEST_F(OverwriteConfirmDlgTest, LayoutsFollowTheLanguage) {
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    if (ja) Japanese();
    COverwriteConfirmDlg dialog;
    Fill(dialog, 0);
    wxSize client, edit, allFiles;
    wxPoint editAt, allFilesAt;
    CString allFilesText;
    WhenModalDialogShows([&](CWnd& d) {
      wxWindow* w = d.GetWx();
      client = w->GetClientSize();
      wxWindow* e = d.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_NAME)->GetWx();
      edit = w->ConvertPixelsToDialog(e->GetSize());
      editAt = w->ConvertPixelsToDialog(e->GetPosition());
      wxWindow* a = d.GetDlgItem(COverwriteConfirmDlg::IDC_ALL_FILES)->GetWx();
      allFiles = w->ConvertPixelsToDialog(a->GetSize());
      allFilesAt = w->ConvertPixelsToDialog(a->GetPosition());
      d.GetDlgItem(COverwriteConfirmDlg::IDC_ALL_FILES)->GetWindowText(allFilesText);
      client = w->ConvertPixelsToDialog(client);
      ClickControl(d, IDCANCEL);
    });
    dialog.DoModal();
    // Pixels round to whole dialog units either way.
    auto near = [](int got, int want) { return std::abs(got - want) <= 1; };
    EXPECT_TRUE(near(client.x, ja ? 229 : 263) && near(client.y, ja ? 147 : 157)) << client.x << "x" << client.y;
    EXPECT_TRUE(near(editAt.x, ja ? 74 : 87) && near(editAt.y, ja ? 24 : 26)) << editAt.x << "," << editAt.y;
    EXPECT_TRUE(near(edit.x, ja ? 141 : 165) && near(edit.y, ja ? 12 : 13)) << edit.x << "x" << edit.y;
    EXPECT_TRUE(near(allFilesAt.x, ja ? 93 : 109) && near(allFilesAt.y, ja ? 116 : 123));
    EXPECT_TRUE(near(allFiles.x, 44) && near(allFiles.y, 22));
    EXPECT_EQ(allFilesText, CString(orv::FromUtf8(ja ? "以降全て" : "All files")));
  }
}

// Installed, the dialog answers the importers' question.
TEST_F(OverwriteConfirmDlgTest, InstalledItAnswersTheQuestion) {
  const orv::OverwriteAsker previous = orv::SetOverwriteAsker(nullptr);
  orv::InstallOverwriteConfirmDialog();
  orv::OverwriteQuestion question;
  question.model = "PT-42";
  question.sampleName = "s";
  question.overwrite = 1;
  question.captionFormat = "Check if overwritten (%s)";
  CString caption;
  int preset = -1;
  WhenModalDialogShows([&](CWnd& d) {
    d.GetWindowText(caption);
    preset = Look(d).overwrite;
    ClickControl(d, IDOK);
  });
  const orv::OverwriteAnswer answer = orv::AskOverwrite(question);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.overwrite, 1);
  EXPECT_EQ(answer.allFiles, 0);
  EXPECT_EQ(preset, 1);
  EXPECT_EQ(caption, "Check if overwritten (PT-42)");

  WhenModalDialogShows([&](CWnd& d) { ClickControl(d, IDCANCEL); });
  EXPECT_FALSE(orv::AskOverwrite(question).ok);
  orv::SetOverwriteAsker(previous);
}

}  // namespace
