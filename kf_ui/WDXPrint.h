// The KF report builder: turns one KF result (HV-83 or HC-83) into printed
// pages or page blocks, each a print-job queue of texts, lines and the
// titration curve in 0.1 mm collected in the builder's print-job document,
// which the print loop then prints page by page. Layout 1 is a result page
// and data-list pages; layouts 2 and 4 are one condensed block per result,
// two or four to a page.
//
// Every page-building operation puts the library's module state in force:
// labels, formats and the default font come from the library's own table.
// Block switches and the print font come from the caller's settings file.
//
// Sources: WDXPrint.cpp (builder, page counts, layout 1 drivers, data-list
// pages), WDXPrintResult.cpp (the result page of layout 1),
// WDXPrintBlocks.cpp (layouts 2 and 4), WDXPrintPage.h (what they share).
//
// Records are lent for one call and only read. A null record adds nothing
// (counts are those of an empty record); with two overloads a bare nullptr
// is ambiguous, so callers pass a typed pointer.
#pragma once

#include "DC.h"
#include "OrvPrintJobQueueData.h"
#include "OrvReportBuilder.h"
#include "PrintInfo.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

class CWDXPrint : public COrvReportBuilder {
 public:
  CWDXPrint();
  CWDXPrint(const CWDXPrint& src);
  CWDXPrint& operator=(const CWDXPrint& src);
  ~CWDXPrint() override;

  // Adds a caller-built page to the document and logs the outcome: 1 when
  // it joined, 0 when refused (another page style than the pages held).
  int CheckAndAddJobFile(const COrvPrintJobQueueData& queue);

  // Pages of layout 1 with the result and data-list blocks switched on
  // (nonzero).
  int GetPrintLayout1DataPageCount(const CTdocHC83TitrData* r, int resultBlock,
                                   int dataListBlock) const;
  int GetPrintLayout1DataPageCount(const CTdocHV83TitrData* r, int resultBlock,
                                   int dataListBlock) const;

  // Layout 1: the result page and the data-list pages, as the settings
  // section switches them. Returns 1.
  int PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r);
  int PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r);
  // Layouts 2 and 4: one block for the result. Return 1.
  int PrintPage2Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r);
  int PrintPage2Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r);
  int PrintPage4Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r);
  int PrintPage4Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r);

 protected:
  // Data-list pages: (points + 49) / 50, at least 1.
  int GetPrintPage1DataListPage(const CTdocHC83TitrData* r) const;
  int GetPrintPage1DataListPage(const CTdocHV83TitrData* r) const;
  // page: the running page number, advanced by every page built (also by
  // one the document refuses); pageCount: the pages of the whole print.
  void PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                        const CTdocHC83TitrData* r);
  void PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                        const CTdocHV83TitrData* r);
  void PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocHC83TitrData* r);
  void PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocHV83TitrData* r);

 private:
  // One body per operation for both record classes.
  template <class Record>
  int PrintLayout1(CDC* dc, CPrintInfo* info, const Record* r);
  template <class Record>
  void AddResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount, const Record& r);
  template <class Record>
  void AddDataListPages(CDC* dc, CPrintInfo* info, int& page, int pageCount, const Record& r);
  template <class Record>
  void AddLayout2Block(CDC* dc, CPrintInfo* info, const Record& r);
  template <class Record>
  void AddLayout4Block(CDC* dc, CPrintInfo* info, const Record& r);
};
