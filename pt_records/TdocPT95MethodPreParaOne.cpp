#include "TdocPT95MethodPreParaOne.h"

#include "QVariant.h"
#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodPreParaOne, ORV_PT95_PREPARAONE_FIELDS, "1.00")

CString CTdocPT95MethodPreParaOne::GetStrDoseMode() const {
  return CTdocPT83Common::ItoaMethodBefoParaDoseMode(m_DoseMode);
}

CString CTdocPT95MethodPreParaOne::GetFormattedBuretteNo() const {
  if (m_DoseMode == 0) return CQVariant::NoNumericStr(1, 0);
  CString text;
  text.Format("%d", m_BuretteNo);
  return text;
}
