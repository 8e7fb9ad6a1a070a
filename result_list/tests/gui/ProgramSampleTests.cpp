// The sample run as the README gives it: scripts/run-sample.sh lays out a
// profile from this test's own build (ORV_BUILD_DIR, so nothing is built
// again), starts the list from it as a program of its own, and a double
// click on a row opens that result in the analysis program the script laid
// out beside the list. The list on the sample folder: the README's
// picture, and the sample memory card imported through the drive dialog's
// "Other folder...".
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "GuiTest.h"
#include "ImportDriveDlg.h"
#include "ListBuild.h"
#include "ListProgramTest.h"
#include "ModalDialogTest.h"
#include "Process.h"
#include "ProcessTestSupport.h"
#include "ResultListIds.h"
#include "StatisticsDlg.h"
#include "TestSupport.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// A window of the X display as xwininfo lists it.
struct XWindow {
  std::string title;
  std::string program;  // the instance part of its class
  int x = 0, y = 0, width = 0, height = 0;  // on the screen
};

std::vector<XWindow> Windows() {
  std::string text;
  if (std::FILE* pipe = ::popen("xwininfo -root -tree 2>/dev/null", "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  static const std::regex line(R"re(0x[0-9a-f]+ "(.*)": \("([^"]*)" "[^"]*"\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+))re");
  std::vector<XWindow> windows;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    const std::smatch& m = *it;
    windows.push_back({m[1], m[2], std::stoi(m[5]), std::stoi(m[6]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return windows;
}

// The main window of a program: its largest window.
bool MainWindowOf(const std::string& program, XWindow* found) {
  bool any = false;
  for (const XWindow& w : Windows())
    if (w.program == program && w.width > 300 && (!any || w.width * w.height > found->width * found->height)) {
      *found = w;
      any = true;
    }
  return any;
}

// The processes running the program file.
std::vector<pid_t> Running(const std::string& program) {
  std::vector<pid_t> pids;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    if (fs::read_symlink(entry.path() / "exe", error) == fs::path(program)) pids.push_back(std::stoi(name));
  }
  return pids;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void End(pid_t pid) {
  ::kill(pid, SIGTERM);
  if (::waitpid(pid, nullptr, 0) < 0) {
    // Not this process's child (the list started it): wait until it is gone.
    for (int k = 0; k < 200 && ::kill(pid, 0) == 0; ++k) ::usleep(20000);
  }
}

TEST(SampleRun, ADoubleClickOnARowOpensItInItsAnalysisProgram) {
  TempFolder dir("orv-sample-run");
  ScopedRuntimeDir runtime;
  const std::string profile = fs::canonical(dir.Path()).string() + "/profile";
  const std::string list = kKf ? "CorlaAnalyzeKF" : "CorlaAnalyzePT";
  ScopedEnv env;
  env.Set("ORV_BUILD_DIR", fs::path(ORV_LIST_PROGRAM).parent_path().parent_path().string())
      .Set("ORV_SAMPLE_PROFILE", profile)
      .Set("LSAN_OPTIONS", std::string("suppressions=") + ORV_SOURCE_DIR + "/cmake/lsan-gui.supp");
  // The list logs the programs it starts.
  fs::create_directories(profile);
  {
    CPrivateProfile ini((profile + "/" + list + ".ini").c_str(), 0);
    ini.Set("Log", "Level", 2);
    ini.Set("Log", "File", (profile + "/list.log").c_str());
  }
  ProcessOptions options;
  options.hidden = true;
  const ProcessResult script =
      StartProcess("/bin/sh", {std::string(ORV_SOURCE_DIR) + "/scripts/run-sample.sh", kKf ? "KF" : "PT"}, options);
  ASSERT_TRUE(script.started);
  const pid_t listPid = static_cast<pid_t>(script.pid);

  // The script ends in the list, started from the profile, with the
  // analysis programs and the sample data beside it.
  XWindow frame;
  const bool shown = WaitFor([&] { return MainWindowOf(list, &frame); }, 90000);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Running(profile + "/" + list), std::vector<pid_t>{listPid});
  for (const char* program : kKf ? std::vector<const char*>{"CorlaRecalcHV", "CorlaRecalcHC"}
                                 : std::vector<const char*>{"CorlaRecalcPT"})
    EXPECT_TRUE(fs::exists(profile + "/" + program)) << program;
  EXPECT_TRUE(fs::exists(profile + "/MeasData/caustic-lye/pt83-caustic-lye-4.tda"));
  EXPECT_TRUE(fs::exists(profile + "/sample-card"));
  // The first start lists the data folder into a new cache.
  WaitFor([&] { return fs::exists(profile + (kKf ? "/Corla6KF.mdb" : "/Corla6PT.mdb")); }, 30000);
  Pump(3000);
  SaveScreenshot(ScreenshotPath(std::string("sample-run-") + (kKf ? "kf" : "pt") + "-list"));

  // The frame where it stands now, the first update's window gone.
  if (shown && MainWindowOf(list, &frame)) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(frame.x + 120, frame.y + 140);
    Pump(100);
    mouse.MouseDblClick();
  }
  XWindow opened;
  const bool open = WaitFor(
      [&] {
        for (const char* program : {"CorlaRecalcPT", "CorlaRecalcHV", "CorlaRecalcHC"})
          if (MainWindowOf(program, &opened)) return true;
        return false;
      },
      90000);
  Pump(2000);
  SaveScreenshot(ScreenshotPath(std::string("sample-run-") + (kKf ? "kf" : "pt") + "-opened"));
  EXPECT_TRUE(open) << ReadText(profile + "/list.log");
  if (open) {
    // The program beside the list, on the row's document: its window is
    // titled with the document's name, whose kind picks the program.
    const std::vector<pid_t> started = Running(profile + "/" + opened.program);
    EXPECT_EQ(started.size(), 1u) << opened.program;
    const std::string ext = opened.title.substr(opened.title.rfind('.') + 1);
    EXPECT_EQ(opened.program, kKf ? (ext == "tdv" ? "CorlaRecalcHV" : "CorlaRecalcHC") : "CorlaRecalcPT") << opened.title;
    for (pid_t pid : started) End(pid);
  }
  End(listPid);
}

// The list of the build on a copy of the sample data folder.
class SampleFolderList : public ListProgramTest {
 protected:
  void SetUp() override {
    ListProgramTest::SetUp();
    fs::remove_all(data_);
    fs::copy(std::string(ORV_TESTDATA_DIR) + "/sample", data_, fs::copy_options::recursive);
  }
  void TearDown() override {
    CImportDriveDlg::SetVolumeSource(nullptr);
    CImportDriveDlg::SetFolderChooser(nullptr);
    SetPrompt(nullptr);
    ListProgramTest::TearDown();
  }
  int Rows() const { return List().GetItemCount(); }
};

// The README's picture of the list: the whole sample day in English, the
// columns widened to be read, the window alone (a small file). Written
// beside the test program; ORV_WRITE_TESTDATA=1 also writes it to
// docs/screenshots/.
TEST_F(SampleFolderList, PictureOfTheSampleDayForTheReadme) {
  // Width of each column, in the build's column order.
  const std::vector<int> widths = kKf ? std::vector<int>{58, 140, 62, 186, 0, 0, 0, 52, 112, 110, 76, 66, 74, 66, 48, 0, 0, 0}
                                      : std::vector<int>{20, 140, 86, 0, 140, 58, 98, 54, 54, 54, 54, 54, 200, 0, 62, 0, 0, 0, 0, 0};
  CPrivateProfile ini(ini_.c_str(), 0);
  for (size_t i = 0; i < widths.size(); ++i) {
    ini.Set("ViewColumns", ("Width" + std::to_string(i)).c_str(), widths[i]);
    ini.Set("ViewColumns", ("Order" + std::to_string(i)).c_str(), static_cast<int>(i));
  }
  ASSERT_NE(Start(), nullptr);
  Frame()->MoveWindow(0, 0, kKf ? 1052 : 1078, kKf ? 400 : 516);
  Pump(500);
  EXPECT_EQ(Rows(), kKf ? 11 : 17);
  EXPECT_GT(CountDarkPixels(List().GetWx()), 3000);
  const std::string name = std::string("sample-day-") + (kKf ? "kf" : "pt");
  EXPECT_TRUE(SaveWindowScreenshot(Frame()->GetWx(), Picture(name), 6));
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  if (write && *write == '1') {
    fs::create_directories(std::string(ORV_SOURCE_DIR) + "/docs/screenshots");
    fs::copy_file(Picture(name), std::string(ORV_SOURCE_DIR) + "/docs/screenshots/" + name + ".png",
                  fs::copy_options::overwrite_existing);
  }
}

// The statistics of the README's reference result find its series, the six
// samples of one lot (caustic lye, PT; toluene, KF), once grouped by the
// sample name.
TEST_F(SampleFolderList, StatisticsOfTheReferenceFindItsSeries) {
  CPrivateProfile(ini_.c_str(), 0).Set("Statistics", "Timer", 10);
  ASSERT_NE(Start(), nullptr);
  const std::string reference = kKf ? "hv83-toluene.tdv" : "pt83-two-endpoints.tda";
  const std::vector<std::string> names = Column(list::ThisBuild().fileNameField);
  const auto row = std::find(names.begin(), names.end(), reference) - names.begin();
  ASSERT_LT(row, static_cast<long>(names.size()));
  List().SetItemState(static_cast<int>(row), LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  int byMethod = -1, bySample = -1;
  std::string samples, mean;
  WhenModalDialogShows([&](CWnd& dialog) {
    auto walked = [&] {
      WaitFor([&] { return ControlText(dialog, CStatisticsDlg::IDC_STATUS).str() == "Searching data is finished."; },
              20000);
      return static_cast<CListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_RESULTS_LIST))->GetItemCount();
    };
    // By method alone the day's other sample of the method joins: tank 3
    // (no result, PT) or drum 12 (KF).
    byMethod = walked();
    ClickControl(dialog, CStatisticsDlg::IDC_BY_SAMPLE_NAME);
    bySample = walked();
    auto* statistics = static_cast<CListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_STATISTICS_LIST));
    samples = statistics->GetItemText(0, 1).str();
    mean = statistics->GetItemText(0, 2).str();
    ClickControl(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_STATISTICS);
  Pump(100);
  EXPECT_EQ(byMethod, 7);
  EXPECT_EQ(bySample, 6);
  EXPECT_EQ(samples, "6");
  // Sodium hydroxide around 1.42 %; water around 254 ppm.
  EXPECT_NEAR(std::atof(mean.c_str()), kKf ? 253.9 : 1.417, kKf ? 0.5 : 0.005) << mean;
}

// The sample memory card imported as the README tells: "Import result
// data...", "Other folder..." in the drive list, the card's folder picked,
// OK, Yes to the total; the afternoon's results join the list.
TEST_F(SampleFolderList, TheSampleCardImportsThroughOtherFolder) {
  TempFolder card("orv-sample-card");
  fs::copy(std::string(ORV_TESTDATA_DIR) + "/sample-card", card.Path(), fs::copy_options::recursive);
  CImportDriveDlg::SetVolumeSource([] { return std::vector<list::DriveItem>{}; });
  std::string offered;
  CImportDriveDlg::SetFolderChooser([&](CString& folder, CWnd*) {
    offered = folder.GetString();
    folder = card.Path().c_str();
    return true;
  });
  std::vector<std::string> asked;
  SetPrompt([&](const MessageBoxRequest& request) {
    asked.push_back(request.text.GetString());
    return (request.type & MB_YESNO) ? IDYES : IDOK;
  });
  ASSERT_NE(Start(), nullptr);
  const int before = Rows();
  std::string item;
  WhenModalShows([&](wxWindow* shown) {
    CWnd& drive = *CWnd::FromHandle(shown);
    auto* combo = static_cast<CComboBox*>(drive.GetDlgItem(CImportDriveDlg::IDC_DRIVE));
    Focus(combo->GetWx());
    PressKey(WXK_DOWN);
    CString text;
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
    item = text.GetString();
    ClickControl(drive, IDOK);
  });
  Frame()->RouteCommand(list::ThisBuild().importCommand);
  Pump(200);

  EXPECT_EQ(item, "Other folder...");
  CString question;
  question.Format(17002, kKf ? 4 : 6);
  EXPECT_EQ(asked, std::vector<std::string>{question.GetString()});
  EXPECT_EQ(Rows(), before + (kKf ? 4 : 6));
  // The card's folder is offered again next time.
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("CFConvert", "SelDriveStr", ""),
            ("Folder  (" + card.Path() + ")").c_str());
}

}  // namespace
}  // namespace orv::test
