// The DPU-83 importer asking its overwrite question through the real dialog,
// with the library's own texts (string 6001, the date by string 5002), in
// both languages.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "Controls.h"
#include "DPUPT83ImportTestSupport.h"
#include "MessageBox.h"
#include "ModalDialogTest.h"
#include "OverwriteConfirmDlg.h"
#include "WinApp.h"

namespace {

using namespace orv::test::pt83card;
using orv::test::ClickControl;
using orv::test::WhenModalDialogShows;

orv::ModuleState& Program() {
  static orv::ModuleState program("import test program", nullptr, 0);
  return program;
}

class DPUPT83ImportDialog : public ImportTest {
 protected:
  void SetUp() override {
    orv::SetProgramApp(&app_);
    previous_ = orv::SetOverwriteAsker(nullptr);
    orv::InstallOverwriteConfirmDialog();
  }
  void TearDown() override {
    orv::SetOverwriteAsker(previous_);
    orv::SetProgramApp(nullptr);
  }

  orv::test::ProgramScope program_{Program()};
  CWinApp app_{"Import Test Program"};
  orv::OverwriteAsker previous_;
};

struct Shown {
  CString caption, sampleName, sampleID, titrDate;
  int overwrite = -1;
};

// The caption names the model, the edits show the result, the date follows
// the language; "All files" with overwrite writes this result and every
// later one without asking.
TEST_F(DPUPT83ImportDialog, AllFilesWithOverwriteInBothLanguages) {
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    if (ja) {
      orv::SetUILanguage(orv::UILanguage::Japanese);
      orv::SetACP(932);
    }
    orv::test::TempFolder data;
    ResultFile first = Result(u"SN000083", kMay2, u"試料");
    first.SetText("SampleInfo.SampleID", u"ID-1");
    OneFolder({first, Result(u"SN000083", kMay2 + 1, u"second")});
    WriteBytes(data.File(Name("SN000083", 0)), "old");
    WriteBytes(data.File(Name("SN000083", 1)), "old");

    Shown shown;
    WhenModalDialogShows([&](CWnd& d) {
      d.GetWindowText(shown.caption);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_NAME)->GetWindowText(shown.sampleName);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_ID)->GetWindowText(shown.sampleID);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_TITR_DATE)->GetWindowText(shown.titrDate);
      shown.overwrite = static_cast<CButton*>(d.GetDlgItem(COverwriteConfirmDlg::IDC_OVERWRITE))->GetCheck();
      ClickControl(d, COverwriteConfirmDlg::IDC_OVERWRITE);
      ClickControl(d, COverwriteConfirmDlg::IDC_ALL_FILES);
    });
    CImpDPUPT83Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), data.Path().c_str()), 0);
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), data.Path().c_str()), 0);
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), data.Path().c_str()), 3);

    EXPECT_EQ(shown.caption, CString(orv::FromUtf8(ja ? "上書き確認 （PT-83）" : "Check if overwritten (PT-83)")));
    EXPECT_EQ(shown.sampleName, CString(orv::FromUtf8("試料")));
    EXPECT_EQ(shown.sampleID, "ID-1");
    EXPECT_EQ(shown.titrDate, ja ? "2012/05/02 07:21:30" : "05/02/2012 07:21:30");
    EXPECT_EQ(shown.overwrite, 0);
    for (int n = 0; n < 2; ++n) EXPECT_NE(ReadBytes(data.File(Name("SN000083", n))), "old") << n;
  }
}

// Cancel answers 3 and leaves the document imported before as it was.
TEST_F(DPUPT83ImportDialog, CancelLeavesTheDocument) {
  OneFolder({Result(u"SN000083", kMay2, u"x")});
  WriteBytes(DataFile(Name("SN000083", 0)), "old");
  WhenModalDialogShows([&](CWnd& d) {
    ClickControl(d, COverwriteConfirmDlg::IDC_OVERWRITE);
    ClickControl(d, IDCANCEL);
  });
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 3);
  EXPECT_EQ(ReadBytes(DataFile(Name("SN000083", 0))), "old");
}

}  // namespace
