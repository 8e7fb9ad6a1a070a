// What the report builders of the titrator families share: the print-job
// document that collects the pages they build, the settings file and
// section their layouts read, and the one-line forwarders to the document
// that the print loop and the programs call.
#pragma once

#include "DC.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "OrvString.h"
#include "PrintInfo.h"

class COrvReportBuilder {
 public:
  COrvReportBuilder() = default;
  // Copies take the document (page style and every collected page) and both
  // settings texts.
  COrvReportBuilder(const COrvReportBuilder& src) = default;
  COrvReportBuilder& operator=(const COrvReportBuilder& src) = default;
  virtual ~COrvReportBuilder() = default;

  // The settings file (the caller's module ini) of the block switches and
  // print fonts, and the section of the block switches.
  void SetIniFileName(const char* path) { m_IniFileName = path; }
  void SetIniSection(const char* section) { m_IniSection = section; }

  // Drops every collected page; call before building a new print.
  void Initialize() { m_PrintJobDocument.Initialize(); }
  int PrintOut() { return m_PrintJobDocument.PrintOut(); }
  int IsPrintOutPageExist(int n) const { return m_PrintJobDocument.IsPrintOutPageExist(n); }
  int IsPrintOutBlockExist() const { return m_PrintJobDocument.IsPrintOutBlockExist(); }
  int GetBlockCount() const { return m_PrintJobDocument.GetBlockCount(); }
  // Draws the page that info names.
  void OnPrint(CDC* dc, CPrintInfo* info) { m_PrintJobDocument.OnPrint(dc, info); }
  // OnPrint, only when the collected pages fill at least one page.
  void AutoPrintOut(CDC* dc, CPrintInfo* info) {
    if (IsPrintOutPageExist(0)) OnPrint(dc, info);
  }

  const COrvPrintJobDocumentData& GetPrintJobDocument() const { return m_PrintJobDocument; }
  const CString& GetIniFileName() const { return m_IniFileName; }
  const CString& GetIniSection() const { return m_IniSection; }

 protected:
  COrvPrintJobDocumentData m_PrintJobDocument;
  CString m_IniFileName;
  CString m_IniSection;
};
