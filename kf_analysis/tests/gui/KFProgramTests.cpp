// Both KF analysis programs driven from their main windows: the sample in
// three panes in both languages (screenshots kept beside the test program),
// an empty document with its greyed commands, a command-line document that
// does not open, the clipboard picture of the curve, the print switch with
// the page count of the report's blocks, and the save, close and
// end-of-session questions in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <wx/window.h>

#include "Clipboard.h"
#include "KFProgramTestSupport.h"
#include "KfUiTestSupport.h"
#include "MessageBox.h"
#include "OperatorCtrl.h"
#include "PdfTestSupport.h"
#include "PrivateProfile.h"
#include "Printer.h"
#include "Process.h"
#include "ShellIds.h"
#include "UiModule.h"

using orv::test::ProgramText;

namespace {

template <class Record>
using Kind = orv::test::KFProgramKind<Record>;

template <class Record>
class KFProgram : public orv::test::KFProgramTest<typename Kind<Record>::App, Record> {
 protected:
  std::string Name() const { return orv::kf::ProgramOf<Record>().name; }
  CString IniValue(const char* section, const char* key) {
    return CPrivateProfile(this->Ini().c_str(), 0).Get(section, key, "(absent)");
  }
};

using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(KFProgram, Records);

CString Text(CWnd* wnd) {
  CString text;
  if (wnd) wnd->GetWindowText(text);
  return text;
}

}  // namespace

TYPED_TEST(KFProgram, TheSampleOpensInThreePanesInBothLanguages) {
  using Record = TypeParam;
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    this->UseLanguage(language);
    const std::string path = this->Sample();
    auto* frame = this->Start({path});
    ASSERT_NE(frame, nullptr);
    frame->GetWx()->SetSize(1000, 720);
    orv::test::Pump(150);
    // The document's name, then the template's title.
    const std::string templateText = ProgramText(128).str();
    EXPECT_EQ(Text(frame).str(),
              std::string(Kind<TypeParam>::kSample) + " - " + templateText.substr(0, templateText.find('\n')));
    auto* document = this->Document();
    ASSERT_NE(document, nullptr);
    const int points = document->GetTitrData()->GetDataListCnt();
    EXPECT_GT(points, 50);
    // The data list: every point after the start, numbered from 1.
    auto* list = this->template Pane<CKFTitrViewDataList<Record>>(frame->OuterSplitter(), 1, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetListCtrl().GetItemCount(), points - 1);
    EXPECT_EQ(list->GetListCtrl().GetColumnCount(), 4);
    auto* information = this->template Pane<CKFTitrViewInformation<Record>>(frame->InnerSplitter(), 0, 1);
    ASSERT_NE(information, nullptr);
    EXPECT_FALSE(information->BuildContent().lines.empty());
    auto* graph = this->template Pane<CKFTitrViewGraph<Record>>(frame->InnerSplitter(), 0, 0);
    ASSERT_NE(graph, nullptr);
    // The curve's pane has ink beyond its paper.
    EXPECT_GT(orv::test::CountDarkPixels(graph->GetWx()), 100);
    EXPECT_TRUE(frame->StandardToolBar().IsWindowVisible());
    EXPECT_FALSE(frame->SmallToolBar().IsWindowVisible());
    EXPECT_EQ(this->IniValue("File", "Folder"), CString(this->dir_.Path().c_str()));
    const std::string shot = this->Name() + (language == orv::UILanguage::Japanese ? "-ja" : "-en");
    EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(shot)));
    this->Stop();
  }
}

TYPED_TEST(KFProgram, WithoutAPathTheDocumentIsEmptyAndTheResultCommandsAreGreyed) {
  auto* frame = this->Start({});
  ASSERT_NE(frame, nullptr);
  orv::test::Pump(50);
  ASSERT_NE(this->Document(), nullptr);
  EXPECT_TRUE(this->Document()->GetPathName().IsEmpty());
  std::vector<UINT> greyed = {ID_KF_SAMPLE,          ID_KF_CALC_PARAMETER, ID_METHOD_VIEW,   ID_FILE_WORD_REPORT,
                              ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_LAYOUT, Kind<TypeParam>::kDecimal, Kind<TypeParam>::kGraph,
                              ID_FILE_SAVE};
  if (orv::kf::ProgramOf<TypeParam>().reagentCommand) greyed.push_back(ID_HV_REAGENT);
  for (UINT id : greyed) EXPECT_FALSE(orv::QueryCommand(*frame, id).enabled) << id;
  for (UINT id : {ID_SETUP_PERSON_RESPONSIBLE, ID_SETUP_OPTION, ID_FILE_CSV, ID_KF_COPY_GRAPH})
    EXPECT_TRUE(orv::QueryCommand(*frame, id).enabled) << id;
}

