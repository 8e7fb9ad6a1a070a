// One titration result of the PT-95 titrator: the units that took part, the
// temperatures, levels and volumes at the start and the end, the five
// results, up to five end points, the curve of up to 256 points, up to 20
// end-point candidates, the constants the instrument reported, the method
// as it ran, the sample, display digits, graph settings, the 76 calculation
// variables and the edit information. Kept as a .tda7 document. The values
// the instrument reports as text stay text and are computed in decimal
// arithmetic; curve points and candidates are doubles.
//
// Sources:
//   TdocPT95TitrData.cpp      life cycle, Serialize, LoadTitrDataFile and
//                             SaveTitrDataFile
//   TdocPT95TitrDataOps.cpp   comparisons, tests, counts, the end-point and
//                             candidate lists, graph ranges, display texts and
//                             the derived values (liquid temperature,
//                             corrected volumes, result checks, curve readings)
//   TdocPT95TitrDataCalc.cpp  recalculation: ConcCalculation, UpdateCalcVarList,
//                             GetPKFromEPData, SetUseConstFlag
// The accessors below are inline.
//
// The counts DataListCnt (0 to 256), CandidateCnt (0 to 20) and EPDataEPCnt
// (0 to 5) always lie within their arrays: their setters and the document
// load hold them there. Every accessor by index guards its index: outside
// the array getters answer element 0 and setters change nothing.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocEditInformation.h"
#include "TdocPT83Common.h"
#include "TdocPT95Calc.h"
#include "TdocPT95CandidateData.h"
#include "TdocPT95DataListData.h"
#include "TdocPT95Decimal.h"
#include "TdocPT95EPData.h"
#include "TdocPT95GraphPara.h"
#include "TdocPT95Method.h"
#include "TdocPT95Sample.h"
#include "TdocPT95TitrDataUnitInfo.h"
#include "TdocPT95Variable.h"
#include "TdocPT95VariableList.h"
#include "TdocRecordOps.h"

// The record's own plain members, X(type, Name, default), in groups that
// follow the stored order. The date-times default to the clock (`now` in
// InitParameter).
#define ORV_PT95_TITRDATA_START_FIELDS(X) \
  X(short, InitTempFlag, 0)               \
  X(CString, InitTemp, "0.0")             \
  X(CString, InitLevel, "0.0")            \
  X(short, FinalTempFlag, 0)              \
  X(CString, FinalTemp, "0.0")            \
  X(CString, FinalLevel, "0.0")
// After the end points.
#define ORV_PT95_TITRDATA_FINAL_FIELDS(X) \
  X(COleDateTime, TitrDate, now)          \
  X(COleDateTime, MeasTime, now)          \
  X(CString, FinalVolume, "0.0")          \
  X(CString, BuretTemp, "0.0")            \
  X(short, BuretTempFlag, 0)
// After DataListCnt.
#define ORV_PT95_TITRDATA_OVER_FIELDS(X) X(short, DListOver, 0)
// After the constants.
#define ORV_PT95_TITRDATA_STOP_FIELDS(X) \
  X(short, StopByReset, 0)               \
  X(short, AfterTitrNum, 0)
// After the variable list.
#define ORV_PT95_TITRDATA_RECALC_FIELDS(X) \
  X(short, FlagRecalc, 0)                  \
  X(COleDateTime, RecalcDate, now)         \
  X(short, PreampCode, 1)
// Constants reported with the result, stored in the order PK, FCO, FI, PD,
// VT, DV, BL, TF.
#define ORV_PT95_TITRDATA_SINGLE_CONSTANTS(X) \
  X(CString, ConstFI, "0.0")                  \
  X(CString, ConstDV, "0.0")

// Arrays of the record's own values, X(type, Name, length). The three result
// arrays are stored interleaved per result.
#define ORV_PT95_TITRDATA_RESULT_ARRAYS(X) \
  X(CString, CalcResult, 5)                \
  X(CString, CalcUnit, 5)                  \
  X(short, CalcSuccess, 5)
