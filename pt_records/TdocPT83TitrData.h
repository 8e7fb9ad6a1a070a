// One titration result of a PT-83 measuring unit or a PT-42 titrator: the
// units that took part, the method as it ran, reagent and sample, the curve of
// up to 512 points, end-point candidates and end points, the calculation
// variables and the five results, with the edit information. Kept as a .tda
// document.
//
// Sources:
//   TdocPT83TitrData.cpp      life cycle, Serialize, LoadTitrDataFile and
//                             SaveTitrDataFile
//   TdocPT83TitrDataOps.cpp   record operations: comparisons, tests, end-point
//                             and candidate lists, interpolation, corrected
//                             volumes, graph ranges and the display texts of
//                             the record's own values
//   TdocPT83TitrDataCalc.cpp  recalculation: ConcCalculation, UpdateCalcVarList,
//                             GetPKFromEPData, SetUseConstFlag
// The accessors below are inline.
//
// The counts DataListCnt, CandidateCnt, EPDataEPCnt, EPDataLvCnt, BefoRsltCnt
// and CalcResultCnt always lie within 0 and the length of their arrays: the
// setters and the document load keep them there, so operations may index the
// arrays with them.
#pragma once

#include <cstddef>
#include <iterator>

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "TdocBlock.h"
#include "TdocEditInformation.h"
#include "TdocPT83CandidateData.h"
#include "TdocPT83Common.h"
#include "TdocPT83DataListData.h"
#include "TdocPT83Decimal.h"
#include "TdocPT83EPData.h"
#include "TdocPT83GraphPara.h"
#include "TdocPT83Method.h"
#include "TdocPT83ReagentInfo.h"
#include "TdocPT83Sample.h"
#include "TdocPT83TitrDataUnitInfo.h"
#include "TdocPT83Variable.h"
#include "TdocPT83VariableList.h"
#include "TdocRecordOps.h"

// The record's own plain members, X(type, Name, default), in groups that
// follow the stored order. TitrDate and RecalcDate default to the clock
// (`now` in InitParameter).
#define ORV_PT83_TITRDATA_FLAG_FIELDS(X) \
  X(short, Valid, -1)                    \
  X(short, FlagRecalc, 0)                \
  X(short, FlagBeforeWt, 0)              \
  X(short, FlagCombine, -1)              \
  X(short, StopByReset, 0)               \
  X(short, StopByError, -1)              \
  X(short, IgnoreAlarm, -1)              \
  X(short, FlagLearn, -1)                \
  X(short, DListOver, 0)
// Declared after DListOver, stored last of all (added by version "2.00").
#define ORV_PT83_TITRDATA_ADDED_FIELDS(X) X(short, WaitSkip, 0)
#define ORV_PT83_TITRDATA_HEAD_FIELDS(X) \
  X(COleDateTime, TitrDate, now)         \
  X(COleDateTime, RecalcDate, now)       \
  X(short, ConnectCh, 1)                 \
  X(short, PreampCode, 3)                \
  X(short, MethodNo, 1)                  \
  X(CString, CMethodName, CString())     \
  X(short, CombGroupNo, 0)               \
  X(short, CombGrIndex, 0)               \
  X(short, SizeInpMode, 0)
// After the pre-titration arrays.
#define ORV_PT83_TITRDATA_FINAL_FIELDS(X) \
  X(double, LastVolume, 0.0)              \
  X(short, InitTempFlag, 0)               \
  X(double, InitTemp, 0.0)                \
  X(double, InitLevel, 0.0)               \
  X(short, FinalTempFlag, 0)              \
  X(double, FinalTemp, 0.0)               \
  X(double, FinalLevel, 0.0)              \
  X(double, DoseVolume, 0.0)              \
  X(double, FinalVolume, 0.0)             \
  X(COleDateTime, MeasTime, measZero)     \
  X(short, BuretTempFlag, 0)              \
  X(double, BuretTemp, 0.0)
#define ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(X) X(double, BeforeFVolume, 0.0)

