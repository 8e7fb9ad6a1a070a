// The page a print job is laid out for: printer, paper, margins, the grid of
// blocks on a page and their order, the resolution that turns 0.1 mm into
// printer pixels, and the style name the spooler shows. It also takes the
// printer settings from the print dialog or a printing context and makes
// printer contexts from the stored settings.
#pragma once

#include <memory>

#include "DC.h"
#include "Geometry.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "PrintInfo.h"
#include "Printer.h"

namespace orv {
// Page geometry is computed in 64 bits and held to the int range
// (ClampToInt), so that absurd values from a job file cannot overflow.
// value x mul / div, truncated toward zero; 0 when div is 0.
int ScaleTruncated(long long value, long long mul, long long div);
}  // namespace orv

class COrvPrintJobPageStyle {
 public:
  COrvPrintJobPageStyle();
  // Copies and assignments take every setting but the Prn margins and the
  // selected printer context; a copy starts with Prn margins 0, and the
  // target of an assignment gives up (deletes) the context it held.
  COrvPrintJobPageStyle(const COrvPrintJobPageStyle& other);
  COrvPrintJobPageStyle& operator=(const COrvPrintJobPageStyle& other);
  virtual ~COrvPrintJobPageStyle();

  int Initialize();
  // Equal in every setting but the Prn margins and the printer context.
  int operator==(const COrvPrintJobPageStyle& other) const;

  const CString& GetPrinterDriverName() const { return PrinterDriverName; }
  void SetPrinterDriverName(const CString& value) { PrinterDriverName = value; }
  const CString& GetPrinterDevice() const { return PrinterDevice; }
  void SetPrinterDevice(const CString& value) { PrinterDevice = value; }
  const CString& GetPrinterPort() const { return PrinterPort; }
  void SetPrinterPort(const CString& value) { PrinterPort = value; }
  const int& GetUnit() const { return Unit; }
  void SetUnit(const int& value) { Unit = value; }
  const int& GetDpi() const { return Dpi; }
  void SetDpi(const int& value) { Dpi = value; }
  const CSize& GetPaperSize() const { return PaperSize; }
  void SetPaperSize(const CSize& value) { PaperSize = value; }
  const int& GetPaperForm() const { return PaperForm; }
  void SetPaperForm(const int& value) { PaperForm = value; }
  const int& GetPaperDirection() const { return PaperDirection; }
  void SetPaperDirection(const int& value) { PaperDirection = value; }
  const int& GetTopMargin() const { return TopMargin; }
  void SetTopMargin(const int& value) { TopMargin = value; }
  const int& GetBottomMargin() const { return BottomMargin; }
  void SetBottomMargin(const int& value) { BottomMargin = value; }
  const int& GetLeftMargin() const { return LeftMargin; }
  void SetLeftMargin(const int& value) { LeftMargin = value; }
  const int& GetRightMargin() const { return RightMargin; }
  void SetRightMargin(const int& value) { RightMargin = value; }
  const CString& GetStyleName() const { return StyleName; }
  void SetStyleName(const CString& value) { StyleName = value; }
  // The text of a string id of the module in force (the calling program's).
  void SetStyleName(UINT id);
  const CSize& GetPrintBlock() const { return PrintBlock; }
  void SetPrintBlock(const CSize& value) { PrintBlock = value; }
  const int& GetPrintDirection() const { return PrintDirection; }
  void SetPrintDirection(const int& value) { PrintDirection = value; }
  const int& GetPrnTopMargin() const { return PrnTopMargin; }
  void SetPrnTopMargin(const int& value) { PrnTopMargin = value; }
  const int& GetPrnBottomMargin() const { return PrnBottomMargin; }
  void SetPrnBottomMargin(const int& value) { PrnBottomMargin = value; }
  const int& GetPrnLeftMargin() const { return PrnLeftMargin; }
  void SetPrnLeftMargin(const int& value) { PrnLeftMargin = value; }
  const int& GetPrnRightMargin() const { return PrnRightMargin; }
  void SetPrnRightMargin(const int& value) { PrnRightMargin = value; }

  // The printer context held (still owned by the page style); null when none.
  HDC GetSelectedPrinterDC() const { return SelectedPrinterDC.get(); }
  int GetPageBlocks() const { return PrintBlock.cx * PrintBlock.cy; }

  // Runs the print dialog; on confirmation takes its printer, settings and
  // context. 0 when cancelled or when the dialog gave no settings.
  int SelectPrinter();
  // Takes the settings of the print loop's dialog; 0 when it has none.
  int GetPrinterFromDC(CDC* dc, CPrintInfo* info);
  // A new context for the stored printer, paper code and orientation; the
  // caller owns it. Null when the printer is unknown or refuses.
  HDC GetPrinterDC();
  // Takes other's selected context; 0 (and nothing changes) when it has none.
  int MovePrinterDC(COrvPrintJobPageStyle& other);

  // 0.1 mm to printer pixels (value x Dpi / 254, truncated) in place; 0 and
  // unchanged when Dpi is below 1.
  int ConvertMillimetreToPixel(CRect& rect) const;
  int ConvertMillimetreToPixel(CPoint& point) const;

 protected:
  // Takes printer name, resolution, paper and orientation from settings;
  // dc (optional) answers the resolution when the settings name none.
  void GetDevMode(const DEVMODE* settings, CDC* dc);

 private:
  struct DcDeleter {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
  };
  using OwnedDC = std::unique_ptr<orv::DeviceContext, DcDeleter>;

  void CopySettings(const COrvPrintJobPageStyle& other);

  CString PrinterDriverName;
  CString PrinterDevice;
  CString PrinterPort;
  int Unit = 2;
  int Dpi = 0;
  CSize PaperSize;
  int PaperForm = 9;
  int PaperDirection = 1;
  int TopMargin = 0;
  int BottomMargin = 0;
  int LeftMargin = 0;
  int RightMargin = 0;
  CString StyleName;
  CSize PrintBlock{1, 1};
  int PrintDirection = 1;
  int PrnTopMargin = 0;
  int PrnBottomMargin = 0;
  int PrnLeftMargin = 0;
  int PrnRightMargin = 0;
  OwnedDC SelectedPrinterDC;
};
