#include "FamilySystemSetting.h"

#include <cstring>
#include <limits>
#include <string>

#include "CodePage.h"
#include "MessageWindow.h"
#include "NamedMutex.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "QVariant.h"

namespace orv {

namespace {

constexpr const char* kSystemIniName = "sysinfo.ini";
constexpr const char* kInstallFolderValue = "InstallFolder";
constexpr const char* kArchivonSection = "PublicArchivon";
constexpr const char* kImportKey = "Import";
constexpr const char* kDeleteLocalFileKey = "DeleteLocalFile";
constexpr const char* kArchiveClientKey =
    "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\Vellum2\\Rimbal9\\System";
constexpr std::size_t kMaxTitle = 1024;

bool ValidComIndex(int comIndex) { return comIndex >= 0 && comIndex < system_memory::kTitrationCount; }

// Where the program's handle lies in the record; false for a COM index out
// of range.
bool HandleOffset(FamilyProgram program, int comIndex, std::size_t& offset) {
  switch (program) {
    case FamilyProgram::Launcher: offset = system_memory::kLauncher; return true;
    case FamilyProgram::Titration:
      if (!ValidComIndex(comIndex)) return false;
      offset = system_memory::kTitration + 4 * static_cast<std::size_t>(comIndex);
      return true;
    case FamilyProgram::ResultList: offset = system_memory::kResultList; return true;
    case FamilyProgram::RsoutPC: offset = system_memory::kRsoutPC; return true;
    case FamilyProgram::RsoutBalance: offset = system_memory::kRsoutBalance; return true;
    case FamilyProgram::RsoutBarcode: offset = system_memory::kRsoutBarcode; return true;
  }
  return false;
}

bool IsRsout(FamilyProgram program) {
  return program == FamilyProgram::RsoutPC || program == FamilyProgram::RsoutBalance ||
         program == FamilyProgram::RsoutBarcode;
}

DWORD ReadHandle(const void* record, std::size_t offset) {
  DWORD value = 0;
  std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
  return value;
}

void WriteHandle(void* record, std::size_t offset, HWND hwnd) {
  const DWORD value = MessageWindowHandle(hwnd);
  std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
}

// A name field: up to its NUL, and never past its 50 bytes, whatever a peer
// left there.
CString ReadNameField(const void* record, std::size_t offset) {
  const char* field = static_cast<const char*>(record) + offset;
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(system_memory::kNameField) && field[length] != '\0') ++length;
  return CString(field, static_cast<int>(length));
}

// The System Memory on an object of the call's own, created zeroed when no
// program holds it.
class TemporarySystemMemory {
 public:
  explicit TemporarySystemMemory(const TitratorFamily& family) {
    open_ = memory_.Open(FILE_MAP_ALL_ACCESS, FamilySystemSetting::SystemMemoryName(family),
                         system_memory::kSize) != 0;
  }
  ~TemporarySystemMemory() {
    memory_.GetDataPtrUnmap();
    memory_.Close();
  }
  TemporarySystemMemory(const TemporarySystemMemory&) = delete;
  TemporarySystemMemory& operator=(const TemporarySystemMemory&) = delete;

  // A locked view; null without one.
  void* Map(DWORD access) { return open_ ? memory_.GetDataPtr(access, system_memory::kSize) : nullptr; }

 private:
  CAutoLockedMemoryMappedFile memory_;
  bool open_ = false;
};

CString ReadLogonField(const TitratorFamily& family, std::size_t offset) {
  TemporarySystemMemory memory(family);
  const void* record = memory.Map(FILE_MAP_READ);
  return record ? ReadNameField(record, offset) : CString();
}

// The title ends with the text: the last bytes are equal and start at a
// character of the title, not inside a double-byte one.
bool TitleEndsWith(const std::string& title, const char* ending) {
  const std::size_t endingLength = std::strlen(ending);
  if (title.size() < endingLength) return title == ending;
  const std::size_t start = title.size() - endingLength;
  std::size_t at = 0;
  while (at < start) at += IsLeadByte(static_cast<unsigned char>(title[at])) && at + 1 < title.size() ? 2 : 1;
  return at == start && title.compare(start, endingLength, ending) == 0;
}

int SearchTitles(TitleSearch& search, const char* titleEnding, FamilySystemSetting::TitleProc proc) {
  CQVariant::strncopy(search.suffix, titleEnding ? titleEnding : "", static_cast<int>(sizeof search.suffix) - 1);
  EnumMessageWindows([&](DWORD handle) {
    return proc(MessageWindowHwnd(handle), reinterpret_cast<std::intptr_t>(&search)) != FALSE;
  });
  return search.found;
}

}  // namespace

FamilySystemSetting::FamilySystemSetting(const TitratorFamily& family, CArchivonConnectInterface* store)
    : CSystemSetting(store), m_family(family) {}

FamilySystemSetting::~FamilySystemSetting() {
  m_SystemMemory.GetDataPtrUnmap();
  m_SystemMemory.Close();
}

