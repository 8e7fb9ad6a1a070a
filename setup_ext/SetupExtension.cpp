#include "SetupExtension.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "CodePage.h"
#include "MessageBox.h"
#include "OrvString.h"
#include "Process.h"
#include "ProfileIni.h"
#include "Registry.h"

namespace fs = std::filesystem;

namespace orv {
namespace {

constexpr char kSuiteKey[] = "SOFTWARE\\Orvane\\Corla6";
constexpr char kNotInstalledEnglish[] = "Corla6 Not Found";
// Written in UTF-8, shown in the active code page.
constexpr char kNotInstalledJapanese[] = "Corla6がインストールされていません。";

constexpr size_t kMaxInstallFolder = 260;
constexpr DWORD kKeyListSize = 1024;
// Limits of the set-up ini's entries. An entry beyond them is passed over
// whole: a name cut short would name another program, key or folder.
constexpr size_t kMaxProgramName = 63;
constexpr size_t kMaxProgramArguments = 63;
constexpr size_t kMaxCommandLine = 127;
constexpr size_t kMaxKeyPath = 127;
constexpr size_t kMaxValueName = 31;
constexpr DWORD kRegistryValueSize = 32;  // text of at most 31 bytes, padded with zero bytes
constexpr size_t kMaxFolderName = 127;

constexpr char kDataCaptureProgram[] = "Data Capture/ORVCACLS";
constexpr char kTemplateFolder[] = "WORD";

struct LanguageFiles {
  const char* englishDelivered;
  const char* englishWorking;
  const char* japaneseDelivered;
  const char* japaneseWorking;
};

constexpr LanguageFiles kTemplates[] = {
    {"TitrationResults(Corla6 PT-83,PT-42) for Word 98,2000,2002,2003,2007,2010_en.dot",
     "TitrationResults(Corla6 PT-83,PT-42) for Word 98,2000,2002,2003,2007,2010.dot",
     "TitrationResults(Corla6 PT-83,PT-42) for Word 97,98,2000,2002,2003,2007,2010_jp.dot",
     "TitrationResults(Corla6 PT-83,PT-42) for Word 97,98,2000,2002,2003,2007,2010.dot"},
    {"TitrationResults(Corla6 HV-83) for Word 98,2000,2002,2003,2007,2010_en.dot",
     "TitrationResults(Corla6 HV-83) for Word 98,2000,2002,2003,2007,2010.dot",
     "TitrationResults(Corla6 HV-83) for Word 97,98,2000,2002,2003,2007,2010_jp.dot",
     "TitrationResults(Corla6 HV-83) for Word 97,98,2000,2002,2003,2007,2010.dot"},
    {"TitrationResults(Corla6 HC-83) for Word 98,2000,2002,2003,2007,2010_en.dot",
     "TitrationResults(Corla6 HC-83) for Word 98,2000,2002,2003,2007,2010.dot",
     "TitrationResults(Corla6 HC-83) for Word 97,98,2000,2002,2003,2007,2010_jp.dot",
     "TitrationResults(Corla6 HC-83) for Word 97,98,2000,2002,2003,2007,2010.dot"},
};
constexpr LanguageFiles kManual = {"Corla6_en.pdf", "Corla6.pdf", "Corla6_jp.pdf", "Corla6.pdf"};

// Length of the character at i: 2 for a double-byte character of the active
// code page, whose trail byte may be a '\'.
size_t CharLengthAt(std::string_view s, size_t i, UINT cp) {
  return IsLeadByte(static_cast<unsigned char>(s[i]), cp) && i + 1 < s.size() ? 2 : 1;
}

bool IsSeparatorAt(std::string_view s, size_t pos) {
  const UINT cp = GetACP();
  size_t i = 0;
  while (i < pos) i += CharLengthAt(s, i, cp);
  return i == pos && pos < s.size() && (s[pos] == '/' || s[pos] == '\\');
}

bool EndsWithSeparator(std::string_view s) { return !s.empty() && IsSeparatorAt(s, s.size() - 1); }

// Relative paths of the set-up ini may be written with '\'.
std::string ToSlashes(std::string_view s) {
  const UINT cp = GetACP();
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const size_t n = CharLengthAt(s, i, cp);
    if (n == 1 && s[i] == '\\')
      out += '/';
    else
      out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

std::string ProfileText(LPCSTR setupIni, LPCSTR section, const std::string& key) {
  char buffer[1024];
  const DWORD n =
      GetPrivateProfileString(section, key.c_str(), "", buffer, sizeof buffer, setupIni);
  return std::string(buffer, n);
}

// Windows gives the deletes time to finish before the next file step.
void WaitBetweenFileSteps() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

// The sub-folder of folder whose name matches name without regard to case
// (the exact spelling first); name itself when there is none.
std::string FindFolderNoCase(const std::string& folder, const char* name) {
  std::error_code ec;
  std::string found;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    const std::string entry = it->path().filename().string();
    if (entry == name) return entry;
    if (MbsCompareNoCase(entry, name) == 0 && (found.empty() || entry < found)) found = entry;
  }
  return found.empty() ? std::string(name) : found;
}

// Deletes the other language's file as delivered and gives this language's
// file its working name. The rename replaces an older working file in one
// step; with no delivered file (a second run) the working file stays.
void KeepFile(const std::string& folder, const LanguageFiles& files, bool japanese) {
  std::error_code ec;
  fs::remove(folder + (japanese ? files.englishDelivered : files.japaneseDelivered), ec);
  WaitBetweenFileSteps();
  fs::rename(folder + (japanese ? files.japaneseDelivered : files.englishDelivered),
             folder + (japanese ? files.japaneseWorking : files.englishWorking), ec);
}

template <typename Step>
void RunStep(Step step) {
  try {
    step();
  } catch (...) {
    // A failed step is passed over; the next one runs.
  }
}

}  // namespace

bool IsJapaneseSystem() { return (GetUILanguageId() & 0x3FF) == 0x11; }

SetupExtension::SetupExtension(bool japanese) : japanese_(japanese) {}

LONG SetupExtension::OnEvent(const SetupEventRecord& record) {
  switch (record.nEvent) {
    case kSetupEventCheckInstallation:
      return CheckInstallation(record.hwndOwner, record.pszCaption);
    case kSetupEventInstallFolder:
      RecordInstallFolder(record.pszInstallPath, record.pszInstallTail);
      return 0;
    case kSetupEventAfterCopy:
      RunPostCopySteps(record.pszSetupIni);
      return 0;
    default:
      return 0;
  }
}

LONG SetupExtension::CheckInstallation(HWND owner, LPCSTR caption) const {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kSuiteKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    RegCloseKey(key);
    return 0;
  }
  MessageBoxRequest request;
  request.text =
      japanese_ ? CString(FromUtf8(kNotInstalledJapanese)) : CString(kNotInstalledEnglish);
  request.caption = caption;
  request.type = MB_OK | MB_ICONINFORMATION;
  request.owner = owner;
  ShowMessageBox(request);
  return 1;
}

