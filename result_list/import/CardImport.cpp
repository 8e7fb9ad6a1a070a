#include "CardImport.h"

#include <algorithm>

#include "PrivateProfile.h"
#include "File.h"

namespace orv::list {
namespace {

constexpr UINT IDS_CONVERTING = 17003;

bool IsFolder(const CString& path) {
  CFileStatus status;
  return !path.IsEmpty() && CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) != 0;
}

// How one importer's conversions ended.
enum class RunEnd { Done, Cancelled };

RunEnd Convert(CardImporter& importer, int count, std::vector<char>& root, const CString& outputFolder,
               ImportWindows& windows) {
  // An importer without results still opens its progress window, briefly.
  const std::unique_ptr<ImportProgress> progress = windows.Progress(importer.CaptionId(), count);
  if (count < 1) return RunEnd::Done;
  for (int call = 1; call <= count + kMaxExtraCalls; ++call) {
    CString status;
    status.Format(IDS_CONVERTING, std::min(call, count), count);
    if (call <= count) progress->Step(status);
    const short answer = importer.ConvertTitrData(root.data(), outputFolder);
    const bool cancelled = progress->CancelConfirmed();
    // The flag is read before the answer: a too-new result ends this
    // importer's run whatever it answered.
    if (importer.FileVersionNewer() == 1) {
      windows.FileVersionNewer();
      return cancelled ? RunEnd::Cancelled : RunEnd::Done;
    }
    if (cancelled) return RunEnd::Cancelled;
    if (answer == 3) break;
  }
  return RunEnd::Done;
}

}  // namespace

ImportOutcome RunCardImport(const CString& iniPath, const CString& outputFolder, CardImporters& importers,
                            ImportWindows& windows) {
  int position = CPrivateProfile(iniPath, 0).Get("CFConvert", "SelDrivePos", 0);
  CString text = CPrivateProfile(iniPath, 0).Get("CFConvert", "SelDriveStr", "");
  CString chosenRoot;
  if (!windows.ChooseDrive(position, text, chosenRoot)) return ImportOutcome::DriveNotChosen;
  {
    CPrivateProfile ini(iniPath, 0);
    ini.Set("CFConvert", "SelDrivePos", position);
    ini.Set("CFConvert", "SelDriveStr", text.GetString());
  }
  // The importers take the root as a writable text.
  std::vector<char> root(chosenRoot.GetString(), chosenRoot.GetString() + chosenRoot.GetLength());
  root.push_back('\0');

  for (const auto& importer : importers) importer->GetTitrDataDirInfo(root.data());
  std::vector<int> counts;
  int total = 0;
  for (const auto& importer : importers) {
    counts.push_back(importer->GetTitrDataCount());
    total += counts.back();
  }
  if (std::none_of(counts.begin(), counts.end(), [](int c) { return c > 0; })) {
    windows.NothingFound();
    return ImportOutcome::NothingFound;
  }
  if (!IsFolder(outputFolder)) {
    windows.DataFolderMissing(outputFolder);
    return ImportOutcome::NoDataFolder;
  }
  if (!windows.ConfirmImport(total)) return ImportOutcome::Declined;

  ImportOutcome outcome = ImportOutcome::Imported;
  for (std::size_t k = 0; k < importers.size(); ++k) {
    if (Convert(*importers[k], counts[k], root, outputFolder, windows) == RunEnd::Cancelled) {
      outcome = ImportOutcome::Cancelled;
      break;
    }
  }
  // The documents already written must show, also after a cancel.
  windows.Refresh();
  return outcome;
}

}  // namespace orv::list
