#include "TdocPT95MethodTitrPara.h"

#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodTitrPara, ORV_PT95_TITR_FIELDS, "1.00")

CString CTdocPT95MethodTitrPara::GetStrPhPola() const {
  return CTdocPT83Common::ItoaMethodTitrParaPhPola(m_PhPola);
}

CString CTdocPT95MethodTitrPara::GetStrDirection() const {
  return CTdocPT83Common::ItoaMethodTitrParaDirection(m_Direction);
}

CString CTdocPT95MethodTitrPara::GetStrDoseMode() const {
  return CTdocPT83Common::ItoaMethodTitrParaDoseMode(m_DoseMode);
}

CString CTdocPT95MethodTitrPara::GetFormattedBuretteNo() const {
  CString text;
  text.Format("No.%d", m_BuretteNo);
  return text;
}
