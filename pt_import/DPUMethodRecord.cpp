#include "DPUMethodRecord.h"

namespace {

// The level of the fields that version 2 files add.
constexpr short kLaterLevel = 1;

}  // namespace

CDPUMethodRecord::CDPUMethodRecord(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                                   short level, int guard)
    : m_ModePara(text, table, recordSet, level, guard),
      m_BefoPara(text, table, recordSet, level, guard),
      m_TitrPara(text, table, recordSet, level, guard),
      m_DosePara(text, table, recordSet, level, guard),
      m_CtrlPara(text, table, recordSet, level, guard),
      m_CalcPara(text, table, recordSet, level, guard),
      m_PrintPara(text, table, recordSet, level, guard),
      m_ReagentPara(text, table, recordSet, level, guard),
      m_OptionPara(text, table, recordSet, level, guard),
      m_Check80Para(text, table, recordSet, level, guard),
      m_EditInfo(text, table, recordSet, level, guard),
      m_MethodWord(text, table, recordSet, kLaterLevel, guard) {
  m_CtrlPara.BindModePara(&m_ModePara);
  if (table) {
    ORV_DPU_METHOD_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUMethodRecord::~CDPUMethodRecord() = default;

void CDPUMethodRecord::Clear() {
  m_ModePara.Clear();
  m_BefoPara.Clear();
  m_TitrPara.Clear();
  m_DosePara.Clear();
  m_CtrlPara.Clear();
  m_CalcPara.Clear();
  m_PrintPara.Clear();
  m_ReagentPara.Clear();
  m_OptionPara.Clear();
  m_Check80Para.Clear();
  m_EditInfo.Clear();
  m_MethodWord.Clear();
  ORV_DPU_METHOD_FIELDS(ORV_DPU_CLEAR)
}