CString FamilySystemSetting::MutexName(const TitratorFamily& family, FamilyProgram program, int comIndex) {
  CString name;
  switch (program) {
    case FamilyProgram::Launcher: name.Format("Orvane CO.,LTD. Corla6 %s Launcher Program", family.word); break;
    case FamilyProgram::Titration:
      name.Format("Orvane CO.,LTD. Corla6 %s Titration(Com:%d) Program", family.word, comIndex);
      break;
    case FamilyProgram::ResultList: name.Format("Orvane CO.,LTD. Corla6 %s Result List Program", family.word); break;
    case FamilyProgram::RsoutPC: name.Format("Orvane CO.,LTD. Corla6 %s RSOUT(Mode:PC) Program", family.word); break;
    case FamilyProgram::RsoutBalance:
      name.Format("Orvane CO.,LTD. Corla6 %s RSOUT(Mode:Balance) Program", family.word);
      break;
    case FamilyProgram::RsoutBarcode:
      name.Format("Orvane CO.,LTD. Corla6 %s RSOUT(Mode:Barcode) Program", family.word);
      break;
  }
  return name;
}

CString FamilySystemSetting::SystemMemoryName(const TitratorFamily& family) {
  CString name;
  name.Format("Orvane CO.,LTD. Corla6 %s System Memory", family.word);
  return name;
}

// --- Construction and logon ----------------------------------------------------------

void FamilySystemSetting::Initialize(CArchivonConnectInterface* store, int owner, const CFunctionSecurity& rights) {
  ORV_MANAGE_STATE(m_family.resources());
  CSystemSetting::Initialize(store);
  if (store != nullptr) store->RegisterFunctionSecurity(rights);
  m_bMemoryOpen = m_SystemMemory.Open(FILE_MAP_ALL_ACCESS, SystemMemoryName(m_family), system_memory::kSize) != 0;
  if (!m_bMemoryOpen) return;
  if (owner != 0) {
    if (void* record = MapSystemMemory(FILE_MAP_WRITE)) {
      std::memset(record, 0, system_memory::kSize);
      m_SystemMemory.GetDataPtrUnmap();
    }
    return;
  }
  LogonAsSharedUser(store);
}

// Any program of this user can write a name into the System Memory, so the
// name alone logs nobody on: the store must confirm that this user is the
// one logged on. The user's password is never fetched for a logon.
void FamilySystemSetting::LogonAsSharedUser(CArchivonConnectInterface* store) {
  const CString shared = GetLogonUserName(m_family);
  if (shared.IsEmpty() || store == nullptr) return;
  if (store->IsConnect() == 0) store->Connect();
  CUserInfo user;
  if (store->GetUserInfo(shared, &user) == 0) return;
  const CString name = user.GetUsername();
  user.Initialize();  // the store's copy of the password goes at once
  const CString confirmed = store->GetLogonUserName();
  SetLoginUserName(!name.IsEmpty() && confirmed == name ? name.GetString() : nullptr);
}

void* FamilySystemSetting::MapSystemMemory(DWORD access) {
  return m_bMemoryOpen ? m_SystemMemory.GetDataPtr(access, system_memory::kSize) : nullptr;
}

int FamilySystemSetting::SetLoginUserName(const char* name) {
  void* record = MapSystemMemory(FILE_MAP_WRITE);
  // Under the lock, so that the user fields follow the logged-on state.
  const int result = CSystemSetting::SetLoginUserName(name);
  if (record == nullptr) return 0;
  char* bytes = static_cast<char*>(record);
  const int kept = system_memory::kNameField - 1;
  CQVariant::strncopy(bytes + system_memory::kLogonName, name ? name : "", kept);
  CQVariant::strncopy(bytes + system_memory::kLogonFullName, name ? m_UserInfo.GetUserFullname().GetString() : "",
                      kept);
  m_SystemMemory.GetDataPtrUnmap();
  return result;
}

int FamilySystemSetting::SetProgramHwnd(FamilyProgram program, int comIndex, HWND hwnd) {
  std::size_t offset = 0;
  if (IsRsout(program) || !HandleOffset(program, comIndex, offset)) return 0;
  void* record = MapSystemMemory(FILE_MAP_WRITE);
  if (record == nullptr) return 0;
  WriteHandle(record, offset, hwnd);
  m_SystemMemory.GetDataPtrUnmap();
  return 1;
}

// --- Programs, handles and messages --------------------------------------------------

int FamilySystemSetting::IsRunning(const TitratorFamily& family, FamilyProgram program, int comIndex) {
  if (program == FamilyProgram::Titration && !ValidComIndex(comIndex)) return 0;
  NamedMutex mutex;
  return mutex.Open(MutexName(family, program, comIndex).GetString()) ? 1 : 0;
}

HWND FamilySystemSetting::GetHwnd(const TitratorFamily& family, FamilyProgram program, int comIndex) {
  std::size_t offset = 0;
  if (!HandleOffset(program, comIndex, offset) || !IsRunning(family, program, comIndex)) return nullptr;
  TemporarySystemMemory memory(family);
  const void* record = memory.Map(FILE_MAP_READ);
  return record ? MessageWindowHwnd(ReadHandle(record, offset)) : nullptr;
}

