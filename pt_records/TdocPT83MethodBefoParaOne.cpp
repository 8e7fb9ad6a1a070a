#include "TdocPT83MethodBefoParaOne.h"

#include <string_view>

#include "CodePage.h"
#include "DPUWString.h"
#include "TdocBlock.h"
#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83MethodBefoParaOne, ORV_PT83_BEFOPARAONE_FIELDS, "1.00")

CString CTdocPT83MethodBefoParaOne::GetStrDoseMode() const {
  return CTdocPT83Common::ItoaMethodBefoParaDoseMode(m_DoseMode);
}

CString CTdocPT83MethodBefoParaOne::GetFormattedBuretteNo() const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_DoseMode == 0) {
    CDPUWString dash;
    DPUDashText(dash, 1, 0);
    return CString(orv::FromUtf16(std::u16string_view(dash.GetText())));
  }
  CString text;
  text.Format("%d", m_BuretteNo);
  return text;
}
