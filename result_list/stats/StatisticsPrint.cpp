#include "StatisticsPrint.h"

#include "Log.h"
#include "OrvPrintJobDocumentData.h"
#include "PrivateProfile.h"
#include "ProgramIni.h"
#include "QVariant.h"
#include "QFile.h"
#include "StatisticsBuild.h"

namespace orv::list {

namespace {

constexpr UINT IDS_STYLE_NAME = 31101;
constexpr UINT IDS_TITLE = 31102;
constexpr UINT IDS_GROUPING = 31104;
constexpr UINT IDS_METHOD = 31105;
constexpr UINT IDS_COLON = 31106;
constexpr UINT IDS_CONTENTS = 31107;
constexpr UINT IDS_SAMPLE_NAME = 31108;
constexpr UINT IDS_SAMPLE_ID = 31109;
constexpr UINT IDS_HIGH_SAMPLE_NO = 31110;
constexpr UINT IDS_STATISTICS = 31112;
constexpr UINT IDS_RESULT = 31113;
constexpr UINT IDS_COUNT = 31114;
constexpr UINT IDS_MEANS = 31115;
constexpr UINT IDS_SD = 31116;
constexpr UINT IDS_RSD = 31117;
constexpr UINT IDS_UNIT = 31118;
constexpr UINT IDS_DATA_LIST = 31120;
constexpr UINT IDS_DATA_FILE = 31121;
constexpr UINT IDS_UNTICKED = 31122;
constexpr UINT IDS_PAGE = 31123;

constexpr int kLeft = 1, kCentre = 2, kRight = 4;
constexpr int kRowHeight = 40;
constexpr int kFirstPageRows = 35;
constexpr int kPageRows = 50;

// The right edges of the result columns.
int ColumnRight(int n) { return 900 + 200 * n; }

CString Format(UINT id, int value) {
  CString text;
  text.Format(CQVariant::LoadStringA(id), value);
  return text;
}

CString FormatText(UINT id, const char* value) {
  CString text;
  text.Format(CQVariant::LoadStringA(id), value);
  return text;
}

void ColumnHeaders(COrvPrintJobQueueData& q, int results, int top) {
  for (int n = 0; n < results; ++n)
    q.AddMillimetreCommandText(ColumnRight(n) - 200, top, ColumnRight(n), top + kRowHeight, Format(IDS_RESULT, n + 1),
                               kCentre);
}

// The grouping block and the statistics block of the first page; answers
// the row where the data list begins.
int FirstPageBlocks(COrvPrintJobQueueData& q, const CStatisticsItem* reference, StatisticsAccumulators& sums,
                    const StatisticsRounding& rounding) {
  q.AddMillimetreCommandText(0, 80, 600, 120, IDS_GROUPING, kLeft);
  const bool pt95 = reference && reference->Model() == StatisticsModel::kPT95;
  struct Line {
    UINT label;
    CString value;
  };
  std::vector<Line> lines;
  if (reference) {
    CString sampleNo;
    sampleNo.Format("%02d", reference->GetSampleHighSampleNo());
    lines = {{IDS_METHOD, reference->GetMethodName()}, {IDS_CONTENTS, reference->GetContentsText()},
             {IDS_SAMPLE_NAME, reference->GetSampleName()}};
    if (!pt95) lines.push_back({IDS_SAMPLE_ID, reference->GetSampleID()});
    lines.push_back({IDS_HIGH_SAMPLE_NO, sampleNo});
  } else {
    // No reference row to read (a KF start document of neither kind): the
    // labels alone.
    lines = {{IDS_METHOD, {}}, {IDS_CONTENTS, {}}, {IDS_SAMPLE_NAME, {}}, {IDS_SAMPLE_ID, {}},
             {IDS_HIGH_SAMPLE_NO, {}}};
  }
  int row = 3;
  for (const Line& line : lines) {
    const int y = kRowHeight * row;
    q.AddMillimetreCommandText(0, y, 350, y + kRowHeight, line.label, kLeft);
    q.AddMillimetreCommandText(350, y, 400, y + kRowHeight, IDS_COLON, kLeft);
    q.AddMillimetreCommandText(400, y, 1600, y + kRowHeight, line.value, kLeft);
    ++row;
  }
  const int h = row - 1;
  const int R = h + 4;
  const int y = kRowHeight * R;
  q.AddMillimetreCommandText(0, kRowHeight * (h + 2), 600, kRowHeight * (h + 2) + kRowHeight, IDS_STATISTICS, kLeft);
  q.AddMillimetreCommandLine(0, y - 3, 1700, y - 3);
  q.AddMillimetreCommandText(0, y, 500, y + 40, IDS_COUNT, kLeft);
  q.AddMillimetreCommandText(0, y + 40, 150, y + 80, IDS_MEANS, kLeft);
  q.AddMillimetreCommandText(0, y + 80, 150, y + 120, IDS_SD, kLeft);
  q.AddMillimetreCommandText(0, y + 120, 150, y + 160, IDS_RSD, kLeft);
  const bool kf = sums.model == StatisticsModel::kKF;
  if (kf)
    q.AddMillimetreCommandText(150, y + 40, 350, y + 80,
                               FormatText(IDS_UNIT, StatisticsMeanUnit(reference ? reference->GetCalcParaUnit() : "")),
                               kLeft);
  q.AddMillimetreCommandText(150, y + 120, 350, y + 160, FormatText(IDS_UNIT, StatisticsPercentUnit()), kLeft);
  ColumnHeaders(q, sums.ResultCount(), y - 40);
  for (const StatisticsTexts& t : FormatStatistics(sums, rounding)) {
    const int x = ColumnRight(t.index);
    const CString* texts[] = {&t.count, &t.mean, &t.sd, &t.rsd};
    for (int k = 0; k < 4; ++k)
      q.AddMillimetreCommandText(x - 200, y + 40 * k, x, y + 40 * k + 40, *texts[k], kRight);
  }
  return R + 6;
}

}  // namespace

int GetStatisticsPageCount(int rows) {
  if (rows <= kFirstPageRows) return 1;
  return (rows + 14) / kPageRows + 1;
}

int BuildStatisticsPrintPage(COrvPrintJobQueueData& q, int p, const std::vector<StatisticsResultRow>& rows,
                             StatisticsAccumulators& sums) {
  const StatisticsRounding rounding = ReadStatisticsRounding();
  const int pages = GetStatisticsPageCount(static_cast<int>(rows.size()));
  if (p < 0 || p >= pages) return 0;
  CPrivateProfile ini(orv::ProgramIniPath(), 0);
  const CString fontName = ini.Get("Print", "DefaultFontName", StatisticsPrintFontName());
  const int fontSize = ini.Get("Print", "DefaultFontSize", StatisticsPrintFontSize());
  q.SetDefaultFont(fontName, fontSize, 0);
  q.AddMillimetreCommandText(0, 0, 600, 40, IDS_TITLE, kLeft);

  int b = 2;
  int first = kFirstPageRows + kPageRows * (p - 1);
  int count = kPageRows;
  if (p == 0) {
    const CStatisticsItem* reference = rows.empty() ? nullptr : rows.front().item.get();
    b = FirstPageBlocks(q, reference, sums, rounding);
    first = 0;
    count = kFirstPageRows;
  }
  const int results = sums.ResultCount();
  q.AddMillimetreCommandText(0, kRowHeight * b, 600, kRowHeight * b + 40, IDS_DATA_LIST, kLeft);
  q.AddMillimetreCommandText(50, kRowHeight * b + 40, 650, kRowHeight * b + 80, IDS_DATA_FILE, kLeft);
  q.AddMillimetreCommandLine(0, kRowHeight * b + 77, 1700, kRowHeight * b + 77);
  ColumnHeaders(q, results, kRowHeight * b + 40);
  for (int i = 0; i < count; ++i) {
    const int k = first + i;
    if (k >= static_cast<int>(rows.size())) break;
    const StatisticsResultRow& row = rows[static_cast<std::size_t>(k)];
    if (!row.item) continue;
    const int top = kRowHeight * (b + 2 + i);
    if (!row.ticked) q.AddMillimetreCommandText(0, top, 50, top + kRowHeight, IDS_UNTICKED, kCentre);
    q.AddMillimetreCommandText(50, top, 700, top + kRowHeight, CQFile::GetFilenameFromPath(row.item->GetPath()),
                               kLeft | orv::kPrintTextFileName);
    for (int n = 0; n < results; ++n)
      q.AddMillimetreCommandText(ColumnRight(n) - 200, top, ColumnRight(n), top + kRowHeight,
                                 row.item->GetFormattedCalcResult(n), kRight);
  }
  CString page;
  page.Format(CQVariant::LoadStringA(IDS_PAGE), p + 1, pages);
  q.AddMillimetreCommandText(0, 2200, 1700, 2240, page, kCentre);
  return 1;
}

int PrintStatistics(const std::vector<StatisticsResultRow>& rows, StatisticsAccumulators& sums) {
  COrvPrintJobQueueData queue;
  if (queue.GetPageStyle().SelectPrinter() != 1) return 0;
  COrvPrintJobDocumentData document;
  const int pages = GetStatisticsPageCount(static_cast<int>(rows.size()));
  for (int p = 0; p < pages; ++p) {
    queue.InitializeData();
    COrvPrintJobPageStyle& style = queue.GetPageStyle();
    style.SetStyleName(IDS_STYLE_NAME);
    style.SetLeftMargin(200);
    style.SetTopMargin(200);
    style.SetRightMargin(200);
    style.SetBottomMargin(200);
    if (!BuildStatisticsPrintPage(queue, p, rows, sums)) break;
    if (document.CheckAndAddJobFile(queue)) {
      CLog::LogOut(2, "Add PrintJob successed.");
    } else {
      CLog::LogOut(1, "Add PrintJob failed.");
    }
  }
  document.MovePrinterDC(queue.GetPageStyle());
  return document.PrintOut();
}

}  // namespace orv::list
