// The report of the current result until the PT report builder joins the
// program: one page per result with its titration results, end points and
// the titration curve, built as a print job of the common print-job model
// and printed page by page in the framework's print loop. It offers the
// operations the document calls on the report builder, so the builder takes
// its place member for member.
#pragma once

#include "OrvPrintJobDocumentData.h"
#include "OrvString.h"
#include "TdocPT83TitrData.h"

namespace orv::pt {

class ReportStandIn {
 public:
  void SetIniFileName(const char* path) { m_iniFile = path; }
  void SetIniSection(const char* section) { m_iniSection = section; }
  const CString& GetIniFileName() const { return m_iniFile; }
  const CString& GetIniSection() const { return m_iniSection; }

  // Drops the built report.
  void Initialize() { m_job.Initialize(); }
  // Pages of the report of record: one.
  int GetPrintLayout1DataPageCount(const CTdocPT83TitrData& record, int result, int calc, int dataList,
                                   int endSense) const;
  // Builds the report of record for the printer context of the print.
  void PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData& record);
  // Draws the page the print loop asks for.
  void OnPrint(CDC* dc, CPrintInfo* info) { m_job.OnPrint(dc, info); }

  COrvPrintJobDocumentData& GetPrintJob() { return m_job; }

 private:
  COrvPrintJobDocumentData m_job;
  CString m_iniFile;
  CString m_iniSection;
};

}  // namespace orv::pt
