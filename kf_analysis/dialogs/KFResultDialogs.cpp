#include "KFResultDialogs.h"

#include "KFAnalysisDoc.h"
#include "KFCalcParaDlg.h"
#include "KFDialogIds.h"
#include "KFDialogTemplates.h"
#include "KFOutputCommands.h"
#include "KFReagentDlg.h"
#include "KFSampleSetupDlg.h"
#include "QVariant.h"

namespace orv::kf {

template <class Record>
int RunSampleDialog(Record& record) {
  CKFSampleSetupDlg<Record> dialog;
  dialog.m_Sample = record.GetSample();
  dialog.m_nSampDigit = record.GetDecimalSampDigit();
  dialog.m_nSampMode = record.GetDecimalSampFraction();
  dialog.m_nCalcNo = record.GetCalcParaCalcNo();
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) record.SetSample(dialog.m_Sample);
  return result;
}

template <class Record>
int RunCalcParaDialog(Record& record) {
  CKFCalcParaDlg<Record> dialog;
  auto method = record.GetMethod();
  dialog.m_CalcPara = method.GetCalcPara();
  dialog.m_TitrPara = method.GetTitrPara();
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    method.SetCalcPara(dialog.m_CalcPara);
    record.SetMethod(method);
  }
  return result;
}

int RunReagentDialog(CTdocHV83TitrData& record) {
  CKFReagentDlg dialog;
  dialog.m_strTitrReagentName = record.GetTitrReagentName();
  dialog.m_dTitrFactor = CQVariant::fround(record.GetTitrFactor(), 4, 0);
  dialog.m_strDoseReagentName = record.GetDoseReagentName();
  dialog.m_dDoseFactor = CQVariant::fround(record.GetDoseFactor(), 4, 0);
  const int result = static_cast<int>(dialog.DoModal());
  if (result == IDOK) {
    record.SetTitrReagentName(dialog.m_strTitrReagentName);
    record.SetTitrFactor(dialog.m_dTitrFactor);
    record.SetDoseReagentName(dialog.m_strDoseReagentName);
    record.SetDoseFactor(dialog.m_dDoseFactor);
  }
  return result;
}

template int RunSampleDialog(CTdocHV83TitrData&);
template int RunSampleDialog(CTdocHC83TitrData&);
template int RunCalcParaDialog(CTdocHV83TitrData&);
template int RunCalcParaDialog(CTdocHC83TitrData&);

namespace {

template <class Record>
void RegisterFor(const KFProgram& program) {
  constexpr KFModel model = ModelParts<Record>::kModel;
  ModuleState& module = program.module();
  RegisterDialogTemplate(module, IDD_KF_CALC_PARA, [] { return CalcParaTemplate(model); });
  RegisterDialogTemplate(module, IDD_KF_SAMPLE_SETUP, [] { return SampleSetupTemplate(model); });
  RecordDialogs<Record>& dialogs = CKFAnalysisDoc<Record>::Dialogs();
  dialogs.sample = RunSampleDialog<Record>;
  dialogs.calcParameter = RunCalcParaDialog<Record>;
  RegisterOutputCommands<Record>(program);
}

}  // namespace

void RegisterResultDialogs(const KFProgram& program) {
  if (&program == &kHVProgram) {
    RegisterFor<CTdocHV83TitrData>(program);
    RegisterDialogTemplate(program.module(), IDD_KF_REAGENT, ReagentTemplate);
    CKFAnalysisDoc<CTdocHV83TitrData>::Dialogs().reagent = RunReagentDialog;
  } else {
    RegisterFor<CTdocHC83TitrData>(program);
  }
}

}  // namespace orv::kf
