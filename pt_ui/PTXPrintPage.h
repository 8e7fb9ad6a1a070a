// Inside the PT report builder: what its page blocks share. The string ids
// the blocks load from the calling program's table, the print font and block
// switches of the caller's settings file, one report page with the set-up
// every page of every layout gets, and how the two record classes hand their
// values to blocks that have one body for both (the PT-83 record formats its
// numbers; the PT-95 record holds them as the instrument's texts).
#pragma once

#include <memory>
#include <type_traits>

#include "DC.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "OrvString.h"
#include "PTXGraph.h"
#include "PrintInfo.h"
#include "QVariant.h"
#include "ReportPage.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::ptx {

// Texts of the calling program's table.
enum ReportText : UINT {
  kTextResultName = 7953,      // "CO%1d"
  kTextMl = 8053,              // "mL"
  kTextDegree = 8054,          // "C"
  kTextDiffUnit = 8074,        // "mV/mL"
  kTextAngleUnit = 8099,       // "deg"
  kTextFontName = 8401,        // default print font
  kTextFontSize = 8402,        // its size, tenths of a point
  kTextJobName = 8501,
  kTextPageNumber = 8504,      // "%d/%d"
  kTextSampleNo = 8505,
  kTextColon = 8506,
  kTextMethodName = 8507,
  kTextSampleId = 8508,
  kTextSampleSize = 8509,
  kTextOperator = 8510,
  kTextTitleResult = 8511,
  kTextTitleRecalc = 8512,
  kTextDateFormat = 8513,      // date and time of a report
  kTextTitrTime = 8514,
  kTextModelSerial = 8515,
  kTextReagent = 8517,
  kTextDateTime = 8519,
  kTextSampleNoGroup = 8520,
  kTextEndPointHeading = 8521,
  kTextEPVolume = 8522,
  kTextEPLevel = 8523,
  kTextDash = 8524,
  kTextNote = 8525,
  kTextResultHeading = 8526,
  kTextEPColumn = 8527,        // "EP%d"
  kTextEquals = 8528,
  kTextSampleNoFormat = 8529,  // "%02d-%02d"
  kTextSampleNoGroupFormat = 8530,  // "%02d-%02d (%d)"
  kTextModelSerialFormat = 8531,    // "%s / %s"
  kTextBrackets = 8532,        // "[%s]"
  kTextTimeFormat = 8533,      // titration time
  kTextPointNumber = 8534,     // "No."
  kTextResultLine = 8535,      // "Result%d"
  kTextFormulaHeading = 8537,
  kTextDataListHeading = 8538,
  kTextAutoEPHeading = 8539,
  kTextCurveHeading = 8540,
  kTextTitrMode = 8541,
  kTextTitrForm = 8542,
  kTextBurette = 8543,
  kTextDetection = 8544,
  kTextInitTemp = 8545,
  kTextFinalVolume = 8546,
  kTextInitLevel = 8547,
  kTextFormulaLine = 8548,     // "Formula%d"
  kTextConstantHeading = 8549,
  kTextVolumeColumn = 8550,
  kTextPotentialColumn = 8551,
  kTextSubChannelColumn = 8552,
  kTextDiffColumn = 8553,
  kTextStatusColumn = 8554,
  kTextPotentialDifference = 8555,
  kTextDiffDifference = 8556,
  kTextPotentialDifferenceUnit = 8557,
  kTextDiffDifferenceUnit = 8558,
  kTextFinalLevel = 8559,
  kTextDataFile = 8561,
  kTextSampleName = 8562,
  kTextAngleColumn = 8573,
  kTextElapsedTimeColumn = 8574,
  kTextUnitVolumeColumn = 8575,
  kTextNoUnit = 8576,          // " - "
  kTextCorrectedVolume = 8577,
  kTextRangeColumn = 8581,
  kTextRangeUnit = 8582,
  kTextAngleHeading = 8583,
  kTextAngleHeadingUnit = 8584,
  kTextRangeFormat = 8585,     // "%d - %d"
  kTextIntersectionHeading = 8586,
  kTextNoEndSense = 8587,
  kTextPrintDate = 8588,
  kTextLiquidTemp = 8591,
  kTextCompTemp = 8592,
};

// Alignments of the report's text commands.
constexpr int kLeft = 1;
constexpr int kCentre = 2;
constexpr int kRight = 4;
// Word break with edit-control breaking, left: the empty note field.
constexpr int kNoteField = 0x60;

// The text of a string id of the module in force (the calling program's).
inline CString Text(UINT id) { return CQVariant::LoadStringA(id); }
// "[%s]" around a text.
CString Bracketed(const CString& text);

// The print font of every page: section "Print" of the settings file, with
// the defaults strings 8401 and 8402.
orv::ReportFont ReadPrintFont(const CString& iniFile);

// One page of a PT report in 0.1 mm from the top-left of its page block: the
// common report page (job name, block grid, 20 mm margins, print font) with
// labels by string id, the page number and the record's curve. Blocks of
// several pages call StartPage for each.
class ReportPage : public orv::ReportPage {
 public:
  ReportPage(CDC* dc, CPrintInfo* info, const orv::ReportFont& font, CSize grid = CSize(1, 1))
      : orv::ReportPage(dc, info, font, ptx::Text(kTextJobName), grid) {}

