// The titration method stored in every PT-95 result, as the instrument
// reported it: number, name, the parameter blocks and the edit information,
// all held by value, with accessors that reach into every block.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocEditInformation.h"
#include "TdocPT95MethodAfterPara.h"
#include "TdocPT95MethodCalcPara.h"
#include "TdocPT95MethodConstPara.h"
#include "TdocPT95MethodCtrlPara.h"
#include "TdocPT95MethodDosePara.h"
#include "TdocPT95MethodPrePara.h"
#include "TdocPT95MethodReportPara.h"
#include "TdocPT95MethodTitrPara.h"

// The whole blocks, in class and stored order: X(Class, Name).
#define ORV_PT95_METHOD_BLOCKS(X)          \
  X(CTdocPT95MethodTitrPara, TitrPara)     \
  X(CTdocPT95MethodDosePara, DosePara)     \
  X(CTdocPT95MethodCtrlPara, CtrlPara)     \
  X(CTdocPT95MethodCalcPara, CalcPara)     \
  X(CTdocPT95MethodReportPara, ReportPara) \
  X(CTdocPT95MethodConstPara, ConstPara)   \
  X(CTdocPT95MethodPrePara, PrePara)       \
  X(CTdocPT95MethodAfterPara, AfterPara)   \
  X(CTdocEditInformation, EditInfo)

#define ORV_PT95_METHOD_BLOCK_ACCESSORS(Class, name) \
  Class Get##name() const { return m_##name; }       \
  void Set##name(const Class& value) { m_##name = value; }
#define ORV_PT95_METHOD_BLOCK_MEMBER(Class, name) Class m_##name;

// Field delegations per block, X(type, Name, default) lists applied to a block.
#define ORV_PT95_METHOD_DELEGATE_TITR(type, name, def) ORV_TDOC_DELEGATE(TitrPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_DOSE(type, name, def) ORV_TDOC_DELEGATE(DosePara, type, name)
#define ORV_PT95_METHOD_DELEGATE_CTRL(type, name, def) ORV_TDOC_DELEGATE(CtrlPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_CALC(type, name, def) ORV_TDOC_DELEGATE(CalcPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_CALC_ARRAY(type, name, count) \
  ORV_TDOC_DELEGATE_INDEXED(CalcPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_REPORT(type, name, def) ORV_TDOC_DELEGATE(ReportPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_CONST(type, name, def) ORV_TDOC_DELEGATE(ConstPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_CONST_ARRAY(type, name, count) \
  ORV_TDOC_DELEGATE_INDEXED(ConstPara, type, name)
#define ORV_PT95_METHOD_DELEGATE_STEP(type, name, def)                                      \
  type GetPrePara##name(short index) const { return m_PrePara.GetPreParaOne##name(index); } \
  void SetPrePara##name(short index, const type& value) {                                   \
    m_PrePara.SetPreParaOne##name(index, value);                                            \
  }
#define ORV_PT95_METHOD_CTRL_STR(text, field, itoa) \
  CString GetStrCtrlPara##text() const { return m_CtrlPara.GetStr##text(); }

class CTdocPT95Method : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95Method)

  short GetMethodNo() const { return m_MethodNo; }
  void SetMethodNo(const short& value) { m_MethodNo = value; }
  CString GetMethodName() const { return m_MethodName; }
  void SetMethodName(const CString& value) { m_MethodName = value; }

  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_BLOCK_ACCESSORS)

  ORV_PT95_TITR_FIELDS(ORV_PT95_METHOD_DELEGATE_TITR)
  CString GetStrTitrParaPhPola() const { return m_TitrPara.GetStrPhPola(); }
  CString GetStrTitrParaDirection() const { return m_TitrPara.GetStrDirection(); }
  CString GetStrTitrParaDoseMode() const { return m_TitrPara.GetStrDoseMode(); }
  CString GetFormattedTitrParaBuretteNo() const { return m_TitrPara.GetFormattedBuretteNo(); }

  ORV_PT95_DOSE_FIELDS(ORV_PT95_METHOD_DELEGATE_DOSE)

  ORV_PT95_CTRL_FIELDS(ORV_PT95_METHOD_DELEGATE_CTRL)
  ORV_PT95_CTRL_CODE_TEXTS(ORV_PT95_METHOD_CTRL_STR)

  // Calculation: array fields take the formula index 0..4 first.
  ORV_PT95_CALC_FIELDS(ORV_PT95_METHOD_DELEGATE_CALC)
  ORV_PT95_CALC_ARRAYS(ORV_PT95_METHOD_DELEGATE_CALC_ARRAY)

  ORV_PT95_REPORT_FIELDS(ORV_PT95_METHOD_DELEGATE_REPORT)

  // Constants: the coefficients take the index 0..4 first.
  ORV_PT95_CONST_ARRAYS(ORV_PT95_METHOD_DELEGATE_CONST_ARRAY)
  ORV_PT95_CONST_FIELDS(ORV_PT95_METHOD_DELEGATE_CONST)

  // Pre-titration steps: the step index 0..4 comes first.
  ORV_PT95_PREPARAONE_FIELDS(ORV_PT95_METHOD_DELEGATE_STEP)
  CString GetStrPreParaDoseMode(short index) const {
    return m_PrePara.GetStrPreParaOneDoseMode(index);
  }
  CString GetFormattedPreParaBuretteNo(short index) const {
    return m_PrePara.GetFormattedPreParaOneBuretteNo(index);
  }

  // The after-titration setting.
  short GetAfterMode() const { return m_AfterPara.GetMode(); }
  void SetAfterMode(const short& value) { m_AfterPara.SetMode(value); }
  short GetAfterMethodNo() const { return m_AfterPara.GetMethodNo(); }
  void SetAfterMethodNo(const short& value) { m_AfterPara.SetMethodNo(value); }
  short GetAfterTitrCunt() const { return m_AfterPara.GetTitrCunt(); }
  void SetAfterTitrCunt(const short& value) { m_AfterPara.SetTitrCunt(value); }

  // Edit information; dates as automation day numbers, a date set is valid.
  ORV_TDOC_EDITINFO_DAY_ACCESSORS(m_EditInfo)

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT95Method* element);

 private:
  void LoadFields(CArchive& ar);

  short m_MethodNo;
  CString m_MethodName;
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_BLOCK_MEMBER)
};
