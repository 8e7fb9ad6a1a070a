// A KF analysis program started inside the GUI test: its application object
// runs its start-up with the arguments given, and the test drives the real
// main window, its commands and its panes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "KFApp.h"
#include "KFMainFrame.h"
#include "KFTestSupport.h"
#include "KFViews.h"
#include "KfUiTestSupport.h"
#include "ProgramRun.h"
#include "WinApp.h"

namespace orv::test {

// What a test of either program looks up by its record: the application,
// its sample of the data folder and the other program's, its extension,
// the commands whose ids differ, and a record with a curve of n points.
template <class Record>
struct KFProgramKind;
template <>
struct KFProgramKind<CTdocHV83TitrData> {
  using App = CCorlaRecalcHVApp;
  static constexpr const char* kSample = "hv83-toluene.tdv";
  static constexpr const char* kForeignSample = "hc83-transformer-oil.tdc";
  static constexpr const char* kExtension = ".tdv";
  static constexpr UINT kDecimal = ID_HV_DECIMAL;
  static constexpr UINT kGraph = ID_HV_GRAPH;
  static std::unique_ptr<CTdocHV83TitrData> Curve(int points) { return kfuitest::HvRecord(points); }
};
template <>
struct KFProgramKind<CTdocHC83TitrData> {
  using App = CCorlaRecalcHCApp;
  static constexpr const char* kSample = "hc83-transformer-oil.tdc";
  static constexpr const char* kForeignSample = "hv83-toluene.tdv";
  static constexpr const char* kExtension = ".tdc";
  static constexpr UINT kDecimal = ID_HC_DECIMAL;
  static constexpr UINT kGraph = ID_HC_GRAPH;
  static std::unique_ptr<CTdocHC83TitrData> Curve(int points) { return kfuitest::HcRecord(points); }
};

template <class App, class Record>
class KFProgramTest : public KFTest, protected ProgramRun<App> {
 protected:
  using Frame = CKFMainFrame<Record>;
  using Doc = CKFAnalysisDoc<Record>;
  using ProgramRun<App>::app_;
  using ProgramRun<App>::started_;
  using ProgramRun<App>::Stop;

  void SetUp() override {
    KFTest::SetUp();
    UseProgram(kf::ProgramOf<Record>());
  }
  void TearDown() override {
    Stop();
    KFTest::TearDown();
  }

  // InitInstance with the arguments; the main frame when it answers TRUE.
  Frame* Start(std::vector<std::string> args) {
    return this->StartProgram(kf::ProgramOf<Record>().name, ProgramText(57344), std::move(args)) ? MainFrame()
                                                                                                  : nullptr;
  }

  Frame* MainFrame() const { return app_ ? dynamic_cast<Frame*>(app_->m_pMainWnd) : nullptr; }
  Doc* Document() const { return MainFrame() ? dynamic_cast<Doc*>(MainFrame()->GetActiveDocument()) : nullptr; }
  template <class View>
  View* Pane(CSplitterWnd& splitter, int row, int column) const {
    return dynamic_cast<View*>(splitter.GetPane(row, column));
  }
  // A copy of a sample of the data folder, by default the program's own.
  std::string Sample(const std::string& name = KFProgramKind<Record>::kSample) {
    return this->Copy(std::string(ORV_TESTDATA_DIR) + "/sample/" + name, name);
  }
  // A confirmed Decimal dialog: the document is changed and stamped.
  void Edit() {
    CKFAnalysisDoc<Record>::Dialogs().decimal = [](Record& r) {
      r.SetDecimalSampDigit(3);
      return IDOK;
    };
    MainFrame()->RouteCommand(KFProgramKind<Record>::kDecimal);
    CKFAnalysisDoc<Record>::Dialogs() = {};
  }

};

}  // namespace orv::test
