#include "WDXPrint.h"

#include "Corla6KF10.h"
#include "Log.h"
#include "WDXPrintPage.h"

using namespace orv::wdx;

namespace {

constexpr int kRowsPerListPage = 50;

int DataListPages(int points) {
  const int pages = (points + kRowsPerListPage - 1) / kRowsPerListPage;
  return pages > 0 ? pages : 1;
}


}  // namespace

CWDXPrint::CWDXPrint() = default;
CWDXPrint::CWDXPrint(const CWDXPrint& src) = default;
CWDXPrint& CWDXPrint::operator=(const CWDXPrint& src) = default;
CWDXPrint::~CWDXPrint() = default;

int CWDXPrint::CheckAndAddJobFile(const COrvPrintJobQueueData& queue) {
  if (m_PrintJobDocument.CheckAndAddJobFile(queue)) {
    CLog::LogOut(2, "Add PrintJob successed.");
    return 1;
  }
  CLog::LogOut(1, "Add PrintJob failed.");
  return 0;
}

// --- Page counts -------------------------------------------------------------------

int CWDXPrint::GetPrintPage1DataListPage(const CTdocHC83TitrData* r) const {
  return DataListPages(r ? PointCount(*r) : 0);
}
int CWDXPrint::GetPrintPage1DataListPage(const CTdocHV83TitrData* r) const {
  return DataListPages(r ? PointCount(*r) : 0);
}

int CWDXPrint::GetPrintLayout1DataPageCount(const CTdocHC83TitrData* r, int resultBlock,
                                            int dataListBlock) const {
  return (resultBlock ? 1 : 0) + (dataListBlock ? GetPrintPage1DataListPage(r) : 0);
}
int CWDXPrint::GetPrintLayout1DataPageCount(const CTdocHV83TitrData* r, int resultBlock,
                                            int dataListBlock) const {
  return (resultBlock ? 1 : 0) + (dataListBlock ? GetPrintPage1DataListPage(r) : 0);
}

// --- Layout 1 --------------------------------------------------------------------------

template <class Record>
int CWDXPrint::PrintLayout1(CDC* dc, CPrintInfo* info, const Record* r) {
  CORLA6KF10_MANAGE_STATE();
  if (!r) return 1;
  const int resultBlock =
      orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultResultBlock", 1);
  const int dataListBlock =
      orv::ReadReportSetting(m_IniFileName, m_IniSection, "Print1ResultDataListBlock", 1);
  const int pageCount = GetPrintLayout1DataPageCount(r, resultBlock, dataListBlock);
  int page = 1;
  if (resultBlock) PrintPage1Result(dc, info, page, pageCount, r);
  if (dataListBlock) PrintPage1DataList(dc, info, page, pageCount, r);
  return 1;
}

int CWDXPrint::PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r) {
  return PrintLayout1(dc, info, r);
}
int CWDXPrint::PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r) {
  return PrintLayout1(dc, info, r);
}

void CWDXPrint::PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocHC83TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r);
}
void CWDXPrint::PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocHV83TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r);
}

// Point 0 (the start) is never listed: page p lists points 50p + 1 on while
// they exist, at most 50.
template <class Record>
void CWDXPrint::AddDataListPages(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const Record& r) {
  CORLA6KF10_MANAGE_STATE();
  const int n = PointCount(r);
  const int pages = DataListPages(n);
  KfPage sheet(dc, info, ReadFont(m_IniFileName));
  for (int p = 0; p < pages; ++p) {
    if (p > 0) sheet.StartPage();
    if (p == 0) sheet.Label(0, 0, 600, 40, kTextDataListHeading);
    sheet.Text(0, 80, 150, 120, Text(kTextColNo), kCentre);
    sheet.Text(200, 80, 450, 120, Text(kTextColTime), kCentre);
    sheet.Text(600, 80, 1050, 120, Text(kTextColUnitMois), kCentre);
    sheet.Text(1200, 80, 1550, 120, Text(kTextColTotalMois), kCentre);
    sheet.Line(0, 117, 1600, 117);
    for (int k = 0; k < kRowsPerListPage; ++k) {
      const int j = kRowsPerListPage * p + 1 + k;
      if (j >= n) break;
      const int top = 120 + kRowHeight * k;
      const short i = static_cast<short>(j);
      sheet.Text(0, top, 150, top + kRowHeight, Int(j), kRight);
      sheet.Text(150, top, 400, top + kRowHeight, r.GetFormattedDataListTime(i), kRight);
      sheet.Text(700, top, 950, top + kRowHeight, r.GetFormattedDataListUnitMois(i), kRight);
      sheet.Text(1200, top, 1450, top + kRowHeight, r.GetFormattedDataListTotalMois(i), kRight);
    }
    sheet.PageNumber(page, pageCount);
    ++page;
    CheckAndAddJobFile(sheet.Queue());
  }
}