// Counts of used elements, X(Name, array length), stored in this order after
// the results (BefoRsltCnt stands alone before the pre-titration arrays).
#define ORV_PT83_TITRDATA_LIST_COUNTS(X) \
  X(CalcResultCnt, kCalcResultCount)     \
  X(DataListCnt, kDataListCount)         \
  X(CandidateCnt, kCandidateCount)       \
  X(EPDataEPCnt, kEPDataCount)           \
  X(EPDataLvCnt, kEPDataCount)
#define ORV_PT83_TITRDATA_COUNTS(X) X(BefoRsltCnt, kBefoCount) ORV_PT83_TITRDATA_LIST_COUNTS(X)

// The whole parts held by value, X(Class, Name), in class order.
#define ORV_PT83_TITRDATA_UNIT_PARTS(X)      \
  X(CTdocPT83TitrDataUnitInfo, DPUInfo)      \
  X(CTdocPT83TitrDataUnitInfo, UnitInfo)     \
  X(CTdocPT83TitrDataUnitInfo, PAmpInfo)     \
  X(CTdocPT83TitrDataUnitInfo, NUXInfo)      \
  X(CTdocPT83TitrDataUnitInfo, DRUInfo)
#define ORV_PT83_TITRDATA_BODY_PARTS(X) \
  X(CTdocPT83Method, Method)            \
  X(CTdocPT83ReagentInfo, Reagent)      \
  X(CTdocPT83Sample, Sample)            \
  X(CTdocPT83Decimal, Decimal)          \
  X(CTdocPT83GraphPara, Graph)          \
  X(CTdocPT83VariableList, Varlist)

// Arrays of the record's own values and of part elements, X(type, Name, length).
#define ORV_PT83_TITRDATA_ELEMENT_ARRAYS(X)         \
  X(CTdocPT83DataListData, DataList, kDataListCount) \
  X(CTdocPT83CandidateData, Candidate, kCandidateCount) \
  X(CTdocPT83EPData, EPDataEP, kEPDataCount)         \
  X(CTdocPT83EPData, EPDataLv, kEPDataCount)

// Accessor expansions of the lists above.
#define ORV_PT83_TITRDATA_COUNT_ACCESSORS(name, limit) \
  short Get##name() const { return m_##name; }         \
  void Set##name(const short& value) { m_##name = ::orv::tdoc::KeptInRange(value, limit); }
#define ORV_PT83_TITRDATA_COUNT_MEMBER(name, limit) short m_##name;

#define ORV_PT83_TITRDATA_MODE(type, name, def) ORV_TDOC_METHOD_FIELD(ModePara, type, name)
#define ORV_PT83_TITRDATA_TITR(type, name, def) ORV_TDOC_METHOD_FIELD(TitrPara, type, name)
#define ORV_PT83_TITRDATA_DOSE(type, name, def) ORV_TDOC_METHOD_FIELD(DosePara, type, name)
#define ORV_PT83_TITRDATA_CTRL(type, name, def) ORV_TDOC_METHOD_FIELD(CtrlPara, type, name)
#define ORV_PT83_TITRDATA_CALC(type, name, def) ORV_TDOC_METHOD_FIELD(CalcPara, type, name)
#define ORV_PT83_TITRDATA_CALC_ARRAY(type, name, count) \
  ORV_TDOC_METHOD_INDEXED(CalcPara, type, name)
#define ORV_PT83_TITRDATA_PRINT(type, name, def) \
  ORV_TDOC_METHOD_FIELD(PrintPara, type, name)
#define ORV_PT83_TITRDATA_CHECK80(type, name, def) \
  ORV_TDOC_METHOD_FIELD(Check80Para, type, name)
#define ORV_PT83_TITRDATA_CTRL_STR(name, itoa) \
  CString GetStrCtrlPara##name() const { return m_Method.GetStrCtrlPara##name(); }
#define ORV_PT83_TITRDATA_CTRL_UNITVOL_STR(name) \
  CString GetStrCtrlParaStr##name() const { return m_Method.GetStrCtrlParaStr##name(); }
#define ORV_PT83_TITRDATA_CTRL_FORMATTED(name, decimals) \
  CString GetFormattedCtrlPara##name() const { return m_Method.GetFormattedCtrlPara##name(); }

#define ORV_PT83_TITRDATA_DECIMAL(type, name, def) \
  ORV_TDOC_PART_FIELD(Decimal, Decimal, type, name, name)
