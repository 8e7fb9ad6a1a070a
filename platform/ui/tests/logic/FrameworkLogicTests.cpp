// The document framework without a display: the standard command line,
// command routing and the enabling rule, documents with their views, hints,
// save questions and failure messages, the profile and its recent files,
// and named messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Archive.h"
#include "CmdTarget.h"
#include "CommandLineInfo.h"
#include "DocWinApp.h"
#include "Document.h"
#include "File.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "RecentFileList.h"
#include "TestSupport.h"
#include "UiModule.h"
#include "View.h"
#include "Wnd.h"

namespace {

CCommandLineInfo Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "program");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  CCommandLineInfo info;
  orv::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), info);
  return info;
}

// A view without a window: it records the hints it hears.
class HintView : public CView {
 public:
  explicit HintView(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}
  void OnUpdate(CView* sender, LPARAM hint, CObject*) override {
    log_.push_back(name_ + ":" + std::to_string(hint) + (sender ? ":from" : ""));
  }
  void OnDraw(CDC*) override {}

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// A document of one text, kept through Serialize.
class TextDocument : public CDocument {
 public:
  CString text;
  int deletes = 0;
  void DeleteContents() override {
    text.Empty();
    ++deletes;
  }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << text;
    else
      ar >> text;
  }
};

}  // namespace

TEST(CommandLine, TheStandardSwitches) {
  const struct {
    std::vector<std::string> args;
    int command;
    const char* file;
    const char* printer;
    const char* port;
  } cases[] = {
      {{}, CCommandLineInfo::FileNew, "", "", ""},
      {{"/data/a.tda"}, CCommandLineInfo::FileOpen, "/data/a.tda", "", ""},
      {{"-p", "a.tda"}, CCommandLineInfo::FilePrint, "a.tda", "", ""},
      {{"a.tda", "-P"}, CCommandLineInfo::FilePrint, "a.tda", "", ""},
      {{"-pt", "a.tda", "PDF file", "PDF", "/tmp/a.pdf"}, CCommandLineInfo::FilePrintTo, "a.tda", "PDF file", "/tmp/a.pdf"},
      {{"-p"}, CCommandLineInfo::FileNothing, "", "", ""},
      {{"-pt", "a.tda"}, CCommandLineInfo::FileNothing, "a.tda", "", ""},
      {{"-unknown", "a.tda"}, CCommandLineInfo::FileOpen, "a.tda", "", ""},
      {{"a.tda", "b.tda"}, CCommandLineInfo::FileOpen, "a.tda", "", ""},
      {{"-"}, CCommandLineInfo::FileOpen, "-", "", ""},
  };
  for (const auto& c : cases) {
    const CCommandLineInfo info = Parse(c.args);
    const std::string trace = c.args.empty() ? std::string("(none)") : c.args.front();
    EXPECT_EQ(info.m_nShellCommand, c.command) << trace;
    EXPECT_EQ(info.m_strFileName, c.file) << trace;
    EXPECT_EQ(info.m_strPrinterName, c.printer) << trace;
    EXPECT_EQ(info.m_strPortName, c.port) << trace;
  }
}

TEST(CommandRouting, HandlersUpdateHandlersAndTheAutomaticDisabling) {
  CCmdTarget target;
  int runs = 0;
  UINT ranged = 0;
  target.OnCommandId(10, [&] { ++runs; });
  target.OnCommandRange(20, 29, [&](UINT id) { ranged = id; });
  target.OnUpdateCommandUI(30, [](CCmdUI* ui) {
    ui->Enable(FALSE);
    ui->SetCheck(1);
  });
  target.OnUpdateCommandUI(31, [](CCmdUI*) {});

  EXPECT_TRUE(target.RouteCommand(10));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(target.RouteCommand(25));
  EXPECT_EQ(ranged, 25u);
  EXPECT_FALSE(target.RouteCommand(30));  // an update handler alone runs nothing
  EXPECT_FALSE(target.RouteCommand(99));

  EXPECT_TRUE(orv::QueryCommand(target, 10).enabled);  // a handler enables
  EXPECT_TRUE(orv::QueryCommand(target, 29).enabled);
  EXPECT_FALSE(orv::QueryCommand(target, 30).enabled);
  EXPECT_EQ(orv::QueryCommand(target, 30).checked, 1);
  EXPECT_TRUE(orv::QueryCommand(target, 31).enabled);   // left alone: stays enabled
  EXPECT_FALSE(orv::QueryCommand(target, 99).enabled);  // nobody handles it
  EXPECT_EQ(runs, 1);  // asking never runs a command
}

