// Inside the KF report builder: what its layouts share. The string ids of
// the library's table, the grid of label, colon, value and unit columns in
// rows of 4 mm, a page with the KF set-up, and how the two record classes
// hand their values to layouts that have one body for both.
#pragma once

#include <memory>
#include <type_traits>

#include "CodePage.h"
#include "KFResource.h"
#include "ORVResource.h"
#include "QVariant.h"
#include "ReportPage.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "WDXGraph.h"

namespace orv::wdx {

// Texts of the library's table.
enum ReportText : UINT {
  kTextStyleName = 30001,
  kTextColon = 30051,
  kTextStar = 30055,
  kTextStartDelay = 30105,
  kTextStopProhibit = 30106,
  kTextLimitTime = 30107,
  kTextRelDrift = 30109,
  kTextEndDrift = 30110,
  kTextCtrlGain = 30111,
  kTextOven = 30114,
  kTextOvenTemp = 30115,
  kTextPreTreat = 30116,
  kTextBackPurge = 30117,
  kTextCellPurge = 30118,
  kTextSamplerPurge = 30119,
  kTextSampleNo = 30132,
  kTextSampleName = 30133,
  kTextSampleId = 30134,
  kTextMethodName = 30135,
  kTextNote = 30136,
  kTextBlank = 30137,
  kTextWt1 = 30138,
  kTextWt2 = 30139,
  kTextB = 30140,
  kTextA = 30141,
  kTextWt0 = 30142,
  kTextV1 = 30143,
  kTextDens = 30144,
  kTextV2 = 30145,
  kTextTemp = 30146,
  kTextDriftStopOff = 30147,
  kTextDetectorMode = 30156,
  kTextHeatingSpeed = 30159,
  kTextTitrVolume = 30160,
  kTextTitrFactor = 30161,
  kTextDoseVolume = 30162,
  kTextDoseFactor = 30163,
  kTextCutOffTime = 30164,
  kTextEndTime = 30167,
  kTextFinalVolume = 30168,
  kTextTitrSpeed = 30169,
  kTextC1 = 30176,
  kTextStartTemp = 30179,
  kTextEndTemp = 30180,
  kTextDetectionTemp = 30181,
  kTextD = 30182,
  kTextTitleRecalc = 30200,
  kTextTitleResult = 30201,
  kTextTitrDate = 30202,
  kTextModelSerial = 30203,
  kTextTitrTime = 30204,
  kTextOperator = 30205,
  kTextAnode = 30206,
  kTextCathode = 30208,
  kTextResultHeading = 30210,
  kTextResult = 30211,
  kTextMoisture = 30212,
  kTextDrift = 30213,
  kTextCurveHeading = 30214,
  kTextNet = 30215,
  kTextFactor = 30216,
  kTextCell = 30217,
  kTextDataListHeading = 30218,
  kTextColNo = 30219,
  kTextColTime = 30220,
  kTextColUnitMois = 30221,
  kTextColTotalMois = 30222,
  kTextSampleNoFormat = 30301,  // "%02d-%02d"
  kTextDateFormat = 30302,
  kTextModelSerialFormat = 30303,  // "%s / %s"
  kTextNoDriftStop = 30304,        // "---.-"
  kTextPageNumber = 30306,         // "%d / %d"
  kTextTimeFormat = 30308,
};
// Family texts (CKFResource): the default print font.
constexpr UINT kFamilyFontName = 401;
constexpr UINT kFamilyFontSize = 402;

// Unit codes of the common library's unit texts.
enum UnitCode : int {
  kUnitUg = 49, kUnitMg = 50, kUnitG = 51, kUnitL = 52, kUnitMl = 53, kUnitDegree = 54,
  kUnitPpm = 55, kUnitPercent = 56, kUnitSec = 59, kUnitMgPerMl = 62, kUnitGPerMl = 86,
  kUnitUgPerSec = 88, kUnitSecPerC = 122,
};

// Alignments of the text commands.
constexpr int kLeft = 1;
constexpr int kCentre = 2;
constexpr int kRight = 4;

constexpr int kRowHeight = 40;
constexpr int RowTop(int row) { return kRowHeight * row; }

// Boxes of one column of label, colon, value and unit.
struct Column {
  int label, colon, value, valueEnd, unit, unitEnd;
};
constexpr Column kLeftColumn{0, 400, 450, 650, 670, 870};
constexpr Column kRightColumn{900, 1300, 1350, 1550, 1570, 1770};

// The text of a string id of the library's table (its state is in force
// in every page-building operation).
inline CString Text(UINT id) { return CQVariant::LoadStringA(id); }
inline CString Unit(int code) { return CORVResource::GetStrUnit(code); }
inline CString Int(int value) { return CQVariant::IntToStr(value); }
// A value that does not apply.
inline CString Dashes(int n = 5) { return CQVariant::NoNumericStr(n, 0); }
// The fixed drift unit of some rows, "μg/min" in the active code page (the
// micro sign where the code page has no Greek letter).
inline CString DriftPerMinute() {
  return GetACP() == 932 ? CString(FromUtf8("μg/min", 932).c_str())
                         : CString(FromUtf8("µg/min", 1252).c_str());
}

// The print font: section "Print" of the settings file, with the family's
// defaults.
inline ReportFont ReadFont(const CString& iniFile) {
  return ReadReportFont(iniFile, CKFResource::LoadStringA(kFamilyFontName),
                        CQVariant::StrToInt(CKFResource::LoadStringA(kFamilyFontSize)));
}

// The points a record may hold: a damaged document's count never takes a
// report past the record's 512 points.
template <class Record>
int PointCount(const Record& r) {
  const int n = r.GetDataListCnt();
  return n < 0 ? 0 : (n > Record::kDataListCount ? Record::kDataListCount : n);
}

template <class Record>
inline constexpr bool kIsHC = std::is_same_v<Record, CTdocHC83TitrData>;

// Label with " *" when the sample weight was entered after the titration.
template <class Record>
CString Starred(const Record& r, UINT id) {
  CString label = Text(id);
  if (r.GetFlagBeforeWt() == 1) label += Text(kTextStar);
  return label;
}

// The detection temperature: "---" up to 40.0 degrees C. (checkOven: only
// while the first oven unit is in use).
template <class Record>
CString DetectionTemp(const Record& r, bool checkOven) {
  if (checkOven && r.GetSampleOption() != 1) return r.GetFormattedPeakTemp();
  return r.GetPeakTemp() > 40.0 ? r.GetFormattedPeakTemp() : CString("---");
}

// One page or block of a KF report: the page set-up, the rows of the grid,
// the page number and the curve.
class KfPage : public ReportPage {
 public:
  KfPage(CDC* dc, CPrintInfo* info, const ReportFont& font, CSize grid = CSize(1, 1))
      : ReportPage(dc, info, font, wdx::Text(kTextStyleName), grid) {}