TYPED_TEST(KFProgram, ACommandLineFileThatIsNotTheProgramsDocumentEndsTheProgramWithOneMessage) {
  const std::string cases[] = {
      this->dir_.File(std::string("missing") + Kind<TypeParam>::kExtension),
      this->Copy(std::string(ORV_TESTDATA_DIR) + "/kf/cut-in-curve" + Kind<TypeParam>::kExtension,
                 std::string("cut") + Kind<TypeParam>::kExtension),
      this->Copy(std::string(ORV_TESTDATA_DIR) + "/sample/pt83-two-endpoints.tda", "pt83.tda"),
      this->Sample(Kind<TypeParam>::kForeignSample),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    const std::string stored = orv::test::ReadBytes(path);
    orv::ScriptedPrompt prompt;
    EXPECT_EQ(this->Start({path}), nullptr);
    EXPECT_FALSE(this->started_);
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(orv::test::ReadBytes(path), stored);
    EXPECT_EQ(this->IniValue("File", "Folder"), "(absent)");
    this->Stop();
  }
}

// The document as the result list may name it: relative to the current
// folder, with its extension in capitals (the list takes either). It opens
// under its full path, and that path's folder is remembered.
TYPED_TEST(KFProgram, ARelativeOrCapitalisedPathOpensUnderItsFullPath) {
  const std::string name = Kind<TypeParam>::kSample;
  std::string capital = name;
  std::transform(capital.begin(), capital.end(), capital.begin(), [](char c) { return std::toupper(c); });
  std::filesystem::copy_file(this->Sample(), this->dir_.File(capital));
  std::filesystem::create_directory(this->dir_.File("sub"));
  struct Cwd {
    std::filesystem::path before = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(before); }
  } cwd;
  std::filesystem::current_path(this->dir_.File("sub"));
  const struct {
    std::string argument;
    std::string file;
  } cases[] = {{"../" + name, name}, {"./../" + capital, capital}, {this->dir_.File(capital), capital}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    CPrivateProfile(this->Ini().c_str(), 0).Set("File", "Folder", "(before)");
    orv::ScriptedPrompt prompt;
    auto* frame = this->Start({c.argument});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(this->Document()->GetPathName(), CString(this->dir_.File(c.file).c_str()));
    EXPECT_GT(this->Document()->GetTitrData()->GetDataListCnt(), 50);
    EXPECT_EQ(this->IniValue("File", "Folder"), CString(this->dir_.Path().c_str()));
    EXPECT_EQ(Text(frame).str().rfind(c.file + " - ", 0), 0u) << Text(frame).str();
    this->Stop();
  }
}

