// The document framework with real windows: a pretend program whose
// template makes a frame with a menu, a toolbar in a rebar, a status bar and
// two views side by side in a splitter; commands reach the active view, its
// document, the frame and the application in that order; the splitter's
// panes follow their sizes and the mouse; a failed open empties the
// document; closing asks the framework's question; the keys of the frame's
// accelerator table run enabled commands and move between the panes; the
// print loop hands each page to the view and the PDF-file printer writes
// them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "Archive.h"
#include "ControlBars.h"
#include "DocTemplate.h"
#include "DocWinApp.h"
#include "File.h"
#include "Document.h"
#include "FrameResources.h"
#include "FrameWnd.h"
#include "GuiTest.h"
#include "Printer.h"
#include "Splitter.h"
#include "TestSupport.h"
#include "UiModule.h"
#include "UiTestSupport.h"
#include "View.h"
#include "WinApp.h"

using namespace uitest;

namespace {

constexpr UINT kResource = 300;
constexpr UINT kToolbar = 301;
constexpr UINT kFirst = 501;   // handled by view, document, frame and application
constexpr UINT kSecond = 502;  // handled by the frame only
constexpr UINT kOrphan = 503;  // handled by nobody
constexpr UINT kAppOnly = 504;  // handled by the application only
constexpr UINT kSwitched = 505;  // the frame's, enabled while g_switchedOn

bool g_switchedOn = true;

std::vector<std::string> g_log;

class TestDocument : public CDocument {
 public:
  TestDocument() {
    OnCommandId(kFirst, [] { g_log.push_back("document"); });
  }
  CString text;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << text;
    else
      ar >> text;
  }
  void DeleteContents() override { text.Empty(); }
};

class TestView : public CView {
 public:
  TestView() {
    OnCommandId(kFirst, [this] { g_log.push_back("view " + std::to_string(index)); });
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(FALSE); });
    OnCommandId(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(TRUE); });
  }
  int index = 0;
  std::vector<UINT> printed;
  int begins = 0;
  int ends = 0;
  void OnDraw(CDC* dc) override {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
  }
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(3);
    return DoPreparePrinting(info);
  }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { ++begins; }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    printed.push_back(info->m_nCurPage);
    dc->Rectangle(100, 100, 400, 400);
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { ++ends; }
};

class TestFrame : public CFrameWnd {
 public:
  TestFrame() {
    OnCommandId(kFirst, [] { g_log.push_back("frame"); });
    OnCommandId(kSecond, [] { g_log.push_back("frame second"); });
    OnCommandId(kSwitched, [] { g_log.push_back("switched"); });
    OnUpdateCommandUI(kSwitched, [](CCmdUI* cmdUI) { cmdUI->Enable(g_switchedOn); });
  }
  CSplitterWnd splitter;
  CToolBar toolbar;
  CReBar rebar;
  CStatusBar status;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!toolbar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) || !toolbar.LoadToolBar(kToolbar))
      return -1;
    if (!rebar.Create(this) || !rebar.AddBar(&toolbar)) return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    if (!status.Create(this) || !status.SetIndicators(indicators, 3)) return -1;
    return 0;
  }
  BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override {
    if (!splitter.CreateStatic(this, 1, 2)) return FALSE;
    if (!splitter.CreateView(0, 0, orv::ViewClass<TestView>(), SIZE{150, 100}, context)) return FALSE;
    if (!splitter.CreateView(0, 1, orv::ViewClass<TestView>(), SIZE{100, 100}, context)) return FALSE;
    static_cast<TestView*>(splitter.GetPane(0, 1))->index = 1;
    return TRUE;
  }
};

class TestApp : public CDocWinApp {
 public:
  TestApp() {
    OnCommandId(kFirst, [] { g_log.push_back("app"); });
    OnCommandId(kAppOnly, [] { g_log.push_back("app only"); });
  }
};

orv::MenuTemplate TestMenu() {
  using Item = orv::MenuItem;
  return {Item::Popup("&File", {Item::Command(kFirst, "&First\tCtrl+F"), Item::Command(kSecond, "&Second"),
                                Item::Command(kOrphan, "&Nobody"), Item::Separator(),
                                Item::Check(ID_VIEW_STATUS_BAR, "&Status bar")})};
}

class FrameworkTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    env_.Set("ORV_REGISTRY_DIR", dir_.File("registry"));
    orv::RegisterMenuTemplate(Program(), kResource, TestMenu);
    orv::RegisterToolbarTemplate(Program(), kToolbar,
                                 orv::ToolbarTemplate{16, {kFirst, ID_SEPARATOR, kSecond},
                                                      [](CDC& dc, UINT, int size) { dc.Rectangle(2, 2, size - 2, size - 2); }});
    app_.m_strAppName = "Test program";
    orv::SetProgramApp(&app_);
    app_.AddDocTemplate(new CSingleDocTemplate(kResource, orv::DocumentClass<TestDocument>(),
                                               orv::FrameClass<TestFrame>(), orv::ViewClass<TestView>()));
    g_log.clear();
  }
  void TearDown() override {
    if (app_.m_pMainWnd) {
      if (CDocument* document = Frame()->GetActiveDocument()) document->SetModifiedFlag(FALSE);
      app_.m_pMainWnd->DestroyWindow();
    }
    app_.ExitInstance();
    orv::test::Pump();
    orv::SetProgramApp(nullptr);
  }
  TestFrame* Frame() { return dynamic_cast<TestFrame*>(app_.m_pMainWnd); }
  // A document file of the pretend program holding text.
  std::string SavedDocument(const char* name, const char* text) {
    const std::string path = dir_.File(name);
    TestDocument writer;
    writer.m_bAutoDelete = FALSE;
    writer.text = text;
    EXPECT_TRUE(writer.OnSaveDocument(path.c_str()));
    return path;
  }
  TestView* View(int col) { return dynamic_cast<TestView*>(Frame()->splitter.GetPane(0, col)); }

  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
  TestApp app_;
};

}  // namespace

TEST_F(FrameworkTest, TheTemplateBuildsTheFrameAndCommandsFindTheirHandlers) {
  CDocument* document = app_.OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  TestFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(document->GetTitle(), "Test document");
  CString title;
  frame->GetWindowText(title);
  EXPECT_EQ(title, "Test document");  // an empty application part
  EXPECT_EQ(document->GetViews().size(), 2u);
  EXPECT_EQ(frame->GetActiveView(), View(0));
  EXPECT_EQ(frame->status.GetPaneText(0), "Waiting");

  // The toolkit knows the commands by ids of its own; the tool tips and
  // prompts are the program's strings.
  wxMenuBar* bar = frame->GetFrameWx()->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  const int first = orv::detail::ToolkitCommandId(kFirst);
  EXPECT_LT(first, 0x7FFF);
  EXPECT_EQ(orv::detail::CommandIdFromToolkit(first), kFirst);
  ASSERT_NE(bar->FindItem(first), nullptr);
  EXPECT_EQ(bar->FindItem(first)->GetHelp().utf8_string(), "Run the first command");
  EXPECT_EQ(bar->FindItem(first)->GetItemLabelText().utf8_string().find("First"), 0u);
  auto* toolbar = dynamic_cast<wxToolBar*>(frame->toolbar.GetWx());
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->GetToolsCount(), 3u);
  EXPECT_EQ(toolbar->GetToolShortHelp(first).utf8_string(), "First");

  // A menu command: the active view first.
  wxCommandEvent click(wxEVT_MENU, first);
  frame->GetWx()->ProcessWindowEvent(click);
  frame->SetActiveView(View(1));
  frame->RouteCommand(kFirst);
  frame->RouteCommand(kSecond);
  EXPECT_FALSE(frame->RouteCommand(kOrphan));
  EXPECT_EQ(g_log, (std::vector<std::string>{"view 0", "view 1", "frame second"}));
  // Without an active view: the frame, then the application.
  frame->SetActiveView(nullptr);
  frame->RouteCommand(kFirst);
  EXPECT_EQ(g_log.back(), "frame");
  frame->RouteCommand(kAppOnly);
  EXPECT_EQ(g_log.back(), "app only");

  // The menu's state: a command nobody handles is off; the status bar's
  // check follows the bar.
  bar->GetMenu(0)->UpdateUI(frame->GetWx());
  EXPECT_TRUE(bar->FindItem(first)->IsEnabled());
  EXPECT_FALSE(bar->FindItem(orv::detail::ToolkitCommandId(kOrphan))->IsEnabled());
  EXPECT_TRUE(bar->FindItem(orv::detail::ToolkitCommandId(ID_VIEW_STATUS_BAR))->IsChecked());
  frame->RouteCommand(ID_VIEW_STATUS_BAR);
  bar->GetMenu(0)->UpdateUI(frame->GetWx());
  EXPECT_FALSE(bar->FindItem(orv::detail::ToolkitCommandId(ID_VIEW_STATUS_BAR))->IsChecked());
  EXPECT_FALSE(frame->status.IsWindowVisible());
}

