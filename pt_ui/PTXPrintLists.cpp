// The list pages of layout 1: the formulas and the constants of the last
// calculation, the measured points of the titration (50 to a page, with the
// elapsed time for a stat titration), and the end-point candidates that the
// detection judged.
#include <vector>

#include "PTXPrint.h"
#include "PTXPrintPage.h"

namespace orv::ptx {
namespace {

// The PT-95 keeps no sub channel and no angle of its curve points.
inline bool IsIntersectionForm(const CTdocPT83TitrData& r) { return r.IsIntersection() != 0; }
inline bool IsIntersectionForm(const CTdocPT95TitrData&) { return false; }

// One column of the data list: heading and unit (0 for none) over the
// cell of each row.
template <class Record>
struct ListColumn {
  int x0, x1;
  UINT heading;
  CString unit;
  bool hasUnit;
  CString (*cell)(const Record&, int);
};

template <class Record>
std::vector<ListColumn<Record>> StandardColumns(const Record& r) {
  using C = ListColumn<Record>;
  std::vector<C> columns;
  columns.push_back(C{0, 150, kTextPointNumber, CString(), false,
                      [](const Record&, int j) { return CQVariant::IntToStr(j + 1); }});
  columns.push_back(C{150, 400, kTextVolumeColumn, Text(kTextMl), true,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListVolume(j); }});
  columns.push_back(C{450, 700, kTextPotentialColumn, r.GetStrTitrParaDetectMainUnit(), true,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListLevel(j); }});
  if constexpr (kIsPT83<Record>) {
    columns.push_back(C{750, 1000, kTextSubChannelColumn, r.GetStrTitrParaDetectSubUnit(), true,
                        [](const Record& rec, int j) { return rec.GetFormattedDataListSubVal(j); }});
    if (IsIntersectionForm(r))
      columns.push_back(
          C{1050, 1300, kTextAngleColumn, Text(kTextAngleUnit), true,
            [](const Record& rec, int j) { return rec.GetFormattedDataListDegVal(j); }});
  }
  if (!IsIntersectionForm(r))
    columns.push_back(C{1050, 1300, kTextDiffColumn, Text(kTextDiffUnit), true,
                        [](const Record& rec, int j) { return rec.GetFormattedDataListDiff(j); }});
  columns.push_back(C{1350, 1600, kTextStatusColumn, CString(), false,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListStatus(j); }});
  return columns;
}

template <class Record>
std::vector<ListColumn<Record>> StatColumns(const Record& r) {
  using C = ListColumn<Record>;
  std::vector<C> columns;
  columns.push_back(C{0, 150, kTextPointNumber, CString(), false,
                      [](const Record&, int j) { return CQVariant::IntToStr(j + 1); }});
  columns.push_back(C{150, 400, kTextElapsedTimeColumn, CString(), false,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListTime(j); }});
  columns.push_back(C{450, 700, kTextVolumeColumn, Text(kTextMl), true,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListVolume(j); }});
  columns.push_back(C{750, 1000, kTextUnitVolumeColumn, Text(kTextMl), true,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListUnitVol(j); }});
  columns.push_back(C{1050, 1300, kTextPotentialColumn, r.GetStrTitrParaDetectMainUnit(), true,
                      [](const Record& rec, int j) { return rec.GetFormattedDataListLevel(j); }});
  if constexpr (kIsPT83<Record>)
    columns.push_back(C{1350, 1600, kTextSubChannelColumn, r.GetStrTitrParaDetectSubUnit(), true,
                        [](const Record& rec, int j) { return rec.GetFormattedDataListSubVal(j); }});
  return columns;
}

}  // namespace
}  // namespace orv::ptx

using namespace orv::ptx;  // NOLINT: the page blocks below speak in the builder's terms

// --- Formula and constant pages --------------------------------------------------