  void Label(int left, int top, int right, int bottom, UINT id) {
    Text(left, top, right, bottom, wdx::Text(id), kLeft);
  }
  using ReportPage::Text;

  // Label, colon, value right-aligned in the value box, and the unit when
  // there is one.
  void Item(const Column& c, int row, const CString& label, const CString& value,
            const CString& unit = CString()) {
    Head(c, row, label);
    Text(c.value, RowTop(row), c.valueEnd, RowTop(row) + kRowHeight, value, kRight);
    if (!unit.IsEmpty()) Text(c.unit, RowTop(row), c.unitEnd, RowTop(row) + kRowHeight, unit, kLeft);
  }
  // Label, colon and a text value left-aligned from the value box to valueEnd.
  void TextItem(const Column& c, int row, const CString& label, const CString& value,
                int valueEnd) {
    Head(c, row, label);
    Text(c.value, RowTop(row), valueEnd, RowTop(row) + kRowHeight, value, kLeft);
  }
  // Label and colon alone.
  void Head(const Column& c, int row, const CString& label) {
    Text(c.label, RowTop(row), c.colon, RowTop(row) + kRowHeight, label, kLeft);
    Text(c.colon, RowTop(row), c.value, RowTop(row) + kRowHeight, wdx::Text(kTextColon), kLeft);
  }

  void PageNumber(int page, int pageCount) {
    CString text;
    text.Format(wdx::Text(kTextPageNumber).GetString(), page, pageCount);
    Text(0, 2200, 1700, 2240, text, kCentre);
  }

  // The record's titration curve, drawn by a temporary KF graph into rect
  // (0.1 mm) at the printer's resolution.
  template <class Record>
  void Curve(const Record& r, CRect rect) {
    // Over half a megabyte: never on the stack.
    auto graph = std::make_unique<CWDXGraph>();
    if constexpr (kIsHC<Record>)
      graph->InitializeKCParameter(-1);
    else
      graph->InitializeKVParameter(-1);
    graph->SetData(&r, Dpi());
    Queue().GetPageStyle().ConvertMillimetreToPixel(rect);
    graph->GetPrintJob(&Queue(), rect, Dc());
  }
};

template <class Record>
CString SampleNoText(const Record& r) {
  CString text;
  text.Format(Text(kTextSampleNoFormat).GetString(), r.GetSampleHighSampleNo(),
              r.GetSampleLowSampleNo());
  return text;
}

// The title every layout opens with: a recalculated result is told from
// the original, also on a sheet shared with other results.
template <class Record>
void Title(KfPage& page, const Record& r) {
  page.Label(0, 0, 600, 40, r.GetFlagRecalc() ? kTextTitleRecalc : kTextTitleResult);
}

// The rows every layout opens with: sample number and titration date (row
// 2), model and serial and titration time (row 3), operator (row 4).
template <class Record>
void HeaderRows(KfPage& page, const Record& r) {
  CString modelSerial;
  modelSerial.Format(Text(kTextModelSerialFormat).GetString(), r.GetUnitModel().GetString(),
                     r.GetUnitSerial().GetString());
  page.TextItem(kLeftColumn, 2, Text(kTextSampleNo), SampleNoText(r), 900);
  page.TextItem(kRightColumn, 2, Text(kTextTitrDate),
                r.GetTitrDate().Format(Text(kTextDateFormat).GetString()), 1800);
  page.TextItem(kLeftColumn, 3, Text(kTextModelSerial), modelSerial, 900);
  page.TextItem(kRightColumn, 3, Text(kTextTitrTime),
                r.GetMeasTime().Format(Text(kTextTimeFormat).GetString()), 1800);
  page.TextItem(kLeftColumn, 4, Text(kTextOperator), r.GetEditInfoEditOprator(), 1650);
}

// The net weight and the weights apply to calculation numbers 2, 3, 6 and 7.
inline bool UsesWeights(int calcNo) {
  return calcNo == 2 || calcNo == 3 || calcNo == 6 || calcNo == 7;
}
template <class Record>
CString NetWeight(const Record& r) {
  return UsesWeights(r.GetCalcParaCalcNo()) ? r.GetFormattedSampleNetWeight() : Dashes();
}

}  // namespace orv::wdx
