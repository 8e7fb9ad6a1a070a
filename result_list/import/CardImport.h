// Import from a memory card without a window of its own: every importer of
// the build lists the card, the user is asked once with the total, then each
// importer converts its results one call at a time under a progress of its
// own, and the list is refreshed once conversion has begun. The windows (the
// drive choice, messages, progress, refresh) come in through ImportWindows,
// so the loop runs the same with the program's windows and with a test's
// script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

// One importer of a card behind the face every importer of the suite shows.
class CardImporter {
 public:
  virtual ~CardImporter() = default;
  virtual void GetTitrDataDirInfo(char* root) = 0;
  virtual short GetTitrDataCount() = 0;
  virtual short ConvertTitrData(char* root, const CString& outputFolder) = 0;
  // 1 once a result was newer than the importer reads; it stays set.
  virtual int FileVersionNewer() const = 0;
  // The caption of the importer's progress window.
  virtual UINT CaptionId() const = 0;
};

// The importer class Importer as a CardImporter (the PT importers call their
// too-new flag m_bNewerData, the KF importers NewerVersion).
template <class Importer>
class CardImporterOf : public CardImporter {
 public:
  explicit CardImporterOf(UINT captionId) : m_captionId(captionId) {}
  void GetTitrDataDirInfo(char* root) override { m_importer.GetTitrDataDirInfo(root); }
  short GetTitrDataCount() override { return m_importer.GetTitrDataCount(); }
  short ConvertTitrData(char* root, const CString& outputFolder) override {
    return m_importer.ConvertTitrData(root, outputFolder);
  }
  int FileVersionNewer() const override {
    if constexpr (requires { m_importer.m_bNewerData; })
      return m_importer.m_bNewerData;
    else
      return m_importer.NewerVersion;
  }
  UINT CaptionId() const override { return m_captionId; }

 private:
  Importer m_importer;
  UINT m_captionId;
};

using CardImporters = std::vector<std::unique_ptr<CardImporter>>;

// Fresh importer objects of this build, in the order they run.
CardImporters MakeBuildImporters();

// The progress of one importer's conversions.
class ImportProgress {
 public:
  virtual ~ImportProgress() = default;
  // Before each conversion: the status text, the bar one step on.
  virtual void Step(const CString& status) = 0;
  // Whether the user confirmed cancelling since the last question.
  virtual bool CancelConfirmed() = 0;
};

class ImportWindows {
 public:
  virtual ~ImportWindows() = default;
  // The drive dialog, preset with the position and text chosen last time;
  // false when it was not confirmed. On OK position, text and root are its
  // answers (root empty and position -1 without a choice).
  virtual bool ChooseDrive(int& position, CString& text, CString& root) = 0;
  virtual void NothingFound() = 0;                // message 17001
  virtual bool ConfirmImport(int total) = 0;      // question 17002: true on Yes
  virtual void DataFolderMissing(const CString& folder) = 0;  // message 17005
  virtual void FileVersionNewer() = 0;            // message 17004
  // Shown until the object is destroyed: range 0 to count, position 0, step 1.
  virtual std::unique_ptr<ImportProgress> Progress(UINT captionId, int count) = 0;
  virtual void Refresh() = 0;
};

enum class ImportOutcome {
  DriveNotChosen,  // the drive dialog was not confirmed: nothing happened
  NothingFound,    // no importer counted a result
  NoDataFolder,    // the data folder is missing: nothing could be written
  Declined,        // the user did not answer Yes to the total
  Imported,        // every importer ran; the list was refreshed
  Cancelled,       // the user cancelled in a progress window; the list was refreshed
};

// The whole import: the drive choice kept in the ini ([CFConvert]
// SelDrivePos, SelDriveStr), every importer's listing and count, the
// question, the conversions into outputFolder, the refresh. A missing
// outputFolder is told before the question, since the importers would
// write nothing and say nothing.
//
// An importer is called until it answers 3 (cancelled or no result left) or
// reports a result too new for it; its count only sizes the progress, since a
// card folder without results takes a call of its own. The calls end anyway
// after the count and kMaxExtraCalls more, so an importer that never ends
// cannot hold the program. A cancel the user confirms in a progress window
// ends the import after the result under way.
ImportOutcome RunCardImport(const CString& iniPath, const CString& outputFolder, CardImporters& importers,
                            ImportWindows& windows);
inline constexpr int kMaxExtraCalls = 256;

}  // namespace orv::list
