// The KF display dialogs under test: each program's names and commands, a
// document of either program opened
// from a copy of its sample, with its dialogs registered as at program
// start, a view that records the update hints, and the current operator.
#pragma once

#include <memory>
#include <string>

#include "AxisStyle.h"
#include "DialogUser.h"
#include "HintSpy.h"
#include "DisplayDialogs.h"
#include "KFAnalysisDoc.h"
#include "KFApp.h"
#include "KFTestSupport.h"
#include "OperatorCtrl.h"
#include "UiModule.h"

namespace orv::test {

template <class Record>
struct KFModel;
template <>
struct KFModel<CTdocHV83TitrData> {
  using App = CCorlaRecalcHVApp;
  using Doc = CCorlaRecalcHVDoc;
  static constexpr const char* kSample = "hv83-toluene.tdv";
  static constexpr const char* kTag = "CorlaRecalcHV";
  static constexpr UINT kDecimal = ID_HV_DECIMAL;
  static constexpr UINT kGraph = ID_HV_GRAPH;
};
template <>
struct KFModel<CTdocHC83TitrData> {
  using App = CCorlaRecalcHCApp;
  using Doc = CCorlaRecalcHCDoc;
  static constexpr const char* kSample = "hc83-transformer-oil.tdc";
  static constexpr const char* kTag = "CorlaRecalcHC";
  static constexpr UINT kDecimal = ID_HC_DECIMAL;
  static constexpr UINT kGraph = ID_HC_GRAPH;
};

template <class Record>
class KFSetupDialogTest : public KFTest {
 protected:
  using Model = KFModel<Record>;
  using Doc = typename Model::Doc;

  void SetUp() override {
    KFTest::SetUp();
    Use(UILanguage::English);
    COperatorCtrl().SetOperator("Sato");
  }
  void TearDown() override {
    CKFAnalysisDoc<Record>::Dialogs() = {};
    document_.reset();
    KFTest::TearDown();
  }

  // The program's module and dialogs in force in the language.
  void Use(UILanguage language) {
    UseLanguage(language);
    UseProgram(kf::ProgramOf<Record>());
    kf::RegisterDisplayDialogs<Record>();
  }

  // A fresh document on a copy of the program's sample, the hint spy among
  // its views.
  Doc& Open() {
    if (document_) document_->RemoveView(&spy_);
    document_ = NewDocument<Doc>();
    const std::string path =
        Copy(std::string(ORV_TESTDATA_DIR) + "/sample/" + Model::kSample, Model::kSample);
    EXPECT_TRUE(document_->OnOpenDocument(path.c_str()));
    document_->SetPathName(path.c_str(), FALSE);
    document_->AddView(&spy_);
    spy_.hints.clear();
    return *document_;
  }

  // The record's document as it would be saved now.
  std::string Saved(const Record& record) {
    Record copy = record;
    const std::string path = dir_.File("snapshot.bin");
    EXPECT_EQ(copy.SaveTitrDataFile(path.c_str()), 0);
    return ReadBytes(path);
  }

  // A PNG of the dialog in front, named after the program.
  static void Screenshot(CWnd& dialog, const std::string& name) {
    dialog.GetWx()->Raise();
    Pump(200);
    EXPECT_TRUE(SaveScreenshot(ScreenshotPath(std::string(Model::kTag) + "-" + name)));
  }

  std::unique_ptr<Doc> document_;
  HintSpy spy_;  // after the document: it leaves the document before that goes
};

// The framework's messages for an integer or a number outside its range.
inline CString IntRangeMessage(int low, int high) {
  CString text;
  text.Format(LoadPlatformUiString(IDS_UI_RANGE_INT), low, high);
  return text;
}
inline CString RealRangeMessage(const char* low, const char* high) {
  CString text;
  text.Format(LoadPlatformUiString(IDS_UI_RANGE_REAL), low, high);
  return text;
}


}  // namespace orv::test
