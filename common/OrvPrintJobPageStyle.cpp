#include "OrvPrintJobPageStyle.h"

#include <climits>
#include <cstring>
#include <utility>

namespace orv {

int ScaleTruncated(long long value, long long mul, long long div) {
  if (div == 0) return 0;
  return ClampToInt(value * mul / div);  // callers pass 32-bit values: no overflow
}

}  // namespace orv

COrvPrintJobPageStyle::COrvPrintJobPageStyle() = default;

COrvPrintJobPageStyle::COrvPrintJobPageStyle(const COrvPrintJobPageStyle& other) {
  CopySettings(other);
}

COrvPrintJobPageStyle& COrvPrintJobPageStyle::operator=(const COrvPrintJobPageStyle& other) {
  if (this != &other) {
    CopySettings(other);
    SelectedPrinterDC.reset();
  }
  return *this;
}

COrvPrintJobPageStyle::~COrvPrintJobPageStyle() = default;

void COrvPrintJobPageStyle::CopySettings(const COrvPrintJobPageStyle& other) {
  PrinterDriverName = other.PrinterDriverName;
  PrinterDevice = other.PrinterDevice;
  PrinterPort = other.PrinterPort;
  Unit = other.Unit;
  Dpi = other.Dpi;
  PaperSize = other.PaperSize;
  PaperForm = other.PaperForm;
  PaperDirection = other.PaperDirection;
  TopMargin = other.TopMargin;
  BottomMargin = other.BottomMargin;
  LeftMargin = other.LeftMargin;
  RightMargin = other.RightMargin;
  StyleName = other.StyleName;
  PrintBlock = other.PrintBlock;
  PrintDirection = other.PrintDirection;
}

int COrvPrintJobPageStyle::Initialize() {
  // The printer's name and port stay: the next job goes to the same printer.
  PrinterDriverName.Empty();
  Unit = 2;
  Dpi = 0;
  PaperSize = CSize(0, 0);
  PaperForm = 9;
  PaperDirection = 1;
  TopMargin = BottomMargin = LeftMargin = RightMargin = 0;
  StyleName.Empty();
  PrintBlock = CSize(1, 1);
  PrintDirection = 1;
  SelectedPrinterDC.reset();
  return 1;
}

int COrvPrintJobPageStyle::operator==(const COrvPrintJobPageStyle& other) const {
  return PrinterDriverName.Compare(other.PrinterDriverName) == 0 &&
         PrinterDevice.Compare(other.PrinterDevice) == 0 &&
         PrinterPort.Compare(other.PrinterPort) == 0 && Unit == other.Unit &&
         Dpi == other.Dpi && PaperSize == other.PaperSize && PaperForm == other.PaperForm &&
         PaperDirection == other.PaperDirection && TopMargin == other.TopMargin &&
         BottomMargin == other.BottomMargin && LeftMargin == other.LeftMargin &&
         RightMargin == other.RightMargin && StyleName.Compare(other.StyleName) == 0 &&
         PrintBlock == other.PrintBlock && PrintDirection == other.PrintDirection;
}

void COrvPrintJobPageStyle::SetStyleName(UINT id) {
  CString text;
  text.LoadString(id);
  StyleName = text;
}

int COrvPrintJobPageStyle::ConvertMillimetreToPixel(CRect& rect) const {
  if (Dpi < 1) return 0;
  rect.SetRect(orv::ScaleTruncated(rect.left, Dpi, 254), orv::ScaleTruncated(rect.top, Dpi, 254),
               orv::ScaleTruncated(rect.right, Dpi, 254),
               orv::ScaleTruncated(rect.bottom, Dpi, 254));
  return 1;
}

int COrvPrintJobPageStyle::ConvertMillimetreToPixel(CPoint& point) const {
  if (Dpi < 1) return 0;
  point.SetPoint(orv::ScaleTruncated(point.x, Dpi, 254), orv::ScaleTruncated(point.y, Dpi, 254));
  return 1;
}

