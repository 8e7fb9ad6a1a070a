// What the HV-83 and HC-83 result records share: the members both hold, the
// document layout around the model's own measured values, the identity and
// statistics comparisons, the result check, the display texts both give
// alike, the recalculation around the model's own moisture and variables,
// and the flat accessors of the parts both hold.
//
// A record class derives from CObject and from TitrData with itself, its
// Parts (the classes of its parts, its name, its variable indexes and drift
// factor, see the record headers) and its library's module state; it adds
// its own measured values and the members below that differ by model:
//   TransferModelMembers(ar)   its measured values between the drift and
//                              the data-list count, in stored order
//   CalcMoisture()             the moisture before the variables refresh
//   UpdateModelVariables()     the variables only that model has
// Each library instantiates the template once for its record.
//
// DataListCnt always lies within 0 and 512: the setter and the document load
// keep it there, so every operation may index the points with it.
#pragma once

#include <climits>
#include <cmath>
#include <initializer_list>

#include "Archive.h"
#include "ModuleState.h"
#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "QVariant.h"
#include "TdocDocumentFile.h"
#include "TdocEditInformation.h"
#include "TdocFields.h"
#include "TdocKFMethod.h"
#include "TdocKFParts.h"
#include "TdocSerialize.h"

// The record's own members that both models hold, X(type, Name, default),
// in groups that follow the stored order. Dates default to day -1.0, valid.
#define ORV_KF_TITRDATA_FLAG_FIELDS(X) \
  X(short, Valid, 0)                   \
  X(short, FlagRecalc, 0)              \
  X(short, FlagBeforeWt, 0)            \
  X(short, FlagDriStab, 0)             \
  X(short, StopByReset, 0)             \
  X(short, IgnoreAlarm, 0)             \
  X(short, OverTitr, 0)
#define ORV_KF_TITRDATA_HEAD_FIELDS(X) \
  X(COleDateTime, TitrDate, -1.0)      \
  X(COleDateTime, RecalcDate, -1.0)    \
  X(short, ConnectCh, 1)               \
  X(short, MethodNo, 0)
// After the parts; the model's own measured values follow.
#define ORV_KF_TITRDATA_MEASURED_FIELDS(X) \
  X(COleDateTime, MeasTime, -1.0)          \
  X(double, Moisture, 0.0)                 \
  X(double, TotalMois, 0.0)                \
  X(double, PeakTemp, 0.0)                 \
  X(double, Drift, 0.0)
// After the data-list points.
#define ORV_KF_TITRDATA_RESULT_FIELDS(X) \
  X(double, CalcResult, 0.0)             \
  X(short, FlagCalcErr, 0)
// Declared among the flags, stored last of all (added by version "2.00").
#define ORV_KF_TITRDATA_ADDED_FIELDS(X) X(short, WaitSkip, 0)

// The parts, X(type alias, Name), in class and stored order.
#define ORV_KF_TITRDATA_UNIT_PARTS(X) \
  X(TUnitInfo, DPUInfo)               \
  X(TUnitInfo, UnitInfo)              \
  X(TUnitInfo, OptionInfo)
#define ORV_KF_TITRDATA_BODY_PARTS(X) \
  X(TMethod, Method)                  \
  X(TSample, Sample)                  \
  X(TDecimal, Decimal)                \
  X(TGraph, Graph)                    \
  X(TVariableList, Varlist)

#define ORV_KF_TITRDATA_INIT_PART(Class, name) m_##name.InitParameter();
#define ORV_KF_TITRDATA_SERIALIZE_PART(Class, name) m_##name.Serialize(ar);
#define ORV_KF_TITRDATA_TRANSFER(type, name, def) ::orv::tdoc::Transfer(ar, m_##name);

// Sample fields under the record's names: X(type, flat name, field).
#define ORV_KF_TITRDATA_SAMPLE_FIELDS(X)    \
  X(short, Option, Option)                  \
  X(short, HighSampleNo, HighSampleNo)      \
  X(short, LowSampleNo, LowSampleNo)        \
  X(CString, Name, SampleName)              \
  X(CString, ID, SampleID)                  \
  X(double, Blank, Blank)                   \
  X(short, MethodNo, MethodNo)              \
  X(double, Wt1, Wt1)                       \
  X(short, Wt1Input, Wt1Input)              \
  X(double, Wt2, Wt2)                       \
  X(short, Wt2Input, Wt2Input)              \
  X(double, Wt0, Wt0)                       \
  X(double, B, B)                           \
  X(double, A, A)                           \
  X(double, V1, V1)                         \
  X(double, Dens, Dens)                     \
  X(double, V2, V2)                         \
  X(double, Temp, Temp)