TEST(Document, HintsReachEveryViewButTheSenderInOrder) {
  std::vector<std::string> log;
  TextDocument document;
  document.m_bAutoDelete = FALSE;
  HintView first(log, "first"), second(log, "second");
  document.AddView(&first);
  document.AddView(&second);
  document.AddView(&first);  // once only
  EXPECT_EQ(document.GetViews().size(), 2u);
  document.UpdateAllViews(nullptr, 9);
  document.UpdateAllViews(&first, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"first:9", "second:9", "second:4:from"}));
  POSITION position = document.GetFirstViewPosition();
  EXPECT_EQ(document.GetNextView(position), &first);
  EXPECT_EQ(document.GetNextView(position), &second);
  EXPECT_EQ(position, nullptr);
  EXPECT_EQ(first.GetDocument(), &document);
  document.RemoveView(&first);
  document.RemoveView(&second);
  EXPECT_EQ(first.GetDocument(), nullptr);
}

TEST(Document, OpenAndSaveThroughSerializeWithTheFrameworksMessages) {
  orv::test::TempFolder dir;
  TextDocument document;
  document.m_bAutoDelete = FALSE;
  document.text = "Hello";
  const std::string path = dir.File("a.txt");
  ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
  EXPECT_FALSE(document.IsModified());
  document.text = "changed";
  ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
  EXPECT_EQ(document.text, "Hello");

  orv::ScriptedPrompt prompt;
  EXPECT_FALSE(document.OnOpenDocument(dir.File("missing.txt").c_str()));
  {
    // A file that ends inside its text: bad format, the document emptied
    // and left changed.
    CFile file;
    ASSERT_TRUE(file.Open(dir.File("cut.txt").c_str(), CFile::modeCreate | CFile::modeWrite));
    const unsigned char bytes[] = {10, 'a', 'b'};
    file.Write(bytes, sizeof bytes);
  }
  EXPECT_FALSE(document.OnOpenDocument(dir.File("cut.txt").c_str()));
  EXPECT_TRUE(document.text.IsEmpty());
  EXPECT_TRUE(document.IsModified());
  EXPECT_FALSE(document.OnSaveDocument(dir.File("no/such/folder.txt").c_str()));
  ASSERT_EQ(prompt.Texts().size(), 3u);
  EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_INVALID_PATH, dir.File("missing.txt").c_str()));
  EXPECT_EQ(prompt.Texts()[1], "Unexpected file format.");
  EXPECT_EQ(prompt.Texts()[2],
            orv::FormatPlatformUiString(orv::IDS_UI_ACCESS_WRITE, dir.File("no/such/folder.txt").c_str()));
}

TEST(Document, TheSaveQuestionBeforeChangesAreDropped) {
  orv::test::TempFolder dir;
  const std::string path = dir.File("doc.txt");
  const struct {
    int answer;
    bool keepsOpen;
    bool saved;
  } cases[] = {{IDCANCEL, true, false}, {IDNO, false, false}, {IDYES, false, true}};
  for (const auto& c : cases) {
    TextDocument document;
    document.m_bAutoDelete = FALSE;
    document.SetPathName(path.c_str(), FALSE);
    document.text = "new";
    std::filesystem::remove(path);
    EXPECT_TRUE(document.SaveModified());  // unchanged: no question
    document.SetModifiedFlag();
    orv::ScriptedPrompt prompt({c.answer});
    EXPECT_EQ(document.SaveModified() == FALSE, c.keepsOpen) << c.answer;
    ASSERT_EQ(prompt.Requests().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, path.c_str()));
    EXPECT_EQ(prompt.Requests()[0].type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(std::filesystem::exists(path), c.saved) << c.answer;
  }
  // A document without a path asks for one; a cancelled dialog saves nothing.
  TextDocument untitled;
  untitled.m_bAutoDelete = FALSE;
  untitled.SetModifiedFlag();
  int asked = 0;
  const orv::FileDialogHandler previous = orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    ++asked;
    EXPECT_FALSE(dialog.m_bOpenFileDialog);
    return IDCANCEL;
  });
  EXPECT_FALSE(untitled.DoFileSave());
  orv::SetFileDialogHandler(previous);
  EXPECT_EQ(asked, 0);  // without an application there is nobody to ask
}

