#include "DisplayDialogs.h"

#include <type_traits>

#include "AnalysisShell.h"
#include "KFAnalysisDoc.h"
#include "KFDecimalDlg.h"
#include "KFGraphSetupDlg.h"
#include "KFMethodViewDlg.h"
#include "KFPrintLayoutDlg.h"
#include "MethodViewTemplates.h"
#include "SetupDialogTemplates.h"

namespace orv::kf {

template <class Record>
void RegisterDisplayDialogs() {
  constexpr bool volumetric = std::is_same_v<Record, CTdocHV83TitrData>;
  RegisterSetupDialogTemplates(ProgramOf<Record>().module());
  RegisterMethodViewTemplates(ProgramOf<Record>().module(), volumetric);
  RecordDialogs<Record>& dialogs = CKFAnalysisDoc<Record>::Dialogs();
  dialogs.decimal = [](Record& record) {
    CKFDecimalDlg<typename Record::TDecimal> dialog(AfxGetMainWnd());
    dialog.m_Decimal = record.GetDecimal();
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK) record.SetDecimal(dialog.m_Decimal);
    return static_cast<int>(answer);
  };
  dialogs.graph = [](Record& record) {
    CKFGraphSetupDlg<typename Record::TGraph> dialog(AfxGetMainWnd());
    dialog.m_Graph = record.GetGraph();
    const INT_PTR answer = dialog.DoModal();
    if (answer == IDOK) record.SetGraph(dialog.m_Graph);
    return static_cast<int>(answer);
  };
  dialogs.viewMethod = [](Record& record) {
    std::conditional_t<volumetric, CKFMethodViewDlg, CKFMethodViewHCDlg> dialog(AfxGetMainWnd());
    dialog.m_pTitrData = &record;
    dialog.DoModal();
  };
  dialogs.printLayout = [] {
    CKFPrintLayoutDlg dialog(AfxGetMainWnd());
    dialog.Run(shell::ProgramIniPath());
  };
}

template void RegisterDisplayDialogs<CTdocHV83TitrData>();
template void RegisterDisplayDialogs<CTdocHC83TitrData>();

}  // namespace orv::kf
