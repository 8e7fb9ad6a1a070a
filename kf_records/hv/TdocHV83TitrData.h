// One titration result of an HV-83 volumetric Karl Fischer titrator: the
// units that took part, the result flags and dates, the method as it ran,
// the sample, decimals, graph settings and calculation variables, the
// burette volumes and reagents, the 512 points of the curve, the result and
// the edit information. Kept as a .tdv document.
//
// What it shares with the HC-83 record is in TdocKFTitrData.h; this class
// adds the burettes and reagents, the HV-83 blocks' flat accessors and
// texts, and the recalculation of the titrated moisture.
//
// Sources:
//   TdocHV83TitrData.cpp      life cycle, Serialize, the display texts of
//                             the record's own values, the recalculation
#pragma once

#include "ImpDPUHV83.h"
#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocHV83Calc.h"
#include "TdocHV83Common.h"
#include "TdocHV83DataListData.h"
#include "TdocHV83Decimal.h"
#include "TdocHV83GraphPara.h"
#include "TdocHV83Method.h"
#include "TdocHV83Sample.h"
#include "TdocHV83TitrDataUnitInfo.h"
#include "TdocHV83Variable.h"
#include "TdocHV83VariableList.h"
#include "TdocKFTitrData.h"
#include "TdocRecordMacros.h"

// The HV-83 record's own measured values, X(type, Name, default), in stored
// order, between the drift and the data-list count.
#define ORV_HV83_TITRDATA_MODEL_FIELDS(X) \
  X(double, DRU1Volume, 0.0)              \
  X(double, DRU2Volume, 0.0)              \
  X(double, IniLevel, 0.0)                \
  X(double, IniResis, 0.0)                \
  X(CString, TitrReagentName, CString())  \
  X(double, TitrFactor, 0.0)              \
  X(CString, DoseReagentName, CString())  \
  X(double, DoseFactor, 0.0)

class CTdocHV83TitrData;

namespace orv::hv83 {

// The parts and rules of the HV-83 record for the shared record template.
struct TitrDataParts {
  using UnitInfo = CTdocHV83TitrDataUnitInfo;
  using Method = CTdocHV83Method;
  using Sample = CTdocHV83Sample;
  using Decimal = CTdocHV83Decimal;
  using Graph = CTdocHV83GraphPara;
  using VariableList = CTdocHV83VariableList;
  using Variable = CTdocHV83Variable;
  using DataListData = CTdocHV83DataListData;
  using Calc = CTdocHV83Calc;
  using Common = CTdocHV83Common;
  static constexpr const char* kClassName = "CTdocHV83TitrData";
  // The drift is counted per minute: 1/60000 per second, multiplied.
  static constexpr double kDriftFactor = 1.6666666666666667e-05;
  static constexpr int kMoistureDecimals = 4;
  // Indexes of the variables both records compute.
  static constexpr int kVarH2O = 1, kVarWT1 = 2, kVarWT2 = 3, kVarBL = 4, kVarWT0 = 5, kVarB = 6,
                       kVarA = 7, kVarV1 = 8, kVarDENS = 9, kVarV2 = 10, kVarTEMP = 11,
                       kVarK = 12, kVarTM = 14, kVarDRIFT = 15, kVarSIZE = 21;
};

using TitrDataBase = orv::kf::TitrData<CTdocHV83TitrData, TitrDataParts, ImpDpuHv83ModuleState>;

}  // namespace orv::hv83

// Instantiated once, in this library.
extern template class orv::kf::TitrData<CTdocHV83TitrData, orv::hv83::TitrDataParts,
                                        orv::ImpDpuHv83ModuleState>;

