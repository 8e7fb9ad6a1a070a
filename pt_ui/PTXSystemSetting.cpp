#include "PTXSystemSetting.h"

#include <cstring>

#include "Corla6PT10.h"
#include "MemoryMappedFile.h"
#include "QVariant.h"
#include "SharedMemory.h"

using orv::FamilyProgram;
using orv::FamilySystemSetting;

namespace {

const orv::TitratorFamily kPtFamily{"PT", "HKEY_LOCAL_MACHINE\\Software\\Orvane\\PTX Part11",
                                    &orv::Corla6Pt10ModuleState};

// Title endings of the family's windows, in the calling program's table.
constexpr UINT IDS_ANALYSIS_TITLE = 8201;
constexpr UINT IDS_TITRATION_TITLE = 8202;

const char* RsoutMappingName(int type) {
  switch (type) {
    case 3: return "__ORV_MEMMAPED_PC__";
    case 4: return "__ORV_MEMMAPED_BALANCE__";
    case 5: return "__ORV_MEMMAPED_BARCODE__";
    default: return nullptr;
  }
}

// Copies the whole record into the RSOUT program's mapping (write) or out
// of it. The mapping is the RSOUT program's: it is never made here.
int ExchangeRsoutRecord(int type, void* record, bool write) {
  const char* name = RsoutMappingName(type);
  if (name == nullptr || record == nullptr) return 0;
  // Held while the record is copied, so that the mapping cannot vanish and
  // be made anew by the open below.
  orv::SharedMemory present;
  if (!present.Open(name)) return 0;
  CAutoLockedMemoryMappedFile memory;
  if (!memory.Open(FILE_MAP_ALL_ACCESS, name, sizeof(MMFILE_RSOUT_DATA))) return 0;
  void* view = memory.GetDataPtr(write ? FILE_MAP_WRITE : FILE_MAP_READ, sizeof(MMFILE_RSOUT_DATA));
  if (view == nullptr) return 0;
  if (write)
    std::memcpy(view, record, sizeof(MMFILE_RSOUT_DATA));
  else
    std::memcpy(record, view, sizeof(MMFILE_RSOUT_DATA));
  memory.GetDataPtrUnmap();
  return 1;
}

}  // namespace

CPTXSystemSetting::CPTXSystemSetting(CArchivonConnectInterface* store, int owner)
    : FamilySystemSetting(kPtFamily, store) {
  Initialize(store, owner);
}

CPTXSystemSetting::~CPTXSystemSetting() = default;

void CPTXSystemSetting::Initialize(CArchivonConnectInterface* store, int owner) {
  FamilySystemSetting::Initialize(store, owner, m_FunctionSecurity);
}

int CPTXSystemSetting::SetLauncherHwnd(HWND hwnd) { return SetProgramHwnd(FamilyProgram::Launcher, 0, hwnd); }

int CPTXSystemSetting::SetTitrHwnd(int comIndex, HWND hwnd) {
  return SetProgramHwnd(FamilyProgram::Titration, comIndex, hwnd);
}

int CPTXSystemSetting::SetAnalyzeHwnd(HWND hwnd) { return SetProgramHwnd(FamilyProgram::ResultList, 0, hwnd); }

// --- Presence and handles -------------------------------------------------------------

int CPTXSystemSetting::IsRunningLauncher() { return IsRunning(kPtFamily, FamilyProgram::Launcher); }
int CPTXSystemSetting::IsRunningTitr(int comIndex) { return IsRunning(kPtFamily, FamilyProgram::Titration, comIndex); }
int CPTXSystemSetting::IsRunningAnalyze() { return IsRunning(kPtFamily, FamilyProgram::ResultList); }
int CPTXSystemSetting::IsRunningRsoutPC() { return IsRunning(kPtFamily, FamilyProgram::RsoutPC); }
int CPTXSystemSetting::IsRunningRsoutBalance() { return IsRunning(kPtFamily, FamilyProgram::RsoutBalance); }
int CPTXSystemSetting::IsRunningRsoutBarcode() { return IsRunning(kPtFamily, FamilyProgram::RsoutBarcode); }

HWND CPTXSystemSetting::GetLauncherHwnd() { return GetHwnd(kPtFamily, FamilyProgram::Launcher); }
HWND CPTXSystemSetting::GetTitrHwnd(int comIndex) { return GetHwnd(kPtFamily, FamilyProgram::Titration, comIndex); }
HWND CPTXSystemSetting::GetAnalyzeHwnd() { return GetHwnd(kPtFamily, FamilyProgram::ResultList); }
HWND CPTXSystemSetting::GetRsoutPCHwnd() { return GetHwnd(kPtFamily, FamilyProgram::RsoutPC); }
HWND CPTXSystemSetting::GetRsoutBalanceHwnd() { return GetHwnd(kPtFamily, FamilyProgram::RsoutBalance); }
HWND CPTXSystemSetting::GetRsoutBarcodeHwnd() { return GetHwnd(kPtFamily, FamilyProgram::RsoutBarcode); }

