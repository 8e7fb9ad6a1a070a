// MapNativeResult: one PT-83 measurement as the control unit stored it,
// copied field by field onto the engine's PT-83 record. The native blocks
// carry the record's field names, so most blocks are copied from their field
// lists; the conversions (channel and grid counts plus 1, card dates, texts
// into the code page) and the fields taken from elsewhere are spelt out. The
// record is not reset first: what is not mapped keeps its earlier value.
#include <algorithm>
#include <iterator>

#include "DPUFieldMapping.h"
#include "DPUPT83ImportEngine.h"
#include "ImpDPUPT83.h"

namespace {

using orv::dpu::CardDate;

CString Text(const CDPUWString& text) { return orv::dpu::CardText(text); }

// Counts from the card, held to the record's capacity before any element is
// copied: a damaged card cannot make the copy run past the record's arrays.
short HeldCount(short count, short capacity) { return std::clamp<short>(count, 0, capacity); }

void MapUnits(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
#define ORV_MAP_UNIT(index, prefix)                                 \
  rec.Set##prefix##Model(Text(src.GetUnitInfo(index).GetModel())); \
  rec.Set##prefix##Serial(Text(src.GetUnitInfo(index).GetSerial())); \
  rec.Set##prefix##Version(Text(src.GetUnitInfo(index).GetVersion()));
  ORV_MAP_UNIT(0, DPU)
  ORV_MAP_UNIT(1, Unit)
  ORV_MAP_UNIT(2, PAmp)
  ORV_MAP_UNIT(3, NUX)
  ORV_MAP_UNIT(4, DRU)
#undef ORV_MAP_UNIT
}

void MapResultHead(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
  rec.SetValid(src.GetValid());
  rec.SetFlagRecalc(src.GetFlagRecalc());
  rec.SetFlagBeforeWt(src.GetFlagBeforeWt());
  rec.SetFlagCombine(src.GetFlagCombine());
  rec.SetStopByReset(src.GetStopByReset());
  rec.SetStopByError(src.GetStopByError());
  rec.SetIgnoreAlarm(src.GetIgnoreAlarm());
  rec.SetFlagLearn(src.GetFlagLearn());
  rec.SetDListOver(src.GetDListOver());
  rec.SetTitrDate(CardDate(src.GetTitrDate()));
  rec.SetRecalcDate(CardDate(src.GetRecalcDate()));
  // The instrument counts channels from 0.
  rec.SetConnectCh(static_cast<short>(src.GetConnectCh() + 1));
  rec.SetPreampCode(src.GetPreampCode());
  rec.SetMethodNo(src.GetMethodNo());
  rec.SetCMethodName(Text(src.GetCMethodName()));
  rec.SetCombGroupNo(src.GetCombGroupNo());
  rec.SetCombGrIndex(src.GetCombGrIndex());
  rec.SetSizeInpMode(src.GetSizeInpMode());
  rec.SetMethodName(Text(src.GetMethod().GetMethodName()));
}

void MapMethod(const CDPUMethodRecord& method, CTdocPT83TitrData& rec) {
#define ORV_MAP_SOURCE method.GetModePara()
#define ORV_MAP_SETTER(name) rec.SetModePara##name
  ORV_DPU_MODE_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  rec.SetBefoParaCount(method.GetBefoPara().GetBefoParaCount());
  for (short step = 0; step < CDPUBefoPara::kSteps; ++step) {
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX step,
#define ORV_MAP_SOURCE method.GetBefoPara().GetBefoParaOne(step)
#define ORV_MAP_SETTER(name) rec.SetBefoPara##name
    ORV_DPU_BEFO_PARA_ONE_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX
  }

#define ORV_MAP_SOURCE method.GetTitrPara()
#define ORV_MAP_SETTER(name) rec.SetTitrPara##name
  ORV_DPU_TITR_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

#define ORV_MAP_SOURCE method.GetDosePara()
#define ORV_MAP_SETTER(name) rec.SetDosePara##name
  ORV_DPU_DOSE_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  // The effective values: what the instrument used where a mode selects a
  // preset.
#define ORV_MAP_SOURCE method.GetCtrlPara()
#define ORV_MAP_SETTER(name) rec.SetCtrlPara##name
  ORV_DPU_CTRL_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  // Formula and unit texts are taken as they are.
#define ORV_MAP_SOURCE method.GetCalcPara()
#define ORV_MAP_SETTER(name) rec.SetCalcPara##name
  ORV_DPU_CALC_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

#define ORV_MAP_SOURCE method.GetPrintPara()
#define ORV_MAP_SETTER(name) rec.SetPrintPara##name
  ORV_DPU_PRINT_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

#define ORV_MAP_SOURCE method.GetReagentPara()
#define ORV_MAP_SETTER(name) rec.SetReagentPara##name
  ORV_DPU_REAGENT_PARA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  const CDPUCheck80Para& check = method.GetCheck80Para();
  rec.SetCheck80ParaDeleteLoop(check.GetDeleteLoop());
  rec.SetCheck80ParaEPLoop(check.GetEPLoop());
  rec.SetCheck80ParaDelete(check.GetDelete());
  rec.SetCheck80ParaE8Parameter(check.GetE8Parameter());
  rec.SetCheck80ParaE9Parameter(check.GetE9Parameter());
}

void MapSampleParts(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
  const CDPUReagentInfo& reagent = src.GetReagentInfo();
  rec.SetReagentName(Text(reagent.GetReagentName()));
  rec.SetReagentFactor(reagent.GetFactor());
  rec.SetReagentRest(reagent.GetReagentRest());
  rec.SetReagentConstN(reagent.GetConstN());
  rec.SetReagentConstMW(reagent.GetConstMW());
  rec.SetReagentConstEQN(reagent.GetConstEQN());
  rec.SetReagentTempCoefA(reagent.GetTempCoefA());
  rec.SetReagentTempCoefB(reagent.GetTempCoefB());

  const CDPUSampleInfo& sample = src.GetSample().GetSampleInfo();
  rec.SetSampleHighSampleNo(sample.GetHighSampleNo());
  rec.SetSampleLowSampleNo(sample.GetLowSampleNo());
  rec.SetSampleName(Text(sample.GetSampleName()));
  rec.SetSampleID(Text(sample.GetSampleID()));
  rec.SetSampleMethodNo(sample.GetMethodNo());
  rec.SetSampleSize1(sample.GetSize1());
  rec.SetSampleSize1Input(sample.GetSize1Input());
  rec.SetSampleSize2(sample.GetSize2());
  rec.SetSampleSize2Input(sample.GetSize2Input());
  rec.SetSampleConstMW(sample.GetConstMW());
  rec.SetSampleConstEQN(sample.GetConstEQN());
  rec.SetSampleSizeUnit(Text(src.GetSample().GetSampleUnit().GetSizeUnit()));

#define ORV_MAP_SOURCE src.GetDecimal()
#define ORV_MAP_SETTER(name) rec.SetDecimal##name
  ORV_DPU_DECIMAL_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  const CDPUGraphPara& graph = src.GetGraphPara();
  rec.SetGraphAutoRange(graph.GetAutoRange());
  rec.SetGraphStatType(graph.GetStatType());
  rec.SetGraphDiff1stGraph(graph.GetDiff1stGraph());
  rec.SetGraphSubChGraph(src.GetGraphSubChGraph());
  // The instrument counts grid lines, the record grid divisions.
  rec.SetGraphXGradCount(static_cast<short>(graph.GetXGradCount() + 1));
  rec.SetGraphYGradCount(static_cast<short>(graph.GetYGradCount() + 1));
#define ORV_MAP_GRAPH_RANGE(name)                      \
  rec.SetGraphMin##name(graph.GetMin##name()); \
  rec.SetGraphMax##name(graph.GetMax##name());
  ORV_MAP_GRAPH_RANGE(Volume)
  ORV_MAP_GRAPH_RANGE(LevMV)
  ORV_MAP_GRAPH_RANGE(LevPH)
  ORV_MAP_GRAPH_RANGE(LevUA)
  ORV_MAP_GRAPH_RANGE(LevPT)
  ORV_MAP_GRAPH_RANGE(LevABS)
  ORV_MAP_GRAPH_RANGE(LevUS)
  ORV_MAP_GRAPH_RANGE(Temp)
  ORV_MAP_GRAPH_RANGE(Time)
  ORV_MAP_GRAPH_RANGE(AllVol)
  ORV_MAP_GRAPH_RANGE(UniVol)
#undef ORV_MAP_GRAPH_RANGE
}

void MapVariables(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
  // 79 to 99 are the PT-42's own variables, which no DPU-83 result fills.
  static const char* const kLaterNames[] = {"BL11", "BL12", "BL13", "BL14", "BL15", "BL16", "BL17",
                                            "BL18", "BL19", "BL20", "N1",   "N2",   "N3",   "N4",
                                            "N5",   "MW",   "EQN",  "DF",   "DN",   "DMW",  "DEQN"};
  constexpr short kNative = CDPUCalcVarTable::kVariables;
  constexpr short kVariables = kNative + static_cast<short>(std::size(kLaterNames));
  const CDPUCalcVarTable& table = src.GetCalcVarTable();
  rec.SetVarlistRoundUpFlag(1);
  rec.SetVarlistRoundUpDigit(8);
  for (short i = 0; i < kVariables; ++i) {
    rec.SetVarlistCalcVarName(i, i < kNative ? CString(table.GetVar(i).GetName()) : CString(kLaterNames[i - kNative]));
    rec.SetVarlistCalcVarValue(i, table.GetValue(i));
    rec.SetVarlistCalcVarMode(i, 0);
    rec.SetVarlistCalcVarUseFlag(i, 0);
  }
  for (short i = kNative; i < kVariables; ++i) rec.SetVarlistCalcVar42Flag(i, 1);
}

void MapMeasurement(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
  for (short i = 0; i < CTdocPT83TitrData::kCommonBlankCount; ++i)
    rec.SetCommonBlank(i, src.GetCommonBlank(i));
  rec.SetBefoRsltCnt(src.GetBefoRsltCnt());
  for (short i = 0; i < CTdocPT83TitrData::kBefoCount; ++i) {
    rec.SetBefoBuretNo(i, src.GetBefoBuretNo(i));
    rec.SetBefoVolume(i, src.GetBefoVolume(i));
  }
  rec.SetLastVolume(src.GetLastVolume());
  rec.SetInitTempFlag(src.GetInitTempFlag());
  rec.SetInitTemp(src.GetInitTemp());
  rec.SetInitLevel(src.GetInitLevel());
  rec.SetFinalTempFlag(src.GetFinalTempFlag());
  rec.SetFinalTemp(src.GetFinalTemp());
  rec.SetFinalLevel(src.GetFinalLevel());
  rec.SetDoseVolume(src.GetDoseVolume());
  rec.SetFinalVolume(src.GetFinalVolume());
  rec.SetMeasTime(CardDate(src.GetMeasTime()));
  rec.SetBuretTempFlag(src.GetBuretTempFlag());
  rec.SetBuretTemp(src.GetBuretTemp());
  for (short r = 0; r < CTdocPT83TitrData::kCalcResultCount; ++r) {
    rec.SetCalcResult(r, src.GetCalcResult(r));
    rec.SetCalcError(r, src.GetCalcError(r));
  }
  rec.SetCalcResultCnt(src.GetCalcResultCnt());
  rec.SetDataListCnt(src.GetDataListCnt());
  rec.SetCandidateCnt(src.GetCandidateCnt());
  rec.SetEPDataEPCnt(src.GetEPDataEPCnt());
  rec.SetEPDataLvCnt(src.GetEPDataLvCnt());
  for (short r = 0; r < CTdocPT83TitrData::kCalcResultCount; ++r)
    rec.SetBeforeResult(r, src.GetBeforeResult(r));
  rec.SetBeforeFVolume(src.GetBeforeFVolume());
}

void MapCurve(const CDPUResultRecord& src, CTdocPT83TitrData& rec) {
  const short points = HeldCount(src.GetDataListCnt(), CTdocPT83TitrData::kDataListCount);
  rec.SetDataListCnt(points);
  for (short i = 0; i < points; ++i) {
    const CDPUDataPoint& p = src.GetDataPoint(i);
    rec.SetDataListVolume(i, p.GetVolume());
    rec.SetDataListLevel(i, p.GetLevel());
    rec.SetDataListDiff(i, p.GetDiff());
    rec.SetDataListDegVal(i, p.GetDegVal());
    rec.SetDataListTime(i, p.GetTime());
    rec.SetDataListSubVal(i, p.GetSubVal());
    rec.SetDataListStatus(i, p.GetStatus());
  }

  const short candidates = HeldCount(src.GetCandidateCnt(), CTdocPT83TitrData::kCandidateCount);
  rec.SetCandidateCnt(candidates);
  for (short i = 0; i < candidates; ++i) {
    const CDPUCandidate& c = src.GetCandidate(i);
    rec.SetCandidateDLNo(i, c.GetDLNo());
    rec.SetCandidateDLNo2(i, c.GetDLNo2());
    rec.SetCandidateType(i, c.GetType());
    rec.SetCandidateStatus(i, c.GetStatus());
    rec.SetCandidateE6Val(i, c.GetE6Val());
    rec.SetCandidateE7Val(i, c.GetE7Val());
    rec.SetCandidateDegVal(i, c.GetDegVal());
  }

  const short endPoints = HeldCount(src.GetEPDataEPCnt(), CTdocPT83TitrData::kEPDataCount);
  rec.SetEPDataEPCnt(endPoints);
  for (short i = 0; i < CTdocPT83TitrData::kEPDataCount; ++i) {
    // The end points past the count are cleared, so none of an earlier
    // result is taken for this one's.
    CDPUEPData cleared;
    const CDPUEPData& ep = i < endPoints ? src.GetEPDataEP(i) : cleared;
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX i,
#define ORV_MAP_SOURCE ep
#define ORV_MAP_SETTER(name) rec.SetEPDataEP##name
    ORV_DPU_EP_DATA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX
  }

  const short levelPoints = HeldCount(src.GetEPDataLvCnt(), CTdocPT83TitrData::kEPDataCount);
  rec.SetEPDataLvCnt(levelPoints);
  for (short i = 0; i < levelPoints; ++i) {
    const CDPUEPData& ep = src.GetEPDataLv(i);
    rec.SetEPDataLvType(i, ep.GetType());
    rec.SetEPDataLvEnable(i, ep.GetEnable());
    rec.SetEPDataLvVolume(i, ep.GetVolume());
    rec.SetEPDataLvLevel(i, ep.GetLevel());
  }
}

void MapEditInfo(const CDPUEditInfo& edit, CTdocPT83TitrData& rec) {
  rec.SetEditInfoCreateDate(CardDate(edit.GetCreateDate()));
  rec.SetEditInfoCreateOprator(Text(edit.GetCreateOprator()));
  rec.SetEditInfoEditDate(CardDate(edit.GetEditDate()));
  rec.SetEditInfoEditOprator(Text(edit.GetLastOperator()));
  rec.SetEditInfoEditCount(edit.GetEditCount());
}

}  // namespace

void CDPUPT83ImportEngine::MapNativeResult() {
  IMPDPUPT83_MANAGE_STATE();
  const CDPUResultRecord& src = *m_pResult;
  MapUnits(src, m_Record);
  MapResultHead(src, m_Record);
  MapMethod(src.GetMethod(), m_Record);
  MapSampleParts(src, m_Record);
  MapVariables(src, m_Record);
  MapMeasurement(src, m_Record);
  MapCurve(src, m_Record);
  MapEditInfo(src.GetEditInfo(), m_Record);
  m_Record.ConcCalculation(0);
}