TEST(Profile, TheRecentFileListLivesInTheApplicationsKey) {
  orv::test::TempFolder dir;
  orv::test::ScopedEnv env("ORV_REGISTRY_DIR", dir.File("registry"));
  CDocWinApp app("Test App");
  EXPECT_TRUE(app.GetProfileKeyPath().IsEmpty());
  EXPECT_FALSE(app.WriteProfileString("Settings", "Name", "x"));
  app.SetRegistryKey("Orvane\\Test");
  EXPECT_EQ(app.GetProfileKeyPath(), "Software\\Orvane\\Test\\Test App");
  app.LoadStdProfileSettings(4);
  for (const char* path : {"/a.tda", "/b.tda", "/c.tda", "/a.tda", "/d.tda", "/e.tda"}) app.AddToRecentFileList(path);
  CRecentFileList& list = *app.GetRecentFileList();
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list[0], "/e.tda");
  EXPECT_EQ(list[1], "/d.tda");
  EXPECT_EQ(list[2], "/a.tda");
  EXPECT_EQ(list[3], "/c.tda");
  app.SaveStdProfileSettings();
  EXPECT_EQ(app.GetProfileString("Recent File List", "File1"), "/e.tda");

  CDocWinApp again("Test App");
  again.SetRegistryKey("Orvane\\Test");
  again.LoadStdProfileSettings(4);
  EXPECT_EQ((*again.GetRecentFileList())[3], "/c.tda");
  EXPECT_TRUE(again.WriteProfileInt("Settings", "Count", -3));
  EXPECT_EQ(static_cast<int>(again.GetProfileInt("Settings", "Count", 0)), -3);
  EXPECT_EQ(again.GetProfileInt("Settings", "Missing", 7), 7u);
}

TEST(Failures, TheMessageFitsTheFailure) {
  const char* path = "/data/x.tda";
  const CFileException notFound(CFileException::fileNotFound, 2, path);
  const CFileException inUse(CFileException::sharingViolation, 11, path);
  const CFileException full(CFileException::diskFull, 28, path);
  const CArchiveException cut(CArchiveException::endOfFile, path);
  const std::runtime_error other("other");
  EXPECT_EQ(orv::SaveLoadFailureText(path, &notFound, false), orv::FormatPlatformUiString(orv::IDS_UI_INVALID_PATH, path));
  EXPECT_EQ(orv::SaveLoadFailureText(path, &inUse, false), orv::FormatPlatformUiString(orv::IDS_UI_ACCESS_READ, path));
  EXPECT_EQ(orv::SaveLoadFailureText(path, &inUse, true), orv::FormatPlatformUiString(orv::IDS_UI_ACCESS_WRITE, path));
  EXPECT_EQ(orv::SaveLoadFailureText(path, &full, true), "Disk full.");
  EXPECT_EQ(orv::SaveLoadFailureText(path, &cut, false), "Unexpected file format.");
  EXPECT_EQ(orv::SaveLoadFailureText(path, &other, false), "Failed to open document.");
  EXPECT_EQ(orv::SaveLoadFailureText(path, nullptr, true), "Failed to save document.");
}

TEST(NamedMessages, OneIdPerNameWhateverTheLetterCase) {
  const UINT color = RegisterWindowMessage("ORV::PTX::GraphColor");
  EXPECT_GE(color, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage("orv::ptx::graphcolor"), color);
  EXPECT_NE(RegisterWindowMessage("ORV::PTX::CoptGraphToClipboard"), color);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}