// Confirmed graph settings show at once (hint 1); a pane smaller than
// 250 x 200 shows the corner of a 250 x 200 drawing, never a squeezed one.
TYPED_TEST(KFProgram, TheGraphPaneFollowsNewSettingsAndNeverDrawsBelow250By200) {
  auto* frame = this->Start({this->Sample()});
  ASSERT_NE(frame, nullptr);
  frame->GetWx()->SetSize(1000, 720);
  orv::test::Pump(100);
  auto* graph = this->template Pane<CKFTitrViewGraph<TypeParam>>(frame->InnerSplitter(), 0, 0);
  ASSERT_NE(graph, nullptr);
  auto magenta = [&] { return orv::test::FindColourBounds(graph->GetWx(), 255, 0, 255); };
  ASSERT_TRUE(magenta().IsEmpty());
  CKFAnalysisDoc<TypeParam>::Dialogs().graph = [](TypeParam& r) {
    r.SetGraphGraphType(2);
    r.SetGraphLColorUniMois(RGB(255, 0, 255));
    r.SetGraphLColorTtlMois(RGB(255, 0, 255));
    r.SetGraphLWidthUniMois(3);
    r.SetGraphLWidthTtlMois(3);
    return IDOK;
  };
  frame->RouteCommand(Kind<TypeParam>::kGraph);
  CKFAnalysisDoc<TypeParam>::Dialogs() = {};
  orv::test::Pump(100);
  ASSERT_FALSE(magenta().IsEmpty());

  // The pane's client area to width x height.
  auto resize = [&](int width, int height) {
    for (int pass = 0; pass < 3; ++pass) {
      CRect client;
      graph->GetClientRect(&client);
      int column = 0, minimum = 0, row = 0;
      frame->InnerSplitter().GetColumnInfo(0, column, minimum);
      frame->OuterSplitter().GetRowInfo(0, row, minimum);
      frame->InnerSplitter().SetColumnInfo(0, column + width - static_cast<int>(client.Width()), 0);
      frame->OuterSplitter().SetRowInfo(0, row + height - static_cast<int>(client.Height()), 0);
      frame->OuterSplitter().RecalcLayout();
      frame->InnerSplitter().RecalcLayout();
      orv::test::Pump(100);
    }
    CRect client;
    graph->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(width, height));
  };
  resize(250, 200);
  const wxRect corner(0, 0, 160, 120);
  const wxRect full = orv::test::FindColourBounds(graph->GetWx(), 255, 0, 255, corner);
  ASSERT_FALSE(full.IsEmpty());
  resize(160, 120);
  EXPECT_EQ(magenta(), full);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(this->Name() + "-small-graph")));
}

TYPED_TEST(KFProgram, CopyGraphPutsA300By240PictureOnWhiteWhateverTheScreensColours) {
  CPrivateProfile(this->Ini().c_str(), 0).Set("Etcetera", "Graph", 0);
  auto* frame = this->Start({this->Sample()});
  ASSERT_NE(frame, nullptr);
  orv::test::Pump(50);
  frame->RouteCommand(ID_KF_COPY_GRAPH);
  HBITMAP bitmap = orv::GetClipboardBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 300);
  EXPECT_EQ(bitmap->Height(), 240);
  int white = 0, ink = 0;
  for (int i = 0; i < bitmap->Width() * bitmap->Height(); ++i) {
    const std::uint32_t p = bitmap->Pixels()[i] & 0xFFFFFF;
    white += p == 0xFFFFFF;
    ink += p != 0xFFFFFF;
  }
  ::DeleteObject(bitmap);
  EXPECT_GT(white, 300 * 240 / 2);
  EXPECT_GT(ink, 200);
  // The screen keeps its dark paper.
  auto* graph = this->template Pane<CKFTitrViewGraph<TypeParam>>(frame->InnerSplitter(), 0, 0);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetColorMode(), 0);
}

TYPED_TEST(KFProgram, SaveCloseAndEndOfSessionAskInTheirOrderInBothLanguages) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    this->UseLanguage(language);
    COperatorCtrl().SetOperator("Tanaka");
    const std::string path = this->Sample();
    const std::string stored = orv::test::ReadBytes(path);
    auto* frame = this->Start({path});
    ASSERT_NE(frame, nullptr);
    this->Edit();
    CString question;
    question.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), "Tanaka");
    const CString discard = ProgramText(IDS_DISCARD_QUESTION);
    const CString any;  // the framework's own question
    // Each step keeps the window, the session and the changes.
    const struct {
      const char* what;
      UINT message;
      bool saveFails;
      std::vector<int> answers;
      std::vector<CString> texts;
    } steps[] = {
        {"close: No, then No to dropping", WM_CLOSE, false, {IDNO, IDNO}, {question, discard}},
        {"end of session: the framework's question, then No and No", WM_QUERYENDSESSION, false,
         {IDNO, IDNO, IDNO}, {any, question, discard}},
        {"end of session: Yes, and the save fails", WM_QUERYENDSESSION, true, {IDNO, IDYES, IDOK},
         {any, question, any}},
    };
    const CString kept = this->Document()->GetPathName();
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      if (step.saveFails) this->Document()->SetPathName(this->dir_.File("gone/result.tdv").c_str(), FALSE);
      orv::ScriptedPrompt prompt(step.answers);
      const LRESULT answer = frame->SendMessage(step.message);
      orv::test::Pump();
      if (step.message == WM_QUERYENDSESSION) {
        EXPECT_EQ(answer, 0);
      }
      const std::vector<CString> texts = prompt.Texts();
      ASSERT_EQ(texts.size(), step.texts.size());
      for (size_t i = 0; i < texts.size(); ++i) {
        if (!step.texts[i].IsEmpty()) {
          EXPECT_EQ(texts[i], step.texts[i]) << i;
        }
      }
      EXPECT_EQ(this->MainFrame(), frame);
      EXPECT_TRUE(this->Document()->IsModified());
      this->Document()->SetPathName(kept, FALSE);
    }
    EXPECT_EQ(orv::test::ReadBytes(path), stored);
    {
      // Save: the question, then the stamped result on disk.
      orv::ScriptedPrompt prompt({IDYES});
      frame->RouteCommand(ID_FILE_SAVE);
      EXPECT_EQ(prompt.Texts(), (std::vector<CString>{question}));
      TypeParam saved;
      ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
      EXPECT_EQ(saved.GetEditInfoEditOprator(), "Tanaka");
      EXPECT_EQ(saved.GetDecimalSampDigit(), 3);
      EXPECT_FALSE(this->Document()->IsModified());
    }
    {
      // Unchanged: the session ends without a question.
      orv::ScriptedPrompt prompt;
      EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 1);
      EXPECT_TRUE(prompt.Texts().empty());
    }
    this->Stop();
  }
}

