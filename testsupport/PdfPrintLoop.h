// Prints a report builder to the PDF-file printer (A4 portrait, 300 dpi) the
// way the print loop does: the builder is initialised, filled by the test,
// then each page printed in turn. For tests of report builders.
#pragma once

#include <string>

#include "DC.h"
#include "PrintInfo.h"
#include "Printer.h"

namespace orv::test {

// The PDF-file printer's settings for A4 portrait at 300 dpi, writing pdf
// (which must outlive them).
inline DEVMODE PdfA4Settings(const orv::PrinterInfo& printer, const std::string& pdf) {
  DEVMODE settings = printer.defaults;
  settings.dmPaperSize = DMPAPER_A4;
  settings.dmOrientation = DMORIENT_PORTRAIT;
  settings.dmPrintQuality = 300;
  settings.outputFile = pdf.c_str();
  return settings;
}

// build(builder, dc, info) fills the builder; pageCount(builder) says how
// many pages to print. The number of pages printed, -1 when the printer
// cannot be opened or the document cannot be ended.
template <class Builder, class Build, class PageCount>
int PrintBuilderToPdf(const std::string& pdf, const char* docName, const Build& build,
                      const PageCount& pageCount) {
  orv::PrinterInfo printer;
  if (!orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer)) return -1;
  DEVMODE settings = PdfA4Settings(printer, pdf);
  CDC dc;
  if (!dc.Attach(orv::CreatePrinterDC(printer, &settings))) return -1;
  CPrintInfo info;
  info.m_pPD->m_devMode = settings;
  info.m_pPD->m_bHasDevMode = TRUE;
  Builder builder;
  builder.Initialize();
  build(builder, &dc, &info);
  const int pages = pageCount(builder);
  int printed = 0;
  if (dc.StartDoc(docName) >= 0) {
    for (int page = 1; page <= pages; ++page) {
      info.m_nCurPage = static_cast<UINT>(page);
      if (dc.StartPage() < 0) break;
      builder.OnPrint(&dc, &info);
      if (dc.EndPage() < 0) break;
      ++printed;
    }
    if (dc.EndDoc() < 0) printed = -1;
  }
  dc.DeleteDC();
  return printed;
}

}  // namespace orv::test
