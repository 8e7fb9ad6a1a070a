#include "PrintInfo.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

orv::PrintDialogHandler& Handler() {
  static orv::PrintDialogHandler handler;
  return handler;
}

}  // namespace

namespace orv {

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace orv

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, HWND parent)
    : m_bPrintSetupOnly(printSetupOnly), m_dwFlags(flags), m_hWndParent(parent) {}

CPrintDialog::~CPrintDialog() {
  if (m_hDC) ::DeleteDC(m_hDC);
}

int CPrintDialog::DoModal() {
  orv::PrintDialogHandler handler;
  {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    handler = Handler();
  }
  if (!handler) return IDCANCEL;
  return handler(*this) == IDOK ? IDOK : IDCANCEL;
}

void CPrintDialog::SetChoice(const orv::PrinterInfo& printer, const DEVMODE& settings) {
  m_strDevice = printer.name;
  m_strDriver = printer.driver;
  m_strPort = printer.port;
  m_devMode = settings;
  m_devMode.SetDeviceName(printer.name);
  m_bHasDevMode = TRUE;
}

HDC CPrintDialog::GetPrinterDC() {
  if (m_bPrintSetupOnly) return nullptr;
  if (m_hDC) return std::exchange(m_hDC, nullptr);
  if (m_strDevice.IsEmpty()) return nullptr;
  return ::CreateDC(m_strDriver, m_strDevice, nullptr, GetDevMode());
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo() { delete m_pPD; }