// The print switch: the program opens the document, prints layout 1 to the
// PDF-file printer without showing a window, and ends; the pages follow the
// report's blocks and the count of points.
TYPED_TEST(KFProgram, ThePrintSwitchPrintsTheCountedPagesAndEnds) {
  if (!orv::test::HavePopplerTools()) GTEST_SKIP() << "pdftoppm is needed to count the pages";
  const struct {
    const char* dataList;  // nullptr: key absent
    int points;
    int pages;
  } cases[] = {{nullptr, 51, 1}, {"1", 0, 2}, {"1", 50, 2}, {"1", 51, 3}, {"0", 51, 1}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + (c.dataList ? c.dataList : "-"));
    std::filesystem::remove(this->Ini());
    if (c.dataList) CPrivateProfile(this->Ini().c_str(), 0).Set("RecalMode", "Print1ResultDataListBlock", c.dataList);
    const std::string path = this->dir_.File("points" + std::string(Kind<TypeParam>::kExtension));
    ASSERT_EQ(Kind<TypeParam>::Curve(c.points)->SaveTitrDataFile(path.c_str()), 0);
    const std::string pdf = this->dir_.File("print" + std::to_string(++n) + ".pdf");
    this->Start({"-pt", path, orv::kPdfFilePrinterName, "PDF", pdf});
    orv::test::Pump(100);
    EXPECT_EQ(this->MainFrame(), nullptr);
    EXPECT_EQ(orv::test::RenderPdfPages(pdf, this->dir_.File("page" + std::to_string(n)), 30), c.pages);
    this->Stop();
  }
}

// The real program as the result list starts it, with the print switch.
TYPED_TEST(KFProgram, TheProgramPrintsTheSampleAndEnds) {
  const std::string pdf = this->dir_.File("sample.pdf");
  orv::ProcessOptions options;
  options.wait = true;
  options.waitLimitMs = 120000;
  this->env_.Set("LSAN_OPTIONS",
                 std::string("suppressions=") + ORV_SOURCE_DIR + "/cmake/lsan-gui.supp:print_suppressions=0");
  const char* program = std::is_same_v<TypeParam, CTdocHV83TitrData> ? ORV_CORLARECALCHV : ORV_CORLARECALCHC;
  const orv::ProcessResult result =
      orv::StartProcess(program, {"-pt", this->Sample(), orv::kPdfFilePrinterName, "PDF", pdf}, options);
  ASSERT_TRUE(result.started);
  EXPECT_FALSE(result.running);
  EXPECT_EQ(result.exitCode, 0);
  if (orv::test::HavePopplerTools()) {
    EXPECT_EQ(orv::test::RenderPdfPages(pdf, this->dir_.File("sample"), 30), 1);
    const std::string text = orv::test::PdfText(pdf, this->dir_.File("sample.txt"));
    EXPECT_NE(text.find(std::is_same_v<TypeParam, CTdocHV83TitrData> ? "Toluene" : "Transformer oil"),
              std::string::npos)
        << text;
  }
}
