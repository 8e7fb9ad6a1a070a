#include "AnalysisLogic.h"

#include <cstring>
#include <mutex>

#include "Archive.h"
#include "File.h"
#include "MainFrameIds.h"
#include "QFile.h"
#include "TdocSerialize.h"

namespace orv::pt {

int TitrDataKindFromPath(const char* path) {
  const size_t length = path ? std::strlen(path) : 0;
  return length >= 5 && std::strcmp(path + length - 5, ".tda7") == 0 ? kTitrDataPT95 : kTitrDataPT83;
}

int ReadDocumentHeader(const char* path, DocumentHeader& header) {
  CFile file;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return -1;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    ar >> header.tag;
    ar >> header.version;
    ar.Close();
  } catch (const std::exception&) {
    return 0;
  }
  return 1;
}

bool IsReadableHeader(int kind, const DocumentHeader& header) {
  if (kind == kTitrDataPT83) {
    return header.tag.str() == orv::tdoc::HeaderTag("CTdocPT83TitrData").str() &&
           (header.version.str() == "1.00" || header.version.str() == "2.00");
  }
  if (kind == kTitrDataPT95) {
    return header.tag.str() == orv::tdoc::HeaderTag("CTdocPT95TitrData").str() && header.version.str() == "1.00";
  }
  return false;
}

namespace {
std::mutex g_iniMutex;
CString g_iniPath;
}  // namespace

CString ProgramIniPath() {
  {
    std::lock_guard<std::mutex> lock(g_iniMutex);
    if (!g_iniPath.IsEmpty()) return g_iniPath;
  }
  return CQFile::GetModuleIniFile(nullptr);
}

void SetProgramIniPath(const char* path) {
  std::lock_guard<std::mutex> lock(g_iniMutex);
  g_iniPath = path;
}

UINT ToolbarCommandForMode(int mode) {
  if (mode == kToolbarNone) return ID_VIEW_TOOLBAR_NONE;
  if (mode == kToolbarStandard) return ID_VIEW_TOOLBAR_STANDARD;
  return ID_VIEW_TOOLBAR_SMALL;
}

ToolbarChecks CheckToolbarMode(int mode, bool smallVisible, bool standardVisible) {
  ToolbarChecks checks;
  checks.mode = mode;
  if (mode == kToolbarNone || (!smallVisible && !standardVisible)) {
    checks.none = true;
    checks.mode = kToolbarNone;
  }
  checks.small = mode == kToolbarSmall && smallVisible;
  checks.standard = mode == kToolbarStandard && standardVisible;
  return checks;
}

int ViewAllSize(int clientSize) { return static_cast<int>(clientSize * 0.6); }

CString FileVersionText(bool resourceRead, bool blockAnswered, const CString& productVersion) {
  if (!resourceRead) return CString("Version ");
  if (!blockAnswered) return CString();
  CString text;
  text.Format("Version %s", productVersion.GetString());
  return text;
}

CString SuiteVersionText(const CString& registryVersion) {
  return CString("Version ") + (registryVersion.IsEmpty() ? CString("x.xx") : registryVersion);
}

}  // namespace orv::pt