#define ORV_PT83_TITRDATA_GRAPH(type, name, def) \
  ORV_TDOC_PART_FIELD(Graph, Graph, type, name, name)
// Field <name> of element i of an element array. The index is held to the
// array like the whole-element accessors (element 0 read, nothing written),
// so a stray index never reaches outside the record.
#define ORV_PT83_TITRDATA_ELEMENT_FIELD(array, type, name)                          \
  type Get##array##name(short i) const {                                            \
    return ::orv::tdoc::ElementAt(m_##array, i).Get##name();                        \
  }                                                                                 \
  void Set##array##name(short i, const type& value) {                               \
    if (i >= 0 && static_cast<std::size_t>(i) < std::size(m_##array))              \
      m_##array[i].Set##name(value);                                                \
  }
#define ORV_PT83_TITRDATA_DATALIST(type, name, def) \
  ORV_PT83_TITRDATA_ELEMENT_FIELD(DataList, type, name)
#define ORV_PT83_TITRDATA_CANDIDATE(type, name, def) \
  ORV_PT83_TITRDATA_ELEMENT_FIELD(Candidate, type, name)
#define ORV_PT83_TITRDATA_EPDATAEP(type, name, def) \
  ORV_PT83_TITRDATA_ELEMENT_FIELD(EPDataEP, type, name)
#define ORV_PT83_TITRDATA_EPDATALV(type, name, def) \
  ORV_PT83_TITRDATA_ELEMENT_FIELD(EPDataLv, type, name)
#define ORV_PT83_TITRDATA_VARLIST_FIELD(type, name, def) \
  ORV_TDOC_DELEGATE_INDEXED(Varlist, type, CalcVar##name)

class CTdocPT83TitrData : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83TitrData)

  static constexpr short kCommonBlankCount = 10;
  static constexpr short kBefoCount = 10;
  static constexpr short kCalcResultCount = 5;
  static constexpr short kDataListCount = 512;
  static constexpr short kCandidateCount = 20;
  static constexpr short kEPDataCount = 5;

  // Document file (TdocPT83TitrData.cpp). 0 when read or written, -1 when
  // the file does not open. A save replaces the document only once the whole
  // record was written; a write failure throws CFileException and leaves the
  // stored document as it was.
  int LoadTitrDataFile(const char* path);
  int SaveTitrDataFile(const char* path);
  // The document as LoadTitrDataFile reads it, but the curve points,
  // end-point candidates and end points are only passed over: their bytes
  // are checked and consumed as the load takes them and their values are
  // not kept (what the arrays then hold is no document's). For readers of
  // the result's texts and numbers alone, such as the result list's cache.
  // 0 when read, -1 when the file does not open, 1 when it is no document
  // of this record (another record's tag or a version not read), with
  // nothing read. A damaged document throws as it does for the load. The
  // record is first set as new, so that a reader taking document after
  // document into one record never sees the document before where this
  // one leaves a block unread.
  int LoadTitrDataFileWithoutCurve(const char* path);

  // --- The record's own members ---------------------------------------------
  ORV_PT83_TITRDATA_FLAG_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT83_TITRDATA_ADDED_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT83_TITRDATA_HEAD_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT83_TITRDATA_FINAL_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT83_TITRDATA_COUNTS(ORV_PT83_TITRDATA_COUNT_ACCESSORS)

  // Whole values by index: outside the array the getter answers element 0
  // and the setter does nothing.
  ORV_TDOC_ARRAY_ACCESSORS(double, CommonBlank, kCommonBlankCount)
  ORV_TDOC_ARRAY_ACCESSORS(short, BefoBuretNo, kBefoCount)
  ORV_TDOC_ARRAY_ACCESSORS(double, BefoVolume, kBefoCount)
  ORV_TDOC_ARRAY_ACCESSORS(double, CalcResult, kCalcResultCount)
  ORV_TDOC_ARRAY_ACCESSORS(short, CalcError, kCalcResultCount)
  ORV_TDOC_ARRAY_ACCESSORS(double, BeforeResult, kCalcResultCount)

  // Whole parts and elements, by value.
  ORV_PT83_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_PT83_TITRDATA_BODY_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_TDOC_PART_ACCESSORS(CTdocEditInformation, EditInfo)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT83DataListData, DataList, kDataListCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT83CandidateData, Candidate, kCandidateCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT83EPData, EPDataEP, kEPDataCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT83EPData, EPDataLv, kEPDataCount)

  // --- Flat accessors into the parts -----------------------------------------
  CString GetMethodName() const { return m_Method.GetMethodName(); }
  void SetMethodName(const CString& value) { m_Method.SetMethodName(value); }

  ORV_PT83_MODE_FIELDS(ORV_PT83_TITRDATA_MODE)

  // Pre-titration steps: the step index 0..9 comes first.
  ORV_TDOC_METHOD_FIELD(BefoPara, short, Count)
  ORV_TDOC_METHOD_INDEXED(BefoPara, short, DoseMode)
  ORV_TDOC_METHOD_INDEXED(BefoPara, short, BuretteNo)
  ORV_TDOC_METHOD_INDEXED(BefoPara, short, DetectMode)
  ORV_TDOC_METHOD_INDEXED(BefoPara, double, MaxVolume)
  ORV_TDOC_METHOD_INDEXED(BefoPara, double, StopLev)
  ORV_TDOC_METHOD_INDEXED(BefoPara, double, DiffStopLev)
  ORV_TDOC_METHOD_INDEXED(BefoPara, int, CutOffTime)
  ORV_TDOC_METHOD_INDEXED(BefoPara, double, DispVolume)
  ORV_TDOC_METHOD_INDEXED(BefoPara, short, DispSpeed)
  ORV_TDOC_METHOD_INDEXED(BefoPara, short, DispDirec)
  ORV_TDOC_METHOD_INDEXED(BefoPara, int, WaitTime)
  ORV_TDOC_METHOD_INDEXED(BefoPara, int, StirSpeed)

  ORV_PT83_TITR_FIELDS(ORV_PT83_TITRDATA_TITR)
  ORV_PT83_DOSE_FIELDS(ORV_PT83_TITRDATA_DOSE)
  ORV_PT83_CTRL_FIELDS(ORV_PT83_TITRDATA_CTRL)
  // Formula index 0..4 first; outside it getters answer formula 0 and
  // setters do nothing.
  ORV_PT83_CALC_FIELDS(ORV_PT83_TITRDATA_CALC)
  ORV_PT83_CALC_ARRAYS(ORV_PT83_TITRDATA_CALC_ARRAY)
  ORV_PT83_PRINT_FIELDS(ORV_PT83_TITRDATA_PRINT)
  ORV_TDOC_METHOD_INDEXED(ReagentPara, short, ReagentNo)
  ORV_TDOC_METHOD_FIELD(OptionPara, short, A2Sequence)
  ORV_TDOC_METHOD_INDEXED(OptionPara, short, A2SeqStep)
  ORV_PT83_CHECK80_FIELDS(ORV_PT83_TITRDATA_CHECK80)

  // The method's edit information; dates as day numbers, a date set is valid.
  ORV_TDOC_MEDITINFO_ACCESSORS

  ORV_TDOC_UNIT_FIELDS(DPUInfo, DPU)
  ORV_TDOC_UNIT_FIELDS(UnitInfo, Unit)
  ORV_TDOC_UNIT_FIELDS(PAmpInfo, PAmp)
  ORV_TDOC_UNIT_FIELDS(NUXInfo, NUX)
  ORV_TDOC_UNIT_FIELDS(DRUInfo, DRU)

  ORV_TDOC_PART_FIELD(Reagent, Reagent, CString, Name, ReagentName)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, Factor, Factor)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, Rest, ReagentRest)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, short, RestAlarm, ReagentRestAlarm)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, RestLimit, ReagentRestLimit)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, short, NextExchgAlarm, NextExchgAlarm)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, NextExchg, NextExchg)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, short, ExchgInterval, ExchgInterval)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, short, ExchgPistonAlarm, ExchgPistonAlarm)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, ExchgPiston, ExchgPiston)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, short, ExchgPistonInt, ExchgPistonInt)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, ConstN, ConstN)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, ConstMW, ConstMW)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, ConstEQN, ConstEQN)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, TempCoefA, TempCoefA)
  ORV_TDOC_PART_FIELD(Reagent, Reagent, double, TempCoefB, TempCoefB)

  ORV_TDOC_PART_FIELD(Sample, Sample, short, HighSampleNo, HighSampleNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, LowSampleNo, LowSampleNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, Name, SampleName)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, ID, SampleID)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, MethodNo, MethodNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, double, Size1, Size1)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, Size1Input, Size1Input)
  ORV_TDOC_PART_FIELD(Sample, Sample, double, Size2, Size2)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, Size2Input, Size2Input)
  ORV_TDOC_PART_FIELD(Sample, Sample, double, ConstMW, ConstMW)
  ORV_TDOC_PART_FIELD(Sample, Sample, double, ConstEQN, ConstEQN)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, SizeUnit, SizeUnit)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, Changer, Changer)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, SeqMode, SeqMode)
  // |Size1 - Size2|.
  double GetSampleSize() const { return m_Sample.GetSampleSize(); }

  ORV_PT83_DECIMAL_FIELDS(ORV_PT83_TITRDATA_DECIMAL)
  ORV_PT83_GRAPH_FIELDS(ORV_PT83_TITRDATA_GRAPH)

  // Variables by index 0..99. SetVarlistCalcVar ignores an index outside;
  // the others answer and change as the variable list's own accessors.
  int GetVarlistRoundUpFlag() const { return m_Varlist.GetRoundUpFlag(); }
  void SetVarlistRoundUpFlag(const int& value) { m_Varlist.SetRoundUpFlag(value); }
  short GetVarlistRoundUpDigit() const { return m_Varlist.GetRoundUpDigit(); }
  void SetVarlistRoundUpDigit(const short& value) { m_Varlist.SetRoundUpDigit(value); }
  CTdocPT83Variable GetVarlistCalcVar(short i) const { return m_Varlist.GetCalcVar(i); }
  void SetVarlistCalcVar(short i, const CTdocPT83Variable& value) { m_Varlist.SetCalcVar(i, value); }
  ORV_PT83_VARIABLE_FIELDS(ORV_PT83_TITRDATA_VARLIST_FIELD)
  int GetVarlistUseVariableCount() const { return m_Varlist.GetUseVariableCount(); }
  // Stores the value rounded as the list says.
  void SetCalcVarListCalcVarValueIndex(int i, double value) {
    m_Varlist.SetCalcVarValueIndex(i, value);
  }

  // Fields of curve point i (0..511), candidate i (0..19), end point i (0..4).
  ORV_PT83_DATALIST_FIELDS(ORV_PT83_TITRDATA_DATALIST)
  ORV_PT83_CANDIDATE_FIELDS(ORV_PT83_TITRDATA_CANDIDATE)
  ORV_PT83_EPDATA_FIELDS(ORV_PT83_TITRDATA_EPDATAEP)
  ORV_PT83_EPDATA_FIELDS(ORV_PT83_TITRDATA_EPDATALV)

  ORV_TDOC_RECORD_EDITINFO_ACCESSORS

  // --- Display texts that forward to the code tables and the parts ----------
  ORV_TDOC_RECORD_CODE_TEXTS
  CString GetStrModeParaTitrMode() const {
    return CTdocPT83Common::ItoaMethodModeParaTitrMode(GetModeParaTitrMode());
  }
  CString GetStrModeParaTitrForm() const {
    return CTdocPT83Common::ItoaMethodModeParaTitrForm(GetModeParaTitrForm());
  }
  CString GetStrCalcParaMeasContents() const {
    return CTdocPT83Common::ItoaMethodCalcParaMeasContents(GetCalcParaMeasContents());
  }
  CString GetStrBefoParaDoseMode(short i) const { return m_Method.GetStrBefoParaDoseMode(i); }
  CString GetStrTitrParaPhPola() const { return m_Method.GetStrTitrParaPhPola(); }
  CString GetStrTitrParaDirection() const { return m_Method.GetStrTitrParaDirection(); }
  CString GetStrTitrParaDoseMode() const { return m_Method.GetStrTitrParaDoseMode(); }
  ORV_PT83_CTRL_CODE_TEXTS(ORV_PT83_TITRDATA_CTRL_STR)
  ORV_PT83_CTRL_UNITVOL_TEXTS(ORV_PT83_TITRDATA_CTRL_UNITVOL_STR)

  CString GetFormattedBefoParaBuretteNo(short i) const {
    return m_Method.GetFormattedBefoParaBuretteNo(i);
  }
  CString GetFormattedTitrParaBuretteNo() const { return m_Method.GetFormattedTitrParaBuretteNo(); }
  CString GetFormattedTitrParaMaxVolume() const { return m_Method.GetFormattedTitrParaMaxVolume(); }
  CString GetFormattedDoseParaMaxVolume() const { return m_Method.GetFormattedDoseParaMaxVolume(); }
  CString GetFormattedDoseParaDispVolume() const {
    return m_Method.GetFormattedDoseParaDispVolume();
  }
  ORV_PT83_CTRL_FORMATTED(ORV_PT83_TITRDATA_CTRL_FORMATTED)
  CString GetFormattedCalcParaCompTemp() const { return m_Method.GetFormattedCalcParaCompTemp(); }
  CString GetFormattedReagentFactor() const { return m_Reagent.GetFormattedFactor(); }
  CString GetFormattedSampleNo() const { return m_Sample.GetFormattedSampleNo(); }
  CString GetFormattedSampleConstMW() const { return m_Sample.GetFormattedConstMW(); }
  CString GetFormattedSampleConstEQN() const { return m_Sample.GetFormattedConstEQN(); }

  // --- Record operations (TdocPT83TitrDataOps.cpp) ---------------------------
  // Same titration: unit informations, Valid, TitrDate, CombGroupNo, CombGrIndex.
  int operator==(const CTdocPT83TitrData& other) const;
  int operator!=(const CTdocPT83TitrData& other) const;
  int IsAgreeStatistics(const CTdocPT83TitrData* other, int bySampleName, int bySampleNo,
                        int bySampleID) const;

  int IsStat() const;
  int IsIntersection() const;
  int IsEPDataEP() const;
  int IsBeforeWeight() const;
  int IsStopByReset() const;
  int IsDataListOver() const;
  int IsWaitSkip() const;
  int IsCalcResultError(int i) const;
  int IsPassCalcResultCheck(int i) const;
  int IsEPPositionEnable(short k) const;
  int IsEPDataForcib(int i) const;

  // The end-point list in force (EPDataEP when IsEPDataEP, else EPDataLv).
  short GetEPCount() const;
  short GetEPCountForcib() const;
  short GetEPDataType(int i) const;
  short GetEPEnable(int i) const;
  double GetEPVolume(int i) const;
  double GetEPLevel(int i) const;
  double GetTanVol1(int i) const;
  double GetTanVol2(int i) const;
  double GetTanVol3(int i) const;
  double GetTanVol4(int i) const;
  double GetTanLev1(int i) const;
  double GetTanLev2(int i) const;
  double GetTanLev3(int i) const;
  double GetTanLev4(int i) const;

  // End-point lists; positions n count from 1.
  void InitEPData();
  void AddEPData(CTdocPT83EPData ep);
  void DeleteEPData(short n);
  void AddForceEPData(CTdocPT83EPData ep);
  void DeleteForceEPData(short n);
  void AddEPDataEP(CTdocPT83EPData ep);
  void AddEPDataLv(CTdocPT83EPData ep);
  void AddForceEPDataEP(CTdocPT83EPData ep);
  void AddForceEPDataLv(CTdocPT83EPData ep);
  void DeleteEPDataEP(short n);
  void DeleteEPDataLv(short n);
  void DeleteForceEPDataEP(short n);
  void DeleteForceEPDataLv(short n);

  void InitCandidateData();
  void AddCandidateData(CTdocPT83CandidateData candidate);
  int IsAutoEPCandidate(int i) const;
  int IsIntersecCandidate(int i) const;
  int GetAutoEPCandidateCount() const;
  int GetIntersecCandidateCount() const;

  // Interpolation over the curve points.
  double GetLevelFromVolume(double volume) const;
  double GetVTFromDataList(int time) const;
  int GetDataListLevelfromVolume(double volume, double* level) const;
  double GetDataListUnitVol(int i) const;

  double GetTitrLiquTemp() const;
  double GetCorrectedEPVolume(int i) const;

  double GraphMinLevMain() const;
  double GraphMaxLevMain() const;
  double GraphMinLevSub() const;
  double GraphMaxLevSub() const;
  double GraphMinLevFromDetectMode(int mode) const;
  double GraphMaxLevFromDetectMode(int mode) const;


  // Levels of the method with the decimals of the main detection mode.
  CString GetFormattedDoseParaStopLev() const;
  CString GetFormattedDoseParaDiffStopLev() const;
  CString GetFormattedCtrlParaChangLev() const;
  CString GetFormattedCtrlParaLevLower() const;
  CString GetFormattedCtrlParaLevUpper() const;
  CString GetFormattedCtrlParaSepaLev() const;
  CString GetFormattedCtrlParaSepaEndLev() const;
  CString GetFormattedCtrlParaEndLev() const;
  CString GetFormattedCtrlParaEndLev1st() const;
  CString GetFormattedCtrlParaEndLev2nd() const;
  CString GetFormattedCtrlParaRelChgLev() const;
  CString GetFormattedCtrlParaStatLev() const;
  CString GetFormattedCtrlParaOffSetPot() const;
  CString GetFormattedCtrlParaP2ChangLev() const;

  CString GetFormattedInitLevel() const;
  CString GetFormattedFinalLevel() const;
  CString GetFormattedInitTemp() const;
  CString GetFormattedLiquTemp() const;
  CString GetFormattedFinalVolume() const;
  CString GetFormattedDoseVolume() const;
  CString GetFormattedCalcResult(int i) const;
  CString GetFormattedCalcCheckLow(int i) const;
  CString GetFormattedCalcCheckHigh(int i) const;
  CString GetFormattedSampleSize() const;
  CString GetFormattedEPDataVolume(int i) const;
  CString GetFormattedEPDataLevel(int i) const;
  CString GetFormattedCorrectedEPDataVolume(int i) const;
  CString GetFormattedDataListVolume(int i) const;
  CString GetFormattedDataListLevel(int i) const;
  CString GetFormattedDataListDiff(int i) const;
  CString GetFormattedDataListDegVal(int i) const;
  CString GetFormattedDataListTime(int i) const;
  CString GetFormattedDataListSubVal(int i) const;
  CString GetFormattedDataListUnitVol(int i) const;
  CString GetFormattedDataListStatus(int i) const;
  CString GetFormattedCandidateE6Val(int i) const;
  CString GetFormattedCandidateE7Val(int i) const;
  CString GetFormattedCandidateDegVal(int i) const;

  // --- Recalculation (TdocPT83TitrDataCalc.cpp) ------------------------------
  // flag non-zero: marks the record recalculated now (FlagRecalc, RecalcDate).
  void ConcCalculation(int flag);
  void UpdateCalcVarList();
  double GetPKFromEPData(short i) const;
  void SetUseConstFlag();

 private:
  // The loading side of Serialize, with the element arrays loaded or only
  // passed over; false when the header is not this record's.
  bool Load(CArchive& ar, bool curve);
  void TransferMembers(CArchive& ar, bool curve);
  // Every member as a new record holds it; the element arrays only with
  // elements (a read that passes them over leaves them as they are).
  void InitMembers(bool elements);

  ORV_PT83_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_MEMBER)
  ORV_PT83_TITRDATA_FLAG_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT83_TITRDATA_ADDED_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT83_TITRDATA_HEAD_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT83_TITRDATA_BODY_PARTS(ORV_TDOC_PART_MEMBER)
  double m_CommonBlank[kCommonBlankCount];
  short m_BefoRsltCnt;
  short m_BefoBuretNo[kBefoCount];
  double m_BefoVolume[kBefoCount];
  ORV_PT83_TITRDATA_FINAL_FIELDS(ORV_TDOC_MEMBER)
  double m_CalcResult[kCalcResultCount];
  short m_CalcError[kCalcResultCount];
  ORV_PT83_TITRDATA_LIST_COUNTS(ORV_PT83_TITRDATA_COUNT_MEMBER)
  double m_BeforeResult[kCalcResultCount];
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT83_TITRDATA_ELEMENT_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  CTdocEditInformation m_EditInfo;
};