int FamilySystemSetting::SetRsoutHwnd(const TitratorFamily& family, FamilyProgram program, HWND hwnd) {
  std::size_t offset = 0;
  if (!IsRsout(program) || !HandleOffset(program, 0, offset) || !IsRunning(family, program)) return 0;
  TemporarySystemMemory memory(family);
  void* record = memory.Map(FILE_MAP_WRITE);
  if (record == nullptr) return 0;
  WriteHandle(record, offset, hwnd);
  return 1;
}

int FamilySystemSetting::PostToProgram(const TitratorFamily& family, FamilyProgram program, int comIndex,
                                       UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
  const HWND hwnd = GetHwnd(family, program, comIndex);
  if (hwnd == nullptr) return 0;
  return PostWindowMessage(MessageWindowHandle(hwnd), {message, wParam, lParam}) ? 1 : 0;
}

std::intptr_t FamilySystemSetting::SendToProgram(const TitratorFamily& family, FamilyProgram program, int comIndex,
                                                 UINT message, std::uintptr_t wParam, std::intptr_t lParam) {
  const HWND hwnd = GetHwnd(family, program, comIndex);
  std::intptr_t result = 0;
  if (hwnd == nullptr ||
      !SendWindowMessage(MessageWindowHandle(hwnd), {message, wParam, lParam}, result, kSendTimeoutMs))
    return 0;
  return result;
}

int FamilySystemSetting::PostToTitles(const char* titleEnding, UINT message, std::uintptr_t wParam,
                                      std::intptr_t lParam, TitleProc proc) {
  TitleSearch search{};
  search.mode = 0;
  search.message = message;
  search.wParam = wParam;
  search.lParam = lParam;
  SearchTitles(search, titleEnding, proc);
  return 1;
}

int FamilySystemSetting::IsTitleShown(const char* titleEnding, TitleProc proc) {
  TitleSearch search{};
  search.mode = 1;
  return SearchTitles(search, titleEnding, proc);
}

BOOL FamilySystemSetting::EnumTitleProc(HWND hwnd, std::intptr_t record) {
  auto* search = reinterpret_cast<TitleSearch*>(record);
  std::string title;
  if (search == nullptr || !GetMessageWindowTitle(MessageWindowHandle(hwnd), title, kMaxTitle)) return TRUE;
  if (!TitleEndsWith(title, search->suffix)) return TRUE;
  if (search->mode == 1) {
    search->found = 1;
    return FALSE;
  }
  PostWindowMessage(MessageWindowHandle(hwnd), {search->message, search->wParam, search->lParam});
  return TRUE;
}

CString FamilySystemSetting::GetLogonUserName(const TitratorFamily& family) {
  return ReadLogonField(family, system_memory::kLogonName);
}

CString FamilySystemSetting::GetLogonUserFullname(const TitratorFamily& family) {
  return ReadLogonField(family, system_memory::kLogonFullName);
}

// --- sysinfo.ini -------------------------------------------------------------------------

CString FamilySystemSetting::GetSystemIniPath(const TitratorFamily& family) {
  CPrivateProfile registry(family.installKey, 1);
  CString folder = registry.Get(nullptr, kInstallFolderValue, "");
  if (folder.IsEmpty()) folder = CQFile::GetFolderFromPath(CQFile::GetModuleIniFile(nullptr));
  return CQFile::BuildFilePath(folder, kSystemIniName);
}

void FamilySystemSetting::SetArchivonImportNo(const TitratorFamily& family, int number) {
  const int stored = number == std::numeric_limits<int>::min() ? number : number - 1;
  CPrivateProfile(GetSystemIniPath(family), 0).Set(kArchivonSection, kImportKey, stored);
}

int FamilySystemSetting::GetArchivonImportNo(const TitratorFamily& family) {
  // The file is the suite's to share: a number at the end of the range stays
  // there rather than wrapping.
  const int stored = CPrivateProfile(GetSystemIniPath(family), 0).Get(kArchivonSection, kImportKey, 0);
  return stored == std::numeric_limits<int>::max() ? stored : stored + 1;
}

CString FamilySystemSetting::GetArchivonImportFolder(const TitratorFamily& family) {
  CString value;
  value.Format("EXPath%d", GetArchivonImportNo(family));
  return CPrivateProfile(kArchiveClientKey, 1).Get(nullptr, value, "");
}

void FamilySystemSetting::SetArchivonDeleteLocalFile(const TitratorFamily& family, int value) {
  CPrivateProfile(GetSystemIniPath(family), 0).Set(kArchivonSection, kDeleteLocalFileKey, value);
}

int FamilySystemSetting::GetArchivonDeleteLocalFile(const TitratorFamily& family) {
  return CPrivateProfile(GetSystemIniPath(family), 0).Get(kArchivonSection, kDeleteLocalFileKey, 0);
}

}  // namespace orv
