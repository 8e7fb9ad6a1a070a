// The PT-95 importer asking its overwrite question through the real dialog,
// with the library's own texts, in both languages.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "Controls.h"
#include "DPUPT83ImportTestSupport.h"
#include "ImpPT95Ext.h"
#include "MessageBox.h"
#include "ModalDialogTest.h"
#include "OverwriteConfirmDlg.h"
#include "PT95ResultFileBuilder.h"
#include "TestSupport.h"
#include "WinApp.h"

namespace {

using orv::test::ClickControl;
using orv::test::TempFolder;
using orv::test::WhenModalDialogShows;
using orv::test::pt83card::ReadBytes;
using orv::test::pt83card::WriteBytes;
using orv::test::pt95::Card;
using orv::test::pt95::ResultFile;

orv::ModuleState& Program() {
  static orv::ModuleState program("import test program", nullptr, 0);
  return program;
}

class PT95ImportDialog : public ::testing::Test {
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
  TempFolder card_;
  Card folder_{card_.Path()};
};

constexpr const char* kDocument = "PT95SN00009520120502072130.tda7";

// The caption names the model, the edits show the sample name, no sample ID
// and the date in the language's form; choosing overwrite writes the result.
TEST_F(PT95ImportDialog, OverwriteInBothLanguages) {
  folder_.Write("R.pdf", ResultFile(3)
                             .Data(211, 0, "SN000095")
                             .Data(26, 0, "20120502")
                             .Data(27, 0, "072130")
                             .Data(202, 0, "\x8E\x8E\x97\xBF"));  // a sample name in code page 932
  for (bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    if (ja) {
      orv::SetUILanguage(orv::UILanguage::Japanese);
      orv::SetACP(932);
    }
    TempFolder data;
    WriteBytes(data.File(kDocument), "old");
    CString caption, sampleName, sampleID, titrDate;
    WhenModalDialogShows([&](CWnd& d) {
      d.GetWindowText(caption);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_NAME)->GetWindowText(sampleName);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_SAMPLE_ID)->GetWindowText(sampleID);
      d.GetDlgItem(COverwriteConfirmDlg::IDC_TITR_DATE)->GetWindowText(titrDate);
      ClickControl(d, COverwriteConfirmDlg::IDC_OVERWRITE);
      ClickControl(d, IDOK);
    });
    CImpPT95Ext importer;
    importer.GetTitrDataDirInfo(card_.Path().c_str());
    EXPECT_EQ(importer.ConvertTitrData(nullptr, data.Path().c_str()), 0);
    EXPECT_EQ(importer.ConvertTitrData(nullptr, data.Path().c_str()), 3);

    EXPECT_EQ(caption,
              CString(orv::FromUtf8(ja ? "上書き確認 （PT-95）" : "Check if overwritten (PT-95)")));
    if (ja) {
      EXPECT_EQ(sampleName, CString(orv::FromUtf8("試料")));
    }
    EXPECT_EQ(sampleID, "");
    EXPECT_EQ(titrDate, ja ? "2012/05/02 07:21:30" : "05/02/2012 07:21:30");
    EXPECT_NE(ReadBytes(data.File(kDocument)), "old");
  }
}

// Cancel answers 3 and leaves the existing document as it was.
TEST_F(PT95ImportDialog, CancelLeavesTheDocument) {
  folder_.Write(
      "R.pdf",
      ResultFile(3).Data(211, 0, "SN000095").Data(26, 0, "20120502").Data(27, 0, "072130"));
  TempFolder data;
  WriteBytes(data.File(kDocument), "old");
  WhenModalDialogShows([&](CWnd& d) {
    ClickControl(d, COverwriteConfirmDlg::IDC_OVERWRITE);
    ClickControl(d, IDCANCEL);
  });
  CImpPT95Ext importer;
  importer.GetTitrDataDirInfo(card_.Path().c_str());
  EXPECT_EQ(importer.ConvertTitrData(nullptr, data.Path().c_str()), 3);
  EXPECT_EQ(ReadBytes(data.File(kDocument)), "old");
}

}  // namespace
