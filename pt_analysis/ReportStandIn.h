// The report of the current result until the PT report builder joins the
// program: for every layout one block with the result's sample, results,
// end points and the titration curve, built as a print job of the common
// print-job model (one block to a page for layouts 1 and 4, two and four to
// a sheet for layouts 2 and 3) and printed page by page in the framework's
// print loop. It offers the report builder's operations the document
// calls, so the builder takes its place member for member.
#pragma once

#include "OrvPrintJobDocumentData.h"
#include "OrvString.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

class ReportStandIn {
 public:
  void SetIniFileName(const char* path) { m_iniFile = path; }
  void SetIniSection(const char* section) { m_iniSection = section; }
  const CString& GetIniFileName() const { return m_iniFile; }
  const CString& GetIniSection() const { return m_iniSection; }

  // Drops the built report.
  void Initialize() { m_job.Initialize(); }
  int GetBlockCount() const { return m_job.GetBlockCount(); }
  int IsPrintOutBlockExist() const { return m_job.IsPrintOutBlockExist(); }
  int PrintOut() { return m_job.PrintOut(); }
  // Draws the page the print loop asks for.
  void OnPrint(CDC* dc, CPrintInfo* info) { m_job.OnPrint(dc, info); }

  // Pages of one result: one, none without blocks.
  int GetPrintLayout1DataPageCount(CTdocPT83TitrData* r, int result, int calc, int dataList, int epInfo);
  int GetPrintLayout1DataPageCount(CTdocPT95TitrData* r, int result, int calc, int dataList, int epInfo);
  // Adds the block of the record for the printer context of the print.
  int PrintPage1Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) { return Add(dc, info, r, 1); }
  int PrintPage1Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) { return Add(dc, info, r, 1); }
  int PrintPage1DataT2(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) { return Add(dc, info, r, 1); }
  int PrintPage1DataT2(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) { return Add(dc, info, r, 1); }
  int PrintPage2Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) { return Add(dc, info, r, 2); }
  int PrintPage2Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) { return Add(dc, info, r, 2); }
  int PrintPage4Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) { return Add(dc, info, r, 4); }
  int PrintPage4Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) { return Add(dc, info, r, 4); }

  COrvPrintJobDocumentData& GetPrintJob() { return m_job; }

 private:
  template <class Record>
  int Add(CDC* dc, CPrintInfo* info, Record* r, int blocksDown);

  COrvPrintJobDocumentData m_job;
  CString m_iniFile;
  CString m_iniSection;
};

}  // namespace orv::pt