#define ORV_KF_TITRDATA_SAMPLE(type, flat, field) \
  ORV_TDOC_PART_FIELD(Sample, Sample, type, flat, field)
#define ORV_KF_TITRDATA_DECIMAL(type, name, def) \
  ORV_TDOC_PART_FIELD(Decimal, Decimal, type, name, name)
#define ORV_KF_TITRDATA_GRAPH(type, name, def) \
  ORV_TDOC_PART_FIELD(Graph, Graph, type, name, name)
#define ORV_KF_TITRDATA_VARLIST(type, name, def) \
  ORV_TDOC_DELEGATE_INDEXED(Varlist, type, CalcVar##name)
#define ORV_KF_TITRDATA_DATALIST(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(DataList, m_DataList, type, name)

// The record's flat accessors into a block of its method, which keeps the
// same names, over the block's list X(type, Name, default).
#define ORV_KF_TITRDATA_TITR(type, name, def) ORV_TDOC_METHOD_FIELD(TitrPara, type, name)
#define ORV_KF_TITRDATA_CTRL(type, name, def) ORV_TDOC_METHOD_FIELD(CtrlPara, type, name)
#define ORV_KF_TITRDATA_CALC(type, name, def) ORV_TDOC_METHOD_FIELD(CalcPara, type, name)
#define ORV_KF_TITRDATA_PRINT(type, name, def) ORV_TDOC_METHOD_FIELD(PrintPara, type, name)
#define ORV_KF_TITRDATA_REAGENT(type, name, def) ORV_TDOC_METHOD_FIELD(ReagentPara, type, name)
#define ORV_KF_TITRDATA_OPTION(type, name, def) ORV_TDOC_METHOD_FIELD(OptionPara, type, name)
#define ORV_KF_TITRDATA_REPEAT(type, name, def) ORV_TDOC_METHOD_FIELD(RepeatPara, type, name)
#define ORV_KF_TITRDATA_SERVICE(type, name, def) ORV_TDOC_METHOD_FIELD(ServicePara, type, name)
#define ORV_KF_TITRDATA_MAKER(type, name, def) ORV_TDOC_METHOD_FIELD(MakerPara, type, name)
// The method's edit information under the prefix MEditInfo.
#define ORV_KF_TITRDATA_METHOD_EDIT_INFO(type, name)                            \
  type GetMEditInfo##name() const { return m_Method.GetEditInfo##name(); }      \
  void SetMEditInfo##name(const type& value) { m_Method.SetEditInfo##name(value); }

namespace orv::kf {

template <class Record, class Parts, ModuleState& (*State)()>
class TitrData {
 public:
  using TUnitInfo = typename Parts::UnitInfo;
  using TMethod = typename Parts::Method;
  using TSample = typename Parts::Sample;
  using TDecimal = typename Parts::Decimal;
  using TGraph = typename Parts::Graph;
  using TVariableList = typename Parts::VariableList;
  using TVariable = typename Parts::Variable;
  using TDataListData = typename Parts::DataListData;
  using TCalc = typename Parts::Calc;
  using TCommon = typename Parts::Common;

  static constexpr short kDataListCount = 512;
  // The largest result a record holds; beyond it the result is the limit
  // and counts as an error.
  static constexpr double kResultLimit = 999999999.0;

  // --- Document file --------------------------------------------------------
  // 0 when read or written, -1 when the file does not open. A document of
  // another record class or version loads with 0 and changes nothing; a
  // damaged one raises the archive exception with what was read before it
  // kept. A save replaces the document only once the whole record was
  // written; a write failure throws CFileException and leaves the stored
  // document as it was.
  int LoadTitrDataFile(const char* path) {
    ORV_MANAGE_STATE(State());
    return tdoc::LoadDocumentFile(path, Self());
  }
  int SaveTitrDataFile(const char* path) {
    ORV_MANAGE_STATE(State());
    return tdoc::SaveDocumentFile(path, Self());
  }
  // The document as LoadTitrDataFile reads it, but the curve points are only
  // passed over: their bytes are checked and consumed as the load takes
  // them, their values not kept (what the points then hold is no
  // document's). For readers of the result's texts and numbers alone, such
  // as the result list's cache. 0 when read, -1 when the file does not
  // open, 1 when it is no document of this record (another record's tag or
  // a version not read), with nothing read; a damaged one throws as for the
  // load. The record is first set as new, so that a reader taking document
  // after document into one record never sees the document before where
  // this one leaves a block unread.
  int LoadTitrDataFileWithoutCurve(const char* path) {
    ORV_MANAGE_STATE(State());
    return tdoc::ReadOwnDocumentFile(path, [this](CArchive& ar) {
      InitMembers(false);
      Self().InitModelMembers();
      return TransferRecord(ar, false);
    });
  }

  // --- Comparisons and tests -------------------------------------------------
  // The same result: the three unit descriptions, Valid and TitrDate (status
  // and day number) are equal; nothing else is compared.
  // (Taking the shared part, so that the C++20 reversed candidates tie with
  // and yield to these.)
  int operator==(const TitrData& other) const;
  int operator!=(const TitrData& other) const { return *this == other ? 0 : 1; }
  // 0 for the same result, 1 for another (or none).
  int IsIdentical(const Record* other) const { return other ? *this != *other : 1; }
  // 1 when the other record may join this one's statistics: same method
  // name, formula number, formula and unit, and, where switched on, the same
  // sample name, high sample number and sample ID.
  int CheckStatisticsCondition(const Record* other, int bySampleName, int bySampleNo,
                               int bySampleID) const;

  int IsBeforeWeight() const { return m_FlagBeforeWt == 1 ? 1 : 0; }
  int IsStopByReset() const { return m_StopByReset == 1 ? 1 : 0; }
  int IsOverTitr() const { return m_OverTitr == 1 ? 1 : 0; }
  int IsWaitSkip() const { return m_WaitSkip == 1 ? 1 : 0; }
  // The result lies within the standard value plus or minus the permit
  // (both included), with the check on and no calculation error.
  int IsPassCalcResultCheck() const;

  // Whether the method's formula number uses a sample value.
  int IsCalcUsedSize() const { return m_Sample.IsCalcUsedSize(CalcNo()); }
  int IsCalcUsedWt1() const { return m_Sample.IsCalcUsedWt1(CalcNo()); }
  int IsCalcUsedWt2() const { return m_Sample.IsCalcUsedWt2(CalcNo()); }
  int IsCalcUsedA() const { return m_Sample.IsCalcUsedA(CalcNo()); }
  int IsCalcUsedB() const { return m_Sample.IsCalcUsedB(CalcNo()); }
  int IsCalcUsedWt0() const { return m_Sample.IsCalcUsedWt0(CalcNo()); }
  int IsCalcUsedV1() const { return m_Sample.IsCalcUsedV1(CalcNo()); }
  int IsCalcUsedDens() const { return m_Sample.IsCalcUsedDens(CalcNo()); }
  int IsCalcUsedV2() const { return m_Sample.IsCalcUsedV2(CalcNo()); }
  int IsCalcUsedTemp() const { return m_Sample.IsCalcUsedTemp(CalcNo()); }

  // --- Recalculation ------------------------------------------------------------
  // The model's moisture, the variables and the formula's result, clamped to
  // the limits; a nonzero mark also sets FlagRecalc (no date is stamped).
  void ConcCalculation(int mark);
  // The variables refreshed and the formula's variables marked used; the
  // moisture, result and flags keep their values.
  void SetUseConstFlag();
  // Moisture: TotalMois less the drift over the measuring time and, but for
  // a blank determination, less the sample's blank.
  void CalcMoistureFormTotalMois();
  void UpdateCalcVarList();

  // --- Display texts both models give alike -------------------------------------
  CString GetStrTitrParaTitrMode() const {
    return TCommon::ItoaMethodTitrParaTitrMode(m_Method.GetTitrParaTitrMode());
  }
  CString GetStrCtrlParaStart() const { return m_Method.GetStrCtrlParaStart(); }
  CString GetStrCalcParaMeasContents() const { return m_Method.GetStrCalcParaMeasContents(); }
  CString GetStrCalcParaDriftComp() const { return m_Method.GetStrCalcParaDriftComp(); }
  CString GetStrCalcParaFormula() const { return m_Method.GetStrCalcParaFormula(); }
  CString GetStrSampleOptionUse() const {
    return TCommon::ItoaSampleOptionUse(m_Sample.GetOption());
  }

  CString GetFormattedSampleNo() const { return m_Sample.GetFormattedSampleNo(); }
  CString GetFormattedSampleBlank() const { return m_Sample.GetFormattedBlank(); }
  CString GetFormattedSampleB() const { return m_Sample.GetFormattedB(); }
  CString GetFormattedSampleA() const { return m_Sample.GetFormattedA(); }
  CString GetFormattedSampleV1() const { return m_Sample.GetFormattedV1(); }
  CString GetFormattedSampleDens() const { return m_Sample.GetFormattedDens(); }
  CString GetFormattedSampleV2() const { return m_Sample.GetFormattedV2(); }
  CString GetFormattedSampleTemp() const { return m_Sample.GetFormattedTemp(); }
  // Weighings with the record's sample decimals and rounding mode.
  CString GetFormattedSampleWt1() const {
    return m_Sample.GetFormattedWt1(SampDigit(), SampMode());
  }
  CString GetFormattedSampleWt2() const {
    return m_Sample.GetFormattedWt2(SampDigit(), SampMode());
  }
  CString GetFormattedSampleWt0() const {
    return m_Sample.GetFormattedWt0(SampDigit(), SampMode());
  }
  CString GetFormattedSampleNetWeight() const {
    return m_Sample.GetFormattedNetWeight(SampDigit(), SampMode());
  }

  // Shown only with an oven in use ("-----" or "---" otherwise); the oven's
  // temperatures only when it does not seek them itself (TempSeekMode 1).
  CString GetFormattedOptionParaCellPurge() const;
  CString GetFormattedOptionCoef1() const;
  CString GetFormattedOptionStTemp() const;
  CString GetFormattedOptionEndTemp() const;
  CString GetFormattedPeakTemp() const;
  // "-----" unless the drift is compensated.
  CString GetFormattedDrift() const;
  // "-----" with a calculation error, else the result with the method's
  // decimals and rounding mode.
  CString GetFormattedCalcResult() const;
  // Empty with a calculation error, else the standard value less (plus) the
  // permit with the result's decimals.
  CString GetFormattedCalcParaLowerTolerance() const;
  CString GetFormattedCalcParaUpperTolerance() const;
  // The point's text for 0 <= i < DataListCnt, else "--:--:--" (time) or
  // "-----".
  CString GetFormattedDataListTime(int i) const;
  CString GetFormattedDataListUnitMois(int i) const;
  CString GetFormattedDataListTotalMois(int i) const;
  CString GetFormattedDataListLevel(int i) const;
  CString GetFormattedDataListTemp(int i) const;

  // --- The record's own members ---------------------------------------------------
  ORV_KF_TITRDATA_FLAG_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_KF_TITRDATA_ADDED_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_KF_TITRDATA_HEAD_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_KF_TITRDATA_MEASURED_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_KF_TITRDATA_RESULT_FIELDS(ORV_TDOC_ACCESSORS)
  short GetDataListCnt() const { return m_DataListCnt; }
  // Held within 0 and 512.
  void SetDataListCnt(const short& value) { m_DataListCnt = PointCount(value); }

  // --- Whole parts and points, by value ------------------------------------------
  ORV_KF_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_KF_TITRDATA_BODY_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_TDOC_PART_ACCESSORS(CTdocEditInformation, EditInfo)
  // Outside 0 to 511 the getter answers point 0 and the setter does nothing.
  ORV_TDOC_ARRAY_ACCESSORS(TDataListData, DataList, kDataListCount)

  // --- Flat accessors into the parts both models hold ------------------------------
  ORV_TDOC_UNIT_FIELDS(DPUInfo, DPU)
  ORV_TDOC_UNIT_FIELDS(UnitInfo, Unit)
  ORV_TDOC_UNIT_FIELDS(OptionInfo, Option)
  CString GetMethodName() const { return m_Method.GetMethodName(); }
  void SetMethodName(const CString& value) { m_Method.SetMethodName(value); }
  ORV_KF_OPTION_FIELDS(ORV_KF_TITRDATA_OPTION)
  ORV_KF_REPEAT_FIELDS(ORV_KF_TITRDATA_REPEAT)
  ORV_KF_EDIT_INFO_FIELDS(ORV_KF_TITRDATA_METHOD_EDIT_INFO)
  ORV_KF_TITRDATA_SAMPLE_FIELDS(ORV_KF_TITRDATA_SAMPLE)
  // |Wt1 - Wt2|, the sample size of the formulas.
  double GetSampleNetWeight() const { return m_Sample.GetNetWeight(); }
  ORV_KF_TITRDATA_DECIMAL(short, SampDigit, 4)
  ORV_KF_TITRDATA_DECIMAL(short, SampFraction, 0)
  ORV_KF_TITRDATA_DECIMAL(short, StatisDigit, 4)
  ORV_KF_TITRDATA_DECIMAL(short, StatisFraction, 0)
  ORV_KF_GRAPH_FIELDS(ORV_KF_TITRDATA_GRAPH)

  // Variables by index 0 to 24: the whole variable follows the list's own
  // rule; the fields of a variable outside answer variable 0's and change
  // nothing.
  int GetVarlistRoundUpFlag() const { return m_Varlist.GetRoundUpFlag(); }
  void SetVarlistRoundUpFlag(const int& value) { m_Varlist.SetRoundUpFlag(value); }
  short GetVarlistRoundUpDigit() const { return m_Varlist.GetRoundUpDigit(); }
  void SetVarlistRoundUpDigit(const short& value) { m_Varlist.SetRoundUpDigit(value); }
  TVariable GetVarlistCalcVar(short i) const { return m_Varlist.GetCalcVar(i); }
  void SetVarlistCalcVar(short i, const TVariable& value) { m_Varlist.SetCalcVar(i, value); }
  ORV_KF_VARIABLE_FIELDS(ORV_KF_TITRDATA_VARLIST)
  int GetVarlistUseVariableCount() const { return m_Varlist.GetUseVariableCount(); }
  // Stores the value rounded as the list says.
  void SetCalcVarListCalcVarValueIndex(int i, double value) {
    m_Varlist.SetCalcVarValueIndex(i, value);
  }

  // Fields of point i (0 to 511); outside, the getters answer point 0's and
  // the setters change nothing.
  ORV_KF_DATALIST_FIELDS(ORV_KF_TITRDATA_DATALIST)

  ORV_TDOC_RECORD_EDITINFO_ACCESSORS

 protected:
  TitrData() { InitMembers(); }
  TitrData(const TitrData&) = default;
  TitrData& operator=(const TitrData&) = default;
  ~TitrData() = default;

  // The curve points only with points (a read that passes them over leaves
  // them as they are).
  void InitMembers(bool points = true);
  // The archive form: header, version "2.00" (reads "1.00" and "2.00"), the
  // members in stored order and WaitSkip last.
  void SerializeRecord(CArchive& ar) { TransferRecord(ar, true); }
  // The same with the curve points loaded or, when loading, only passed
  // over; false when a loaded header is not the record's.
  bool TransferRecord(CArchive& ar, bool curve);
  // Text of a whole number, or the placeholder when not shown.
  static CString ShownInt(bool shown, int value, const char* placeholder);
  // The variable at index, rounded to decimals with mode first.
  void PutVariable(int index, double value, int decimals, int mode) {
    m_Varlist.SetCalcVarValueIndex(index, CQVariant::fround(value, decimals, mode));
  }
  void PutVariable(int index, double value) { m_Varlist.SetCalcVarValueIndex(index, value); }
  short SampDigit() const { return m_Decimal.GetSampDigit(); }
  short SampMode() const { return m_Decimal.GetSampFraction(); }
  short CalcNo() const { return m_Method.GetCalcParaCalcNo(); }
  // The measuring time in whole seconds.
  int MeasSeconds() const {
    return 3600 * m_MeasTime.GetHour() + 60 * m_MeasTime.GetMinute() + m_MeasTime.GetSecond();
  }

  ORV_KF_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_MEMBER)
  ORV_KF_TITRDATA_FLAG_FIELDS(ORV_TDOC_MEMBER)
  ORV_KF_TITRDATA_ADDED_FIELDS(ORV_TDOC_MEMBER)
  ORV_KF_TITRDATA_HEAD_FIELDS(ORV_TDOC_MEMBER)
  ORV_KF_TITRDATA_BODY_PARTS(ORV_TDOC_PART_MEMBER)
  ORV_KF_TITRDATA_MEASURED_FIELDS(ORV_TDOC_MEMBER)
  short m_DataListCnt;
  TDataListData m_DataList[kDataListCount];
  ORV_KF_TITRDATA_RESULT_FIELDS(ORV_TDOC_MEMBER)
  CTdocEditInformation m_EditInfo;

 private:
  static short PointCount(short count) {
    return count < 0 ? short{0} : (count > kDataListCount ? kDataListCount : count);
  }
  static CString WholeNumber(double value);
  // The evaluator over the record's variables: the formula's value and
  // success, the use flags taken back into the record.
  int Evaluate(double* value);
  void StoreResult(int success, double value);
  // text(point i) for a counted point, else none.
  template <typename Text>
  CString PointText(int i, Text text, const char* none) const {
    ORV_MANAGE_STATE(State());
    if (i < 0 || i >= m_DataListCnt) return none;
    return text(m_DataList[i]);
  }
  Record& Self() { return static_cast<Record&>(*this); }
  const Record& Self() const { return static_cast<const Record&>(*this); }
};

// --- Members -------------------------------------------------------------------

template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::InitMembers(bool points) {
  ORV_KF_TITRDATA_UNIT_PARTS(ORV_KF_TITRDATA_INIT_PART)
  ORV_KF_TITRDATA_FLAG_FIELDS(ORV_TDOC_INIT)
  ORV_KF_TITRDATA_ADDED_FIELDS(ORV_TDOC_INIT)
  ORV_KF_TITRDATA_HEAD_FIELDS(ORV_TDOC_INIT)
  ORV_KF_TITRDATA_BODY_PARTS(ORV_KF_TITRDATA_INIT_PART)
  ORV_KF_TITRDATA_MEASURED_FIELDS(ORV_TDOC_INIT)
  m_DataListCnt = 1;
  if (points)
    for (TDataListData& point : m_DataList) point.InitParameter();
  ORV_KF_TITRDATA_RESULT_FIELDS(ORV_TDOC_INIT)
  m_EditInfo.InitParameter();
}

template <class Record, class Parts, ModuleState& (*State)()>
bool TitrData<Record, Parts, State>::TransferRecord(CArchive& ar, bool curve) {
  const bool storing = ar.IsStoring();
  CString version = "2.00";
  if (storing) {
    tdoc::StoreHeader(ar, Parts::kClassName, "2.00");
  } else {
    version = tdoc::LoadHeader(ar, Parts::kClassName, {"1.00", "2.00"});
    if (version.IsEmpty()) return false;
  }
  // Read straight into the members: a document that ends early leaves what
  // was read before the end.
  ORV_KF_TITRDATA_UNIT_PARTS(ORV_KF_TITRDATA_SERIALIZE_PART)
  ORV_KF_TITRDATA_FLAG_FIELDS(ORV_KF_TITRDATA_TRANSFER)
  ORV_KF_TITRDATA_HEAD_FIELDS(ORV_KF_TITRDATA_TRANSFER)
  ORV_KF_TITRDATA_BODY_PARTS(ORV_KF_TITRDATA_SERIALIZE_PART)
  ORV_KF_TITRDATA_MEASURED_FIELDS(ORV_KF_TITRDATA_TRANSFER)
  Self().TransferModelMembers(ar);
  tdoc::Transfer(ar, m_DataListCnt);
  // A count from a document is held to the points, so that a damaged file
  // cannot lead any operation outside them.
  if (!storing) m_DataListCnt = PointCount(m_DataListCnt);
  tdoc::SerializeOrPassEach(ar, m_DataList, curve || storing);
  ORV_KF_TITRDATA_RESULT_FIELDS(ORV_KF_TITRDATA_TRANSFER)
  m_EditInfo.Serialize(ar);
  if (!storing) m_WaitSkip = 0;
  if (version == "2.00") tdoc::Transfer(ar, m_WaitSkip);
  return true;
}

template <class Record, class Parts, ModuleState& (*State)()>
int TitrData<Record, Parts, State>::operator==(const TitrData& other) const {
  ORV_MANAGE_STATE(State());
  return (m_DPUInfo == other.m_DPUInfo && m_UnitInfo == other.m_UnitInfo &&
          m_OptionInfo == other.m_OptionInfo && m_Valid == other.m_Valid &&
          m_TitrDate == other.m_TitrDate)
             ? 1
             : 0;
}

template <class Record, class Parts, ModuleState& (*State)()>
int TitrData<Record, Parts, State>::CheckStatisticsCondition(const Record* record,
                                                             int bySampleName, int bySampleNo,
                                                             int bySampleID) const {
  ORV_MANAGE_STATE(State());
  if (record == nullptr) return 0;
  const TitrData& other = *record;
  if (m_Method.GetMethodName() != other.m_Method.GetMethodName()) return 0;
  if (CalcNo() != other.CalcNo()) return 0;
  if (m_Method.GetCalcParaFormula() != other.m_Method.GetCalcParaFormula()) return 0;
  if (m_Method.GetCalcParaUnit() != other.m_Method.GetCalcParaUnit()) return 0;
  if (bySampleName && m_Sample.GetSampleName() != other.m_Sample.GetSampleName()) return 0;
  if (bySampleNo && m_Sample.GetHighSampleNo() != other.m_Sample.GetHighSampleNo()) return 0;
  if (bySampleID && m_Sample.GetSampleID() != other.m_Sample.GetSampleID()) return 0;
  return 1;
}

template <class Record, class Parts, ModuleState& (*State)()>
int TitrData<Record, Parts, State>::IsPassCalcResultCheck() const {
  ORV_MANAGE_STATE(State());
  if (m_Method.GetCalcParaCalcCheck() == 0 || m_FlagCalcErr == 1) return 0;
  const double standard = m_Method.GetCalcParaStdValue();
  const double permit = m_Method.GetCalcParaPermit();
  return (standard - permit <= m_CalcResult && m_CalcResult <= standard + permit) ? 1 : 0;
}

// --- Recalculation ---------------------------------------------------------------

template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::ConcCalculation(int mark) {
  ORV_MANAGE_STATE(State());
  if (mark != 0) m_FlagRecalc = 1;
  Self().CalcMoisture();
  UpdateCalcVarList();
  double value = 0.0;
  const int success = Evaluate(&value);
  StoreResult(success, value);
}

template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::SetUseConstFlag() {
  ORV_MANAGE_STATE(State());
  UpdateCalcVarList();
  double unused = 0.0;
  Evaluate(&unused);
}

// The drift is subtracted whatever the method's drift compensation says.
template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::CalcMoistureFormTotalMois() {
  ORV_MANAGE_STATE(State());
  const double moisture = m_TotalMois - (MeasSeconds() * m_Drift) * Parts::kDriftFactor;
  m_Moisture = m_Method.GetCalcParaMeasContents() == 1 ? moisture : moisture - m_Sample.GetBlank();
}

// Only the values of the variables change; those the record does not
// compute keep what the import gave them.
template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::UpdateCalcVarList() {
  ORV_MANAGE_STATE(State());
  const short digit = SampDigit();
  const short mode = SampMode();
  PutVariable(Parts::kVarH2O, m_Moisture, Parts::kMoistureDecimals, 0);
  PutVariable(Parts::kVarWT1, m_Sample.GetWt1(), digit, mode);
  PutVariable(Parts::kVarWT2, m_Sample.GetWt2(), digit, mode);
  PutVariable(Parts::kVarBL, m_Sample.GetBlank(), 5, 0);
  PutVariable(Parts::kVarWT0, m_Sample.GetWt0(), digit, mode);
  PutVariable(Parts::kVarB, m_Sample.GetB(), 5, 0);
  PutVariable(Parts::kVarA, m_Sample.GetA(), 5, 0);
  PutVariable(Parts::kVarV1, m_Sample.GetV1(), 5, 0);
  PutVariable(Parts::kVarDENS, m_Sample.GetDens(), 5, 0);
  PutVariable(Parts::kVarV2, m_Sample.GetV2(), 5, 0);
  PutVariable(Parts::kVarTEMP, m_Sample.GetTemp(), 2, 0);
  PutVariable(Parts::kVarK, m_Method.GetCalcParaCoefK());
  PutVariable(Parts::kVarTM, MeasSeconds());
  PutVariable(Parts::kVarDRIFT, m_Drift, 2, 0);
  PutVariable(Parts::kVarSIZE, m_Sample.GetNetWeight(), digit, mode);
  Self().UpdateModelVariables();
}

// A formula the evaluator refuses (also one over 255 characters) fails with
// the value 0.0.
template <class Record, class Parts, ModuleState& (*State)()>
int TitrData<Record, Parts, State>::Evaluate(double* value) {
  TCalc calc;
  calc.m_CalcVarList = m_Varlist;
  const CString formula = m_Method.GetCalcParaFormula();
  const int success = calc.Calculate(formula.GetString(), value);
  m_Varlist = calc.GetVariableList();
  return success;
}

// A value that is not a number compares with nothing, so it is judged
// first, as below the lower limit.
template <class Record, class Parts, ModuleState& (*State)()>
void TitrData<Record, Parts, State>::StoreResult(int success, double value) {
  if (std::isnan(value) || value < -kResultLimit) {
    m_CalcResult = -kResultLimit;
    m_FlagCalcErr = 1;
  } else if (value > kResultLimit) {
    m_CalcResult = kResultLimit;
    m_FlagCalcErr = 1;
  } else {
    m_CalcResult = value;
    m_FlagCalcErr = success ? 0 : 1;
  }
}

// --- Display texts -------------------------------------------------------------------

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::ShownInt(bool shown, int value, const char* placeholder) {
  return shown ? CQVariant::IntToStr(value) : CString(placeholder);
}

// Cut toward zero; a value beyond the whole numbers of 32 bits (a damaged
// document) is held to them, one that is not a number shows as 0.
template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::WholeNumber(double value) {
  double whole = std::trunc(value);
  if (std::isnan(whole)) whole = 0.0;
  if (whole < static_cast<double>(INT_MIN)) whole = INT_MIN;
  if (whole > static_cast<double>(INT_MAX)) whole = INT_MAX;
  return CQVariant::IntToStr(static_cast<int>(whole));
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedOptionParaCellPurge() const {
  ORV_MANAGE_STATE(State());
  return ShownInt(m_Sample.GetOption() != 0, m_Method.GetOptionParaCellPurge(), "-----");
}

#define ORV_KF_TITRDATA_OVEN_TEMPERATURE(Getter, value)                                    \
  template <class Record, class Parts, ModuleState& (*State)()>                           \
  CString TitrData<Record, Parts, State>::Getter() const {                                \
    ORV_MANAGE_STATE(State());                                                            \
    if (m_Sample.GetOption() == 0 || m_Method.GetOptionParaTempSeekMode() == 1) return "---"; \
    return WholeNumber(value);                                                            \
  }
ORV_KF_TITRDATA_OVEN_TEMPERATURE(GetFormattedOptionCoef1, m_Method.GetOptionParaCoef1())
ORV_KF_TITRDATA_OVEN_TEMPERATURE(GetFormattedOptionStTemp, m_Method.GetOptionParaStTemp())
ORV_KF_TITRDATA_OVEN_TEMPERATURE(GetFormattedOptionEndTemp, m_Method.GetOptionParaEndTemp())
ORV_KF_TITRDATA_OVEN_TEMPERATURE(GetFormattedPeakTemp, m_PeakTemp)
#undef ORV_KF_TITRDATA_OVEN_TEMPERATURE

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDrift() const {
  ORV_MANAGE_STATE(State());
  if (m_Method.GetCalcParaDriftComp() == 0) return "-----";
  return CQVariant::DoubleToStr(m_Drift, 2, 0);
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedCalcResult() const {
  ORV_MANAGE_STATE(State());
  if (m_FlagCalcErr != 0) return "-----";
  return CQVariant::DoubleToStr(m_CalcResult, m_Method.GetCalcParaDigit(),
                                m_Method.GetCalcParaFraction());
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedCalcParaLowerTolerance() const {
  ORV_MANAGE_STATE(State());
  if (m_FlagCalcErr == 1) return CString();
  return CQVariant::DoubleToStr(m_Method.GetCalcParaStdValue() - m_Method.GetCalcParaPermit(),
                                m_Method.GetCalcParaDigit(), m_Method.GetCalcParaFraction());
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedCalcParaUpperTolerance() const {
  ORV_MANAGE_STATE(State());
  if (m_FlagCalcErr == 1) return CString();
  return CQVariant::DoubleToStr(m_Method.GetCalcParaStdValue() + m_Method.GetCalcParaPermit(),
                                m_Method.GetCalcParaDigit(), m_Method.GetCalcParaFraction());
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDataListTime(int i) const {
  return PointText(
      i, [](const TDataListData& point) { return point.GetFormattedTime(); }, "--:--:--");
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDataListUnitMois(int i) const {
  return PointText(
      i, [](const TDataListData& point) { return point.GetFormattedUnitMois(); }, "-----");
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDataListTotalMois(int i) const {
  return PointText(
      i, [](const TDataListData& point) { return point.GetFormattedTotalMois(); }, "-----");
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDataListLevel(int i) const {
  return PointText(
      i, [](const TDataListData& point) { return point.GetFormattedLevel(); }, "-----");
}

template <class Record, class Parts, ModuleState& (*State)()>
CString TitrData<Record, Parts, State>::GetFormattedDataListTemp(int i) const {
  return PointText(
      i, [](const TDataListData& point) { return point.GetFormattedTemp(); }, "-----");
}

}  // namespace orv::kf
