// The result pages of layout 1: type 1 (identification and conditions, the
// end-point table, the five results and the curve) and the compact type 2
// (the same header one row lower, each successful result with its formula,
// the constants beside a smaller curve, and a footer with the print date).
#include "OleDateTime.h"
#include "PTXPrint.h"
#include "PTXPrintPage.h"

namespace orv::ptx {
namespace {

// A label and its colon: the left item of a row from x 0, the right one
// from x 900.
void Item(ReportPage& page, int x, int y, UINT label) {
  page.Label(x, y, x + 400, y + 40, label);
  page.Label(x + 400, y, x + 450, y + 40, kTextColon);
}

// A number right aligned in the item's value box and its unit beside it.
void NumberWithUnit(ReportPage& page, int x, int y, const CString& value, const CString& unit) {
  page.Value(x + 450, y, x + 650, y + 40, value, kRight);
  page.Value(x + 670, y, x + 870, y + 40, unit, kLeft);
}

CString SampleNumberText(const CTdocPT83TitrData& r) {
  CString text;
  if (IsCombined(r))
    text.Format(kTextSampleNoGroupFormat, static_cast<int>(r.GetSampleHighSampleNo()),
                static_cast<int>(r.GetSampleLowSampleNo()), static_cast<int>(r.GetCombGroupNo()));
  else
    text.Format(kTextSampleNoFormat, static_cast<int>(r.GetSampleHighSampleNo()),
                static_cast<int>(r.GetSampleLowSampleNo()));
  return text;
}

CString SampleNumberText(const CTdocPT95TitrData& r) {
  CString text;
  text.Format(kTextSampleNoFormat, static_cast<int>(r.GetSampleHighSampleNo()),
              static_cast<int>(r.GetSampleLowSampleNo()));
  return text;
}

// The unit of result i in brackets; " - " for a result without a unit.
template <class Record>
CString ResultUnitText(const Record& r, int i) {
  CString unit = r.GetCalcParaUnit(static_cast<short>(i));
  if (unit.IsEmpty()) unit = Text(kTextNoUnit);
  return Bracketed(unit);
}

void AddTitle(ReportPage& page, bool recalculated) {
  page.Label(0, 0, 600, 40, recalculated ? kTextTitleRecalc : kTextTitleResult);
}

// The identification and titration conditions, the first row at top.
template <class Record>
void AddHeaderRows(ReportPage& page, const Record& r, int top) {
  int y = top;
  Item(page, 0, y, IsCombined(r) ? kTextSampleNoGroup : kTextSampleNo);
  page.Value(450, y, 900, y + 40, SampleNumberText(r), kLeft);
  Item(page, 900, y, kTextDateTime);
  page.Value(1350, y, 1800, y + 40, r.GetTitrDate().Format(static_cast<UINT>(kTextDateFormat)),
             kLeft);

  y += 40;
  Item(page, 0, y, kTextModelSerial);
  CString model;
  model.Format(kTextModelSerialFormat, r.GetUnitModel().GetString(),
               r.GetUnitSerial().GetString());
  page.Value(450, y, 900, y + 40, model, kLeft);
  Item(page, 900, y, kTextTitrTime);
  page.Value(1350, y, 1800, y + 40, r.GetMeasTime().Format(static_cast<UINT>(kTextTimeFormat)),
             kLeft);

  y += 40;
  Item(page, 0, y, kTextOperator);
  page.Value(450, y, 1650, y + 40, r.GetEditInfoEditOprator(), kLeft);

  y += 80;
  Item(page, 0, y, kTextMethodName);
  page.Value(450, y, 1650, y + 40, r.GetMethodName(), kLeft);

  y += 40;
  Item(page, 0, y, kTextTitrMode);
  page.Value(450, y, 900, y + 40, TitrModeText(r), kLeft);
  Item(page, 900, y, kTextTitrForm);
  page.Value(1350, y, 1800, y + 40, TitrFormText(r), kLeft);

  y += 40;
  Item(page, 0, y, kTextBurette);
  page.Value(450, y, 900, y + 40, CQVariant::IntToStr(r.GetTitrParaBuretteNo()), kLeft);
  Item(page, 900, y, kTextDetection);
  page.Value(1350, y, 1800, y + 40, r.GetStrTitrParaDetectMain(), kLeft);

  if constexpr (kIsPT83<Record>) {
    y += 40;
    Item(page, 0, y, kTextReagent);
    page.Value(450, y, 1650, y + 40, r.GetReagentName(), kLeft);
  }

  y += 40;
  Item(page, 0, y, kTextLiquidTemp);
  NumberWithUnit(page, 0, y, LiquidTempText(r), Text(kTextDegree));
  Item(page, 900, y, kTextCompTemp);
  NumberWithUnit(page, 900, y, CompTempText(r), Text(kTextDegree));

  y += 80;
  Item(page, 0, y, kTextSampleName);
  page.Value(450, y, 1650, y + 40, r.GetSampleName(), kLeft);
  if constexpr (!kIsPT83<Record>) {
    // The PT-95 has no sample ID: its sample size shares this row.
    Item(page, 900, y, kTextSampleSize);
    NumberWithUnit(page, 900, y, r.GetSampleSize(), r.GetSampleUnit());
  } else {
    y += 40;
    Item(page, 0, y, kTextSampleId);
    page.Value(450, y, 880, y + 40, r.GetSampleID(), kLeft);
    Item(page, 900, y, kTextSampleSize);
    NumberWithUnit(page, 900, y, r.GetFormattedSampleSize(), r.GetSampleSizeUnit());
  }

  y += 40;
  Item(page, 0, y, kTextInitTemp);
  NumberWithUnit(page, 0, y, InitTempText(r), Text(kTextDegree));
  Item(page, 900, y, kTextFinalVolume);
  NumberWithUnit(page, 900, y, FinalVolumeText(r), Text(kTextMl));

  y += 40;
  Item(page, 0, y, kTextInitLevel);
  NumberWithUnit(page, 0, y, InitLevelText(r), r.GetStrTitrParaDetectMainUnit());
  Item(page, 900, y, kTextFinalLevel);
  NumberWithUnit(page, 900, y, FinalLevelText(r), r.GetStrTitrParaDetectMainUnit());

  y += 40;
  Item(page, 0, y, kTextNote);
  page.Value(450, y, 1650, y + 80, CString(), kNoteField);
}

// The five end-point columns under their headings at top e: volume, the
// compensated volume when the compensation is on, and level; dashes where
// the record has no end point.
template <class Record>
void AddEndPointTable(ReportPage& page, const Record& r, int e) {
  const bool compensated = IsCompensated(r);
  const int volumeRow = e + 40;
  const int correctedRow = e + 80;
  const int levelRow = compensated ? e + 120 : e + 80;
  auto rowHead = [&](int y, UINT label, const CString& unit) {
    page.Label(0, y, 250, y + 40, label);
    page.Value(250, y, 400, y + 40, Bracketed(unit), kLeft);
    page.Label(400, y, 450, y + 40, kTextColon);
  };

  page.Line(0, e + 37, 1700, e + 37);
  rowHead(volumeRow, kTextEPVolume, Text(kTextMl));
  if (compensated) rowHead(correctedRow, kTextCorrectedVolume, Text(kTextMl));
  rowHead(levelRow, kTextEPLevel, r.GetStrTitrParaDetectMainUnit());

  for (int c = 0; c < 5; ++c) {
    const int x0 = 500 + 220 * c;
    const int x1 = x0 + 220;
    CString heading;
    heading.Format(kTextEPColumn, c + 1);
    page.Value(x0, e, x1, e + 40, heading, kCentre);
    if (c < r.GetEPCount()) {
      page.Value(x0, volumeRow, x1, volumeRow + 40, r.GetFormattedEPDataVolume(c), kRight);
      if (compensated)
        page.Value(x0, correctedRow, x1, correctedRow + 40, CorrectedVolumeText(r, c), kRight);
      page.Value(x0, levelRow, x1, levelRow + 40, r.GetFormattedEPDataLevel(c), kRight);
    } else {
      page.Label(x0, volumeRow, x1, volumeRow + 40, kTextDash, kCentre);
      if (compensated) page.Label(x0, correctedRow, x1, correctedRow + 40, kTextDash, kRight);
      page.Label(x0, levelRow, x1, levelRow + 40, kTextDash, kRight);
    }
  }
}

}  // namespace
}  // namespace orv::ptx