  void Label(int left, int top, int right, int bottom, UINT id, int format = kLeft) {
    Text(left, top, right, bottom, ptx::Text(id), format);
  }
  void Value(int left, int top, int right, int bottom, const CString& text, int format) {
    Text(left, top, right, bottom, text, format);
  }
  // "page/pageCount" centred between left and right on the footer row.
  void PageNumber(int page, int pageCount, int left = 0, int right = 1700);
  // The record's titration curve, drawn by a temporary PT graph into the
  // rectangle (0.1 mm) at the print's resolution, or the preview's.
  template <class Record>
  void Curve(const Record& r, CRect rect);

  // Appends the page to the document; a page of another page style than
  // the pages held is left out.
  void AddTo(COrvPrintJobDocumentData& document) { document.CheckAndAddJobFile(Queue()); }
};

template <class Record>
void ReportPage::Curve(const Record& r, CRect rect) {
  // Over half a megabyte: never on the stack.
  auto graph = std::make_unique<CPTXGraph>();
  if (Info() && Info()->m_bPreview)
    graph->SetPreviewMode(Dpi());
  else
    graph->SetPrintDPI(Dpi());
  graph->SetData(&r, 0);
  graph->SetParameter(&r, 0, 1);
  graph->ShowMultiGraph(&r);
  Queue().GetPageStyle().ConvertMillimetreToPixel(rect);
  graph->GetPrintJob(&Queue(), rect, Dc());
}

// How the records hand their values to the blocks.
template <class Record>
inline constexpr bool kIsPT83 = std::is_same_v<Record, CTdocPT83TitrData>;

// The PT-95 pages lack the reagent and sample-ID rows: what follows them
// stands 80 higher.
template <class Record>
inline constexpr int kMissingRows = kIsPT83<Record> ? 0 : 80;

inline bool IsCombined(const CTdocPT83TitrData& r) { return r.GetFlagCombine() != 0; }
inline bool IsCombined(const CTdocPT95TitrData&) { return false; }
inline CString TitrModeText(const CTdocPT83TitrData& r) { return r.GetStrModeParaTitrMode(); }
inline CString TitrModeText(const CTdocPT95TitrData& r) { return r.GetStrTitrParaTitrMode(); }
inline CString TitrFormText(const CTdocPT83TitrData& r) { return r.GetStrModeParaTitrForm(); }
inline CString TitrFormText(const CTdocPT95TitrData& r) { return r.GetStrTitrParaTitrForm(); }
// The temperature compensation of the end-point volumes is on.
inline bool IsCompensated(const CTdocPT83TitrData& r) { return r.GetCalcParaLiquComp() != 0; }
inline bool IsCompensated(const CTdocPT95TitrData& r) { return r.GetCalcParaCalcTempComp() != 0; }
inline CString LiquidTempText(const CTdocPT83TitrData& r) { return r.GetFormattedLiquTemp(); }
inline CString LiquidTempText(const CTdocPT95TitrData& r) { return r.GetTitrLiquTemp(); }
inline CString CompTempText(const CTdocPT83TitrData& r) { return r.GetFormattedCalcParaCompTemp(); }
inline CString CompTempText(const CTdocPT95TitrData& r) { return r.GetCalcParaCompTemp(); }
inline CString InitTempText(const CTdocPT83TitrData& r) { return r.GetFormattedInitTemp(); }
inline CString InitTempText(const CTdocPT95TitrData& r) { return r.GetInitTemp(); }
inline CString FinalVolumeText(const CTdocPT83TitrData& r) { return r.GetFormattedFinalVolume(); }
inline CString FinalVolumeText(const CTdocPT95TitrData& r) { return r.GetFinalVolume(); }
inline CString InitLevelText(const CTdocPT83TitrData& r) { return r.GetFormattedInitLevel(); }
inline CString InitLevelText(const CTdocPT95TitrData& r) { return r.GetInitLevel(); }
inline CString FinalLevelText(const CTdocPT83TitrData& r) { return r.GetFormattedFinalLevel(); }
inline CString FinalLevelText(const CTdocPT95TitrData& r) { return r.GetFinalLevel(); }
inline CString CorrectedVolumeText(const CTdocPT83TitrData& r, int i) {
  return r.GetFormattedCorrectedEPDataVolume(i);
}
inline CString CorrectedVolumeText(const CTdocPT95TitrData& r, int i) {
  return r.GetCorrectedEPVolume(i);
}

// The variable list: 100 PT-83 variables holding numbers, printed with eight
// decimals rounded half up; 76 PT-95 variables holding texts, printed as
// they stand.
inline int VariableCount(const CTdocPT83TitrData&) { return 100; }
inline int VariableCount(const CTdocPT95TitrData&) { return 76; }
inline CString VariableValueText(const CTdocPT83TitrData& r, short k) {
  return CQVariant::DoubleToStr(r.GetVarlistCalcVarValue(k), 8, 0);
}
inline CString VariableValueText(const CTdocPT95TitrData& r, short k) {
  return r.GetVarlistCalcVarValue(k);
}

}  // namespace orv::ptx