void SetupExtension::RecordInstallFolder(LPCSTR path, LPCSTR tail) {
  if (!installFolder_.empty() || !path || !tail) return;
  installFolder_ = InstallFolderFromPaths(path, tail);
}

std::string SetupExtension::InstallFolderFromPaths(std::string_view path, std::string_view tail) {
  if (tail.size() >= path.size() || path.substr(path.size() - tail.size()) != tail) return {};
  const size_t separator = path.size() - tail.size() - 1;
  if (!IsSeparatorAt(path, separator)) return {};
  std::string folder(path.substr(0, separator));
  if (folder.empty()) return {};
  // The separator the path itself uses (a backslash in Windows-style paths).
  if (!EndsWithSeparator(folder)) folder += path[separator];
  if (folder.size() > kMaxInstallFolder) return {};
  return folder;
}

std::vector<std::string> SetupExtension::SectionKeys(LPCSTR setupIni, LPCSTR section) {
  std::vector<std::string> keys;
  if (!setupIni) return keys;
  // The whole list first, to tell a name cut by the 1024-character limit
  // from a whole one.
  std::vector<char> list(kKeyListSize);
  for (;;) {
    const DWORD n = GetPrivateProfileString(section, nullptr, "", list.data(),
                                            static_cast<DWORD>(list.size()), setupIni);
    if (n + 2 < list.size() || list.size() >= (1u << 24)) break;
    list.resize(list.size() * 2);
  }
  for (size_t at = 0; at < list.size() && list[at];) {
    const std::string key(list.data() + at);
    if (at + key.size() > kKeyListSize - 2) break;
    keys.push_back(key);
    at += key.size() + 1;
  }
  return keys;
}