using namespace orv::ptx;  // NOLINT: the page blocks below speak in the builder's terms

template <class Record>
void CPTXPrint::AddResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                              const Record& r) {
  ReportPage sheet(dc, info, ReadPrintFont(m_IniFileName));
  const int shift = kMissingRows<Record>;
  AddTitle(sheet, r.GetFlagRecalc() != 0);
  AddHeaderRows(sheet, r, 80);
  AddEndPointTable(sheet, r, 760 - shift);

  const int top = 920 - shift + (IsCompensated(r) ? 40 : 0);
  sheet.Label(0, top, 600, top + 40, kTextResultHeading);
  for (int i = 0; i < 5; ++i) {
    const int x = 300 * i;
    if (r.IsCalcResultError(i)) {
      sheet.Label(x, top + 40, x + 300, top + 80, kTextDash, kCentre);
      sheet.Label(x, top + 120, x + 300, top + 160, kTextDash, kCentre);
      continue;
    }
    CString name;
    name.Format(kTextResultName, i + 1);
    sheet.Value(x, top + 40, x + 300, top + 80, name, kCentre);
    sheet.Value(x, top + 80, x + 300, top + 120, ResultUnitText(r, i), kCentre);
    sheet.Value(x, top + 120, x + 300, top + 160, r.GetFormattedCalcResult(i), kRight);
  }
  sheet.Line(0, top + 117, 1500, top + 117);

  const int curve = 1160 - shift;
  sheet.Label(0, curve, 600, curve + 40, kTextCurveHeading);
  sheet.PageNumber(page, pageCount);
  sheet.Curve(r, CRect(350, curve + 80, 1350, curve + 920));
  ++page;
  sheet.AddTo(m_PrintJobDocument);
}

