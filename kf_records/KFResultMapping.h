// The steps of the mapping of a native KF result onto a KF result record
// that the HV-83 and HC-83 importers take alike: the unit descriptions, the
// result's flags and dates (the instrument counts connection channels from
// 0), the blocks both models hold, the variables from the native table, the
// data points (never more than the record holds) and the edit information.
// The native classes carry the record's field names, so blocks are copied
// through their field lists (DPUFieldMapping.h).
#pragma once

#include <algorithm>

#include "DPUFieldMapping.h"
#include "DPUKFRecords.h"

namespace orv::kf {

template <class Native, class Record>
void MapUnitsAndHead(const Native& src, Record& rec) {
  using orv::dpu::CardDate;
  using orv::dpu::CardText;
#define ORV_KF_MAP_UNIT(part, prefix)                        \
  rec.Set##prefix##Model(CardText(src.part.GetModel()));     \
  rec.Set##prefix##Serial(CardText(src.part.GetSerial()));   \
  rec.Set##prefix##Version(CardText(src.part.GetVersion()));
  ORV_KF_MAP_UNIT(m_DPUInfo, DPU)
  ORV_KF_MAP_UNIT(m_UnitInfo, Unit)
  ORV_KF_MAP_UNIT(m_OptionInfo, Option)
#undef ORV_KF_MAP_UNIT
  rec.SetValid(src.GetValid());
  rec.SetFlagRecalc(src.GetFlagRecalc());
  rec.SetFlagBeforeWt(src.GetFlagBeforeWt());
  rec.SetFlagDriStab(src.GetFlagDriStab());
  rec.SetStopByReset(src.GetStopByReset());
  rec.SetIgnoreAlarm(src.GetIgnoreAlarm());
  rec.SetOverTitr(src.GetOverTitr());
  rec.SetTitrDate(CardDate(src.GetTitrDate()));
  rec.SetRecalcDate(CardDate(src.GetRecalcDate()));
  rec.SetConnectCh(static_cast<short>(src.GetConnectCh() + 1));
  rec.SetMethodNo(src.GetMethodNo());
  rec.SetMethodName(CardText(src.m_Method.GetMethodName()));
}

// Option and repeat blocks, the sample's option use, decimal and graph
// blocks.
template <class Native, class Record>
void MapSharedBlocks(const Native& src, Record& rec) {
#define ORV_MAP_SOURCE src.m_Method.m_OptionPara
#define ORV_MAP_SETTER(name) rec.SetOptionPara##name
  ORV_DPU_KF_OPTION_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE src.m_Method.m_RepeatPara
#define ORV_MAP_SETTER(name) rec.SetRepeatPara##name
  ORV_DPU_KF_REPEAT_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
  rec.SetSampleOption(src.m_Sample.GetOption());
#define ORV_MAP_SOURCE src.m_Decimal
#define ORV_MAP_SETTER(name) rec.SetDecimal##name
  ORV_DPU_KF_DECIMAL_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE src.m_GraphPara
#define ORV_MAP_SETTER(name) rec.SetGraph##name
  ORV_DPU_KF_GRAPH_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
}

// Round-up flag 1 and 8 digits, then variables 0 to names - 1 named from the
// list, valued from the native table by index, mode 0, not used.
template <class Native, class Record>
void MapVariables(const Native& src, Record& rec, const char* const* names, short count) {
  rec.SetVarlistRoundUpFlag(1);
  rec.SetVarlistRoundUpDigit(8);
  for (short i = 0; i < count; ++i) {
    rec.SetVarlistCalcVarName(i, CString(names[i]));
    rec.SetVarlistCalcVarValue(i, src.m_CalcVarTable.GetValue(i));
    rec.SetVarlistCalcVarMode(i, 0);
    rec.SetVarlistCalcVarUseFlag(i, 0);
  }
}

// The result's tail: calculation result and error, the data count held to
// the record's 512 points and that many points, the edit information (the
// last operator as the edit operator), then the variables brought up to
// date.
template <class Native, class Record>
void MapResultTail(const Native& src, Record& rec) {
  using orv::dpu::CardDate;
  using orv::dpu::CardText;
  rec.SetCalcResult(src.GetCalcResult());
  rec.SetFlagCalcErr(src.GetFlagCalcErr());
  const short count = std::clamp<short>(src.GetDataListCnt(), 0, Native::kDataPoints);
  rec.SetDataListCnt(count);
  for (short i = 0; i < count; ++i) {
    const auto& point = src.GetDataPoint(i);
#define ORV_MAP_SOURCE point
#define ORV_MAP_SETTER(name) rec.SetDataList##name
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX i,
    ORV_DPU_KF_DATA_POINT_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_INDEX
#define ORV_MAP_INDEX
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
  }
  rec.SetEditInfoCreateDate(CardDate(src.m_EditInfo.GetCreateDate()));
  rec.SetEditInfoCreateOprator(CardText(src.m_EditInfo.GetCreateOprator()));
  rec.SetEditInfoEditDate(CardDate(src.m_EditInfo.GetEditDate()));
  rec.SetEditInfoEditOprator(CardText(src.m_EditInfo.GetLastOperator()));
  rec.SetEditInfoEditCount(src.m_EditInfo.GetEditCount());
  rec.SetUseConstFlag();
}

}  // namespace orv::kf
