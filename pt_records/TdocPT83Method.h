// The titration method stored in every PT-83 (and PT-42) result: its name,
// ten parameter blocks and the edit information, all held by value.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocEditInformation.h"
#include "TdocBlock.h"
#include "TdocPT83MethodBefoPara.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT83MethodCheck80Para.h"
#include "TdocPT83MethodCtrlPara.h"
#include "TdocPT83MethodDosePara.h"
#include "TdocPT83MethodModePara.h"
#include "TdocPT83MethodOptionPara.h"
#include "TdocPT83MethodPrintPara.h"
#include "TdocPT83MethodReagentPara.h"
#include "TdocPT83MethodTitrPara.h"

// The whole blocks, in class and stored order: X(Class, Name).
#define ORV_PT83_METHOD_BLOCKS(X)                 \
  X(CTdocPT83MethodModePara, ModePara)            \
  X(CTdocPT83MethodBefoPara, BefoPara)            \
  X(CTdocPT83MethodTitrPara, TitrPara)            \
  X(CTdocPT83MethodDosePara, DosePara)            \
  X(CTdocPT83MethodCtrlPara, CtrlPara)            \
  X(CTdocPT83MethodCalcPara, CalcPara)            \
  X(CTdocPT83MethodPrintPara, PrintPara)          \
  X(CTdocPT83MethodReagentPara, ReagentPara)      \
  X(CTdocPT83MethodOptionPara, OptionPara)        \
  X(CTdocPT83MethodCheck80Para, Check80Para)      \
  X(CTdocEditInformation, EditInfo)

#define ORV_PT83_METHOD_BLOCK_ACCESSORS(Class, name)  \
  Class Get##name() const { return m_##name; }         \
  void Set##name(const Class& value) { m_##name = value; }
#define ORV_PT83_METHOD_BLOCK_MEMBER(Class, name) Class m_##name;

// Field delegations per block, X(type, Name, default) lists applied to a block.
#define ORV_PT83_METHOD_DELEGATE_MODE(type, name, def) ORV_TDOC_DELEGATE(ModePara, type, name)
#define ORV_PT83_METHOD_DELEGATE_TITR(type, name, def) ORV_TDOC_DELEGATE(TitrPara, type, name)
#define ORV_PT83_METHOD_DELEGATE_DOSE(type, name, def) ORV_TDOC_DELEGATE(DosePara, type, name)
#define ORV_PT83_METHOD_DELEGATE_CTRL(type, name, def) ORV_TDOC_DELEGATE(CtrlPara, type, name)
#define ORV_PT83_METHOD_DELEGATE_CALC(type, name, def) ORV_TDOC_DELEGATE(CalcPara, type, name)
#define ORV_PT83_METHOD_DELEGATE_CALC_ARRAY(type, name, count) \
  ORV_TDOC_DELEGATE_INDEXED(CalcPara, type, name)
#define ORV_PT83_METHOD_DELEGATE_PRINT(type, name, def) ORV_TDOC_DELEGATE(PrintPara, type, name)
#define ORV_PT83_METHOD_DELEGATE_CHECK80(type, name, def) \
  ORV_TDOC_DELEGATE(Check80Para, type, name)
#define ORV_PT83_METHOD_CTRL_STR(name, itoa) \
  CString GetStrCtrlPara##name() const { return m_CtrlPara.GetStr##name(); }
#define ORV_PT83_METHOD_CTRL_UNITVOL_STR(name) \
  CString GetStrCtrlParaStr##name() const { return m_CtrlPara.GetStr##name(); }
#define ORV_PT83_METHOD_CTRL_FORMATTED(name, decimals) \
  CString GetFormattedCtrlPara##name() const { return m_CtrlPara.GetFormatted##name(); }

