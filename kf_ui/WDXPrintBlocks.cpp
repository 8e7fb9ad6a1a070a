// Layouts 2 and 4: one condensed block of a result with a small curve
// beside it, two blocks (layout 2) or four (layout 4) to a page, stacked
// down the page.
#include "Corla6KF10.h"
#include "WDXPrint.h"
#include "WDXPrintPage.h"

using namespace orv::wdx;

namespace {

constexpr const Column& L = kLeftColumn;
constexpr const Column& R = kRightColumn;

const CSize kLayout2Grid(1, 2);
const CSize kLayout4Grid(1, 4);

// Layout 2 from the result heading (row 15): the result, then the model's
// rows.
void Layout2Results(KfPage& page, const CTdocHC83TitrData& r) {
  page.Item(L, 16, Text(kTextResult), r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  int row = 17;
  if (r.GetOptionParaTempSeekMode() == 0)
    page.Item(L, row++, Text(kTextDetectionTemp), DetectionTemp(r, true), Unit(kUnitDegree));
  page.Item(L, row, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitUg));
  page.Item(L, row + 1, Text(kTextDrift), r.GetFormattedDrift(), DriftPerMinute());
}

// No dose check here: the dose values print as they stand.
void Layout2Results(KfPage& page, const CTdocHV83TitrData& r) {
  page.Item(L, 16, Text(kTextResult), r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  page.Item(L, 17, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitMg));
  page.Item(L, 18, Text(kTextTitrVolume), r.GetFormattedTitrationVolume(), Unit(kUnitMl));
  page.Item(L, 19, Text(kTextTitrFactor), r.GetFormattedTitrFactor(), Unit(kUnitMgPerMl));
  page.Item(L, 20, Text(kTextDoseVolume), r.GetFormattedDoseVolume(), Unit(kUnitMl));
  page.Item(L, 21, Text(kTextDoseFactor), r.GetFormattedDoseFactor(), Unit(kUnitMgPerMl));
  if (r.GetOptionParaTempSeekMode() == 0)
    page.Item(L, 22, Text(kTextDetectionTemp), DetectionTemp(r, false), Unit(kUnitDegree));
}

void Layout4Results(KfPage& page, const CTdocHC83TitrData& r) {
  int row = 9;
  if (r.GetOptionParaTempSeekMode() == 0)
    page.Item(L, row++, Text(kTextDetectionTemp), DetectionTemp(r, true), Unit(kUnitDegree));
  page.Item(L, row, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitUg));
  page.Item(L, row + 1, Text(kTextDrift), r.GetFormattedDrift(), Unit(kUnitUgPerSec));
}

void Layout4Results(KfPage& page, const CTdocHV83TitrData& r) {
  page.Item(L, 9, Text(kTextMoisture), r.GetFormattedMoisture(), Unit(kUnitMg));
  page.Item(L, 10, Text(kTextTitrVolume), r.GetFormattedTitrationVolume(), Unit(kUnitMl));
  page.Item(L, 11, Text(kTextDoseVolume), r.GetFormattedDoseVolume(), Unit(kUnitMl));
  if (r.GetOptionParaTempSeekMode() == 0)
    page.Item(L, 12, Text(kTextDetectionTemp), DetectionTemp(r, false), Unit(kUnitDegree));
}

}  // namespace

template <class Record>
void CWDXPrint::AddLayout2Block(CDC* dc, CPrintInfo* info, const Record& r) {
  CORLA6KF10_MANAGE_STATE();
  KfPage block(dc, info, ReadFont(m_IniFileName), kLayout2Grid);
  Title(block, r);
  HeaderRows(block, r);
  block.TextItem(L, 6, Text(kTextMethodName), r.GetMethodName(), 1650);
  if constexpr (kIsHC<Record>) {
    block.Item(L, 7, Text(kTextAnode), r.GetFormattedAnodeCapa(), Unit(kUnitMg));
    block.Item(R, 7, Text(kTextCathode), r.GetFormattedCathodeCapa(), Unit(kUnitMg));
  }
  const bool weights = UsesWeights(r.GetCalcParaCalcNo());
  block.TextItem(L, 9, Text(kTextSampleName), r.GetSampleName(), 1650);
  block.TextItem(L, 10, Text(kTextSampleId), r.GetSampleID(), 900);
  block.Item(R, 10, Starred(r, kTextNet), NetWeight(r), Unit(kUnitG));
  block.Item(L, 11, Starred(r, kTextWt1), weights ? r.GetFormattedSampleWt1() : Dashes(),
             Unit(kUnitG));
  block.Item(R, 11, Starred(r, kTextWt2), weights ? r.GetFormattedSampleWt2() : Dashes(),
             Unit(kUnitG));
  block.Item(L, 12, Text(kTextBlank), r.GetFormattedSampleBlank(),
             Unit(kIsHC<Record> ? kUnitUg : kUnitMg));
  block.Head(L, 13, Text(kTextNote));
  block.Label(0, 600, 600, 640, kTextResultHeading);
  Layout2Results(block, r);
  block.Curve(r, CRect(1050, 640, 1700, 1080));
  CheckAndAddJobFile(block.Queue());
}

// The method file name stands in the right column of row 2, beside the
// sample number and above the curve: rows 1 and 7 stay free.
template <class Record>
void CWDXPrint::AddLayout4Block(CDC* dc, CPrintInfo* info, const Record& r) {
  CORLA6KF10_MANAGE_STATE();
  KfPage block(dc, info, ReadFont(m_IniFileName), kLayout4Grid);
  Title(block, r);
  block.TextItem(L, 2, Text(kTextSampleNo), SampleNoText(r), 900);
  block.TextItem(R, 2, Text(kTextMethodName), r.GetMethodName(), 1700);
  block.TextItem(L, 3, Text(kTextOperator), r.GetEditInfoEditOprator(), 900);
  block.TextItem(L, 4, Text(kTextSampleName), r.GetSampleName(), 900);
  block.TextItem(L, 5, Text(kTextSampleId), r.GetSampleID(), 900);
  block.Item(L, 6, Starred(r, kTextNet), NetWeight(r), Unit(kUnitG));
  block.Item(L, 8, Text(kTextResult), r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  Layout4Results(block, r);
  block.Curve(r, CRect(1050, 120, 1700, 560));
  CheckAndAddJobFile(block.Queue());
}

int CWDXPrint::PrintPage2Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r) {
  if (r) AddLayout2Block(dc, info, *r);
  return 1;
}
int CWDXPrint::PrintPage2Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r) {
  if (r) AddLayout2Block(dc, info, *r);
  return 1;
}
int CWDXPrint::PrintPage4Data(CDC* dc, CPrintInfo* info, const CTdocHC83TitrData* r) {
  if (r) AddLayout4Block(dc, info, *r);
  return 1;
}
int CWDXPrint::PrintPage4Data(CDC* dc, CPrintInfo* info, const CTdocHV83TitrData* r) {
  if (r) AddLayout4Block(dc, info, *r);
  return 1;
}