template <class Record>
void CPTXPrint::AddType2ResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const Record& r) {
  const COleDateTime printDate = COleDateTime::GetCurrentTime();
  ReportPage sheet(dc, info, ReadPrintFont(m_IniFileName));
  const int shift = kMissingRows<Record>;
  AddTitle(sheet, r.GetFlagRecalc() != 0);
  // The data file row has a label and no value.
  Item(sheet, 0, 80, kTextDataFile);
  AddHeaderRows(sheet, r, 120);
  sheet.Label(0, 760 - shift, 600, 800 - shift, kTextEndPointHeading);
  AddEndPointTable(sheet, r, 800 - shift);

  const int top = 960 - shift + (IsCompensated(r) ? 40 : 0);
  sheet.Label(0, top, 600, top + 40, kTextResultHeading);
  int y = top + 40;
  for (int i = 0; i < 5; ++i) {
    if (r.IsCalcResultError(i)) continue;
    CString name;
    name.Format(kTextResultLine, i + 1);
    sheet.Value(0, y, 150, y + 40, name, kLeft);
    sheet.Label(200, y, 250, y + 40, kTextColon, kCentre);
    sheet.Value(250, y, 500, y + 40, r.GetFormattedCalcResult(i), kRight);
    sheet.Value(520, y, 780, y + 40, ResultUnitText(r, i), kLeft);
    sheet.Label(780, y, 820, y + 40, kTextEquals);
    sheet.Value(820, y, 1700, y + 40, r.GetCalcParaFormula(static_cast<short>(i)), kLeft);
    y += 40;
  }

  // At most 20 constants, the first 20 by index; five result lines end
  // above the list whatever their number.
  sheet.Label(0, top + 280, 600, top + 320, kTextConstantHeading);
  y = top + 320;
  int printed = 0;
  for (int k = 0; k < VariableCount(r) && printed < 20; ++k) {
    const short index = static_cast<short>(k);
    if (!r.GetVarlistCalcVarUseFlag(index)) continue;
    const CString name = r.GetVarlistCalcVarName(index);
    if (CheckVariablePrint(&r, name) != 1) continue;
    sheet.Value(0, y, 150, y + 40, name, kLeft);
    sheet.Label(200, y, 250, y + 40, kTextColon, kCentre);
    sheet.Value(250, y, 500, y + 40, VariableValueText(r, index), kRight);
    y += 40;
    ++printed;
  }

  sheet.PageNumber(page, pageCount, 700, 1000);
  sheet.Label(1280, 2200, 1450, 2240, kTextPrintDate);
  sheet.Value(1450, 2200, 1700, 2240, printDate.Format(static_cast<UINT>(kTextDateFormat)),
              kRight);
  sheet.Curve(r, CRect(750, top + 400, 1600, top + 1040));
  ++page;
  sheet.AddTo(m_PrintJobDocument);
}

void CPTXPrint::PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const CTdocPT83TitrData* r) {
  if (r) AddResultPage(dc, info, page, pageCount, *r);
}
void CPTXPrint::PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const CTdocPT95TitrData* r) {
  if (r) AddResultPage(dc, info, page, pageCount, *r);
}
void CPTXPrint::PrintPage1T2Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocPT83TitrData* r) {
  if (r) AddType2ResultPage(dc, info, page, pageCount, *r);
}
void CPTXPrint::PrintPage1T2Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                   const CTdocPT95TitrData* r) {
  if (r) AddType2ResultPage(dc, info, page, pageCount, *r);
}

namespace {

// Results, end points and measured values: the type 2 page lists them
// elsewhere, so they are no constants.
bool IsConstantName(const CString& name) {
  static const char* const kNotConstants[] = {"CO1", "CO2", "CO3", "CO4", "CO5",
                                              "EP1", "EP2", "EP3", "EP4", "EP5",
                                              "FV",  "IP",  "FP",  "TM",  "S"};
  for (const char* other : kNotConstants)
    if (name == other) return false;
  return true;
}

}  // namespace

int CPTXPrint::CheckVariablePrint(const CTdocPT83TitrData*, const CString& name) const {
  return IsConstantName(name) ? 1 : 0;
}
int CPTXPrint::CheckVariablePrint(const CTdocPT95TitrData*, const CString& name) const {
  return IsConstantName(name) ? 1 : 0;
}
