#include "TdocPT95MethodCtrlPara.h"

#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95MethodCtrlPara, ORV_PT95_CTRL_FIELDS, "1.00")

#define ORV_PT95_CTRL_DEFINE_STR(text, field, itoa) \
  CString CTdocPT95MethodCtrlPara::GetStr##text() const { return CTdocPT83Common::itoa(m_##field); }
ORV_PT95_CTRL_CODE_TEXTS(ORV_PT95_CTRL_DEFINE_STR)
#undef ORV_PT95_CTRL_DEFINE_STR
