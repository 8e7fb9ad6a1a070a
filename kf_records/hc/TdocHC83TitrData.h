// One titration result of an HC-83 coulometric Karl Fischer titrator: the
// units that took part, the result flags and dates, the method as it ran,
// the sample, decimals, graph settings and calculation variables, the
// measured moisture, factor and reagents, the 512 points of the curve, the
// result and the edit information. Kept as a .tdc document.
//
// What it shares with the HV-83 record is in TdocKFTitrData.h; this class
// adds the factor and the anolyte and catholyte, the HC-83 blocks' flat
// accessors and texts, and its variables. The total moisture is the
// instrument's: the recalculation never computes it.
#pragma once

#include "ImpDPUHC83.h"
#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocHC83Calc.h"
#include "TdocHC83Common.h"
#include "TdocHC83DataListData.h"
#include "TdocHC83Decimal.h"
#include "TdocHC83GraphPara.h"
#include "TdocHC83Method.h"
#include "TdocHC83Sample.h"
#include "TdocHC83TitrDataUnitInfo.h"
#include "TdocHC83Variable.h"
#include "TdocHC83VariableList.h"
#include "TdocKFTitrData.h"
#include "TdocRecordMacros.h"

// The HC-83 record's own measured values, X(type, Name, default), in stored
// order, between the drift and the data-list count.
#define ORV_HC83_TITRDATA_MODEL_FIELDS(X) \
  X(double, Factor, 0.0)                  \
  X(CString, AnoReagentName, CString())   \
  X(double, AnodeCapa, 0.0)               \
  X(CString, CathReagentName, CString())  \
  X(double, CathodeCapa, 0.0)

class CTdocHC83TitrData;

namespace orv::hc83 {

// The parts and rules of the HC-83 record for the shared record template.
struct TitrDataParts {
  using UnitInfo = CTdocHC83TitrDataUnitInfo;
  using Method = CTdocHC83Method;
  using Sample = CTdocHC83Sample;
  using Decimal = CTdocHC83Decimal;
  using Graph = CTdocHC83GraphPara;
  using VariableList = CTdocHC83VariableList;
  using Variable = CTdocHC83Variable;
  using DataListData = CTdocHC83DataListData;
  using Calc = CTdocHC83Calc;
  using Common = CTdocHC83Common;
  static constexpr const char* kClassName = "CTdocHC83TitrData";
  // The drift is counted per second.
  static constexpr double kDriftFactor = 1.0;
  static constexpr int kMoistureDecimals = 1;
  // Indexes of the variables both records compute.
  static constexpr int kVarH2O = 1, kVarWT1 = 2, kVarWT2 = 3, kVarBL = 4, kVarWT0 = 5, kVarB = 6,
                       kVarA = 7, kVarV1 = 8, kVarDENS = 9, kVarV2 = 10, kVarTEMP = 11,
                       kVarK = 13, kVarTM = 15, kVarDRIFT = 16, kVarSIZE = 20;
};

using TitrDataBase = orv::kf::TitrData<CTdocHC83TitrData, TitrDataParts, ImpDpuHc83ModuleState>;

}  // namespace orv::hc83

// Instantiated once, in this library.
extern template class orv::kf::TitrData<CTdocHC83TitrData, orv::hc83::TitrDataParts,
                                        orv::ImpDpuHc83ModuleState>;

class CTdocHC83TitrData : public CObject, public orv::hc83::TitrDataBase {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHC83TitrData)

  // --- The record's own measured values --------------------------------------
  ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_TDOC_ACCESSORS)

  // --- Flat accessors into the HC-83 parts -------------------------------------
  ORV_HC83_TITR_FIELDS(ORV_KF_TITRDATA_TITR)
  ORV_HC83_CTRL_FIELDS(ORV_KF_TITRDATA_CTRL)
  ORV_HC83_CALC_FIELDS(ORV_KF_TITRDATA_CALC)
  // The item getters answer the print block's GetDefaultPrint of their item.
  ORV_HC83_PRINT_FIELDS(ORV_KF_TITRDATA_PRINT)
  ORV_HC83_REAGENT_FIELDS(ORV_KF_TITRDATA_REAGENT)
  ORV_HC83_SERVICE_FIELDS(ORV_KF_TITRDATA_SERVICE)
  ORV_HC83_MAKER_FIELDS(ORV_KF_TITRDATA_MAKER)
  ORV_KF_TITRDATA_SAMPLE(double, D, D)
  ORV_KF_TITRDATA_SAMPLE(double, Factor, Factor)

  // --- Tests and texts of the HC-83 blocks ("ElecModa" spelled so) -------------
  int IsCalcUsedD() const { return m_Sample.IsCalcUsedD(CalcNo()); }

  CString GetStrTitrParaDriftStop() const {
    return CTdocHC83Common::ItoaMethodTitrParaDriftStop(GetTitrParaDriftStop());
  }
  CString GetStrCtrlParaCellType() const {
    return CTdocHC83Common::ItoaMethodCtrlParaCellType(GetCtrlParaCellType());
  }
  CString GetStrCtrlParElecModa() const { return m_Method.GetStrCtrlParElecModa(); }
  CString GetFormattedTitrParaRel() const { return m_Method.GetFormattedTitrParaRel(); }
  CString GetFormattedTitrParaAbs() const { return m_Method.GetFormattedTitrParaAbs(); }
  CString GetFormattedCtrlParaStable() const { return m_Method.GetFormattedCtrlParaStable(); }
  CString GetFormattedCtrlParaCtrlGain() const { return m_Method.GetFormattedCtrlParaCtrlGain(); }
  CString GetFormattedCtrlParaEndLevel() const { return m_Method.GetFormattedCtrlParaEndLevel(); }
  CString GetFormattedSampleD() const { return m_Sample.GetFormattedD(); }
  CString GetFormattedSampleFactor() const { return m_Sample.GetFormattedFactor(); }

  // --- Display texts of the record's own values ----------------------------------
  // The pre-treatment and the back purge belong to the first oven unit
  // (Option 1); the sample purge to it when it pre-treats, and always to the
  // second; the oven temperature shows unless the oven seeks it (mode 0).
  CString GetFormattedOptionParaPreTreat() const;
  CString GetFormattedOptionParaBackPurge() const;
  CString GetFormattedOptionParaSamplePurge() const;
  CString GetFormattedOptionOvenTemp() const;
  // 1 decimal whatever the measured contents.
  CString GetFormattedMoisture() const;
  CString GetFormattedFactor() const;
  CString GetFormattedAnodeCapa() const;
  CString GetFormattedCathodeCapa() const;

 private:
  friend orv::hc83::TitrDataBase;
  void TransferModelMembers(CArchive& ar);
  void InitModelMembers();
  void CalcMoisture();
  void UpdateModelVariables();

  ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_TDOC_MEMBER)
};
