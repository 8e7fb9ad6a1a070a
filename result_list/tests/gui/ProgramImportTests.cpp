// The import of the running list through its real windows, in both
// languages: the drive dialog (the card preselected, OK clicked), the question
// with the total, one progress window per importer, the overwrite question
// answered Overwrite, then Keep, the too-new message, and the list refreshed
// with the new rows; each progress window with its importer's caption, kept
// over the main window after a question. Pictures of the drive dialog and of
// a progress window.
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "DialogTemplate.h"
#include "DialogWatch.h"
#include "ImportDriveDlg.h"
#include "KFImportCard.h"
#include "ListImportFolders.h"
#include "ListImportScript.h"
#include "ListProgramTest.h"
#include "ModalDialogTest.h"
#include "OverwriteConfirmDlg.h"
#include "PTImportCard.h"

namespace orv::test {
namespace {

bool HasControl(CWnd& dialog, int id) { return dialog.GetDlgItem(id) != nullptr; }

// The overwrite question of the result with that sample name.
std::function<bool(CWnd&)> OverwriteOf(const std::string& sample) {
  return [sample](CWnd& dialog) {
    return HasControl(dialog, COverwriteConfirmDlg::IDC_SAMPLE_NAME) &&
           ControlText(dialog, COverwriteConfirmDlg::IDC_SAMPLE_NAME).str() == sample;
  };
}

// The progress window of the import that is shown now, or null.
CWnd* ShownProgress() {
  const int bar = kKf ? 132 : 7002;
  for (wxWindow* window : wxTopLevelWindows) {
    CWnd* wnd = window->IsShown() ? CWnd::FromHandle(window) : nullptr;
    if (wnd && dynamic_cast<wxDialog*>(window) && HasControl(*wnd, bar)) return wnd;
  }
  return nullptr;
}

class ProgramImport : public ListProgramTest {
 protected:
  void SetUp() override {
    ListProgramTest::SetUp();
    // The results imported before, then the card as it is now.
    {
      TempFolder first("orv-card");
      kKf ? kfimport::WriteFirstCard(first.Path()) : ptimport::WriteFirstCard(first.Path());
      Journal journal;
      ScriptedWindows windows(journal);
      windows.driveRoot = first.Path().c_str();
      list::CardImporters importers = list::MakeBuildImporters();
      list::RunCardImport(dir_.File("first.ini").c_str(), data_.c_str(), importers, windows);
    }
    before_ = ReadFolder(data_);
    for (const auto& [name, bytes] : before_) inodes_[name] = Inode(data_ + "/" + name);
    for (auto& [name, bytes] : before_)
      if (name.find(kKf ? "HC83" : "PT83") == 0) overwritten_ = name;
    kKf ? kfimport::WriteFullCard(card_.Path()) : ptimport::WriteFullCard(card_.Path());
    CImportDriveDlg::SetVolumeSource([this] {
      return std::vector<list::DriveItem>{{ItemText().c_str(), card_.Path().c_str(), list::kImageRemovable}};
    });
  }
  void TearDown() override {
    CImportDriveDlg::SetVolumeSource(nullptr);
    SetPrompt(nullptr);
    ListProgramTest::TearDown();
    Watches().clear();
  }
  std::string ItemText() const { return FromUtf8(ByLanguage("Removable Disk", "リムーバブル ディスク")) + "  (" + card_.Path() + ")"; }

  void ImportThroughTheWindows(const std::string& language) {
    CPrivateProfile(ini_.c_str(), 0).Set("CFConvert", "SelDriveStr", ItemText().c_str());
    ASSERT_NE(Start(), nullptr);
    Frame()->MoveWindow(0, 0, 900, 500);
    Pump(100);
    const int rowsBefore = List().GetItemCount();

    std::vector<std::string> asked;
    // The caption of the progress window under each question, in order.
    std::vector<std::string> captions;
    const auto noteProgress = [&captions] {
      CWnd* progress = ShownProgress();
      captions.push_back(progress ? ToUtf8(Caption(*progress).GetString()) : "no progress window");
    };
    bool progressOnTop = false;
    SetPrompt([&](const MessageBoxRequest& request) {
      asked.push_back(request.text.GetString());
      if (request.type & MB_YESNO) return IDYES;
      // The progress window stands behind the too-new message, still over
      // the main window after the overwrite question before.
      noteProgress();
      CWnd* progress = ShownProgress();
      progressOnTop = progress && StacksAbove(progress->GetWx(), Frame()->GetWx());
      SaveScreenshot(Picture("import-progress-" + std::string(kKf ? "kf-" : "pt-") + language));
      return IDOK;
    });
    std::string presetChoice;
    WhenDialogShows([](CWnd& d) { return HasControl(d, CImportDriveDlg::IDC_DRIVE); }, [&](CWnd& drive) {
      Pump(200);
      SaveScreenshot(Picture("import-drive-" + std::string(kKf ? "kf-" : "pt-") + language));
      CString chosen;
      auto* combo = static_cast<CComboBox*>(drive.GetDlgItem(CImportDriveDlg::IDC_DRIVE));
      if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), chosen);
      presetChoice = chosen.GetString();
      WhenDialogShows(OverwriteOf(kKf ? "Present HC" : "Present 83"), [&](CWnd& first) {
        noteProgress();
        ClickControl(first, COverwriteConfirmDlg::IDC_OVERWRITE);
        WhenDialogShows(OverwriteOf(kKf ? "Present HV" : "Present 95"), [&](CWnd& second) {
          noteProgress();
          ClickControl(second, COverwriteConfirmDlg::IDC_KEEP);
          ClickControl(second, IDOK);
        });
        ClickControl(first, IDOK);
      });
      ClickControl(drive, IDOK);
    });
    Frame()->RouteCommand(list::ThisBuild().importCommand);
    Pump(100);

