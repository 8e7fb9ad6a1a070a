// The result page of layout 1: header, instrument, oven, sample and result
// rows, the curve heading, the page number and the titration curve.
#include "Corla6KF10.h"
#include "TdocHC83Common.h"
#include "WDXPrint.h"
#include "WDXPrintPage.h"

using namespace orv::wdx;

namespace {

constexpr const Column& L = kLeftColumn;
constexpr const Column& R = kRightColumn;

// Rows 7 and 8 differ by model; rows 9 and 10 share their first three items.
void InstrumentRows(KfPage& page, const CTdocHC83TitrData& r) {
  page.Item(L, 7, Text(kTextAnode), r.GetFormattedAnodeCapa(), Unit(kUnitMg));
  page.Item(R, 7, Text(kTextCathode), r.GetFormattedCathodeCapa(), Unit(kUnitMg));
  switch (r.GetTitrParaDriftStop()) {
    case 0:
      page.Item(L, 8, Text(kTextDriftStopOff), Text(kTextNoDriftStop));
      break;
    case 1:
      page.Item(L, 8, Text(kTextRelDrift), r.GetFormattedTitrParaRel(), Unit(kUnitUgPerSec));
      break;
    case 2:
      page.Item(L, 8, Text(kTextEndDrift), r.GetFormattedTitrParaAbs(), Unit(kUnitUgPerSec));
      break;
    default:
      break;
  }
  page.Item(R, 8, Text(kTextCtrlGain), r.GetFormattedCtrlParaCtrlGain());
  page.TextItem(R, 10, Text(kTextCell),
                CTdocHC83Common::ItoaMethodCtrlParaCellType(r.GetCtrlParaCellType()), 1800);
}

void InstrumentRows(KfPage& page, const CTdocHV83TitrData& r) {
  page.Item(L, 7, Text(kTextTitrSpeed), Int(r.GetCtrlParaTitrSpeed()));
  page.Item(R, 7, Text(kTextDetectorMode), Int(r.GetCtrlParaDetectorMode()));
  page.Item(L, 8, Text(kTextEndTime), Int(r.GetCtrlParaEndTime()), Unit(kUnitSec));
  page.Item(R, 8, Text(kTextFinalVolume), r.GetFormattedCtrlParaFinalVolume(), Unit(kUnitMl));
  page.Item(R, 10, Text(kTextCutOffTime), Int(r.GetTitrParaTinterval()), Unit(kUnitSec));
}

// The oven rows from row 11; answers the row after them (n + 2).
template <class Record>
int OvenRows(KfPage& page, const Record& r) {
  constexpr bool hc = kIsHC<Record>;
  const int ovenUse = r.GetSampleOption();
  const int seek = r.GetOptionParaTempSeekMode();
  const int pre = r.GetOptionParaPreTreat();
  page.TextItem(L, 11, Text(kTextOven), CTdocHC83Common::ItoaSampleOptionUse(ovenUse), 650);
  int n = 12;
  if (seek == 1) {
    page.Item(R, 11, Text(kTextOvenTemp), r.GetFormattedOptionOvenTemp(), Unit(kUnitDegree));
  } else {
    page.Item(R, 11, Text(kTextHeatingSpeed), r.GetFormattedOptionCoef1(), Unit(kUnitSecPerC));
    page.Item(L, 12, Text(kTextStartTemp), r.GetFormattedOptionStTemp(), Unit(kUnitDegree));
    page.Item(R, 12, Text(kTextEndTemp), r.GetFormattedOptionEndTemp(), Unit(kUnitDegree));
    n = 13;
  }
  page.TextItem(L, n, Text(kTextPreTreat), ovenUse == 1 ? Int(pre) : Dashes(1), 650);
  const bool backPurge = hc ? ovenUse != 1 : ovenUse == 1;
  page.Item(R, n, Text(kTextBackPurge), backPurge ? Int(r.GetOptionParaBackPurge()) : Dashes(),
            Unit(kUnitSec));
  const bool cellPurge = hc ? ovenUse != 0 : ovenUse == 1;
  page.Item(L, n + 1, Text(kTextCellPurge),
            cellPurge ? Int(r.GetOptionParaCellPurge()) : Dashes(), Unit(kUnitSec));
  const bool samplerPurge = (ovenUse == 1 || (hc && ovenUse == 2)) && pre == 1;
  page.Item(R, n + 1, Text(kTextSamplerPurge),
            samplerPurge ? Int(r.GetOptionParaSamplePurge()) : Dashes(), Unit(kUnitSec));
  return n + 2;
}

// The sample rows from row s; answers the note row.
template <class Record>
int SampleRows(KfPage& page, const Record& r, int s) {
  constexpr bool hc = kIsHC<Record>;
  const int c = r.GetCalcParaCalcNo();
  auto when = [](bool applies, const CString& value) { return applies ? value : Dashes(); };
  const bool weights = UsesWeights(c);
  const bool wt0 = c == 3 || c == 6;
  page.TextItem(L, s, Text(kTextSampleName), r.GetSampleName(), 1650);
  page.TextItem(L, s + 1, Text(kTextSampleId), r.GetSampleID(), 900);
  page.Item(R, s + 1, Starred(r, kTextNet), NetWeight(r), Unit(kUnitG));
  page.Item(L, s + 2, Starred(r, kTextWt1), when(weights, r.GetFormattedSampleWt1()), Unit(kUnitG));
  page.Item(R, s + 2, Starred(r, kTextWt2), when(weights, r.GetFormattedSampleWt2()), Unit(kUnitG));
  page.Item(L, s + 3, Text(kTextBlank), r.GetFormattedSampleBlank(),
            Unit(hc ? kUnitUg : kUnitMg));
  page.Item(L, s + 4, Text(kTextWt0), when(wt0, r.GetFormattedSampleWt0()), Unit(kUnitG));
  page.Item(R, s + 4, Text(kTextA), when(wt0, r.GetFormattedSampleA()), Unit(kUnitPpm));
  page.Item(L, s + 5, Text(kTextB), when(wt0, r.GetFormattedSampleB()), Unit(kUnitG));
  page.Item(L, s + 7, Text(kTextV2), when(c == 5, r.GetFormattedSampleV2()), Unit(kUnitL));
  if constexpr (hc) {
    page.Item(R, s + 3, Text(kTextFactor), r.GetFormattedFactor());
    page.Item(R, s + 5, Text(kTextDens), when(c == 5, r.GetFormattedSampleDens()),
              Unit(kUnitGPerMl));
    page.Item(L, s + 6, Text(kTextV1), when(c == 4 || c == 8, r.GetFormattedSampleV1()),
              Unit(kUnitMl));
    page.Item(R, s + 6, Text(kTextTemp), when(c == 5, r.GetFormattedSampleTemp()),
              Unit(kUnitDegree));
    page.Item(R, s + 7, Text(kTextD), when(c == 7 || c == 8, r.GetFormattedSampleD()));
  } else {
    page.Item(R, s + 3, Text(kTextC1), when(c == 7 || c == 8, r.GetFormattedSampleC1()),
              Unit(kUnitPercent));
    page.Item(L, s + 6, Text(kTextV1), when(c == 4, r.GetFormattedSampleV1()), Unit(kUnitMl));
    page.Item(R, s + 6, Text(kTextDens), when(c == 4, r.GetFormattedSampleDens()),
              Unit(kUnitGPerMl));
    page.Item(R, s + 7, Text(kTextTemp), when(c == 5, r.GetFormattedSampleTemp()),
              Unit(kUnitDegree));
  }
  page.Head(L, s + 8, Text(kTextNote));
  return s + 8;
}

// The result rows below the note row r; answers the last row printed.
int ResultRows(KfPage& page, const CTdocHC83TitrData& r, int row) {
  page.Item(L, row + 3, Text(kTextResult), r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  if (r.GetOptionParaTempSeekMode() == 0)
    page.Item(R, row + 3, Text(kTextDetectionTemp), DetectionTemp(r, true), Unit(kUnitDegree));
  page.Item(L, row + 4, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitUg));
  page.Item(R, row + 4, Text(kTextDrift), r.GetFormattedDrift(), Unit(kUnitUgPerSec));
  return row + 4;
}

int ResultRows(KfPage& page, const CTdocHV83TitrData& r, int row) {
  page.Item(L, row + 3, Text(kTextResult), r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  page.Item(R, row + 3, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitMg));
  page.Item(L, row + 4, Text(kTextTitrVolume), r.GetFormattedTitrationVolume(), Unit(kUnitMl));
  page.Item(R, row + 4, Text(kTextTitrFactor), r.GetFormattedTitrFactor(), Unit(kUnitMgPerMl));
  const bool dose = r.GetTitrParaDoseMode() != 0;
  page.Item(L, row + 5, Text(kTextDoseVolume), dose ? r.GetFormattedDoseVolume() : Dashes(),
            Unit(kUnitMl));
  page.Item(R, row + 5, Text(kTextDoseFactor), dose ? r.GetFormattedDoseFactor() : Dashes(),
            Unit(kUnitMgPerMl));
  page.Item(L, row + 6, Text(kTextDrift), r.GetFormattedDrift(), DriftPerMinute());
  if (r.GetOptionParaTempSeekMode() != 0) return row + 6;
  page.Item(L, row + 7, Text(kTextDetectionTemp), DetectionTemp(r, false), Unit(kUnitDegree));
  return row + 7;
}

}  // namespace

