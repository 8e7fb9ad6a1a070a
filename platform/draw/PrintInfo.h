// The print dialog and the print loop's information, after the framework's
// CPrintDialog and CPrintInfo, without a toolkit: the dialog itself is a
// replaceable handler that the GUI layer installs (a real dialog) and tests
// install (a scripted answer). Without a handler the dialog counts as
// cancelled, so headless code never blocks on it.
#pragma once

#include <functional>
#include <memory>

#include "DC.h"
#include "MessageBox.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "Printer.h"

// Flags of the print dialog.
constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

class CPrintDialog;

namespace orv {
// Shows the dialog: fills its choice (device, driver, port, settings and,
// unless set-up only, optionally a context) and answers IDOK, or IDCANCEL.
using PrintDialogHandler = std::function<int(CPrintDialog& dialog)>;
// Installs the handler and answers the one it replaced; an empty handler
// restores the default (cancel).
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
}  // namespace orv

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                      PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        HWND parent = nullptr);
  virtual ~CPrintDialog();  // deletes a context nobody took
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  virtual int DoModal();

  // The confirmed choice.
  CString GetDeviceName() const { return m_strDevice; }
  CString GetDriverName() const { return m_strDriver; }
  CString GetPortName() const { return m_strPort; }
  // The chosen settings; null when the dialog gave none.
  const DEVMODE* GetDevMode() const { return m_bHasDevMode ? &m_devMode : nullptr; }
  // Hands over the printer context of a confirmed dialog (not set-up only):
  // the one the dialog made, else a new one for the chosen printer and
  // settings. The caller owns it; null when none can be made.
  HDC GetPrinterDC();

  // The choice, as the installed dialog fills it.
  void SetChoice(const orv::PrinterInfo& printer, const DEVMODE& settings);

  BOOL m_bPrintSetupOnly;
  DWORD m_dwFlags;
  HWND m_hWndParent;
  UINT m_nFromPage = 0;
  UINT m_nToPage = 0;
  UINT m_nMinPage = 0;
  UINT m_nMaxPage = 0;
  CString m_strDevice;
  CString m_strDriver;
  CString m_strPort;
  BOOL m_bHasDevMode = FALSE;
  DEVMODE m_devMode;
  HDC m_hDC = nullptr;  // owned until handed over
};

// What the print loop knows of one print: its dialog, the page being drawn
// and whether it is a preview.
class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { m_pPD->m_nMinPage = page; }
  void SetMaxPage(UINT page) { m_pPD->m_nMaxPage = page; }
  UINT GetMinPage() const { return m_pPD->m_nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_nMaxPage; }
  UINT GetFromPage() const { return m_pPD->m_nFromPage; }
  UINT GetToPage() const { return m_pPD->m_nToPage; }

  CPrintDialog* m_pPD;  // owned
  BOOL m_bDirect = FALSE;
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  CString m_strPageDesc;
  CRect m_rectDraw;
};