void COrvPrintJobPageStyle::GetDevMode(const DEVMODE* settings, CDC* dc) {
  char device[CCHDEVICENAME] = {};
  std::memcpy(device, settings->dmDeviceName, CCHDEVICENAME - 1);
  PrinterDevice = device;
  // The settings may hold the name cut to 31 bytes; the printer list has it
  // whole. An empty name would match any printer, so it is left alone.
  CString fullName;
  if (!PrinterDevice.IsEmpty() && orv::FindPrinterByPrefix(PrinterDevice, fullName))
    PrinterDevice = fullName;

  if (settings->dmPrintQuality > 0)
    Dpi = settings->dmPrintQuality;
  else if (dc)
    Dpi = dc->GetDeviceCaps(LOGPIXELSY);
  else
    Dpi = 0;

  // The size follows the rule the printer context follows. A code outside
  // the paper table gives the context the printer's own paper, whose size
  // the context tells; without a context the size held is kept (a print
  // loop asks on every page, and turning it would flip it each time).
  CSize size;
  if (orv::GetSettingsPaperSize(*settings, size)) {
    PaperSize = size;
  } else if (dc) {
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    const long long width = dc->GetDeviceCaps(PHYSICALWIDTH);
    const long long height = dc->GetDeviceCaps(PHYSICALHEIGHT);
    if (dpiX > 0 && dpiY > 0 && width > 0 && height > 0)
      PaperSize = CSize(orv::ClampToInt((width * 254 + dpiX / 2) / dpiX),
                        orv::ClampToInt((height * 254 + dpiY / 2) / dpiY));
  }
  PaperForm = settings->dmPaperSize;
  PaperDirection = settings->dmOrientation;
}

int COrvPrintJobPageStyle::SelectPrinter() {
  CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE |
                                 PD_HIDEPRINTTOFILE);
  if (dialog.DoModal() != IDOK) return 0;
  SelectedPrinterDC.reset();
  PrinterDevice = dialog.GetDeviceName();
  PrinterDriverName = dialog.GetDriverName();
  PrinterPort = dialog.GetPortName();
  const DEVMODE* settings = dialog.GetDevMode();
  if (!settings) return 0;
  SelectedPrinterDC.reset(dialog.GetPrinterDC());
  CDC dc;
  if (SelectedPrinterDC) dc.Attach(SelectedPrinterDC.get());
  GetDevMode(settings, SelectedPrinterDC ? &dc : nullptr);
  dc.Detach();
  Unit = 2;
  return 1;
}

int COrvPrintJobPageStyle::GetPrinterFromDC(CDC* dc, CPrintInfo* info) {
  const DEVMODE* settings = info && info->m_pPD ? info->m_pPD->GetDevMode() : nullptr;
  if (!settings) return 0;
  GetDevMode(settings, dc);
  Unit = 2;
  return 1;
}

HDC COrvPrintJobPageStyle::GetPrinterDC() {
  orv::PrinterInfo printer;
  if (!orv::GetPrinterInfo(PrinterDevice, printer)) return nullptr;
  // Only orientation and paper code are this job's own; the rest is the
  // printer's default.
  DEVMODE settings = printer.defaults;
  settings.SetDeviceName(printer.name);
  settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
  settings.dmOrientation = static_cast<short>(PaperDirection);
  settings.dmPaperSize = static_cast<short>(PaperForm);
  settings.dmPaperWidth = 0;
  settings.dmPaperLength = 0;
  HDC hdc = orv::CreatePrinterDC(printer, &settings);
  if (!hdc) return nullptr;
  CDC dc;
  dc.Attach(hdc);
  GetDevMode(&settings, &dc);
  dc.Detach();
  Unit = 2;
  return hdc;
}

int COrvPrintJobPageStyle::MovePrinterDC(COrvPrintJobPageStyle& other) {
  if (&other == this) return SelectedPrinterDC ? 1 : 0;
  if (!other.SelectedPrinterDC) return 0;
  SelectedPrinterDC = std::move(other.SelectedPrinterDC);
  return 1;
}
