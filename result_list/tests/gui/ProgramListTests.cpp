// Both result lists started as a lab user starts them: a fresh profile, the
// first update over the data folder, the list with its cells, header clicks,
// the filter switch, refresh (and no closing during it), the single-instance
// guard and the orderly exit with what it keeps for the next start.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <wx/app.h>
#include <wx/listctrl.h>

#include "ListLogic.h"
#include "ListProgramTest.h"
#include "ModalDialogTest.h"
#include "OperatorCtrl.h"
#include "ResultListIds.h"
#include "WxText.h"

namespace orv::test {
namespace {

const int kFileField = list::ThisBuild().fileNameField;

std::vector<std::string> LogLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.size() >= 22 ? line.substr(22) : line);
  }
  return lines;
}

// Index of the first line from start on that begins with prefix; -1 when none.
int Find(const std::vector<std::string>& lines, const std::string& prefix, int start = 0) {
  for (int k = start; k < static_cast<int>(lines.size()); ++k)
    if (lines[static_cast<size_t>(k)].rfind(prefix, 0) == 0) return k;
  return -1;
}

TEST_F(ListProgramTest, FirstStartCreatesTheCacheAndListsTheDataFolder) {
  const std::string log = dir_.File("list.log");
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("Log", "Level", 2);
    ini.Set("Log", "File", log.c_str());
  }
  ASSERT_NE(Start(), nullptr);
  const std::string database = dir_.File(kKf ? "Corla6KF.mdb" : "Corla6PT.mdb");
  EXPECT_TRUE(std::filesystem::exists(database));
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("Files", "SystemMDB", ""), database.c_str());
  EXPECT_EQ(ini.Get("Files", "InitMDB", -1), 0);

  // Every document of the build, newest first, each cell from the cache.
  if (kKf) {
    EXPECT_EQ(Column(kFileField), (std::vector<std::string>{"g.tdc", "f.tdv"}));
    EXPECT_EQ(Column(6), (std::vector<std::string>{"Check", "Blank"}));
  } else {
    EXPECT_EQ(Column(kFileField), (std::vector<std::string>{"c.tda7", "b.TDA", "a.tda", "e.tda"}));
    EXPECT_EQ(Column(4)[0], "06/07/2014 08:09:10");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"", "", "", ""}));
  }
  CString title;
  Frame()->GetWindowText(title);
  EXPECT_EQ(title, kKf ? "Results list (HV/HC)" : "Results List (PT)");
  EXPECT_TRUE(List().GetExtendedStyle() & LVS_EX_GRIDLINES);
  Stop();

  // The log in order; the KF build makes its database before its log is
  // set up, so its log has no creation lines.
  const std::vector<std::string> lines = LogLines(log);
  const int created = Find(lines, "Create MDB file : " + database);
  const int table = Find(lines, "Create Table SQL Successed : CREATE TABLE ");
  const int opened = Find(lines, "Database Open [" + database + "] successed.");
  const int scanned = Find(lines, "SQL Execute Successed : INSERT INTO ", opened);
  const int queried = Find(lines, "SQL Execute : SELECT ID, ", scanned);
  const int closed = Find(lines, "Database Close.", queried);
  if (kKf) {
    EXPECT_EQ(created, -1);
    EXPECT_EQ(table, -1);
  } else {
    EXPECT_GE(created, 0);
    EXPECT_GT(table, created);
    EXPECT_GT(opened, table);
  }
  EXPECT_GE(opened, 0);
  EXPECT_GT(scanned, opened);
  EXPECT_GT(queried, scanned);
  EXPECT_GT(closed, queried);

  // The next start reloads what the cache holds without a rescan.
  std::filesystem::remove(data_ + "/a.tda");
  std::filesystem::remove(data_ + "/f.tdv");
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(List().GetItemCount(), kKf ? 2 : 4);
}

