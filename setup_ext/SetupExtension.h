// The work behind the set-up extension's export: the installation check,
// the install folder, and the steps after the installer has copied its files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Corla6_Verup.h"

namespace orv {

// Japanese when the primary language (low 10 bits) of the system's language
// id is 0x11.
bool IsJapaneseSystem();

class SetupExtension {
 public:
  // The system language is fixed for the life of the extension.
  explicit SetupExtension(bool japanese);

  // Answers 1 to stop the installation, 0 otherwise. The record's size has
  // been checked by the caller.
  LONG OnEvent(const SetupEventRecord& record);

  // 0 when the suite's key exists; otherwise tells the user and answers 1.
  LONG CheckInstallation(HWND owner, LPCSTR caption) const;
  // Keeps the install folder from the first call that yields one.
  void RecordInstallFolder(LPCSTR path, LPCSTR tail);
  // Starts the data-capture program and the listed programs, writes the
  // listed registry values, keeps the Word templates and the manual of the
  // system language, creates the listed folders. Failures are passed over.
  void RunPostCopySteps(LPCSTR setupIni) const;

  const std::string& InstallFolder() const { return installFolder_; }

  // The folder of path, ending with a separator, when tail really is the
  // last part of path (after a separator) and the folder fits in 260
  // characters; empty otherwise.
  static std::string InstallFolderFromPaths(std::string_view path, std::string_view tail);
  // The key names of a section of the set-up ini, in file order, as far as
  // they lie wholly within the first 1024 characters of the key list.
  static std::vector<std::string> SectionKeys(LPCSTR setupIni, LPCSTR section);

 private:
  void StartDataCapture() const;
  void StartListedPrograms(LPCSTR setupIni) const;
  void WriteListedRegistryValues(LPCSTR setupIni) const;
  void KeepLanguageFiles() const;
  void CreateListedFolders(LPCSTR setupIni) const;
  bool CanStartPrograms() const;

  bool japanese_;
  std::string installFolder_;
};

}  // namespace orv