#define ORV_PT95_TITRDATA_CONST_ARRAYS(X) \
  X(CString, ConstPK, 5)                  \
  X(CString, ConstFCO, 5)                 \
  X(CString, ConstPD, 5)                  \
  X(CString, ConstVTi, 5)                 \
  X(CString, ConstBL, 10)                 \
  X(CString, ConstTF, 10)

// The whole parts held by value, X(Class, Name), in stored order.
#define ORV_PT95_TITRDATA_UNIT_PARTS(X)  \
  X(CTdocPT95TitrDataUnitInfo, UnitInfo) \
  X(CTdocPT95TitrDataUnitInfo, NUXInfo)
#define ORV_PT95_TITRDATA_BODY_PARTS(X) \
  X(CTdocPT95Method, Method)            \
  X(CTdocPT95Sample, Sample)            \
  X(CTdocPT95Decimal, Decimal)          \
  X(CTdocPT95GraphPara, Graph)          \
  X(CTdocPT95VariableList, Varlist)

// Counts of used elements, X(Name, array length).
#define ORV_PT95_TITRDATA_COUNTS(X)  \
  X(EPDataEPCnt, kEPDataCount)       \
  X(DataListCnt, kDataListCount)     \
  X(CandidateCnt, kCandidateCount)

#define ORV_PT95_TITRDATA_COUNT_ACCESSORS(name, limit) \
  short Get##name() const { return m_##name; }         \
  void Set##name(const short& value) { m_##name = ::orv::tdoc::KeptInRange(value, limit); }
#define ORV_PT95_TITRDATA_COUNT_MEMBER(name, limit) short m_##name;

// Flat accessors into the method's blocks.
#define ORV_PT95_TITRDATA_TITR(type, name, def) ORV_TDOC_METHOD_FIELD(TitrPara, type, name)
#define ORV_PT95_TITRDATA_DOSE(type, name, def) ORV_TDOC_METHOD_FIELD(DosePara, type, name)
#define ORV_PT95_TITRDATA_CTRL(type, name, def) ORV_TDOC_METHOD_FIELD(CtrlPara, type, name)
#define ORV_PT95_TITRDATA_CALC(type, name, def) ORV_TDOC_METHOD_FIELD(CalcPara, type, name)
#define ORV_PT95_TITRDATA_CALC_ARRAY(type, name, count) \
  ORV_TDOC_METHOD_INDEXED(CalcPara, type, name)
#define ORV_PT95_TITRDATA_REPORT(type, name, def) ORV_TDOC_METHOD_FIELD(ReportPara, type, name)
#define ORV_PT95_TITRDATA_CONST(type, name, def) ORV_TDOC_METHOD_FIELD(ConstPara, type, name)
#define ORV_PT95_TITRDATA_CONST_ARRAY(type, name, count) \
  ORV_TDOC_METHOD_INDEXED(ConstPara, type, name)
#define ORV_PT95_TITRDATA_STEP(type, name, def) ORV_TDOC_METHOD_INDEXED(PrePara, type, name)
#define ORV_PT95_TITRDATA_CTRL_STR(text, field, itoa) \
  CString GetStrCtrlPara##text() const { return m_Method.GetStrCtrlPara##text(); }

// Flat accessors into the parts and elements.
#define ORV_PT95_TITRDATA_DECIMAL(type, name, def) \
  ORV_TDOC_PART_FIELD(Decimal, Decimal, type, name, name)
