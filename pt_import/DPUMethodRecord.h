// The method of a DPU-83 PT-83 measurement as the control unit stores it:
// the parameter blocks, the method's edit information, a word that later
// file versions add, and the method name, registered in this order.
#pragma once

#include "DPUEditInfo.h"
#include "DPUFieldTable.h"
#include "DPUMethodPara.h"
#include "DPUWordRecord.h"

// A method's own level-1 word.
class CDPUMethodWord : public CDPUWordRecord {
 public:
  using CDPUWordRecord::CDPUWordRecord;
};

#define ORV_DPU_METHOD_FIELDS(X) X(TEXT, MethodName, 20)

class CDPUMethodRecord {
 public:
  explicit CDPUMethodRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUMethodRecord();
  CDPUMethodRecord(const CDPUMethodRecord&) = delete;
  CDPUMethodRecord& operator=(const CDPUMethodRecord&) = delete;
  void Clear();

  const CDPUModePara& GetModePara() const { return m_ModePara; }
  const CDPUBefoPara& GetBefoPara() const { return m_BefoPara; }
  const CDPUTitrPara& GetTitrPara() const { return m_TitrPara; }
  const CDPUDosePara& GetDosePara() const { return m_DosePara; }
  const CDPUCtrlPara& GetCtrlPara() const { return m_CtrlPara; }
  const CDPUCalcPara& GetCalcPara() const { return m_CalcPara; }
  const CDPUPrintPara& GetPrintPara() const { return m_PrintPara; }
  const CDPUReagentPara& GetReagentPara() const { return m_ReagentPara; }
  const CDPUOptionPara& GetOptionPara() const { return m_OptionPara; }
  const CDPUCheck80Para& GetCheck80Para() const { return m_Check80Para; }
  const CDPUEditInfo& GetEditInfo() const { return m_EditInfo; }
  const CDPUMethodWord& GetMethodWord() const { return m_MethodWord; }
  ORV_DPU_METHOD_FIELDS(ORV_DPU_GETTER)

  // In construction (and file) order.
  CDPUModePara m_ModePara;
  CDPUBefoPara m_BefoPara;
  CDPUTitrPara m_TitrPara;
  CDPUDosePara m_DosePara;
  CDPUCtrlPara m_CtrlPara;
  CDPUCalcPara m_CalcPara;
  CDPUPrintPara m_PrintPara;
  CDPUReagentPara m_ReagentPara;
  CDPUOptionPara m_OptionPara;
  CDPUCheck80Para m_Check80Para;
  CDPUEditInfo m_EditInfo;
  CDPUMethodWord m_MethodWord;  // level 1
  ORV_DPU_METHOD_FIELDS(ORV_DPU_MEMBER)
};
