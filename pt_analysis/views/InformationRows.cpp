#include "InformationRows.h"

#include "AnalysisLogic.h"
#include "MainFrameIds.h"
#include "PrivateProfile.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "ViewIds.h"

namespace orv::pt {
namespace {

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString Format(UINT id, int n) {
  CString text;
  text.Format(Load(id).GetString(), n);
  return text;
}

CString Format(UINT id, int a, int b) {
  CString text;
  text.Format(Load(id).GetString(), a, b);
  return text;
}

// Where the PT-83 and the PT-95 record differ.
struct PT83Reading {
  const CTdocPT83TitrData& r;
  static constexpr bool kHasSampleId = true;
  static constexpr UINT kDataOverId = IDS_INFO_DATA_OVER_83;
  CString TitrMode() const { return r.GetStrModeParaTitrMode(); }
  CString TitrForm() const { return r.GetStrModeParaTitrForm(); }
  bool InUse(short i) const { return r.GetCalcParaFormulaFlag(i) != 0; }
  bool InError(short i) const { return r.GetCalcError(i) != 0; }
  bool VolumeCorrection() const { return r.GetCalcParaLiquComp() != 0; }
  CString CorrectedVolume(int j) const { return r.GetFormattedCorrectedEPDataVolume(j); }
  bool BeforeWeight() const { return r.IsBeforeWeight() != 0; }
  bool WaitSkip() const { return r.IsWaitSkip() != 0; }
};

struct PT95Reading {
  const CTdocPT95TitrData& r;
  static constexpr bool kHasSampleId = false;
  static constexpr UINT kDataOverId = IDS_INFO_DATA_OVER_95;
  CString TitrMode() const { return r.GetStrTitrParaTitrMode(); }
  CString TitrForm() const { return r.GetStrTitrParaTitrForm(); }
  bool InUse(short i) const { return r.GetCalcParaEpPositionSet(i) != 0; }
  bool InError(short i) const { return r.GetCalcSuccess(i) == 0; }
  bool VolumeCorrection() const { return r.GetCalcParaCalcTempComp() != 0; }
  CString CorrectedVolume(int j) const { return r.GetCorrectedEPVolume(j); }
  // Neither remark exists for the PT-95.
  bool BeforeWeight() const { return false; }
  bool WaitSkip() const { return false; }
};

class Builder {
 public:
  InformationContent Take() {
    content_.rows = row_;
    return std::move(content_);
  }
  void Skip() { ++row_; }
  void Header(UINT labelId, const CString& value) { Add(InfoLineKind::kHeader, labelId, Load(labelId), value, {}); }
  void Value(UINT labelId, const CString& label, const CString& value, const CString& unit) {
    Add(InfoLineKind::kValue, labelId, label, value, unit);
  }
  void FullWidth(UINT id) { Add(InfoLineKind::kFullWidth, id, Load(id), {}, {}); }
  void BlockTitle(UINT id, const CString& text) { Add(InfoLineKind::kBlockTitle, id, text, {}, {}); }
  void Title(const CString& title) { content_.title = title; }