    EXPECT_EQ(presetChoice, ItemText());
    CString question, tooNew;
    question.Format(17002, kKf ? 7 : 9);
    tooNew.LoadString(17004);
    EXPECT_EQ(asked, (std::vector<std::string>{question.GetString(), tooNew.GetString()}));
    // Each importer's own caption: the first overwrite question and the
    // too-new result come from the first importer, the second question
    // from the last.
    const bool ja = language == "ja";
    const std::string first = kKf ? (ja ? "測定結果（HC-83）のインポート中..." : "Converted measurement result (HC-83)...")
                                   : (ja ? "滴定結果のインポート中..." : "converted titration result...");
    const std::string last = kKf ? (ja ? "測定結果（HV-83）のインポート中..." : "Converted measurement result (HV-83)...")
                                  : first;
    EXPECT_EQ(captions, (std::vector<std::string>{first, first, last}));
    EXPECT_TRUE(progressOnTop);
    const FolderImage after = ReadFolder(data_);
    EXPECT_EQ(Added(before_, after).size(), kKf ? 2u : 4u);
    ASSERT_FALSE(overwritten_.empty());
    // The card's result written again over the document imported before
    // (a new file put in its place), the other kept as it was.
    for (const auto& [name, bytes] : before_) {
      EXPECT_EQ(after.at(name), bytes) << name;
      EXPECT_EQ(Inode(data_ + "/" + name) == inodes_[name], name != overwritten_) << name;
    }
    EXPECT_EQ(List().GetItemCount(), rowsBefore + (kKf ? 2 : 4));
    CPrivateProfile ini(ini_.c_str(), 0);
    EXPECT_EQ(ini.Get("CFConvert", "SelDrivePos", -9), 0);
    EXPECT_EQ(ini.Get("CFConvert", "SelDriveStr", "").str(), ItemText());
  }

  TempFolder card_{"orv-card"};
  static ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  FolderImage before_;
  std::map<std::string, ino_t> inodes_;
  std::string overwritten_;
};

TEST_F(ProgramImport, ACardIntoTheListThroughTheWindows) { ImportThroughTheWindows("en"); }

TEST_F(ProgramImport, ACardIntoTheListThroughTheJapaneseWindows) {
  UseLanguage(UILanguage::Japanese);
  ImportThroughTheWindows("ja");
}

// A data folder that is gone: the import names it before it asks, and
// nothing is written.
TEST_F(ProgramImport, AMissingDataFolderIsNamedBeforeTheQuestion) {
  CPrivateProfile(ini_.c_str(), 0).Set("CFConvert", "SelDriveStr", ItemText().c_str());
  ASSERT_NE(Start(), nullptr);
  const std::string gone = dir_.File("gone");
  CPrivateProfile(ini_.c_str(), 0).Set("Option", "MeasDataFolder", gone.c_str());
  ScriptedPrompt prompt;
  WhenDialogShows([](CWnd& d) { return HasControl(d, CImportDriveDlg::IDC_DRIVE); },
                  [](CWnd& drive) { ClickControl(drive, IDOK); });
  Frame()->RouteCommand(list::ThisBuild().importCommand);
  Pump(100);
  CString missing;
  missing.Format(17005, gone.c_str());
  EXPECT_EQ(prompt.Texts(), (std::vector<CString>{missing}));
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Requests()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_EQ(ReadFolder(data_), before_);
}

}  // namespace
}  // namespace orv::test