template <class Record>
void CPTXPrint::AddCalcPages(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                             const Record& r) {
  ReportPage sheet(dc, info, ReadPrintFont(m_IniFileName));
  const int pages = GetPrintPage1CalcPage(&r);
  const int used = r.GetVarlistUseVariableCount();
  int k = 0;  // goes on from page to page
  for (int p = 0; p < pages; ++p) {
    if (p > 0) sheet.StartPage();
    int y = 40;
    if (p == 0) {
      // The formulas of the successful results, failed ones leave no gap.
      sheet.Label(0, 0, 600, 40, kTextFormulaHeading);
      for (int i = 0; i < 5; ++i) {
        if (r.IsCalcResultError(i)) continue;
        CString formula, name;
        formula.Format(kTextFormulaLine, i + 1);
        name.Format(kTextResultName, i + 1);
        sheet.Value(0, y, 150, y + 40, formula, kLeft);
        sheet.Label(150, y, 200, y + 40, kTextColon);
        sheet.Value(200, y, 450, y + 40, name, kLeft);
        sheet.Label(450, y, 500, y + 40, kTextEquals);
        sheet.Value(500, y, 1700, y + 40, r.GetCalcParaFormula(static_cast<short>(i)), kLeft);
        y += 40;
      }
      sheet.Label(0, 280, 600, 320, kTextConstantHeading);
      y = 320;
    } else {
      sheet.Label(0, 0, 600, 40, kTextConstantHeading);
      y = 40;
    }
    // The first page holds 43 variables under the formulas, the others 50.
    const int capacity = p == 0 ? 43 : 50;
    int printed = 0;
    while (printed < used && k < VariableCount(r)) {
      const short index = static_cast<short>(k);
      if (r.GetVarlistCalcVarUseFlag(index)) {
        sheet.Value(0, y, 300, y + 40, r.GetVarlistCalcVarName(index), kLeft);
        sheet.Label(350, y, 400, y + 40, kTextColon, kCentre);
        sheet.Value(400, y, 650, y + 40, VariableValueText(r, index), kRight);
        y += 40;
        ++printed;
      }
      ++k;
      if (printed >= capacity) break;
    }
    sheet.PageNumber(page, pageCount);
    ++page;
    sheet.AddTo(m_PrintJobDocument);
  }
}

void CPTXPrint::PrintPage1Calc(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                               const CTdocPT83TitrData* r) {
  if (r) AddCalcPages(dc, info, page, pageCount, *r);
}
void CPTXPrint::PrintPage1Calc(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                               const CTdocPT95TitrData* r) {
  if (r) AddCalcPages(dc, info, page, pageCount, *r);
}

// --- Data-list pages ---------------------------------------------------------------

template <class Record>
void CPTXPrint::AddDataListPages(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const Record& r, bool stat) {
  ReportPage sheet(dc, info, ReadPrintFont(m_IniFileName));
  const std::vector<ListColumn<Record>> columns = stat ? StatColumns(r) : StandardColumns(r);
  const int pages = GetPrintPage1DataListPage(&r);
  const int points = r.GetDataListCnt();
  for (int p = 0; p < pages; ++p) {
    if (p > 0) sheet.StartPage();
    if (p == 0) sheet.Label(0, 0, 600, 40, kTextDataListHeading);
    for (const ListColumn<Record>& c : columns) {
      sheet.Label(c.x0, 80, c.x1, 120, c.heading, kCentre);
      if (c.hasUnit) sheet.Value(c.x0, 120, c.x1, 160, Bracketed(c.unit), kCentre);
    }
    sheet.Line(0, 157, 1600, 157);
    int y = 160;
    for (int j = 50 * p; j < points && j < 50 * (p + 1); ++j) {
      for (const ListColumn<Record>& c : columns) sheet.Value(c.x0, y, c.x1, y + 40, c.cell(r, j), kRight);
      y += 40;
    }
    sheet.PageNumber(page, pageCount);
    ++page;
    sheet.AddTo(m_PrintJobDocument);
  }
}

