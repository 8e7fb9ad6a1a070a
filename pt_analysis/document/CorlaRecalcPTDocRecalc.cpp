// The document's commands that change what the current result is computed
// from (sample, reagent, formulas with their corrections, decimals) or how
// its curve is drawn, and the constant lists. Each dialog works on copies;
// only its OK writes the record, through the edit commit sequence.
#include "ConstantListDlg.h"
#include "CorlaRecalcPTDoc.h"
#include "CurveSetupFields.h"
#include "DecimalDlg.h"
#include "FormulaDlg.h"
#include "MainFrameIds.h"
#include "ReagentInfoDlg.h"
#include "RecalcFields.h"
#include "SampleSetupDlg.h"
#include "TitrCurveSetupDlg.h"

using orv::pt::kTitrDataPT95;

void CCorlaRecalcPTDoc::AddRecalcCommands() {
  OnCommandId(ID_RECALC_SAMPLE, [this] { OnSample(); });
  OnCommandId(ID_RECALC_REAGENT, [this] { OnReagent(); });
  OnUpdateCommandUI(ID_RECALC_REAGENT, [this](CCmdUI* ui) { OnUpdateReagent(ui); });
  OnCommandId(ID_RECALC_FORMULA, [this] { OnFormula(); });
  OnCommandId(ID_RECALC_CONSTANT, [this] { OnConstantList(); });
  OnCommandId(ID_RECALC_ALL_CONSTANT, [this] { OnAllConstantList(); });
  OnCommandId(ID_SETUP_DECIMAL, [this] { OnDecimal(); });
  OnCommandId(ID_SETUP_TITRATION_CURVE, [this] { OnTitrCurveSetup(); });
}

void CCorlaRecalcPTDoc::OnSample() {
  CSampleSetupDlg dialog(m_nTitrDataKind);
  if (m_nTitrDataKind == kTitrDataPT95) {
    dialog.m_Sample95 = m_PT95.GetSample();
    dialog.m_nRoundDigits = m_PT95.GetDecimalSampDigit();
    dialog.m_nRoundMode = m_PT95.GetDecimalSampFraction();
  } else {
    dialog.m_Sample83 = m_PT83.GetSample();
    dialog.m_nRoundDigits = m_PT83.GetDecimalSampDigit();
    dialog.m_nRoundMode = m_PT83.GetDecimalSampFraction();
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nTitrDataKind == kTitrDataPT95) {
    m_PT95.SetSample(dialog.m_Sample95);
    m_PT95.SetSampleSize(orv::pt::RoundedPT95SampleSize(m_PT95.GetSampleSize(), m_PT95.GetDecimalSampDigit(),
                                                         m_PT95.GetDecimalSampFraction()));
  } else {
    m_PT83.SetSample(dialog.m_Sample83);
  }
  CommitEdit(HINT_REDRAW, true);
}

void CCorlaRecalcPTDoc::OnReagent() {
  // A PT-95 result keeps no reagent of its own (the command is greyed).
  if (m_nTitrDataKind == kTitrDataPT95) return;
  CReagentInfoDlg dialog;
  dialog.m_Reagent = m_PT83.GetReagent();
  if (dialog.DoModal() != IDOK) return;
  m_PT83.SetReagent(dialog.m_Reagent);
  CommitEdit(HINT_REDRAW, true);
}

void CCorlaRecalcPTDoc::OnUpdateReagent(CCmdUI* cmdUI) { cmdUI->Enable(m_nTitrDataKind != kTitrDataPT95); }

