#include "ListPrint.h"

#include "KFResource.h"
#include "PTXPrint.h"
#include "QVariant.h"
#include "ReportPage.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "WDXPrint.h"

namespace orv::list {

namespace {

// The report builders over the loaded record of a row: each call goes to
// the builder's operation for the record's class (First or Second, the
// family's two record classes).
template <class Print, class First, class Second>
class FamilyReportBuilder : public ListReportBuilder {
 public:
  COrvReportBuilder& Builder() override { return print_; }
  int CheckAndAddJobFile(const COrvPrintJobQueueData& queue) override { return print_.CheckAndAddJobFile(queue); }
  void AddResult(int layout, CDC* dc, CPrintInfo* info, const PrintRecord& record) override {
    Visit(record, [&](const auto* r) {
      switch (layout) {
        case kLayoutOne: return print_.PrintPage1Data(dc, info, r);
        case kLayoutTwo: return print_.PrintPage2Data(dc, info, r);
        case kLayoutFour: return print_.PrintPage4Data(dc, info, r);
        case kLayoutOneType2:
          if constexpr (requires { print_.PrintPage1DataT2(dc, info, r); }) return print_.PrintPage1DataT2(dc, info, r);
          return 0;
        default: return 0;
      }
    });
  }

 protected:
  template <class F>
  static int Visit(const PrintRecord& record, F f) {
    if (const First* r = record.Held<First>()) return f(r);
    if (const Second* r = record.Held<Second>()) return f(r);
    return 0;
  }

