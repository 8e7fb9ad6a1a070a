// The HV-83 method stored in every HV-83 result: its name, ten parameter
// blocks and its own edit information, all held by value, with flat
// accessors that reach every field of every block.
#pragma once

#include "Object.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "TdocEditInformation.h"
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
#include "TdocRecordMacros.h"

// The blocks in class order: X(Class, Name).
#define ORV_HV83_METHOD_BLOCKS(X)            \
  X(CTdocHV83MethodTitrPara, TitrPara)       \
  X(CTdocHV83MethodCtrlPara, CtrlPara)       \
  X(CTdocHV83MethodCalcPara, CalcPara)       \
  X(CTdocHV83MethodPrintPara, PrintPara)     \
  X(CTdocHV83MethodReagentPara, ReagentPara) \
  X(CTdocHV83MethodOptionPara, OptionPara)   \
  X(CTdocHV83MethodRepeatPara, RepeatPara)   \
  X(CTdocHV83MethodServicePara, ServicePara) \
  X(CTdocHV83MethodMakerPara, MakerPara)     \
  X(CTdocHV83MethodConstPara, ConstPara)

#define ORV_HV83_METHOD_BLOCK_ACCESSORS(Class, name) \
  Class Get##name() const { return m_##name; }       \
  void Set##name(const Class& value) { m_##name = value; }
#define ORV_HV83_METHOD_BLOCK_MEMBER(Class, name) Class m_##name;

// Flat Get<Block><Field> and Set<Block><Field> of every field of a block.
#define ORV_HV83_METHOD_DELEGATE_TITR(type, name, def) ORV_TDOC_DELEGATE(TitrPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_CTRL(type, name, def) ORV_TDOC_DELEGATE(CtrlPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_CALC(type, name, def) ORV_TDOC_DELEGATE(CalcPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_PRINT(type, name, def) ORV_TDOC_DELEGATE(PrintPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_REAGENT(type, name, def) ORV_TDOC_DELEGATE(ReagentPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_OPTION(type, name, def) ORV_TDOC_DELEGATE(OptionPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_REPEAT(type, name, def) ORV_TDOC_DELEGATE(RepeatPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_SERVICE(type, name, def) ORV_TDOC_DELEGATE(ServicePara, type, name)
#define ORV_HV83_METHOD_DELEGATE_MAKER(type, name, def) ORV_TDOC_DELEGATE(MakerPara, type, name)
#define ORV_HV83_METHOD_DELEGATE_CONST(type, name, def) ORV_TDOC_DELEGATE(ConstPara, type, name)

// The edit information's fields: X(type, Name).
#define ORV_HV83_EDIT_INFO_FIELDS(X) \
  X(COleDateTime, CreateDate)        \
  X(CString, CreateOprator)          \
  X(COleDateTime, EditDate)          \
  X(CString, EditOprator)            \
  X(int, EditCount)
#define ORV_HV83_METHOD_DELEGATE_EDIT_INFO(type, name) ORV_TDOC_DELEGATE(EditInfo, type, name)

class CTdocHV83Method : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHV83Method)

  CString GetMethodName() const { return m_MethodName; }
  void SetMethodName(const CString& value) { m_MethodName = value; }

  ORV_HV83_METHOD_BLOCKS(ORV_HV83_METHOD_BLOCK_ACCESSORS)
  CTdocEditInformation GetEditInfo() const { return m_EditInfo; }
  void SetEditInfo(const CTdocEditInformation& value) { m_EditInfo = value; }

  ORV_HV83_TITR_FIELDS(ORV_HV83_METHOD_DELEGATE_TITR)
  ORV_HV83_CTRL_FIELDS(ORV_HV83_METHOD_DELEGATE_CTRL)
  ORV_HV83_CALC_FIELDS(ORV_HV83_METHOD_DELEGATE_CALC)
  // The item getters answer the block's GetDefaultPrint of their item.
  ORV_HV83_PRINT_FIELDS(ORV_HV83_METHOD_DELEGATE_PRINT)
  ORV_HV83_REAGENT_FIELDS(ORV_HV83_METHOD_DELEGATE_REAGENT)
  ORV_KF_OPTION_FIELDS(ORV_HV83_METHOD_DELEGATE_OPTION)
  ORV_KF_REPEAT_FIELDS(ORV_HV83_METHOD_DELEGATE_REPEAT)
  ORV_HV83_SERVICE_FIELDS(ORV_HV83_METHOD_DELEGATE_SERVICE)
  ORV_HV83_MAKER_FIELDS(ORV_HV83_METHOD_DELEGATE_MAKER)
  ORV_HV83_CONST_FIELDS(ORV_HV83_METHOD_DELEGATE_CONST)
  ORV_HV83_EDIT_INFO_FIELDS(ORV_HV83_METHOD_DELEGATE_EDIT_INFO)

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

 private:
  void LoadFields(CArchive& ar, const CString& version);
  // The nine blocks before the constants and the edit information, in
  // stored order, either way.
  void SerializeBlocks(CArchive& ar);

  CString m_MethodName;
  ORV_HV83_METHOD_BLOCKS(ORV_HV83_METHOD_BLOCK_MEMBER)
  CTdocEditInformation m_EditInfo;
};
