#include "AnalysisShell.h"

#include "Archive.h"
#include "File.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "QVariant.h"
#include "ShellIds.h"

namespace orv::shell {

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

int ReadColorMode() {
  CPrivateProfile ini(ProgramIniPath(), 0);
  return ini.Get("Etcetera", "Graph", 1) ? 1 : 0;
}

CString LoadProgramString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

InformationFonts ReadInformationFonts() {
  CPrivateProfile ini(ProgramIniPath(), 0);
  InformationFonts fonts;
  fonts.bodyFace = ini.Get("Info", "DefaultFontName", LoadProgramString(IDS_INFO_BODY_FONT_NAME));
  fonts.bodySize =
      ini.Get("Info", "DefaultFontSize", CQVariant::StrToInt(LoadProgramString(IDS_INFO_BODY_FONT_SIZE)));
  fonts.titleFace = ini.Get("Info", "DefaultFontName", LoadProgramString(IDS_INFO_TITLE_FONT_NAME));
  fonts.titleSize =
      ini.Get("Info", "DefaultFontSize", CQVariant::StrToInt(LoadProgramString(IDS_INFO_TITLE_FONT_SIZE)));
  return fonts;
}

}  // namespace orv::shell