// A header click sorts by that column; the same header again turns the
// order; no row stays selected.
TEST_F(ListProgramTest, HeaderClicksSortAndFlip) {
  ASSERT_NE(Start(), nullptr);
  Frame()->MoveWindow(0, 0, 1000, 500);
  Pump(100);
  Focus(List().GetWx());
  PressKey('A', wxMOD_CONTROL);
  Pump(50);
  EXPECT_EQ(View()->SelectedCount(), List().GetItemCount());
  int x = 0;
  for (int field = 0; field < kFileField; ++field) x += List().GetColumnWidth(field);
  auto* list = dynamic_cast<wxListCtrl*>(List().GetWx());
  ASSERT_NE(list, nullptr);
  ClickAt(list, x + 10, 8);
  Pump(100);
  const std::vector<std::string> descending =
      kKf ? std::vector<std::string>{"g.tdc", "f.tdv"} : std::vector<std::string>{"e.tda", "c.tda7", "b.TDA", "a.tda"};
  EXPECT_EQ(Column(kFileField), descending);
  EXPECT_EQ(View()->SelectedCount(), 0);
  Pump(800);  // not a double click
  ClickAt(list, x + 10, 8);
  Pump(100);
  EXPECT_EQ(Column(kFileField), std::vector<std::string>(descending.rbegin(), descending.rend()));
}

TEST_F(ListProgramTest, FilterSwitchTwiceRestoresTheListAndEmptyListWarns) {
  ASSERT_NE(Start(), nullptr);
  const int all = List().GetItemCount();
  CResultFindCondition& edited = View()->EditedFilter();
  EXPECT_FALSE(list::CommandEnabled(ID_DATA_EXECUTE_FILTER, 0, edited));
  edited.m_bSampleName = 1;
  edited.m_strSampleName = kKf ? "Oil" : "Sample A";
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump();
  EXPECT_TRUE(Document()->IsConditionApplied());
  EXPECT_EQ(List().GetItemCount(), 1);
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump();
  EXPECT_FALSE(Document()->IsConditionApplied());
  EXPECT_EQ(List().GetItemCount(), all);

  CPrivateProfile(ini_.c_str(), 0).Set("Files", "NoDataWarning", 1);
  edited.m_strSampleName = "nothing like it";
  ScriptedPrompt prompt;
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump();
  EXPECT_EQ(List().GetItemCount(), 0);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "The data is not found.");
}

// F5 reads the folder again: a document deleted or damaged since is gone
// from the list, and nothing breaks.
TEST_F(ListProgramTest, RefreshAfterADocumentWasDeletedOrDamaged) {
  ASSERT_NE(Start(), nullptr);
  const int all = List().GetItemCount();
  const std::string gone = data_ + (kKf ? "/f.tdv" : "/a.tda");
  const std::string damaged = data_ + (kKf ? "/g.tdc" : "/c.tda7");
  std::filesystem::remove(gone);
  std::ofstream(damaged, std::ios::trunc) << "not a document any more";
  // Rows still listed show what the cache holds.
  EXPECT_EQ(List().GetItemCount(), all);
  EXPECT_FALSE(List().GetItemText(0, kFileField).IsEmpty());
  Focus(List().GetWx());
  PressKey(WXK_F5);
  Pump(100);
  EXPECT_EQ(List().GetItemCount(), all - 2);
  EXPECT_FALSE(Document()->IsBusy());
}

// Closing the window while the data folder is read is refused: the refresh
// ends as it began, and the window closes afterwards.
TEST_F(ListProgramTest, CloseDuringARefreshIsRefused) {
  ASSERT_NE(Start(), nullptr);
  CMainFrame* frame = Frame();
  bool busy = false;
  // Runs while the refresh lets the waiting messages through.
  wxTheApp->CallAfter([&] {
    busy = Document()->IsBusy();
    frame->SendMessage(WM_CLOSE);
  });
  frame->RouteCommand(ID_VIEW_REFRESH);
  EXPECT_TRUE(busy);
  ASSERT_EQ(app_->m_pMainWnd, frame);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(List().GetItemCount(), kKf ? 2 : 4);
  frame->SendMessage(WM_CLOSE);
  Pump();
  EXPECT_NE(app_->m_pMainWnd, frame);
}