void CCorlaRecalcPTDoc::OnFormula() {
  CFormulaDlg dialog(m_nTitrDataKind);
  if (m_nTitrDataKind == kTitrDataPT95) {
    CTdocPT95Method method = m_PT95.GetMethod();
    dialog.m_bLevelEP = m_PT95.GetTitrParaTitrForm() == 4 ? 1 : 0;
    dialog.m_CalcPara95 = method.GetCalcPara();
    dialog.m_ConstPara95 = method.GetConstPara();
    for (short i = 0; i < orv::pt::kBlankCount; ++i) dialog.m_strBlank[i] = m_PT95.GetConstBL(i);
    for (short i = 0; i < orv::pt::kFactorCount; ++i) dialog.m_strFactor[i] = m_PT95.GetConstTF(i);
    if (dialog.DoModal() != IDOK) return;
    method.SetCalcPara(dialog.m_CalcPara95);
    method.SetConstPara(dialog.m_ConstPara95);
    for (short i = 0; i < orv::pt::kBlankCount; ++i) m_PT95.SetConstBL(i, dialog.m_strBlank[i]);
    for (short i = 0; i < orv::pt::kFactorCount; ++i) m_PT95.SetConstTF(i, dialog.m_strFactor[i]);
    m_PT95.SetMethod(method);
  } else {
    CTdocPT83Method method = m_PT83.GetMethod();
    dialog.m_bLevelEP = m_PT83.GetModeParaTitrForm() == 4 ? 1 : 0;
    dialog.m_CalcPara83 = method.GetCalcPara();
    for (short i = 0; i < orv::pt::kBlankCount; ++i) dialog.m_dBlank[i] = m_PT83.GetCommonBlank(i);
    if (dialog.DoModal() != IDOK) return;
    method.SetCalcPara(dialog.m_CalcPara83);
    for (short i = 0; i < orv::pt::kBlankCount; ++i) m_PT83.SetCommonBlank(i, dialog.m_dBlank[i]);
    m_PT83.SetMethod(method);
  }
  CommitEdit(HINT_RESULT, true);
}

void CCorlaRecalcPTDoc::ShowConstantList(int displayMode) {
  CConstantListDlg dialog(m_nTitrDataKind);
  dialog.m_nDisplayMode = displayMode;
  if (m_nTitrDataKind == kTitrDataPT95) {
    dialog.m_VarList95 = m_PT95.GetVarlist();
  } else {
    dialog.m_VarList83 = m_PT83.GetVarlist();
    dialog.m_bPT42 = m_PT83.GetUnitModel() == "PT-42" ? 1 : 0;
  }
  dialog.DoModal();
}

void CCorlaRecalcPTDoc::OnConstantList() { ShowConstantList(orv::pt::kConstantListUsed); }

void CCorlaRecalcPTDoc::OnAllConstantList() { ShowConstantList(orv::pt::kConstantListAll); }

void CCorlaRecalcPTDoc::OnDecimal() {
  CDecimalDlg dialog(m_nTitrDataKind);
  if (m_nTitrDataKind == kTitrDataPT95) {
    dialog.m_Decimal95 = m_PT95.GetDecimal();
  } else {
    dialog.m_Decimal83 = m_PT83.GetDecimal();
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nTitrDataKind == kTitrDataPT95) {
    m_PT95.SetDecimal(dialog.m_Decimal95);
  } else {
    m_PT83.SetDecimal(dialog.m_Decimal83);
  }
  // The decimals change how the results show, not what they are.
  CommitEdit(HINT_REDRAW, false);
}

void CCorlaRecalcPTDoc::OnTitrCurveSetup() {
  CTitrCurveSetupDlg dialog;
  if (m_nTitrDataKind == kTitrDataPT95) {
    dialog.m_Settings = orv::pt::ReadGraphSettings(m_PT95);
    dialog.m_Inputs = orv::pt::CurveSetupInputsOf(m_PT95);
  } else {
    dialog.m_Settings = orv::pt::ReadGraphSettings(m_PT83);
    dialog.m_Inputs = orv::pt::CurveSetupInputsOf(m_PT83);
  }
  if (dialog.DoModal() != IDOK) return;
  if (m_nTitrDataKind == kTitrDataPT95) {
    orv::pt::WriteGraphSettings(dialog.m_Settings, m_PT95);
  } else {
    orv::pt::WriteGraphSettings(dialog.m_Settings, m_PT83);
  }
  CommitEdit(HINT_OPENED, false);
}