TEST_F(FrameworkTest, TheSplitterKeepsItsSizesAndFollowsTheMouse) {
  ASSERT_NE(app_.OpenDocumentFile(nullptr), nullptr);
  TestFrame* frame = Frame();
  frame->GetWx()->SetSize(600, 400);
  orv::test::Pump(100);
  CSplitterWnd& splitter = frame->splitter;
  const int total = splitter.GetWx()->GetClientSize().x;
  int width = 0, minimum = 0;
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 150);
  EXPECT_EQ(View(0)->GetWx()->GetSize().x, 150);
  EXPECT_EQ(View(1)->GetWx()->GetPosition().x, 150 + CSplitterWnd::kBarSize);
  EXPECT_EQ(View(1)->GetWx()->GetSize().x, total - 150 - CSplitterWnd::kBarSize);

  splitter.SetColumnInfo(0, 0, 0);
  splitter.RecalcLayout();
  EXPECT_EQ(View(0)->GetWx()->GetSize().x, 0);
  splitter.SetColumnInfo(0, 5000, 0);  // wider than the window: the second pane closes
  splitter.RecalcLayout();
  splitter.GetColumnInfo(1, width, minimum);
  EXPECT_EQ(width, 0);

  // Dragging the bar moves it.
  splitter.SetColumnInfo(0, 200, 0);
  splitter.RecalcLayout();
  orv::test::Pump(50);
  wxWindow* window = splitter.GetWx();
  wxUIActionSimulator mouse;
  mouse.MouseMove(window->ClientToScreen(wxPoint(200 + CSplitterWnd::kBarSize / 2, 50)));
  orv::test::Pump(50);
  mouse.MouseDown();
  orv::test::Pump(50);
  mouse.MouseMove(window->ClientToScreen(wxPoint(300, 50)));
  orv::test::Pump(50);
  mouse.MouseUp();
  orv::test::Pump(50);
  splitter.GetColumnInfo(0, width, minimum);
  EXPECT_NEAR(width, 300 - CSplitterWnd::kBarSize / 2, 2);
}

TEST_F(FrameworkTest, AFailedOpenLeavesAnEmptyUntitledDocument) {
  const std::string good = SavedDocument("good.txt", "kept");
  auto* document = dynamic_cast<TestDocument*>(app_.OpenDocumentFile(good.c_str()));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->text, "kept");
  EXPECT_EQ(document->GetTitle(), "good.txt");
  EXPECT_EQ(app_.GetRecentFileList(), nullptr);

  // A file that ends inside its text: the framework's message, and the
  // document is emptied instead of showing the old text under its old name.
  const std::string cut = dir_.File("cut.txt");
  {
    CFile file;
    ASSERT_TRUE(file.Open(cut.c_str(), CFile::modeCreate | CFile::modeWrite));
    const unsigned char bytes[] = {20, 'x'};
    file.Write(bytes, sizeof bytes);
  }
  orv::ScriptedPrompt prompt;
  EXPECT_EQ(app_.OpenDocumentFile(cut.c_str()), nullptr);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Unexpected file format.");
  ASSERT_NE(Frame(), nullptr);
  EXPECT_EQ(Frame()->GetActiveDocument(), document);
  EXPECT_TRUE(document->text.IsEmpty());
  EXPECT_TRUE(document->GetPathName().IsEmpty());
  EXPECT_EQ(document->GetTitle(), "Test document");
  EXPECT_FALSE(document->IsModified());
}

TEST_F(FrameworkTest, ClosingAModifiedDocumentAsksTheFrameworksQuestion) {
  auto* document = app_.OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  document->SetModifiedFlag();
  {
    orv::ScriptedPrompt prompt({IDCANCEL});
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{
                                  orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, "Test document")}));
    EXPECT_NE(app_.m_pMainWnd, nullptr);
  }
  orv::ScriptedPrompt prompt({IDNO});
  Frame()->SendMessage(WM_CLOSE);
  orv::test::Pump();
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  EXPECT_EQ(app_.GetFirstDocTemplate()->GetOpenDocument(), nullptr);
}

