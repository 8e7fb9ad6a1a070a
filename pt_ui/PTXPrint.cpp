#include "PTXPrint.h"

#include "PTXPrintPage.h"
#include "ReportPage.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::ptx {

CString Bracketed(const CString& text) {
  CString out;
  out.Format(kTextBrackets, text.GetString());
  return out;
}

orv::ReportFont ReadPrintFont(const CString& iniFile) {
  return orv::ReadReportFont(iniFile, Text(kTextFontName), CQVariant::StrToInt(Text(kTextFontSize)));
}

void ReportPage::PageNumber(int page, int pageCount, int left, int right) {
  CString text;
  text.Format(kTextPageNumber, page, pageCount);
  Value(left, 2200, right, 2240, text, kCentre);
}

}  // namespace orv::ptx

CPTXPrint::CPTXPrint() = default;
CPTXPrint::CPTXPrint(const CPTXPrint& src) = default;
CPTXPrint& CPTXPrint::operator=(const CPTXPrint& src) = default;
CPTXPrint::~CPTXPrint() = default;

int CPTXPrint::CheckAndAddJobFile(const COrvPrintJobQueueData& queue) {
  return m_PrintJobDocument.CheckAndAddJobFile(queue) ? 1 : 0;
}

// --- Page counts ---------------------------------------------------------------

namespace {

// The first formula and constant page holds 43 variables, each further one 50.
int CalcPages(int usedVariables) {
  const long long pages = (static_cast<long long>(usedVariables) + 56) / 50;
  return pages > 0 ? static_cast<int>(pages) : 1;
}

int DataListPages(int points) {
  const long long pages = (static_cast<long long>(points) + 49) / 50;
  return pages > 0 ? static_cast<int>(pages) : 1;
}

}  // namespace

int CPTXPrint::GetPrintPage1CalcPage(const CTdocPT83TitrData* r) const {
  return CalcPages(r ? r->GetVarlistUseVariableCount() : 0);
}
int CPTXPrint::GetPrintPage1CalcPage(const CTdocPT95TitrData* r) const {
  return CalcPages(r ? r->GetVarlistUseVariableCount() : 0);
}
int CPTXPrint::GetPrintPage1DataListPage(const CTdocPT83TitrData* r) const {
  return DataListPages(r ? r->GetDataListCnt() : 0);
}
int CPTXPrint::GetPrintPage1DataListPage(const CTdocPT95TitrData* r) const {
  return DataListPages(r ? r->GetDataListCnt() : 0);
}
int CPTXPrint::GetPrintPage1EPJudgePage(const CTdocPT83TitrData*) const { return 1; }
int CPTXPrint::GetPrintPage1EPJudgePage(const CTdocPT95TitrData*) const { return 1; }

namespace {

template <class Record>
int Layout1Pages(const CPTXPrint& print, const Record* r, int result, int calc, int dataList,
                 int epInfo) {
  return (result ? 1 : 0) + (calc ? print.GetPrintPage1CalcPage(r) : 0) +
         (dataList ? print.GetPrintPage1DataListPage(r) : 0) +
         (epInfo ? print.GetPrintPage1EPJudgePage(r) : 0);
}

}  // namespace

int CPTXPrint::GetPrintLayout1DataPageCount(const CTdocPT83TitrData* r, int result, int calc,
                                            int dataList, int epInfo) const {
  return Layout1Pages(*this, r, result, calc, dataList, epInfo);
}
int CPTXPrint::GetPrintLayout1DataPageCount(const CTdocPT95TitrData* r, int result, int calc,
                                            int dataList, int epInfo) const {
  return Layout1Pages(*this, r, result, calc, dataList, epInfo);
}

// --- Layout 1 drivers -------------------------------------------------------------

template <class Record>
int CPTXPrint::PrintLayout1(CDC* dc, CPrintInfo* info, const Record* r) {
  if (!r) return 1;
  const int result = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultResultBlock", 1);
  const int calc = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultCalcBlock", 0);
  const int dataList = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultDataListBlock", 0);
  const int epInfo = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultEPInfoBlock", 0);
  const int pageCount = GetPrintLayout1DataPageCount(r, result, calc, dataList, epInfo);
  int page = 1;
  if (result) PrintPage1Result(dc, info, page, pageCount, r);
  if (calc) PrintPage1Calc(dc, info, page, pageCount, r);
  if (dataList) PrintPage1DataList(dc, info, page, pageCount, r);
  if (epInfo) PrintPage1EPJudge(dc, info, page, pageCount, r);
  return 1;
}

template <class Record>
int CPTXPrint::PrintLayout1Type2(CDC* dc, CPrintInfo* info, const Record* r) {
  if (!r) return 1;
  const int result = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultResultBlock2", 1);
  const int dataList = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultDataListBlock2", 0);
  const int epInfo = orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultEPInfoBlock2", 0);
  const int pageCount = GetPrintLayout1DataPageCount(r, result, 0, dataList, epInfo);
  int page = 1;
  if (result) PrintPage1T2Result(dc, info, page, pageCount, r);
  if (dataList) PrintPage1DataList(dc, info, page, pageCount, r);
  if (epInfo) PrintPage1EPJudge(dc, info, page, pageCount, r);
  return 1;
}

int CPTXPrint::PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData* r) {
  return PrintLayout1(dc, info, r);
}
int CPTXPrint::PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT95TitrData* r) {
  return PrintLayout1(dc, info, r);
}
int CPTXPrint::PrintPage1DataT2(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData* r) {
  return PrintLayout1Type2(dc, info, r);
}
int CPTXPrint::PrintPage1DataT2(CDC* dc, CPrintInfo* info, const CTdocPT95TitrData* r) {
  return PrintLayout1Type2(dc, info, r);
}
