#include "DocWinApp.h"

#include <algorithm>
#include <string>

#include "DocTemplate.h"
#include "Document.h"
#include "File.h"
#include "FileDialog.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "RecentFileList.h"
#include "Registry.h"
#include "UiModule.h"
#include "View.h"

namespace {

// The value of a registry key below HKEY_CURRENT_USER; false when missing.
bool ReadValue(const CString& keyPath, const char* name, DWORD& type, std::string& data) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  bool ok = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
  if (ok) {
    data.assign(size, '\0');
    ok = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS;
    data.resize(std::min<size_t>(size, data.size()));
  }
  RegCloseKey(key);
  return ok;
}

bool WriteValue(const CString& keyPath, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                     nullptr) != ERROR_SUCCESS)
    return false;
  const bool ok = RegSetValueEx(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

CString ReplaceExtension(const CString& path, const char* extension) {
  std::string text = path.str();
  const size_t slash = text.rfind('/');
  const size_t dot = text.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) text.resize(dot);
  return CString(text + extension);
}

}  // namespace

CDocWinApp::CDocWinApp(const char* appName) : CWinApp(appName) {
  OnCommandId(ID_APP_EXIT, [this] { OnAppExit(); });
}

CDocWinApp::~CDocWinApp() = default;

CDocWinApp* AfxGetDocApp() { return dynamic_cast<CDocWinApp*>(AfxGetApp()); }

// --- Profile ------------------------------------------------------------------

void CDocWinApp::SetRegistryKey(LPCTSTR key) {
  m_strRegistryKey = key;
  if (m_strProfileName.IsEmpty()) m_strProfileName = m_strAppName;
}

CString CDocWinApp::GetProfileKeyPath() const {
  if (m_strRegistryKey.IsEmpty()) return CString();
  return CString("Software\\") + m_strRegistryKey + "\\" + m_strProfileName;
}

CString CDocWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
  const CString base = GetProfileKeyPath();
  DWORD type = 0;
  std::string data;
  if (base.IsEmpty() || !section || !ReadValue(base + "\\" + section, entry, type, data) ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return CString(defaultValue);
  return CString(data.c_str());
}

UINT CDocWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
  const CString base = GetProfileKeyPath();
  DWORD type = 0;
  std::string data;
  if (base.IsEmpty() || !section || !ReadValue(base + "\\" + section, entry, type, data) || type != REG_DWORD ||
      data.size() != 4)
    return static_cast<UINT>(defaultValue);
  const auto* b = reinterpret_cast<const unsigned char*>(data.data());
  return static_cast<UINT>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<UINT>(b[3]) << 24));
}

BOOL CDocWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
  const CString base = GetProfileKeyPath();
  if (base.IsEmpty() || !section) return FALSE;
  const CString text(value);
  return WriteValue(base + "\\" + section, entry, REG_SZ, text.GetString(), static_cast<DWORD>(text.GetLength() + 1))
             ? TRUE
             : FALSE;
}

BOOL CDocWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
  const CString base = GetProfileKeyPath();
  if (base.IsEmpty() || !section) return FALSE;
  const auto v = static_cast<DWORD>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  return WriteValue(base + "\\" + section, entry, REG_DWORD, bytes, 4) ? TRUE : FALSE;
}

void CDocWinApp::LoadStdProfileSettings(UINT mruCount) {
  m_pRecentFileList.reset();
  if (mruCount == 0) return;
  m_pRecentFileList = std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", static_cast<int>(mruCount));
  m_pRecentFileList->ReadList(*this);
}

void CDocWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList) m_pRecentFileList->WriteList(*this);
}

void CDocWinApp::AddToRecentFileList(LPCTSTR path) {
  if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

int CDocWinApp::ExitInstance() {
  // A main window still open (a start that ended early) goes before the
  // templates and their document.
  if (m_pMainWnd) m_pMainWnd->DestroyWindow();
  SaveStdProfileSettings();
  m_templates.clear();
  return CWinApp::ExitInstance();
}

// --- Documents ----------------------------------------------------------------

void CDocWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  if (docTemplate) m_templates.emplace_back(docTemplate);
}

