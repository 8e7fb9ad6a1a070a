// The PT report builder: turns one PT result record into printed pages, each
// page a print-job queue of draw commands in 0.1 mm collected in the
// builder's print-job document, which the print loop then prints page by
// page. Texts loaded by string id, and the date formats given by id, come
// from the calling program's string table: the builder never switches the
// module state. Block switches and print fonts come from the caller's
// settings file.
//
// Sources: PTXPrint.cpp (builder, forwarders, page counts, the layout 1
// drivers), PTXPrintResult.cpp (the result pages of layout 1, types 1 and 2),
// PTXPrintPage.h (the page set-up every page shares).
//
// Every operation takes the record by pointer and reads it only; none keeps
// it. Each operation exists for the PT-83 record (PT-83 and PT-42 results)
// and for the PT-95 record. A null record adds no page (counts are those of
// an empty record); with two overloads a bare nullptr is ambiguous, so
// callers pass a typed pointer.
#pragma once

#include "DC.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "OrvReportBuilder.h"
#include "OrvString.h"
#include "PrintInfo.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

class CPTXPrint : public COrvReportBuilder {
 public:
  CPTXPrint();
  // Copies take the document (page style and every collected page) and both
  // settings texts.
  CPTXPrint(const CPTXPrint& src);
  CPTXPrint& operator=(const CPTXPrint& src);
  ~CPTXPrint() override;

  // The document's forwarders, the settings file and section: see
  // COrvReportBuilder.
  // 1 when the queue's page joined the document, 0 when refused (another
  // page style than the pages already held).
  int CheckAndAddJobFile(const COrvPrintJobQueueData& queue);

  // Page counts of layout 1.
  // Formula and constant pages: (used variables + 56) / 50, at least 1.
  int GetPrintPage1CalcPage(const CTdocPT83TitrData* r) const;
  int GetPrintPage1CalcPage(const CTdocPT95TitrData* r) const;
  // Data-list pages: (points + 49) / 50, at least 1.
  int GetPrintPage1DataListPage(const CTdocPT83TitrData* r) const;
  int GetPrintPage1DataListPage(const CTdocPT95TitrData* r) const;
  // End-sense pages: 1.
  int GetPrintPage1EPJudgePage(const CTdocPT83TitrData* r) const;
  int GetPrintPage1EPJudgePage(const CTdocPT95TitrData* r) const;
  // Pages of one layout 1 print with the blocks switched on (nonzero).
  int GetPrintLayout1DataPageCount(const CTdocPT83TitrData* r, int result, int calc,
                                   int dataList, int epInfo) const;
  int GetPrintLayout1DataPageCount(const CTdocPT95TitrData* r, int result, int calc,
                                   int dataList, int epInfo) const;

  // Layout 1, type 1: result page, formula and constant pages, data-list
  // pages, end-sense page, as the settings file switches them. Returns 1.
  int PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData* r);
  int PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT95TitrData* r);
  // Layout 1, type 2: the compact result page, data-list pages, end-sense
  // page. Returns 1.
  int PrintPage1DataT2(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData* r);
  int PrintPage1DataT2(CDC* dc, CPrintInfo* info, const CTdocPT95TitrData* r);

 protected:
  // Page blocks of layout 1. page is the running page number (advanced by
  // the pages a block adds), pageCount the pages of the whole print.
  void PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                        const CTdocPT83TitrData* r);
  void PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                        const CTdocPT95TitrData* r);
  void PrintPage1T2Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocPT83TitrData* r);
  void PrintPage1T2Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocPT95TitrData* r);
  void PrintPage1Calc(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                      const CTdocPT83TitrData* r);
  void PrintPage1Calc(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                      const CTdocPT95TitrData* r);
  void PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocPT83TitrData* r);
  void PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                          const CTdocPT95TitrData* r);
  void PrintPage1EPJudge(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                         const CTdocPT83TitrData* r);
  void PrintPage1EPJudge(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                         const CTdocPT95TitrData* r);

  // 0 for the names of results, end points and measured values ("CO1" to
  // "CO5", "EP1" to "EP5", "FV", "IP", "FP", "TM", "S"; exact, case counts),
  // 1 for any other name: the constants the type 2 result page lists. The
  // record is not read.
  int CheckVariablePrint(const CTdocPT83TitrData* r, const CString& name) const;
  int CheckVariablePrint(const CTdocPT95TitrData* r, const CString& name) const;


 private:
  // One body per operation for both record classes.
  template <class Record>
  int PrintLayout1(CDC* dc, CPrintInfo* info, const Record* r);
  template <class Record>
  int PrintLayout1Type2(CDC* dc, CPrintInfo* info, const Record* r);
  template <class Record>
  void AddResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount, const Record& r);
  template <class Record>
  void AddType2ResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount, const Record& r);
};