// The frame loads the keys of its resource: a key runs its command through
// the routing from whichever pane has the focus; a disabled command or one
// nobody handles does nothing; F6 and Shift+F6 move the focus and the
// routing from pane to pane.
TEST_F(FrameworkTest, KeysRunEnabledCommandsAndMoveBetweenPanes) {
  constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
  orv::RegisterAcceleratorTable(Program(), kResource,
                                {{kCtrl, 'F', kFirst},
                                 {kCtrl, 'G', kSwitched},
                                 {kCtrl, 'K', kOrphan},
                                 {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                                 {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE}});
  ASSERT_NE(app_.OpenDocumentFile(nullptr), nullptr);
  TestFrame* frame = Frame();
  frame->GetWx()->SetSize(600, 400);
  orv::test::Pump(100);
  auto hasFocus = [](CView* view) {
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
      if (focus == view->GetWx()) return true;
    return false;
  };

  orv::test::Focus(View(1)->GetWx());
  orv::test::PressKey('F', wxMOD_CONTROL);
  g_switchedOn = false;
  orv::test::PressKey('G', wxMOD_CONTROL);
  g_switchedOn = true;
  orv::test::PressKey('G', wxMOD_CONTROL);
  orv::test::PressKey('K', wxMOD_CONTROL);
  EXPECT_EQ(g_log, (std::vector<std::string>{"view 0", "switched"}));

  // From the pane with the focus: two panes take turns either way.
  orv::test::PressKey(WXK_F6);
  EXPECT_TRUE(hasFocus(View(0)));
  EXPECT_EQ(frame->GetActiveView(), View(0));
  orv::test::PressKey(WXK_F6, wxMOD_SHIFT);
  EXPECT_TRUE(hasFocus(View(1)));
  EXPECT_EQ(frame->GetActiveView(), View(1));
  g_log.clear();
  orv::test::PressKey('F', wxMOD_CONTROL);
  EXPECT_EQ(g_log, (std::vector<std::string>{"view 1"}));
}

TEST_F(FrameworkTest, ThePrintLoopHandsEveryPageToTheView) {
  ASSERT_NE(app_.OpenDocumentFile(nullptr), nullptr);
  // Through the dialog: without a printer chosen the print is cancelled.
  Frame()->RouteCommand(ID_FILE_PRINT);
  EXPECT_TRUE(View(0)->printed.empty());
  EXPECT_EQ(View(0)->begins, 0);

  // Direct, on the application's printer: the PDF-file printer.
  orv::PrinterInfo printer;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer));
  DEVMODE settings = printer.defaults;
  settings.dmPrintQuality = 100;
  const std::string pdf = dir_.File("pages.pdf");
  settings.outputFile = pdf.c_str();
  app_.SelectPrinter(printer, settings);
  View(0)->OnFilePrint(TRUE);
  EXPECT_EQ(View(0)->printed, (std::vector<UINT>{1, 2, 3}));
  EXPECT_EQ(View(0)->begins, 1);
  EXPECT_EQ(View(0)->ends, 1);
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_NE(bytes.find("/Count 3"), std::string::npos);
}

// A start through the command line as a program makes it (its start fails
// when nothing opened or its window is gone), and the exit status the
// framework gives it: a document opened or printed, 0; a document that does
// not open, a printer that does not exist or a print that wrote nothing
// fail with 1, although the exit itself answers 0.
TEST_F(FrameworkTest, AStartThatFailsEndsWithAFailureStatus) {
  const std::string good = SavedDocument("good.txt", "kept");
  const std::string missing = dir_.File("missing.txt");
  const std::string pdf = dir_.File("printed.pdf");
  const std::string unwritable = dir_.File("no-folder/printed.pdf");
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{good}, 0},
      {{missing}, 1},
      {{"-pt", good, orv::kPdfFilePrinterName, "PDF", pdf}, 0},
      {{"-pt", missing, orv::kPdfFilePrinterName, "PDF", pdf + "2"}, 1},
      {{"-pt", good, "No such printer", "PDF", pdf + "3"}, 1},
      {{"-pt", good, orv::kPdfFilePrinterName, "PDF", unwritable}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] + " " + c.args[2] + " " + c.args.back() : c.args[0]);
    TestApp app;
    app.m_strAppName = "Test program";
    orv::SetProgramApp(&app);
    app.AddDocTemplate(new CSingleDocTemplate(kResource, orv::DocumentClass<TestDocument>(),
                                              orv::FrameClass<TestFrame>(), orv::ViewClass<TestView>()));
    std::vector<const char*> argv{"test"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    CCommandLineInfo info;
    orv::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), info);
    orv::ScriptedPrompt prompt;  // the framework's messages of a failed open or print
    const bool started = app.ProcessShellCommand(info) && app.m_pMainWnd != nullptr;
    const int code = app.ExitInstance();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(orv::ProgramExitStatus(app, started, code), c.status);
    orv::test::Pump();
    orv::SetProgramApp(&app_);
  }
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(pdf + "2"));
  EXPECT_FALSE(std::filesystem::exists(pdf + "3"));
}