int CPTXSystemSetting::SetRsoutPCHwnd(HWND hwnd) { return SetRsoutHwnd(kPtFamily, FamilyProgram::RsoutPC, hwnd); }
int CPTXSystemSetting::SetRsoutBalanceHwnd(HWND hwnd) {
  return SetRsoutHwnd(kPtFamily, FamilyProgram::RsoutBalance, hwnd);
}
int CPTXSystemSetting::SetRsoutBarcodeHwnd(HWND hwnd) {
  return SetRsoutHwnd(kPtFamily, FamilyProgram::RsoutBarcode, hwnd);
}

// --- Messages ---------------------------------------------------------------------------

int CPTXSystemSetting::PostMessageToLauncher(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::Launcher, 0, message, wParam, lParam);
}

int CPTXSystemSetting::PostMessageToTitr(int comIndex, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::Titration, comIndex, message, wParam, lParam);
}

int CPTXSystemSetting::PostMessageToAnalyze(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::ResultList, 0, message, wParam, lParam);
}

int CPTXSystemSetting::PostMessageToRsoutPC(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::RsoutPC, 0, message, wParam, lParam);
}

int CPTXSystemSetting::PostMessageToRsoutBalance(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::RsoutBalance, 0, message, wParam, lParam);
}

int CPTXSystemSetting::PostMessageToRsoutBarcode(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kPtFamily, FamilyProgram::RsoutBarcode, 0, message, wParam, lParam);
}

LRESULT CPTXSystemSetting::SendMessageToTitr(int comIndex, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendToProgram(kPtFamily, FamilyProgram::Titration, comIndex, message, wParam, lParam);
}

// The title endings stay the calling program's texts: no switch here.
int CPTXSystemSetting::PostMessageToAllTitrResult(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToTitles(CQVariant::LoadStringA(IDS_ANALYSIS_TITLE), message, wParam, lParam,
                      &EnumTitrResultWindowsProc);
}

int CPTXSystemSetting::PostMessageToAllTitr(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToTitles(CQVariant::LoadStringA(IDS_TITRATION_TITLE), message, wParam, lParam,
                      &EnumTitrResultWindowsProc);
}

int CPTXSystemSetting::IsRunningTitrResult() {
  return IsTitleShown(CQVariant::LoadStringA(IDS_ANALYSIS_TITLE), &EnumTitrResultWindowsProc);
}

BOOL CPTXSystemSetting::EnumTitrResultWindowsProc(HWND hwnd, LPARAM lParam) { return EnumTitleProc(hwnd, lParam); }

// --- RSOUT records, logon names, settings -----------------------------------------------------

int CPTXSystemSetting::MemMapFileWriteData(int type, const MMFILE_RSOUT_DATA* data) {
  return ExchangeRsoutRecord(type, const_cast<MMFILE_RSOUT_DATA*>(data), true);
}

int CPTXSystemSetting::MemMapFileReadData(int type, MMFILE_RSOUT_DATA* data) {
  return ExchangeRsoutRecord(type, data, false);
}

CString CPTXSystemSetting::GetLogonUserName() { return FamilySystemSetting::GetLogonUserName(kPtFamily); }
CString CPTXSystemSetting::GetLogonUserFullname() { return FamilySystemSetting::GetLogonUserFullname(kPtFamily); }

CString CPTXSystemSetting::GetSystemIniPath() { return FamilySystemSetting::GetSystemIniPath(kPtFamily); }
void CPTXSystemSetting::SetArchivonImportNo(int number) {
  FamilySystemSetting::SetArchivonImportNo(kPtFamily, number);
}
int CPTXSystemSetting::GetArchivonImportNo() { return FamilySystemSetting::GetArchivonImportNo(kPtFamily); }
CString CPTXSystemSetting::GetArchivonImportFolder() {
  return FamilySystemSetting::GetArchivonImportFolder(kPtFamily);
}
void CPTXSystemSetting::SetArchivonDeleteLocalFile(int value) {
  FamilySystemSetting::SetArchivonDeleteLocalFile(kPtFamily, value);
}
int CPTXSystemSetting::GetArchivonDeleteLocalFile() {
  return FamilySystemSetting::GetArchivonDeleteLocalFile(kPtFamily);
}
