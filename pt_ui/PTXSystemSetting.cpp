#include "PTXSystemSetting.h"

#include <cstring>

#include "Corla6PT10.h"
#include "MemoryMappedFile.h"
#include "QVariant.h"
#include "SharedMemory.h"

using orv::FamilyProgram;

namespace {

// Title endings of the family's windows, in the calling program's table:
// no switch to the library's resources here.
constexpr UINT IDS_ANALYSIS_TITLE = 8201;
constexpr UINT IDS_TITRATION_TITLE = 8202;
CString AnalysisTitleEnding() { return CQVariant::LoadStringA(IDS_ANALYSIS_TITLE); }
CString TitrationTitleEnding() { return CQVariant::LoadStringA(IDS_TITRATION_TITLE); }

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

const orv::TitratorFamily CPTXSystemSetting::kFamily{"PT", "HKEY_LOCAL_MACHINE\\Software\\Orvane\\PTX Part11",
                                                     &orv::Corla6Pt10ModuleState, &AnalysisTitleEnding,
                                                     &TitrationTitleEnding};

CPTXSystemSetting::CPTXSystemSetting(CArchivonConnectInterface* store, int owner)
    : FamilySystemSettingOf(store, owner) {}

CPTXSystemSetting::~CPTXSystemSetting() = default;

HWND CPTXSystemSetting::GetRsoutBarcodeHwnd() { return GetHwnd(kFamily, FamilyProgram::RsoutBarcode); }

int CPTXSystemSetting::PostMessageToRsoutBarcode(UINT message, WPARAM wParam, LPARAM lParam) {
  return PostToProgram(kFamily, FamilyProgram::RsoutBarcode, 0, message, wParam, lParam);
}

BOOL CPTXSystemSetting::EnumTitrResultWindowsProc(HWND hwnd, LPARAM lParam) { return EnumTitleProc(hwnd, lParam); }

int CPTXSystemSetting::MemMapFileWriteData(int type, const MMFILE_RSOUT_DATA* data) {
  return ExchangeRsoutRecord(type, const_cast<MMFILE_RSOUT_DATA*>(data), true);
}

int CPTXSystemSetting::MemMapFileReadData(int type, MMFILE_RSOUT_DATA* data) {
  return ExchangeRsoutRecord(type, data, false);
}