TEST_F(ListProgramTest, SecondStartEndsAtOnceAndAStaleLockDoesNotBlock) {
  // A first instance that died holding its guard does not block.
  PipeSignal held;
  const pid_t crashed = ForkChild([&] {
    CCheckRepeatExec guard;
    if (guard.CheckRepeatExecute(list::ThisBuild().mutexName)) return 1;
    held.Notify();
    ::pause();
    return 0;
  });
  ASSERT_TRUE(held.Wait(5000));
  ::kill(crashed, SIGKILL);
  EXPECT_EQ(WaitChild(crashed), -1);
  ASSERT_NE(Start(), nullptr);

  // While it runs, the program started again ends at once with no window.
  const auto begin = std::chrono::steady_clock::now();
  const pid_t second = ForkChild([] {
    ::execl(ORV_LIST_PROGRAM, ORV_LIST_PROGRAM, static_cast<char*>(nullptr));
    return 127;
  });
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(second, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - begin < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (ended == 0) ::kill(second, SIGKILL);
  ASSERT_EQ(ended, second) << "the second start did not end";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(Frame(), nullptr);
  EXPECT_TRUE(Frame()->IsWindowVisible());
}

TEST_F(ListProgramTest, ExitKeepsToolbarModePlacementAndColumns) {
  CPrivateProfile(ini_.c_str(), 0).Set("Toolbar", "Disp", 5);
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(Frame()->GetToolbarMode(), 1);
  EXPECT_TRUE(Frame()->ToolBar().IsWindowVisible());
  Frame()->MoveWindow(40, 30, 900, 400);
  const int count = List().GetColumnCount();
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(count - 1 - i);
  ASSERT_TRUE(List().SetColumnOrderArray(count, order.data()));
  List().SetColumnWidth(2, 133);
  Pump(50);
  Stop();
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("Toolbar", "Disp", -1), 1);
  EXPECT_EQ(ini.Get("WindowPlacement", "wp.showCmd", -1), 1);
  EXPECT_EQ(ini.Get("WindowPlacement", "rcNormalPosition.right", -1) -
                ini.Get("WindowPlacement", "rcNormalPosition.left", -1),
            900);
  EXPECT_EQ(ini.Get("ViewColumns", "Width2", -1), 133);
  EXPECT_EQ(ini.Get("ViewColumns", "Order0", -1), count - 1);

  // The next start shows the same widths and order, with the cells under
  // their own headers.
  ASSERT_NE(Start(), nullptr);
  std::vector<int> restored(static_cast<size_t>(count));
  ASSERT_TRUE(List().GetColumnOrderArray(restored.data(), count));
  EXPECT_EQ(restored, order);
  EXPECT_EQ(List().GetColumnWidth(2), 133);
  auto* list = dynamic_cast<wxListCtrl*>(List().GetWx());
  EXPECT_EQ(list->GetItemText(0, count - 1 - kFileField), orv::ToWx(List().GetItemText(0, kFileField)));
  // The toolbar hidden by its item: the next exit writes 0.
  Frame()->RouteCommand(ID_VIEW_TOOLBAR_NONE);
  EXPECT_FALSE(Frame()->ToolBar().IsWindowVisible());
  Stop();
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Toolbar", "Disp", -1), 0);
}

// The About box: the program's version line without a version block, the
// suite's version (x.xx without the registry value), and the program's icon
// drawn beside them.
TEST_F(ListProgramTest, AboutBoxShowsTheVersionsAndTheIcon) {
  ASSERT_NE(Start(), nullptr);
  WhenDialogShows("About", [](CWnd& about) {
    EXPECT_EQ(ControlText(about, list::ThisBuild().aboutProgramVersionId), "Version ");
    EXPECT_EQ(ControlText(about, list::ThisBuild().aboutSuiteVersionId), "Version x.xx");
    wxWindow* icon = about.GetDlgItem(IDC_ABOUT_ICON)->GetWx();
    about.GetWx()->Raise();
    Pump(200);
    EXPECT_GT(CountDarkPixels(icon), 20);
    SaveScreenshot(Picture(std::string("about-") + (kKf ? "kf" : "pt")));
    ClickControl(about, IDOK);
  });
  Frame()->RouteCommand(ID_APP_ABOUT);
}

// "Person responsible" registers the person responsible, typed by the user,
// for every program of the suite.
TEST_F(ListProgramTest, PersonResponsibleRegistersTheOperator) {
  ASSERT_NE(Start(), nullptr);
  CString caption;
  WhenModalDialogShows([&caption](CWnd& dialog) {
    caption = Caption(dialog);
    Focus(dialog.GetDlgItem(1001)->GetWx());
    TypeText("Kato");
    ClickControl(dialog, IDOK);
  });
  Frame()->RouteCommand(ID_SETUP_PERSON_RESPONSIBLE);
  EXPECT_EQ(caption, "Register the person responsible");
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "Kato");
}

TEST_F(ListProgramTest, ManualMissingTellsItsPath) {
  ASSERT_NE(Start(), nullptr);
  ScriptedPrompt prompt;
  Frame()->RouteCommand(list::ThisBuild().manualCommand);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_NE(prompt.Texts()[0].str().find("Display manual ( " + dir_.File("Corla6.pdf") + " ) has failed."),
            std::string::npos);
}

}  // namespace
}  // namespace orv::test