 private:
  void Add(InfoLineKind kind, UINT labelId, const CString& label, const CString& value, const CString& unit) {
    content_.lines.push_back(InfoLine{kind, row_++, labelId, label, value, unit});
  }
  InformationContent content_;
  int row_ = 0;
};

template <class Record, class Reading>
InformationContent Build(const Record& r, const Reading& read) {
  Builder b;
  b.Title(Load(r.GetFlagRecalc() ? IDS_INFO_TITLE_RECALC : IDS_INFO_TITLE));

  b.Header(IDS_INFO_TITR_MODE, read.TitrMode());
  b.Header(IDS_INFO_TITR_FORM, read.TitrForm());
  b.Header(IDS_INFO_BURETTE, r.GetFormattedTitrParaBuretteNo());
  b.Header(IDS_INFO_SAMPLE_NO, r.GetFormattedSampleNo());
  if constexpr (Reading::kHasSampleId) b.Header(IDS_INFO_SAMPLE_ID, r.GetSampleID());

  bool first = true;
  for (short i = 0; i < 5; ++i) {
    if (!read.InUse(i)) continue;
    if (first) b.Skip();
    first = false;
    const bool error = read.InError(i);
    // A result in error shows its value alone.
    b.Value(IDS_INFO_CONC, Format(IDS_INFO_CONC, i + 1), r.GetFormattedCalcResult(i),
            error ? CString() : r.GetCalcParaUnit(i));
    if (r.GetCalcParaCalcCheck(i) == 1 && !error) {
      b.Value(IDS_INFO_EVALUATION, Load(IDS_INFO_EVALUATION), r.IsPassCalcResultCheck(i) ? "OK" : "NG", {});
      b.Value(IDS_INFO_CRITERIA, Load(IDS_INFO_CRITERIA), r.GetFormattedCalcCheckLow(i), {});
      b.Value(0, {}, Load(IDS_INFO_CRITERIA_HIGH) + r.GetFormattedCalcCheckHigh(i), r.GetCalcParaUnit(i));
    }
  }

  const int endPoints = r.GetEPCount();
  if (endPoints < 1) {
    b.Skip();
    b.FullWidth(IDS_INFO_NO_EP);
  }
  const CString ml = Load(IDS_UNIT_ML);
  for (int j = 0; j < endPoints; ++j) {
    b.Skip();
    b.Value(IDS_INFO_EP, Format(IDS_INFO_EP, j + 1), r.GetFormattedEPDataVolume(j), ml);
    if (read.VolumeCorrection())
      b.Value(IDS_INFO_OPTIMAL_VOLUME, Load(IDS_INFO_OPTIMAL_VOLUME), read.CorrectedVolume(j), ml);
    b.Value(IDS_INFO_EP_LEVEL, Load(IDS_INFO_EP_LEVEL), r.GetFormattedEPDataLevel(j), r.GetStrTitrParaDetectMainUnit());
  }
  b.Skip();

  const int autoCandidates = r.GetAutoEPCandidateCount();
  for (int i = 0; i < autoCandidates; ++i) {
    if (!r.IsAutoEPCandidate(i)) continue;
    b.BlockTitle(IDS_INFO_SENSE_EP_STOP, Format(IDS_INFO_SENSE_EP_STOP, i + 1));
    b.Value(IDS_INFO_POT_DIFFERENCE, Load(IDS_INFO_POT_DIFFERENCE), r.GetFormattedCandidateE6Val(i),
            Load(IDS_INFO_UNIT_DMV));
    b.Value(IDS_INFO_DIFF_DIFFERENCE, Load(IDS_INFO_DIFF_DIFFERENCE), r.GetFormattedCandidateE7Val(i),
            Load(IDS_INFO_UNIT_DMV_DML));
    b.Skip();
  }
  const int intersections = r.GetIntersecCandidateCount();
  for (int i = 0; i < intersections; ++i) {
    if (!r.IsIntersecCandidate(i)) continue;
    b.BlockTitle(IDS_INFO_SENSE_INTERSECT, Format(IDS_INFO_SENSE_INTERSECT, i + 1));
    b.Value(IDS_INFO_RANGE, Load(IDS_INFO_RANGE),
            Format(IDS_INFO_RANGE_FORMAT, r.GetCandidateDLNo(static_cast<short>(i)),
                   r.GetCandidateDLNo2(static_cast<short>(i))),
            {});
    b.Value(IDS_INFO_ANGLE, Load(IDS_INFO_ANGLE), r.GetFormattedCandidateDegVal(i), Load(IDS_INFO_UNIT_DEG));
    b.Skip();
  }

  if (r.IsStopByReset()) b.FullWidth(IDS_INFO_STOP_BY_RESET);
  if (r.IsDataListOver()) b.FullWidth(Reading::kDataOverId);
  if (read.BeforeWeight()) b.FullWidth(IDS_INFO_BEFORE_WEIGHT);
  if (read.WaitSkip()) b.FullWidth(IDS_INFO_WAIT_SKIP);
  return b.Take();
}

int RowTop(int row) { return InformationContent::kFirstRowTop + InformationContent::kRowHeight * row; }

}  // namespace

InformationContent BuildInformation(const CTdocPT83TitrData& record) {
  return Build(record, PT83Reading{record});
}

InformationContent BuildInformation(const CTdocPT95TitrData& record) {
  return Build(record, PT95Reading{record});
}

CRect InfoTitleRect() { return CRect(0, 0, 330, 40); }

CRect InfoLabelRect(int row) { return CRect(20, RowTop(row), 100, RowTop(row) + 16); }

CRect InfoValueRect(const InfoLine& line) {
  const int top = RowTop(line.row);
  switch (line.kind) {
    case InfoLineKind::kHeader: return CRect(160, top, 270, top + 16);
    case InfoLineKind::kFullWidth: return CRect(0, top, 330, top + 16);
    case InfoLineKind::kBlockTitle: return CRect(20, top, 332, top + 16);
    case InfoLineKind::kValue: break;
  }
  return CRect(100, top, 210, top + 16);
}

CRect InfoUnitRect(int row) { return CRect(212, RowTop(row), 332, RowTop(row) + 16); }

}  // namespace orv::pt