void CPTXPrint::PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocPT83TitrData* r) {
  if (r && r->IsStat())
    PrintPage1DataListStat(dc, info, page, pageCount, r);
  else
    PrintPage1DataListStandard(dc, info, page, pageCount, r);
}
void CPTXPrint::PrintPage1DataList(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocPT95TitrData* r) {
  if (r && r->IsStat())
    PrintPage1DataListStat(dc, info, page, pageCount, r);
  else
    PrintPage1DataListStandard(dc, info, page, pageCount, r);
}
void CPTXPrint::PrintPage1DataListStandard(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                           const CTdocPT83TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r, false);
}
void CPTXPrint::PrintPage1DataListStandard(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                           const CTdocPT95TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r, false);
}
void CPTXPrint::PrintPage1DataListStat(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                       const CTdocPT83TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r, true);
}
void CPTXPrint::PrintPage1DataListStat(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                       const CTdocPT95TitrData* r) {
  if (r) AddDataListPages(dc, info, page, pageCount, *r, true);
}

// --- End-sense page ------------------------------------------------------------------

template <class Record>
void CPTXPrint::AddEPJudgePage(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                               const Record& r) {
  ReportPage sheet(dc, info, ReadPrintFont(m_IniFileName));
  bool intersection = false;
  int candidates = 0;
  if constexpr (kIsPT83<Record>) {
    intersection = IsIntersectionForm(r);
    candidates = intersection ? r.GetIntersecCandidateCount() : r.GetAutoEPCandidateCount();
  } else {
    candidates = r.GetAutoEPCandidateCount();
  }
  sheet.Label(0, 0, 600, 40, intersection ? kTextIntersectionHeading : kTextAutoEPHeading);
  if (candidates < 1) {
    sheet.Label(0, 80, 500, 120, kTextNoEndSense, kRight);
  } else if (intersection) {
    sheet.Label(0, 80, 150, 120, kTextRangeColumn, kCentre);
    sheet.Label(0, 120, 150, 160, kTextRangeUnit, kCentre);
    sheet.Label(150, 80, 450, 120, kTextAngleHeading, kCentre);
    sheet.Label(150, 120, 450, 160, kTextAngleHeadingUnit, kCentre);
    sheet.Line(0, 157, 450, 157);
    for (int i = 0; i < candidates; ++i) {
      const int y = 160 + 40 * i;
      const short index = static_cast<short>(i);
      CString range;
      range.Format(kTextRangeFormat, static_cast<int>(r.GetCandidateDLNo(index)),
                   static_cast<int>(r.GetCandidateDLNo2(index)));
      sheet.Value(0, y, 150, y + 40, range, kCentre);
      sheet.Value(150, y, 450, y + 40, r.GetFormattedCandidateDegVal(i), kRight);
    }
  } else {
    sheet.Label(0, 80, 150, 120, kTextPointNumber, kCentre);
    sheet.Label(150, 80, 450, 120, kTextPotentialDifference, kCentre);
    sheet.Label(150, 120, 450, 160, kTextPotentialDifferenceUnit, kCentre);
    sheet.Label(500, 80, 800, 120, kTextDiffDifference, kCentre);
    sheet.Label(500, 120, 800, 160, kTextDiffDifferenceUnit, kCentre);
    sheet.Label(850, 80, 1150, 120, kTextStatusColumn, kCentre);
    sheet.Line(0, 157, 1150, 157);
    for (int i = 0; i < candidates; ++i) {
      const int y = 160 + 40 * i;
      const short index = static_cast<short>(i);
      sheet.Value(0, y, 150, y + 40, CQVariant::IntToStr(r.GetCandidateDLNo(index)), kRight);
      sheet.Value(150, y, 450, y + 40, r.GetFormattedCandidateE6Val(i), kRight);
      sheet.Value(500, y, 800, y + 40, r.GetFormattedCandidateE7Val(i), kRight);
      sheet.Value(850, y, 1150, y + 40, CQVariant::IntToStr(r.GetCandidateStatus(index)), kRight);
    }
  }
  sheet.PageNumber(page, pageCount);
  ++page;
  sheet.AddTo(m_PrintJobDocument);
}

void CPTXPrint::PrintPage1EPJudge(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                  const CTdocPT83TitrData* r) {
  if (r) AddEPJudgePage(dc, info, page, pageCount, *r);
}
void CPTXPrint::PrintPage1EPJudge(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                  const CTdocPT95TitrData* r) {
  if (r) AddEPJudgePage(dc, info, page, pageCount, *r);
}
