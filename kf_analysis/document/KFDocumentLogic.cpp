#include "KFDocumentLogic.h"

#include <cstring>

#include "AnalysisShell.h"
#include "Archive.h"
#include "File.h"
#include "PrivateProfile.h"
#include "TdocHV83TitrData.h"
#include "TdocSerialize.h"

namespace orv::kf {

namespace {

// In any letter case: the result list takes a document by its extension
// without regard to case and starts this program with it.
bool HasExtension(const char* path, const char* extension) {
  const size_t length = path ? std::strlen(path) : 0;
  const size_t ext = std::strlen(extension);
  return length > ext && CString(path + length - ext).CompareNoCase(extension) == 0;
}

}  // namespace

DocumentProbe ProbeDocument(const char* path, const char* extension, const char* className) {
  CFile file;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return DocumentProbe::kCannotOpen;
  if (!HasExtension(path, extension)) return DocumentProbe::kForeign;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    // The record's own rule: its tag and the versions it reads.
    const CString version = tdoc::LoadHeader(ar, className, {"1.00", "2.00"});
    ar.Close();
    return version.IsEmpty() ? DocumentProbe::kForeign : DocumentProbe::kReadable;
  } catch (const std::exception&) {
    return DocumentProbe::kForeign;
  }
}

int HeldPointCount(int count) {
  constexpr int kMax = CTdocHV83TitrData::kDataListCount;
  return count < 0 ? 0 : (count > kMax ? kMax : count);
}

int DataListRowCount(int count) {
  const int held = HeldPointCount(count);
  return held > 1 ? held - 1 : 0;
}

PrintSwitches ReadPrintSwitches(const CString& iniPath) {
  CPrivateProfile ini(iniPath, 0);
  PrintSwitches switches;
  switches.resultBlock = ini.Get("RecalMode", "Print1ResultResultBlock", 1);
  switches.dataListBlock = ini.Get("RecalMode", "Print1ResultDataListBlock", 0);
  return switches;
}

}  // namespace orv::kf