  Print print_;
};

class PtReportBuilder final : public FamilyReportBuilder<CPTXPrint, CTdocPT83TitrData, CTdocPT95TitrData> {
 public:
  int Layout1PageCount(const PrintRecord& record, const PrintSettings& s, int layout) override {
    return Visit(record, [&](const auto* r) {
      if (layout == kLayoutOneType2) return print_.GetPrintLayout1DataPageCount(r, s.result2, 0, s.dataList2, s.epInfo2);
      return print_.GetPrintLayout1DataPageCount(r, s.result1, s.calc1, s.dataList1, s.epInfo1);
    });
  }
};

class KfReportBuilder final : public FamilyReportBuilder<CWDXPrint, CTdocHV83TitrData, CTdocHC83TitrData> {
 public:
  int Layout1PageCount(const PrintRecord& record, const PrintSettings& s, int) override {
    return Visit(record, [&](const auto* r) { return print_.GetPrintLayout1DataPageCount(r, s.result1, s.dataList1); });
  }
};

// The texts of the list pages: the PT build's from its own table, the KF
// build's partly from the KF library's (whose family texts sit 10000 above
// their number).
struct ListPageTexts {
  CString styleName;
  ReportFont font;
  CString title;
  CString rowHeading;
  CString pageFormat;
};

CString ProgramText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString KfLibraryText(UINT id) { return CKFResource::LoadStringA(id - 10000); }

ListPageTexts ListPageTextsOf(bool kf, const char* ini) {
  ListPageTexts t;
  if (kf) {
    t.styleName = KfLibraryText(30001);
    t.font = ReadReportFont(ini, KfLibraryText(10401), CQVariant::StrToInt(KfLibraryText(10402)));
    t.title = ProgramText(28001);
    t.rowHeading = ProgramText(28002);
    t.pageFormat = KfLibraryText(30306);
  } else {
    t.styleName = ProgramText(8501);
    t.font = ReadReportFont(ini, ProgramText(8401), CQVariant::StrToInt(ProgramText(8402)));
    t.title = ProgramText(8502);
    t.rowHeading = ProgramText(8534);
    t.pageFormat = ProgramText(8504);
  }
  return t;
}

constexpr int kHeadingTop = 80;
constexpr int kHeadingBottom = 120;
constexpr int kRowNumberRight = 100;
constexpr int kCellInset = 10;

}  // namespace

std::unique_ptr<ListReportBuilder> MakeListReportBuilder(bool kf) {
  if (kf) return std::make_unique<KfReportBuilder>();
  return std::make_unique<PtReportBuilder>();
}

bool TakesPart(PrintRows& rows, int row, int printAll) { return printAll != 0 || rows.IsSelected(row); }

PreparedPrint PreparePrint(PrintRows& rows, ListReportBuilder& builder, const PrintSettings& settings, int printAll,
                           bool kf, PrintProgress& progress) {
  PreparedPrint prepared;
  prepared.layout = EffectiveLayout(settings.layout, kf);
  const bool onePerPage = prepared.layout == kLayoutOne || prepared.layout == kLayoutOneType2;
  const int count = rows.RowCount();
  int pageSum = 0;
  progress.SetRange(0, count);
  progress.SetPos(0);
  for (int row = 0; row < count; ++row) {
    if (TakesPart(rows, row, printAll)) {
      PrintRecord record;
      if (record.Load(rows.DocumentPath(row), kf)) {
        ++prepared.printable;
        if (onePerPage) pageSum += builder.Layout1PageCount(record, settings, prepared.layout);
      }
    }
    if (progress.CancelConfirmed()) {
      prepared.cancelled = true;
      return prepared;
    }
    progress.StepIt();
  }
  prepared.pages = PrintPageCount(prepared.layout, prepared.printable, pageSum);
  return prepared;
}

void BuildPrintPages(PrintRows& rows, ListReportBuilder& builder, const PreparedPrint& prepared, int printAll, bool kf,
                     const char* ini, CDC* dc, CPrintInfo* info, PrintProgress& progress) {
  builder.Builder().Initialize();
  const int count = rows.RowCount();
  switch (prepared.layout) {
    case kLayoutOne:
    case kLayoutOneType2:
      progress.SetRange(0, count);
      for (int row = 0; row < count; ++row) {
        progress.SetPos(row);
        PrintRecord record;
        if (TakesPart(rows, row, printAll) && record.Load(rows.DocumentPath(row), kf))
          builder.AddResult(prepared.layout, dc, info, record);
      }
      break;
    case kLayoutTwo:
    case kLayoutFour:
      progress.SetRange(0, count);
      progress.SetPos(0);
      for (int row = 0; row < count; ++row) {
        PrintRecord record;
        if (TakesPart(rows, row, printAll) && record.Load(rows.DocumentPath(row), kf))
          builder.AddResult(prepared.layout, dc, info, record);
        progress.StepIt();
      }
      break;
    default:
      BuildListPages(rows, builder, printAll, kf, ini, prepared.pages, dc, info, progress);
      break;
  }
}

void BuildListPages(PrintRows& rows, ListReportBuilder& builder, int printAll, bool kf, const char* ini, int maxPage,
                    CDC* dc, CPrintInfo* info, PrintProgress& progress) {
  const std::vector<PrintedColumn> columns = PrintedColumns(rows.Columns());
  std::vector<CString> headings;
  for (const PrintedColumn& c : columns) headings.push_back(ListColumnHeading(c.column, kf));
  const ListPageTexts texts = ListPageTextsOf(kf, ini);
  ReportPage page(dc, info, texts.font, texts.styleName);
  bool open = false;
  int pageNumber = 0;
  int lines = 0;

  auto beginPage = [&] {
    if (pageNumber > 0) page.StartPage();
    ++pageNumber;
    if (pageNumber == 1) page.Text(0, 0, 600, 40, texts.title, kAlignLeft);
    page.Text(0, kHeadingTop, kRowNumberRight, kHeadingBottom, texts.rowHeading, kAlignCentre);
    for (size_t i = 0; i < columns.size(); ++i)
      page.Text(columns[i].x, kHeadingTop, columns[i].x + columns[i].width, kHeadingBottom, headings[i], kAlignCentre);
    page.Line(0, 117, 2350, 117);
    CString number;
    number.Format(texts.pageFormat.GetString(), pageNumber, maxPage);
    page.Text(100, 1560, 2480, 1600, number, kAlignCentre);
    open = true;
    lines = 0;
  };

  const int count = rows.RowCount();
  progress.SetRange(0, count);
  for (int row = 0; row < count; ++row) {
    progress.SetPos(row);
    if (!TakesPart(rows, row, printAll)) continue;
    // A document gone or damaged since the refresh was not counted by the
    // preparation: it takes no line, so the pages match the count.
    PrintRecord record;
    if (!record.Load(rows.DocumentPath(row), kf)) continue;
    if (open && lines == kListRowsPerPage) {
      builder.CheckAndAddJobFile(page.Queue());
      open = false;
    }
    if (!open) beginPage();
    const int top = ListLineTop(lines);
    const int bottom = ListLineBottom(lines);
    CString number;
    number.Format("%d", row + 1);
    page.Text(0, top, kRowNumberRight, bottom, number, kAlignRight);
    for (const PrintedColumn& c : columns) {
      ListCell cell;
      if (ListCellOf(record, c.column, cell))
        page.Text(c.x + kCellInset, top, c.x + c.width - kCellInset, bottom, cell.text, cell.align);
    }
    ++lines;
  }
  if (open) builder.CheckAndAddJobFile(page.Queue());
}

}  // namespace orv::list