CDocTemplate* CDocWinApp::GetFirstDocTemplate() const {
  return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CDocWinApp::OpenDocumentFile(LPCTSTR path) {
  CDocTemplate* docTemplate = GetFirstDocTemplate();
  if (!docTemplate) return nullptr;
  // A document is known by its full path, whatever folder it was named from.
  const CString full = orv::FullPath(path);
  return docTemplate->OpenDocumentFile(path && *path ? full.GetString() : path);
}

BOOL CDocWinApp::SaveAllModified() {
  for (auto& docTemplate : m_templates)
    if (!docTemplate->SaveAllModified()) return FALSE;
  return TRUE;
}

void CDocWinApp::CloseAllDocuments(BOOL endSession) {
  for (auto& docTemplate : m_templates) docTemplate->CloseAllDocuments(endSession);
}

BOOL CDocWinApp::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                                  CDocTemplate* docTemplate) {
  CString filter;
  if (docTemplate) {
    CString name, extension;
    if (docTemplate->GetDocString(name, CDocTemplate::filterName) &&
        docTemplate->GetDocString(extension, CDocTemplate::filterExt) && !name.IsEmpty() && !extension.IsEmpty())
      filter = name + "|*" + extension + "|";
  }
  filter += orv::LoadPlatformUiString(orv::IDS_UI_ALL_FILES_FILTER) + "||";
  CFileDialog dialog(openFileDialog, nullptr, fileName, flags | OFN_HIDEREADONLY, filter, nullptr);
  if (titleId) dialog.m_strTitle.LoadString(titleId);
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

// --- Command line ---------------------------------------------------------------

void CDocWinApp::ParseCommandLine(CCommandLineInfo& info) { orv::ParseCommandLine(m_argc, m_argv, info); }

BOOL CDocWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      return OpenDocumentFile(nullptr) != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      // The main window stays hidden: the document is printed and the
      // program ends.
      m_nCmdShow = SW_HIDE;
      m_startWork = orv::StartWork::Failed;
      if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        orv::PrinterInfo printer;
        if (!orv::GetPrinterInfo(info.m_strPrinterName, printer)) {
          CString fullName;
          if (!orv::FindPrinterByPrefix(info.m_strPrinterName, fullName) || !orv::GetPrinterInfo(fullName, printer))
            return FALSE;
        }
        SelectPrinter(printer, printer.defaults);
        m_strPrintOutput = info.m_strPortName;
      }
      CDocument* document = OpenDocumentFile(info.m_strFileName);
      if (!document) return FALSE;
      if (m_pMainWnd) {
        m_directPrinted = false;
        auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
        if (frame) frame->RouteCommand(ID_FILE_PRINT_DIRECT);
        if (m_directPrinted) m_startWork = orv::StartWork::Done;
        m_pMainWnd->SendMessage(WM_CLOSE);
      }
      return TRUE;
    }
    default:
      return TRUE;
  }
}

// --- Commands -----------------------------------------------------------------

void CDocWinApp::OnFileNew() { OpenDocumentFile(nullptr); }

void CDocWinApp::OnFileOpen() {
  CString path;
  if (!DoPromptFileName(path, 0, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  OpenDocumentFile(path);
}

void CDocWinApp::OnFilePrintSetup() {
  CPrintDialog dialog(TRUE);
  orv::PrinterInfo printer;
  DEVMODE settings;
  GetPrinterDeviceDefaults(printer, settings);
  dialog.SetChoice(printer, settings);
  if (dialog.DoModal() != IDOK || dialog.GetDevMode() == nullptr) return;
  orv::PrinterInfo chosen;
  if (!orv::GetPrinterInfo(dialog.GetDeviceName(), chosen)) return;
  SelectPrinter(chosen, *dialog.GetDevMode());
}

void CDocWinApp::OnAppExit() {
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

// --- Printer ---------------------------------------------------------------------

void CDocWinApp::GetPrinterDeviceDefaults(orv::PrinterInfo& printer, DEVMODE& settings) {
  if (!m_hasPrinter) {
    m_printer = orv::GetDefaultPrinter();
    m_printerSettings = m_printer.defaults;
    m_hasPrinter = true;
  }
  printer = m_printer;
  settings = m_printerSettings;
}

void CDocWinApp::SelectPrinter(const orv::PrinterInfo& printer, const DEVMODE& settings) {
  m_printer = printer;
  m_printerSettings = settings;
  m_printerSettings.SetDeviceName(printer.name);
  m_hasPrinter = true;
}

namespace orv {
// Where the PDF-file printer writes a direct print of the document at path.
CString DirectPrintOutput(const CString& documentPath) {
  CDocWinApp* app = AfxGetDocApp();
  if (app && !app->m_strPrintOutput.IsEmpty()) return app->m_strPrintOutput;
  return documentPath.IsEmpty() ? CString() : ReplaceExtension(documentPath, ".pdf");
}

int ProgramExitStatus(const CWinApp& app, bool started, int code) {
  if (code != 0) return code;
  const auto* docApp = dynamic_cast<const CDocWinApp*>(&app);
  const StartWork work = docApp ? docApp->m_startWork : StartWork::None;
  if (work == StartWork::Failed || (!started && work != StartWork::Done)) return 1;
  return 0;
}
}  // namespace orv