void SetupExtension::RunPostCopySteps(LPCSTR setupIni) const {
  RunStep([&] { StartDataCapture(); });
  RunStep([&] { StartListedPrograms(setupIni); });
  RunStep([&] { WriteListedRegistryValues(setupIni); });
  RunStep([&] { KeepLanguageFiles(); });
  RunStep([&] { CreateListedFolders(setupIni); });
}

// Programs are started by absolute path only: without a recorded install
// folder a program would be looked for in whatever folder is current.
bool SetupExtension::CanStartPrograms() const {
  return !installFolder_.empty() && fs::path(installFolder_).is_absolute();
}

void SetupExtension::StartDataCapture() const {
  if (!CanStartPrograms()) return;
  ProcessOptions options;
  options.hidden = true;
  const std::string folder = installFolder_.substr(0, installFolder_.size() - 1);
  StartProcess(installFolder_ + kDataCaptureProgram + kProgramSuffix, {folder}, options);
}

void SetupExtension::StartListedPrograms(LPCSTR setupIni) const {
  if (!CanStartPrograms()) return;
  ProcessOptions options;
  options.hidden = true;
  for (const std::string& program : SectionKeys(setupIni, "AUTOEXE")) {
    if (program.empty() || program.size() > kMaxProgramName) continue;
    const std::string arguments = ProfileText(setupIni, "AUTOEXE", program);
    if (arguments.size() > kMaxProgramArguments) continue;
    const size_t commandLine =
        installFolder_.size() + program.size() + (arguments.empty() ? 0 : 1 + arguments.size());
    if (commandLine > kMaxCommandLine) continue;
    StartProcess(installFolder_ + ToSlashes(program), SplitCommandLine(arguments), options);
  }
}

void SetupExtension::WriteListedRegistryValues(LPCSTR setupIni) const {
  for (const std::string& path : SectionKeys(setupIni, "REGISTRY")) {
    if (path.size() > kMaxKeyPath) continue;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
      continue;
    for (const std::string& name : SectionKeys(setupIni, path.c_str())) {
      if (name.size() > kMaxValueName) continue;
      char data[kRegistryValueSize] = {};
      GetPrivateProfileString(path.c_str(), name.c_str(), "", data, sizeof data, setupIni);
      RegSetValueEx(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data), sizeof data);
    }
    RegCloseKey(key);
  }
}

void SetupExtension::KeepLanguageFiles() const {
  const std::string templates =
      installFolder_ + FindFolderNoCase(installFolder_, kTemplateFolder) + "/";
  for (const LanguageFiles& files : kTemplates) KeepFile(templates, files, japanese_);
  KeepFile(installFolder_, kManual, japanese_);
}

void SetupExtension::CreateListedFolders(LPCSTR setupIni) const {
  for (const std::string& folder : SectionKeys(setupIni, "DIRECTRY")) {
    if (folder.empty() || folder.size() > kMaxFolderName) continue;
    std::error_code ec;
    fs::create_directory(installFolder_ + ToSlashes(folder), ec);
  }
}

}  // namespace orv