class CTdocHV83TitrData : public CObject, public orv::hv83::TitrDataBase {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHV83TitrData)

  // --- The record's own measured values --------------------------------------
  ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_TDOC_ACCESSORS)

  // --- Flat accessors into the HV-83 parts -------------------------------------
  ORV_HV83_TITR_FIELDS(ORV_KF_TITRDATA_TITR)
  ORV_HV83_CTRL_FIELDS(ORV_KF_TITRDATA_CTRL)
  ORV_HV83_CALC_FIELDS(ORV_KF_TITRDATA_CALC)
  // The item getters answer the print block's GetDefaultPrint of their item.
  ORV_HV83_PRINT_FIELDS(ORV_KF_TITRDATA_PRINT)
  ORV_HV83_REAGENT_FIELDS(ORV_KF_TITRDATA_REAGENT)
  ORV_HV83_SERVICE_FIELDS(ORV_KF_TITRDATA_SERVICE)
  ORV_HV83_MAKER_FIELDS(ORV_KF_TITRDATA_MAKER)
  ORV_KF_TITRDATA_SAMPLE(double, C1, C1)
  ORV_KF_TITRDATA_DECIMAL(short, VolumeDigit, 4)
  ORV_KF_TITRDATA_DECIMAL(short, VolumeFraction, 0)

  // --- Tests and texts of the HV-83 blocks ---------------------------------------
  int IsDoseEnable() const { return m_Method.IsDoseEnable(); }
  int IsUsedDRU1() const { return m_Method.IsUsedDRU1(); }
  int IsUsedDRU2() const { return m_Method.IsUsedDRU2(); }
  int IsCalcUsedC1() const { return m_Sample.IsCalcUsedC1(CalcNo()); }

  CString GetStrTitrParaDoseMode() const {
    return CTdocHV83Common::ItoaMethodTitrParaDoseMode(GetTitrParaDoseMode());
  }
  CString GetStrCtrlParaDriftTitr() const { return m_Method.GetStrCtrlParaDriftTitr(); }
  CString GetFormattedTitrParaMaxVolume(short decimals, short mode) const {
    return m_Method.GetFormattedTitrParaMaxVolume(decimals, mode);
  }
  CString GetFormattedTitrParaDoseVolume() const {
    return m_Method.GetFormattedTitrParaDoseVolume();
  }
  CString GetFormattedCtrlParaFinalVolume() const {
    return m_Method.GetFormattedCtrlParaFinalVolume();
  }
  CString GetFormattedCtrlParaEndLevel() const { return m_Method.GetFormattedCtrlParaEndLevel(); }
  CString GetFormattedSampleC1() const { return m_Sample.GetFormattedC1(); }

  // --- Display texts of the record's own values ----------------------------------
  CString GetFormattedTitrParaTitrBuretNo() const;
  // "-" with dosing off.
  CString GetFormattedTitrParaDoseBuretNo() const;
  // Shown only with an oven in use ("---" or "-----" otherwise); the sample
  // purge only when the oven pre-treats (PreTreat 1).
  CString GetFormattedOptionParaPreTreat() const;
  CString GetFormattedOptionParaBackPurge() const;
  CString GetFormattedOptionParaSamplePurge() const;
  CString GetFormattedOptionOvenTemp() const;
  // "-----.----" for a factor determination, else 4 decimals.
  CString GetFormattedMoisture() const;
  // Volumes with the record's volume decimals and rounding mode.
  CString GetFormattedDRU1Volume() const;
  CString GetFormattedDRU2Volume() const;
  CString GetFormattedTitrationVolume() const;
  CString GetFormattedDoseVolume() const;
  CString GetFormattedIniLevel() const;
  CString GetFormattedIniResis() const;
  CString GetFormattedTitrFactor() const;
  CString GetFormattedDoseFactor() const;

  // --- Recalculation (see TdocKFTitrData.h for the rest) ---------------------------
  // The volume of the titration burette (1 or 2; any other none).
  double GetCalcTitrationVolume() const;
  // The volume of the dosing burette, 0.0 with dosing off or on the
  // titration burette.
  double GetCalcDoseVolume() const;
  // Back titration: dose less titration; one burette: the titration alone;
  // else dose plus titration, each volume times its reagent's factor.
  void CalcTotalMoisture();

 private:
  friend orv::hv83::TitrDataBase;
  void TransferModelMembers(CArchive& ar);
  void InitModelMembers();
  void CalcMoisture();
  void UpdateModelVariables();
  CString Volume(double value) const;

  ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_TDOC_MEMBER)
};
