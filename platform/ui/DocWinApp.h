// CDocWinApp: the application object of a document program: CWinApp with
// the framework's profile in the registry (HKEY_CURRENT_USER/Software/<key>/
// <application name>) and its recent-file list, the document templates,
// the standard command line (open, print, print to a printer) and the
// application's commands (new, open, printer set-up, exit). Programs derive
// from it and run it with orv::RunWinApp.
#pragma once

#include <memory>
#include <vector>

#include "CmdTarget.h"
#include "CommandLineInfo.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "WinApp.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;

namespace orv {
enum class StartWork { None, Done, Failed };
}  // namespace orv

class CDocWinApp : public CWinApp, public CCmdTarget {
 public:
  explicit CDocWinApp(const char* appName = nullptr);
  ~CDocWinApp() override;

  // --- Profile ---------------------------------------------------------------
  // The profile moves into HKEY_CURRENT_USER\Software\<key>\<application name>.
  void SetRegistryKey(LPCTSTR key);
  // The recent-file list of mruCount entries, read from the profile.
  void LoadStdProfileSettings(UINT mruCount = 4);
  void SaveStdProfileSettings();
  // The registry path of the profile ("HKEY_CURRENT_USER\Software\..."),
  // empty before SetRegistryKey.
  CString GetProfileKeyPath() const;
  CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
  UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
  BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
  BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
  CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
  virtual void AddToRecentFileList(LPCTSTR path);

  // --- Documents -------------------------------------------------------------
  // The application owns the template from now on.
  void AddDocTemplate(CDocTemplate* docTemplate);
  CDocTemplate* GetFirstDocTemplate() const;
  virtual CDocument* OpenDocumentFile(LPCTSTR path);
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);
  // The framework's file dialog with the template's filter; IDOK puts the
  // path into fileName.
  BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                        CDocTemplate* docTemplate);

  // --- Command line ------------------------------------------------------------
  // The arguments of the program's start (RunWinApp keeps them).
  void ParseCommandLine(CCommandLineInfo& info);
  // New or open, then for the print switches the document printed on the
  // (named) printer and the program told to end. FALSE when the document
  // could not be opened or made, or the named printer is unknown.
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // The framework's three-dimensional controls: always on here.
  void Enable3dControls() {}

  // --- Commands ----------------------------------------------------------------
  void OnFileNew();
  void OnFileOpen();
  void OnFilePrintSetup();
  void OnAppExit();

  // --- Printer -----------------------------------------------------------------
  // The printer the application prints on without a dialog (the one chosen
  // in printer set-up, else the system's default) and its settings.
  void GetPrinterDeviceDefaults(orv::PrinterInfo& printer, DEVMODE& settings);
  void SelectPrinter(const orv::PrinterInfo& printer, const DEVMODE& settings);
  // Where a direct print of the PDF-file printer writes (the print switch's
  // port); empty: beside the document, with ".pdf".
  CString m_strPrintOutput;
  // A print without the print dialog ended; printed false when nothing
  // reached the printer (the views call it).
  void OnDirectPrintEnded(bool printed) { m_directPrinted = printed; }

  // What the start's own work came to: the print switches' print is Done
  // or Failed. The exit status follows it (orv::ProgramExitStatus).
  orv::StartWork m_startWork = orv::StartWork::None;

  int ExitInstance() override;

  // How the main window is first shown.
  int m_nCmdShow = SW_SHOWNORMAL;
  CString m_strRegistryKey;
  CString m_strProfileName;

  // Set by RunWinApp.
  int m_argc = 0;
  char** m_argv = nullptr;

 private:
  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
  std::unique_ptr<CRecentFileList> m_pRecentFileList;
  bool m_hasPrinter = false;
  bool m_directPrinted = false;
  orv::PrinterInfo m_printer;
  DEVMODE m_printerSettings;
};

// The running document application; null when the program's application
// is none.
CDocWinApp* AfxGetDocApp();

namespace orv {
// Where a direct print on the PDF-file printer writes the document at
// documentPath: the print switch's port, else the document's path with
// ".pdf".
CString DirectPrintOutput(const CString& documentPath);

// The exit status of a program: code, the one its ExitInstance answered,
// unless that is 0 and the start failed: InitInstance answered FALSE
// (started false) without the start's own work done (a print switch that
// printed), or that work failed. A failed start then answers 1, so that a
// caller (a script, the result list) can tell it.
int ProgramExitStatus(const CWinApp& app, bool started, int code);
}  // namespace orv