#define ORV_PT95_TITRDATA_GRAPH(type, name, def) ORV_TDOC_PART_FIELD(Graph, Graph, type, name, name)
#define ORV_PT95_TITRDATA_DATALIST(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(DataList, m_DataList, type, name)
#define ORV_PT95_TITRDATA_CANDIDATE(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(Candidate, m_Candidate, type, name)
#define ORV_PT95_TITRDATA_VARLIST_FIELD(type, name, def) \
  ORV_TDOC_DELEGATE_INDEXED(Varlist, type, CalcVar##name)

class CTdocPT95TitrData : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95TitrData)

  static constexpr short kDRUCount = 10;
  static constexpr short kCalcResultCount = 5;
  static constexpr short kEPDataCount = 5;
  static constexpr short kDataListCount = 256;
  static constexpr short kCandidateCount = 20;

  // Document file (TdocPT95TitrData.cpp). 0 when read or written, -1 when
  // the file does not open. A save replaces the document only once the whole
  // record was written; a write failure throws CFileException and leaves the
  // stored document as it was. A damaged document throws the archive's
  // exception with what was read before the damage kept.
  int LoadTitrDataFile(const char* path);
  int SaveTitrDataFile(const char* path);
  // The document as LoadTitrDataFile reads it, the curve points, end points
  // and candidates only passed over (CTdocPT83TitrData's rule): 0 when read,
  // -1 when the file does not open, 1 when it is no document of this record;
  // the record is first set as new.
  int LoadTitrDataFileWithoutCurve(const char* path);

  // --- The record's own members ---------------------------------------------
  ORV_PT95_TITRDATA_START_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_FINAL_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_OVER_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_STOP_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_RECALC_FIELDS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_SINGLE_CONSTANTS(ORV_TDOC_ACCESSORS)
  ORV_PT95_TITRDATA_COUNTS(ORV_PT95_TITRDATA_COUNT_ACCESSORS)

  // Whole values and elements by index.
  ORV_PT95_TITRDATA_RESULT_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)
  ORV_PT95_TITRDATA_CONST_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT95TitrDataUnitInfo, DRUInfo, kDRUCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT95EPData, EPDataEP, kEPDataCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT95DataListData, DataList, kDataListCount)
  ORV_TDOC_ARRAY_ACCESSORS(CTdocPT95CandidateData, Candidate, kCandidateCount)

  // Whole parts, by value.
  ORV_PT95_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_PT95_TITRDATA_BODY_PARTS(ORV_TDOC_PART_ACCESSORS)
  ORV_TDOC_PART_ACCESSORS(CTdocEditInformation, EditInfo)

  // --- Flat accessors into the parts -----------------------------------------
  ORV_TDOC_UNIT_FIELDS(UnitInfo, Unit)
  ORV_TDOC_UNIT_FIELDS(NUXInfo, NUX)
  ORV_TDOC_ELEMENT_ACCESSORS(DRU, m_DRUInfo, CString, Model)
  ORV_TDOC_ELEMENT_ACCESSORS(DRU, m_DRUInfo, CString, Serial)
  ORV_TDOC_ELEMENT_ACCESSORS(DRU, m_DRUInfo, CString, Version)

  // End point i (0..4).
  ORV_TDOC_ELEMENT_ACCESSORS(EPDataEP, m_EPDataEP, short, Type)
  ORV_TDOC_ELEMENT_ACCESSORS(EPDataEP, m_EPDataEP, short, Enable)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, Volume)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, Level)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, CVolume)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanVol1)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanVol2)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanVol3)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanVol4)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanLev1)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanLev2)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanLev3)
  ORV_TDOC_ELEMENT_ACCESSORS(EPData, m_EPDataEP, CString, TanLev4)
  // The same fields read with an int index.
  short GetEPDataType(int i) const { return EP(i).GetType(); }
  short GetEPEnable(int i) const { return EP(i).GetEnable(); }
  CString GetEPVolume(int i) const { return EP(i).GetVolume(); }
  CString GetEPLevel(int i) const { return EP(i).GetLevel(); }
  CString GetTanVol1(int i) const { return EP(i).GetTanVol1(); }
  CString GetTanVol2(int i) const { return EP(i).GetTanVol2(); }
  CString GetTanVol3(int i) const { return EP(i).GetTanVol3(); }
  CString GetTanVol4(int i) const { return EP(i).GetTanVol4(); }
  CString GetTanLev1(int i) const { return EP(i).GetTanLev1(); }
  CString GetTanLev2(int i) const { return EP(i).GetTanLev2(); }
  CString GetTanLev3(int i) const { return EP(i).GetTanLev3(); }
  CString GetTanLev4(int i) const { return EP(i).GetTanLev4(); }

  // Curve point i (0..255) and candidate i (0..19).
  ORV_PT95_DATALIST_FIELDS(ORV_PT95_TITRDATA_DATALIST)
  ORV_PT95_CANDIDATE_FIELDS(ORV_PT95_TITRDATA_CANDIDATE)

  ORV_TDOC_PART_FIELD(Sample, Sample, short, HighSampleNo, HighSampleNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, LowSampleNo, LowSampleNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, Size, Size)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, Unit, SampleUnit)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, Name, SampleName)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, MethodNo, MethodNo)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, MethodName, MethodName)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, Changer, Changer)
  ORV_TDOC_PART_FIELD(Sample, Sample, short, SeqMode, SeqMode)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, ConstMW, ConstMW)
  ORV_TDOC_PART_FIELD(Sample, Sample, CString, ConstEQN, ConstEQN)

  ORV_PT95_DECIMAL_FIELDS(ORV_PT95_TITRDATA_DECIMAL)
  ORV_PT95_GRAPH_FIELDS(ORV_PT95_TITRDATA_GRAPH)

  // Variables by index 0..75; an index outside reads variable 0's field and
  // writes nothing.
  int GetVarlistRoundUpFlag() const { return m_Varlist.GetRoundUpFlag(); }
  void SetVarlistRoundUpFlag(const int& value) { m_Varlist.SetRoundUpFlag(value); }
  short GetVarlistRoundUpDigit() const { return m_Varlist.GetRoundUpDigit(); }
  void SetVarlistRoundUpDigit(const short& value) { m_Varlist.SetRoundUpDigit(value); }
  CTdocPT95Variable GetVarlistCalcVar(short i) const { return m_Varlist.GetCalcVar(i); }
  void SetVarlistCalcVar(short i, const CTdocPT95Variable& value) {
    m_Varlist.SetCalcVar(i, value);
  }
  ORV_PT95_VARIABLE_FIELDS(ORV_PT95_TITRDATA_VARLIST_FIELD)
  int GetVarlistUseVariableCount() const { return m_Varlist.GetUseVariableCount(); }
  // Stores the text without white space at either end as variable i's value.
  void SetCalcVarListCalcVarValueIndex(int i, const CString& value);

  ORV_TDOC_RECORD_EDITINFO_ACCESSORS

  // --- Flat accessors into the method ------------------------------------------
  short GetMethodNo() const { return m_Method.GetMethodNo(); }
  void SetMethodNo(const short& value) { m_Method.SetMethodNo(value); }
  CString GetMethodName() const { return m_Method.GetMethodName(); }
  void SetMethodName(const CString& value) { m_Method.SetMethodName(value); }
  ORV_PT95_TITR_FIELDS(ORV_PT95_TITRDATA_TITR)
  ORV_PT95_DOSE_FIELDS(ORV_PT95_TITRDATA_DOSE)
  ORV_PT95_CTRL_FIELDS(ORV_PT95_TITRDATA_CTRL)
  // Formula and coefficient index 0..4 first.
  ORV_PT95_CALC_FIELDS(ORV_PT95_TITRDATA_CALC)
  ORV_PT95_CALC_ARRAYS(ORV_PT95_TITRDATA_CALC_ARRAY)
  ORV_PT95_REPORT_FIELDS(ORV_PT95_TITRDATA_REPORT)
  ORV_PT95_CONST_ARRAYS(ORV_PT95_TITRDATA_CONST_ARRAY)
  ORV_PT95_CONST_FIELDS(ORV_PT95_TITRDATA_CONST)
  // Pre-titration step index 0..4 first.
  ORV_PT95_PREPARAONE_FIELDS(ORV_PT95_TITRDATA_STEP)
  short GetAfterMode() const { return m_Method.GetAfterMode(); }
  void SetAfterMode(const short& value) { m_Method.SetAfterMode(value); }
  short GetAfterMethodNo() const { return m_Method.GetAfterMethodNo(); }
  void SetAfterMethodNo(const short& value) { m_Method.SetAfterMethodNo(value); }
  short GetAfterTitrCunt() const { return m_Method.GetAfterTitrCunt(); }
  void SetAfterTitrCunt(const short& value) { m_Method.SetAfterTitrCunt(value); }
  // The method's edit information; dates as day numbers, a date set is valid.
  ORV_TDOC_MEDITINFO_ACCESSORS

  // --- Display texts of codes -----------------------------------------------------
  ORV_TDOC_RECORD_CODE_TEXTS
  CString GetStrTitrParaTitrMode() const {
    return CTdocPT83Common::ItoaMethodModeParaTitrMode(GetTitrParaTitrMode());
  }
  CString GetStrTitrParaTitrForm() const {
    return CTdocPT83Common::ItoaMethodModeParaTitrForm(GetTitrParaTitrForm());
  }
  CString GetStrCalcParaCalcType() const {
    return CTdocPT83Common::ItoaMethodCalcParaMeasContents(GetCalcParaCalcType());
  }
  CString GetStrPreParaDoseMode(short i) const { return m_Method.GetStrPreParaDoseMode(i); }
  CString GetStrTitrParaPhPola() const { return m_Method.GetStrTitrParaPhPola(); }
  CString GetStrTitrParaDirection() const { return m_Method.GetStrTitrParaDirection(); }
  CString GetStrTitrParaDoseMode() const { return m_Method.GetStrTitrParaDoseMode(); }
  ORV_PT95_CTRL_CODE_TEXTS(ORV_PT95_TITRDATA_CTRL_STR)
  // The measuring channel of the main detection mode, 0 for none.
  int GetConnectCh() const;

  // --- Formatted texts ------------------------------------------------------------
  CString GetFormattedSampleNo() const { return m_Sample.GetFormattedSampleNo(); }
  CString GetFormattedTitrParaBuretteNo() const { return m_Method.GetFormattedTitrParaBuretteNo(); }
  CString GetFormattedPreParaBuretteNo(short i) const {
    return m_Method.GetFormattedPreParaBuretteNo(i);
  }
  CString GetFormattedEPDataVolume(int i) const;
  CString GetFormattedEPDataLevel(int i) const;
  // Points and candidates not in use show dashes.
  CString GetFormattedDataListVolume(int i) const;
  CString GetFormattedDataListLevel(int i) const;
  CString GetFormattedDataListDiff(int i) const;
  CString GetFormattedDataListTime(int i) const;
  CString GetFormattedDataListStatus(int i) const;
  CString GetFormattedDataListUnitVol(int i) const;
  CString GetFormattedCandidateE6Val(int i) const;
  CString GetFormattedCandidateE7Val(int i) const;
  CString GetFormattedCandidateDegVal(int i) const;

  // --- Comparisons and tests (TdocPT95TitrDataOps.cpp) ---------------------------
  // Same titration: the titrator's unit information and TitrDate.
  int operator==(const CTdocPT95TitrData& other) const;
  int operator!=(const CTdocPT95TitrData& other) const;
  // Same method name; with bySampleName also the sample name, with
  // bySampleNo also the first sample number. The last argument has no effect.
  int IsAgreeStatistics(const CTdocPT95TitrData& other, int bySampleName, int bySampleNo,
                        int unused) const;

  int IsStat() const;
  int IsIntersection() const;
  int IsEPDataEP() const;
  int IsStopByReset() const;
  int IsDataListOver() const;
  int IsCalcResultError(int i) const;
  int IsEPDataForcib(int i) const;
  // In Stat mode always; otherwise when the end point of formula i is enabled.
  int IsEPPositionEnable(short i) const;
  int IsAutoEPCandidate(int i) const;
  int IsIntersecCandidate(int i) const;

  short GetEPCount() const { return m_EPDataEPCnt; }
  short GetEPCountForcib() const;
  int GetAutoEPCandidateCount() const;
  int GetIntersecCandidateCount() const;

  // End-point list; positions k count from 1. Forced end points (type 5 or
  // 6) go in by the numeric order of their volumes.
  void InitEPData();
  void AddEPDataEP(CTdocPT95EPData ep);
  void AddEPData(CTdocPT95EPData ep) { AddEPDataEP(ep); }
  void DeleteEPDataEP(short k);
  void DeleteEPData(short k) { DeleteEPDataEP(k); }
  void AddForceEPDataEP(CTdocPT95EPData ep);
  void AddForceEPData(CTdocPT95EPData ep) { AddForceEPDataEP(ep); }
  void DeleteForceEPDataEP(short k);
  void DeleteForceEPData(short k) { DeleteForceEPDataEP(k); }

  void InitCandidateData();
  void AddCandidateData(CTdocPT95CandidateData candidate);

  // Level ranges of the graph settings for the main and sub detection modes.
  double GraphMinLevMain() const;
  double GraphMaxLevMain() const;
  double GraphMinLevSub() const;
  double GraphMaxLevSub() const;

  // --- Derived values (TdocPT95TitrDataOps.cpp) --------------------------------------
  // Decimal values that are no finite number come out as an empty text.
  CString GetTitrLiquTemp() const;
  CString GetCorrectedEPVolume(int i) const;
  int IsPassCalcResultCheck(int i) const;
  CString GetFormattedCalcResult(int i) const;
  CString GetFormattedCalcCheckLow(int i) const;
  CString GetFormattedCalcCheckHigh(int i) const;
  double GetDataListUnitVol(int i) const;
  // Curve readings: 0.0 (or result 0) where the curve gives no value.
  double GetLevelFromVolume(double volume) const;
  double GetVTFromDataList(int time) const;
  int GetDataListLevelfromVolume(double volume, double* level) const;

  // --- Recalculation (TdocPT95TitrDataCalc.cpp) ----------------------------------------
  // flag non-zero: marks the record recalculated now (FlagRecalc, RecalcDate).
  void ConcCalculation(int flag);
  void UpdateCalcVarList();
  CString GetPKFromEPData(short i) const;
  void SetUseConstFlag();

 protected:
  double GraphMinLevFromDetectMode(int mode) const;
  double GraphMaxLevFromDetectMode(int mode) const;

 private:
  const CTdocPT95EPData& EP(int i) const {
    return ::orv::tdoc::ElementAt(m_EPDataEP, ::orv::tdoc::Index16(i));
  }
  // Formula i runs: in use, its text passes the evaluator's check, and its
  // end point exists (any, in Stat mode) and is enabled.
  bool FormulaRuns(CTdocPT95Calc& calc, short i, short epCount) const;
  // The loading side of Serialize, with the element arrays loaded or only
  // passed over; false when the header is not this record's.
  bool Load(CArchive& ar, bool curve);
  void TransferMembers(CArchive& ar, bool curve);
  // Every member as a new record holds it; the element arrays only with
  // elements (a read that passes them over leaves them as they are).
  void InitMembers(bool elements);

  ORV_PT95_TITRDATA_UNIT_PARTS(ORV_TDOC_PART_MEMBER)
  CTdocPT95TitrDataUnitInfo m_DRUInfo[kDRUCount];
  ORV_PT95_TITRDATA_START_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT95_TITRDATA_RESULT_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  ORV_PT95_TITRDATA_COUNTS(ORV_PT95_TITRDATA_COUNT_MEMBER)
  CTdocPT95EPData m_EPDataEP[kEPDataCount];
  ORV_PT95_TITRDATA_FINAL_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT95_TITRDATA_OVER_FIELDS(ORV_TDOC_MEMBER)
  CTdocPT95DataListData m_DataList[kDataListCount];
  CTdocPT95CandidateData m_Candidate[kCandidateCount];
  ORV_PT95_TITRDATA_CONST_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  ORV_PT95_TITRDATA_SINGLE_CONSTANTS(ORV_TDOC_MEMBER)
  ORV_PT95_TITRDATA_STOP_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT95_TITRDATA_BODY_PARTS(ORV_TDOC_PART_MEMBER)
  ORV_PT95_TITRDATA_RECALC_FIELDS(ORV_TDOC_MEMBER)
  CTdocEditInformation m_EditInfo;
};
