#include "ExportValues.h"

#include <cmath>
#include <type_traits>

#include "ExportBuild.h"
#include "QVariant.h"
#if ORV_EXPORT_PT_RECORDS
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#else
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#endif

namespace orv::list {
namespace {

ExportValue None() { return {}; }

ExportValue Text(const CString& text) {
  ExportValue v;
  v.present = true;
  v.text = text;
  return v;
}

ExportValue Integer(int value) {
  ExportValue v = Text(CQVariant::IntToStr(value));
  v.integer = value;
  return v;
}

ExportValue Date(const COleDateTime& date, const COleDateTime& stored, UINT formatId) {
  ExportValue v = Text(date.Format(formatId));
  v.date = stored;
  return v;
}

constexpr UINT kPtDateFormat = 26001;
constexpr UINT kPtTimeFormat = 26002;
constexpr UINT kKfDateTimeFormat = 26001;
constexpr UINT kKfTimeFormat = 26003;

#if ORV_EXPORT_PT_RECORDS
template <typename Record>
ExportValue PtValue(const Record& r, int column) {
  constexpr bool pt95 = std::is_same_v<Record, CTdocPT95TitrData>;
  // End points 0..4 as pairs of volume and level, results 0..4.
  if (column >= 30 && column <= 39) {
    const int k = (column - 30) / 2;
    if (k >= r.GetEPCount()) return None();
    return Text((column - 30) % 2 == 0 ? r.GetFormattedEPDataVolume(k) : r.GetFormattedEPDataLevel(k));
  }
  if (column >= 40 && column <= 44) {
    const int k = column - 40;
    if (r.IsCalcResultError(k) != 0) return None();
    return Text(r.GetFormattedCalcResult(k));
  }
  if (column >= 10 && column <= 14) return Text(r.GetCalcParaFormula(static_cast<short>(column - 10)));
  switch (column) {
    case 0: return Text(r.GetMethodName());
    case 5: return Text(r.GetStrTitrParaDetectMain());
    case 6: return Integer(r.GetTitrParaBuretteNo());
    case 9: return Integer(r.GetEPCount());
    case 15: return Text(r.GetSampleName());
    case 16: return Integer(r.GetSampleHighSampleNo());
    case 17: return Integer(r.GetSampleLowSampleNo());
    case 19: return Date(r.GetTitrDate(), DatePart(r.GetTitrDate()), kPtDateFormat);
    case 20: return Date(r.GetTitrDate(), TimeOfDay(r.GetTitrDate()), kPtTimeFormat);
    case 21: return Date(r.GetMeasTime(), TimeOfDay(r.GetMeasTime()), kPtTimeFormat);
    default: break;
  }
  if constexpr (pt95) {
    switch (column) {
      case 1: case 4: case 7: case 8: case 18: case 25: case 26: return Text(CString());
      case 2: return Text(r.GetStrTitrParaTitrMode());
      case 3: return Text(r.GetStrTitrParaTitrForm());
      case 22: return Text(r.GetFinalVolume());
      case 23: return Text(r.GetConstDV());
      case 24: return Text(r.GetSampleSize());
      case 27: return Text(r.GetInitLevel());
      case 28: return Text(r.GetFinalLevel());
      case 29: return r.GetInitTempFlag() == 1 ? Text(r.GetInitTemp()) : None();
      default: return None();
    }
  } else {
    switch (column) {
      case 1: return Text(r.GetCMethodName());
      case 2: return Text(r.GetStrModeParaTitrMode());
      case 3: return Text(r.GetStrModeParaTitrForm());
      case 4: return Text(r.GetStrPreamp());
      case 7: return Text(r.GetReagentName());
      case 8: return Text(r.GetFormattedReagentFactor());
      case 18: return Text(r.GetSampleID());
      case 22: return Text(r.GetFormattedFinalVolume());
      case 23: return Text(r.GetFormattedDoseVolume());
      case 24: return Text(r.GetFormattedSampleSize());
      case 25: return Text(r.GetFormattedSampleConstMW());
      case 26: return Text(r.GetFormattedSampleConstEQN());
      case 27: return Text(r.GetFormattedInitLevel());
      case 28: return Text(r.GetFormattedFinalLevel());
      case 29: return r.GetInitTempFlag() == 1 ? Text(r.GetFormattedInitTemp()) : None();
      default: return None();
    }
  }
}

#else
template <typename Record>
ExportValue KfValue(const Record& r, int column) {
  constexpr bool hc = std::is_same_v<Record, CTdocHC83TitrData>;
  switch (column) {
    case 0: return Text(r.GetMethodName());
    case 5: return Text(r.GetStrSampleOptionUse());
    case 6: return Text(r.GetFormattedOptionOvenTemp());
    case 7: return Integer(r.GetSampleHighSampleNo());
    case 8: return Integer(r.GetSampleLowSampleNo());
    case 9: return Text(r.GetSampleName());
    case 10: return Text(r.GetSampleID());
    case 11: return Date(r.GetTitrDate(), r.GetTitrDate(), kKfDateTimeFormat);
    case 12: return Text(r.GetEditInfoEditOprator());
    case 13: return Integer(r.GetConnectCh());
    case 14: return Text(r.GetStrCalcParaMeasContents());
    case 15: return Text(r.GetCalcParaFormula());
    case 16: return Text(r.GetFormattedSampleBlank());
    case 18: return Text(r.GetFormattedSampleWt1());
    case 19: return Text(r.GetFormattedSampleWt2());
    case 20: return Text(r.GetFormattedSampleWt0());
    case 21: return Text(r.GetFormattedSampleB());
    case 22: return Text(r.GetFormattedSampleA());
    case 23: return Text(r.GetFormattedSampleV1());
    case 24: return Text(r.GetFormattedSampleDens());
    case 25: return Text(r.GetFormattedSampleV2());
    case 26: return Text(r.GetFormattedSampleTemp());
    case 27: return Text(r.GetFormattedMoisture());
    case 28: return Text(r.GetFormattedCalcResult());
    case 29: return Date(r.GetMeasTime(), TimeOfDay(r.GetMeasTime()), kKfTimeFormat);
    case 30: return Text(r.GetFormattedDrift());
    default: break;
  }
  if constexpr (hc) {
    switch (column) {
      case 1: return Text(r.GetStrCtrlParaCellType());
      case 33: return Text(r.GetFormattedFactor());
      default: return None();
    }
  } else {
    switch (column) {
      case 2: return Text(r.GetStrTitrParaTitrMode());
      case 3: return Text(r.GetFormattedTitrParaTitrBuretNo());
      case 4: return Text(r.GetFormattedTitrParaDoseBuretNo());
      case 17: return Text(r.GetFormattedSampleC1());
      case 31: return Text(r.GetFormattedTitrationVolume());
      case 32: return Text(r.GetFormattedDoseVolume());
      default: return None();
    }
  }
}

#endif

}  // namespace

COleDateTime DatePart(const COleDateTime& value) {
  COleDateTime day;
  day.SetDate(value.GetYear(), value.GetMonth(), value.GetDay());
  return day;
}

COleDateTime TimeOfDay(const COleDateTime& value) {
  COleDateTime time;
  time.SetDateTime(1899, 12, 30, value.GetHour(), value.GetMinute(), value.GetSecond());
  return time;
}

#if ORV_EXPORT_PT_RECORDS
ExportValue ColumnValue(const CTdocPT83TitrData& record, int column) { return PtValue(record, column); }
ExportValue ColumnValue(const CTdocPT95TitrData& record, int column) { return PtValue(record, column); }
#else
ExportValue ColumnValue(const CTdocHV83TitrData& record, int column) { return KfValue(record, column); }
ExportValue ColumnValue(const CTdocHC83TitrData& record, int column) { return KfValue(record, column); }
#endif

}  // namespace orv::list