template <class Record>
void CWDXPrint::AddResultPage(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                              const Record& r) {
  CORLA6KF10_MANAGE_STATE();
  KfPage sheet(dc, info, ReadFont(m_IniFileName));
  Title(sheet, r);
  HeaderRows(sheet, r);
  sheet.TextItem(L, 6, Text(kTextMethodName), r.GetMethodName(), 1650);
  InstrumentRows(sheet, r);
  sheet.Item(L, 9, Text(kTextStartDelay), Int(r.GetTitrParaTstir()), Unit(kUnitSec));
  sheet.Item(R, 9, Text(kTextStopProhibit), Int(r.GetTitrParaTwait()), Unit(kUnitSec));
  sheet.Item(L, 10, Text(kTextLimitTime), Int(r.GetTitrParaTmax()), Unit(kUnitSec));
  // One empty row between the oven and the sample rows.
  const int note = SampleRows(sheet, r, OvenRows(sheet, r) + 1);
  sheet.Label(0, RowTop(note) + 80, 600, RowTop(note) + 120, kTextResultHeading);
  const int last = ResultRows(sheet, r, note);
  sheet.Label(0, RowTop(last) + 80, 600, RowTop(last) + 120, kTextCurveHeading);
  sheet.PageNumber(page, pageCount);
  sheet.Curve(r, CRect(350, RowTop(last) + 160, 1350, RowTop(last) + 1000));
  ++page;
  CheckAndAddJobFile(sheet.Queue());
}

void CWDXPrint::PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const CTdocHC83TitrData* r) {
  if (r) AddResultPage(dc, info, page, pageCount, *r);
}
void CWDXPrint::PrintPage1Result(CDC* dc, CPrintInfo* info, int& page, int pageCount,
                                 const CTdocHV83TitrData* r) {
  if (r) AddResultPage(dc, info, page, pageCount, *r);
}