class CTdocPT83Method : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83Method)

  CString GetMethodName() const { return m_MethodName; }
  void SetMethodName(const CString& value) { m_MethodName = value; }

  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_BLOCK_ACCESSORS)

  ORV_PT83_MODE_FIELDS(ORV_PT83_METHOD_DELEGATE_MODE)

  // Pre-dose: the step index 0..9 comes first.
  short GetBefoParaCount() const { return m_BefoPara.GetCount(); }
  void SetBefoParaCount(const short& value) { m_BefoPara.SetCount(value); }
  short GetBefoParaDoseMode(short i) const { return m_BefoPara.GetBefoParaOneDoseMode(i); }
  void SetBefoParaDoseMode(short i, const short& v) { m_BefoPara.SetBefoParaOneDoseMode(i, v); }
  short GetBefoParaBuretteNo(short i) const { return m_BefoPara.GetBefoParaOneBuretteNo(i); }
  void SetBefoParaBuretteNo(short i, const short& v) { m_BefoPara.SetBefoParaOneBuretteNo(i, v); }
  short GetBefoParaDetectMode(short i) const { return m_BefoPara.GetBefoParaOneDetectMode(i); }
  void SetBefoParaDetectMode(short i, const short& v) {
    m_BefoPara.SetBefoParaOneDetectMode(i, v);
  }
  double GetBefoParaMaxVolume(short i) const { return m_BefoPara.GetBefoParaOneMaxVolume(i); }
  void SetBefoParaMaxVolume(short i, const double& v) { m_BefoPara.SetBefoParaOneMaxVolume(i, v); }
  double GetBefoParaStopLev(short i) const { return m_BefoPara.GetBefoParaOneStopLev(i); }
  void SetBefoParaStopLev(short i, const double& v) { m_BefoPara.SetBefoParaOneStopLev(i, v); }
  double GetBefoParaDiffStopLev(short i) const { return m_BefoPara.GetBefoParaOneDiffStopLev(i); }
  void SetBefoParaDiffStopLev(short i, const double& v) {
    m_BefoPara.SetBefoParaOneDiffStopLev(i, v);
  }
  int GetBefoParaCutOffTime(short i) const { return m_BefoPara.GetBefoParaOneCutOffTime(i); }
  void SetBefoParaCutOffTime(short i, const int& v) { m_BefoPara.SetBefoParaOneCutOffTime(i, v); }
  double GetBefoParaDispVolume(short i) const { return m_BefoPara.GetBefoParaOneDispVolume(i); }
  void SetBefoParaDispVolume(short i, const double& v) {
    m_BefoPara.SetBefoParaOneDispVolume(i, v);
  }
  short GetBefoParaDispSpeed(short i) const { return m_BefoPara.GetBefoParaOneDispSpeed(i); }
  void SetBefoParaDispSpeed(short i, const short& v) { m_BefoPara.SetBefoParaOneDispSpeed(i, v); }
  short GetBefoParaDispDirec(short i) const { return m_BefoPara.GetBefoParaOneDispDirec(i); }
  void SetBefoParaDispDirec(short i, const short& v) { m_BefoPara.SetBefoParaOneDispDirec(i, v); }
  int GetBefoParaWaitTime(short i) const { return m_BefoPara.GetBefoParaOneWaitTime(i); }
  void SetBefoParaWaitTime(short i, const int& v) { m_BefoPara.SetBefoParaOneWaitTime(i, v); }
  // The step keeps a short: read sign-extended, written cut to 16 bits.
  int GetBefoParaStirSpeed(short i) const { return m_BefoPara.GetBefoParaOneStirSpeed(i); }
  void SetBefoParaStirSpeed(short i, const int& v) {
    m_BefoPara.SetBefoParaOneStirSpeed(i, static_cast<short>(v));
  }

  ORV_PT83_TITR_FIELDS(ORV_PT83_METHOD_DELEGATE_TITR)
  ORV_PT83_DOSE_FIELDS(ORV_PT83_METHOD_DELEGATE_DOSE)
  ORV_PT83_CTRL_FIELDS(ORV_PT83_METHOD_DELEGATE_CTRL)
  // Calculation: array fields take the formula index 0..4 first.
  ORV_PT83_CALC_FIELDS(ORV_PT83_METHOD_DELEGATE_CALC)
  ORV_PT83_CALC_ARRAYS(ORV_PT83_METHOD_DELEGATE_CALC_ARRAY)
  ORV_PT83_PRINT_FIELDS(ORV_PT83_METHOD_DELEGATE_PRINT)
  ORV_TDOC_DELEGATE_INDEXED(ReagentPara, short, ReagentNo)
  ORV_TDOC_DELEGATE(OptionPara, short, A2Sequence)
  // One step value of the held sequence, index 0..19 (unlike the option
  // block's GetA2SeqStep, which answers the whole sequence).
  short GetOptionParaA2SeqStep(short i) const { return m_OptionPara.GetSeqStep(i); }
  void SetOptionParaA2SeqStep(short i, const short& v) { m_OptionPara.SetSeqStep(i, v); }
  ORV_PT83_CHECK80_FIELDS(ORV_PT83_METHOD_DELEGATE_CHECK80)

  // Edit information; dates as automation day numbers, a date set is valid.
  ORV_TDOC_EDITINFO_DAY_ACCESSORS(m_EditInfo)

  // Texts of the blocks.
  CString GetStrBefoParaDoseMode(short i) const { return m_BefoPara.GetStrBefoParaOneDoseMode(i); }
  CString GetFormattedBefoParaBuretteNo(short i) const {
    return m_BefoPara.GetFormattedBefoParaOneBuretteNo(i);
  }
  CString GetStrTitrParaPhPola() const { return m_TitrPara.GetStrPhPola(); }
  CString GetStrTitrParaDirection() const { return m_TitrPara.GetStrDirection(); }
  CString GetStrTitrParaDoseMode() const { return m_TitrPara.GetStrDoseMode(); }
  CString GetFormattedTitrParaBuretteNo() const { return m_TitrPara.GetFormattedBuretteNo(); }
  CString GetFormattedTitrParaMaxVolume() const { return m_TitrPara.GetFormattedMaxVolume(); }
  CString GetFormattedDoseParaMaxVolume() const { return m_DosePara.GetFormattedMaxVolume(); }
  CString GetFormattedDoseParaDispVolume() const { return m_DosePara.GetFormattedDispVolume(); }
  ORV_PT83_CTRL_CODE_TEXTS(ORV_PT83_METHOD_CTRL_STR)
  ORV_PT83_CTRL_UNITVOL_TEXTS(ORV_PT83_METHOD_CTRL_UNITVOL_STR)
  ORV_PT83_CTRL_FORMATTED(ORV_PT83_METHOD_CTRL_FORMATTED)
  CString GetFormattedCalcParaCompTemp() const { return m_CalcPara.GetFormattedCompTemp(); }

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83Method* element);

 private:
  void LoadFields(CArchive& ar);

  CString m_MethodName;
  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_BLOCK_MEMBER)
};
