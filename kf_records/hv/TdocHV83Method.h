// The HV-83 method stored in every HV-83 result: its name, ten parameter
// blocks and its own edit information, all held by value, with flat
// accessors that reach every field of every block.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocHV83MethodCalcPara.h"
#include "TdocHV83MethodConstPara.h"
#include "TdocHV83MethodCtrlPara.h"
#include "TdocHV83MethodMakerPara.h"
#include "TdocHV83MethodOptionPara.h"
#include "TdocHV83MethodPrintPara.h"
#include "TdocHV83MethodReagentPara.h"
#include "TdocHV83MethodRepeatPara.h"
#include "TdocHV83MethodServicePara.h"
#include "TdocHV83MethodTitrPara.h"
#include "TdocKFMethod.h"
#include "TdocRecordMacros.h"

// The blocks stored before the edit information, in class and stored order:
// X(Class, Name). The constants follow the edit information.
#define ORV_HV83_METHOD_BLOCKS(X)            \
  X(CTdocHV83MethodTitrPara, TitrPara)       \
  X(CTdocHV83MethodCtrlPara, CtrlPara)       \
  X(CTdocHV83MethodCalcPara, CalcPara)       \
  X(CTdocHV83MethodPrintPara, PrintPara)     \
  X(CTdocHV83MethodReagentPara, ReagentPara) \
  X(CTdocHV83MethodOptionPara, OptionPara)   \
  X(CTdocHV83MethodRepeatPara, RepeatPara)   \
  X(CTdocHV83MethodServicePara, ServicePara) \
  X(CTdocHV83MethodMakerPara, MakerPara)

class CTdocHV83Method : public CObject {
  ORV_KF_DECLARE_METHOD(CTdocHV83Method, ORV_HV83_METHOD_BLOCKS, CTdocHV83MethodConstPara)

  ORV_HV83_TITR_FIELDS(ORV_KF_METHOD_TITR)
  ORV_HV83_CTRL_FIELDS(ORV_KF_METHOD_CTRL)
  ORV_HV83_CALC_FIELDS(ORV_KF_METHOD_CALC)
  // The item getters answer the block's GetDefaultPrint of their item.
  ORV_HV83_PRINT_FIELDS(ORV_KF_METHOD_PRINT)
  ORV_HV83_REAGENT_FIELDS(ORV_KF_METHOD_REAGENT)
  ORV_KF_OPTION_FIELDS(ORV_KF_METHOD_OPTION)
  ORV_KF_REPEAT_FIELDS(ORV_KF_METHOD_REPEAT)
  ORV_HV83_SERVICE_FIELDS(ORV_KF_METHOD_SERVICE)
  ORV_HV83_MAKER_FIELDS(ORV_KF_METHOD_MAKER)
  ORV_HV83_CONST_FIELDS(ORV_KF_METHOD_CONST)

  // Texts, formatted values and tests of the blocks.
  CString GetStrCtrlParaDriftTitr() const { return m_CtrlPara.GetStrDriftTitr(); }
  CString GetStrCtrlParaStart() const { return m_CtrlPara.GetStrStart(); }
  CString GetStrCalcParaMeasContents() const { return m_CalcPara.GetStrMeasContents(); }
  CString GetStrCalcParaDriftComp() const { return m_CalcPara.GetStrDriftComp(); }
  CString GetStrCalcParaFormula() const { return m_CalcPara.GetStrFormula(); }
  CString GetFormattedTitrParaMaxVolume(short decimals, short mode) const {
    return m_TitrPara.GetFormattedMaxVolume(decimals, mode);
  }
  CString GetFormattedTitrParaDoseVolume() const { return m_TitrPara.GetFormattedDoseVolume(); }
  CString GetFormattedCtrlParaFinalVolume() const { return m_CtrlPara.GetFormattedFinalVolume(); }
  CString GetFormattedCtrlParaEndLevel() const { return m_CtrlPara.GetFormattedEndLevel(); }
  int IsDoseEnable() const { return m_TitrPara.IsDoseEnable(); }
  int IsUsedDRU1() const { return m_TitrPara.IsUsedDRU1(); }
  int IsUsedDRU2() const { return m_TitrPara.IsUsedDRU2(); }
};
