// The HC-83 method stored in every HC-83 result: its name, ten parameter
// blocks and its own edit information, all held by value, with flat
// accessors that reach every field of every block.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocHC83MethodCalcPara.h"
#include "TdocHC83MethodConstPara.h"
#include "TdocHC83MethodCtrlPara.h"
#include "TdocHC83MethodMakerPara.h"
#include "TdocHC83MethodOptionPara.h"
#include "TdocHC83MethodPrintPara.h"
#include "TdocHC83MethodReagentPara.h"
#include "TdocHC83MethodRepeatPara.h"
#include "TdocHC83MethodServicePara.h"
#include "TdocHC83MethodTitrPara.h"
#include "TdocKFMethod.h"
#include "TdocRecordMacros.h"

// The blocks stored before the edit information, in class and stored order:
// X(Class, Name). The constants follow the edit information.
#define ORV_HC83_METHOD_BLOCKS(X)            \
  X(CTdocHC83MethodTitrPara, TitrPara)       \
  X(CTdocHC83MethodCtrlPara, CtrlPara)       \
  X(CTdocHC83MethodCalcPara, CalcPara)       \
  X(CTdocHC83MethodPrintPara, PrintPara)     \
  X(CTdocHC83MethodReagentPara, ReagentPara) \
  X(CTdocHC83MethodOptionPara, OptionPara)   \
  X(CTdocHC83MethodRepeatPara, RepeatPara)   \
  X(CTdocHC83MethodServicePara, ServicePara) \
  X(CTdocHC83MethodMakerPara, MakerPara)

class CTdocHC83Method : public CObject {
  ORV_KF_DECLARE_METHOD(CTdocHC83Method, ORV_HC83_METHOD_BLOCKS, CTdocHC83MethodConstPara)

  ORV_HC83_TITR_FIELDS(ORV_KF_METHOD_TITR)
  ORV_HC83_CTRL_FIELDS(ORV_KF_METHOD_CTRL)
  ORV_HC83_CALC_FIELDS(ORV_KF_METHOD_CALC)
  // The item getters answer the block's GetDefaultPrint of their item.
  ORV_HC83_PRINT_FIELDS(ORV_KF_METHOD_PRINT)
  ORV_HC83_REAGENT_FIELDS(ORV_KF_METHOD_REAGENT)
  ORV_KF_OPTION_FIELDS(ORV_KF_METHOD_OPTION)
  ORV_KF_REPEAT_FIELDS(ORV_KF_METHOD_REPEAT)
  ORV_HC83_SERVICE_FIELDS(ORV_KF_METHOD_SERVICE)
  ORV_HC83_MAKER_FIELDS(ORV_KF_METHOD_MAKER)
  ORV_HC83_CONST_FIELDS(ORV_KF_METHOD_CONST)

  // Texts and formatted values of the blocks ("ElecModa" spelled so).
  CString GetStrTitrParaTitrMode() const { return m_TitrPara.GetStrTitrMode(); }
  CString GetStrCtrlParElecModa() const { return m_CtrlPara.GetStrElecMode(); }
  CString GetStrCtrlParaStart() const { return m_CtrlPara.GetStrStart(); }
  CString GetStrCalcParaMeasContents() const { return m_CalcPara.GetStrMeasContents(); }
  CString GetStrCalcParaDriftComp() const { return m_CalcPara.GetStrDriftComp(); }
  CString GetStrCalcParaFormula() const { return m_CalcPara.GetStrFormula(); }
  CString GetFormattedTitrParaRel() const { return m_TitrPara.GetFormattedRel(); }
  CString GetFormattedTitrParaAbs() const { return m_TitrPara.GetFormattedAbs(); }
  CString GetFormattedCtrlParaStable() const { return m_CtrlPara.GetFormattedStable(); }
  CString GetFormattedCtrlParaCtrlGain() const { return m_CtrlPara.GetFormattedCtrlGain(); }
  CString GetFormattedCtrlParaEndLevel() const { return m_CtrlPara.GetFormattedEndLevel(); }
};
