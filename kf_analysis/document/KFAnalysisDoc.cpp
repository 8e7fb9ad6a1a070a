#include "KFAnalysisDoc.h"

#include "AnalysisShell.h"
#include "Corla6KF10.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ShellIds.h"

template <class Record>
CKFAnalysisDoc<Record>::CKFAnalysisDoc() {
  const orv::kf::KFProgram& program = orv::kf::ProgramOf<Record>();
  OnCommandId(ID_KF_SAMPLE, [this] { RunRecordDialog(Dialogs().sample, KF_HINT_REDRAW, true); });
  OnCommandId(ID_KF_CALC_PARAMETER, [this] { RunRecordDialog(Dialogs().calcParameter, KF_HINT_REDRAW, true); });
  if (program.reagentCommand)
    OnCommandId(program.reagentCommand, [this] { RunRecordDialog(Dialogs().reagent, KF_HINT_REDRAW, true); });
  OnCommandId(program.decimalCommand, [this] { RunRecordDialog(Dialogs().decimal, KF_HINT_REDRAW, false); });
  OnCommandId(program.graphCommand, [this] { RunRecordDialog(Dialogs().graph, KF_HINT_GRAPH, false); });
  OnCommandId(ID_METHOD_VIEW, [this] {
    if (Dialogs().viewMethod) Dialogs().viewMethod(m_TitrData);
  });
  OnCommandId(ID_FILE_PRINT_LAYOUT, [this] {
    if (Dialogs().printLayout) Dialogs().printLayout();
  });
  OnCommandId(ID_FILE_CSV, [this] {
    if (Dialogs().csv) Dialogs().csv(*this);
  });
  OnCommandId(ID_FILE_WORD_REPORT, [this] {
    if (Dialogs().word) Dialogs().word(*this);
  });
  OnCommandId(ID_KF_COPY_GRAPH, [this] { CopyGraphToClipboard(); });
  for (UINT id : {ID_KF_SAMPLE, ID_KF_CALC_PARAMETER, program.reagentCommand, ID_METHOD_VIEW, ID_FILE_WORD_REPORT,
                  static_cast<UINT>(ID_FILE_PRINT_PREVIEW), ID_FILE_PRINT_LAYOUT, program.decimalCommand,
                  program.graphCommand}) {
    if (id) OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateNeedsDocument(ui); });
  }
}

template <class Record>
CKFAnalysisDoc<Record>::~CKFAnalysisDoc() = default;

template <class Record>
RecordDialogs<Record>& CKFAnalysisDoc<Record>::Dialogs() {
  static RecordDialogs<Record> dialogs;
  return dialogs;
}

template <class Record>
void CKFAnalysisDoc<Record>::PrepareReportBuilder() {
  m_Print.SetIniFileName(orv::shell::ProgramIniPath());
  m_Print.SetIniSection("RecalMode");
}

template <class Record>
void CKFAnalysisDoc<Record>::OnUpdateNeedsDocument(CCmdUI* cmdUI) {
  if (GetPathName().IsEmpty()) cmdUI->Enable(FALSE);
}

template <class Record>
void CKFAnalysisDoc<Record>::SetEditOperator(const CString& name) {
  m_TitrData.SetEditInfoEditOprator(name);
}

// --- Framework steps -----------------------------------------------------------------

template <class Record>
BOOL CKFAnalysisDoc<Record>::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  m_TitrData.InitParameter();
  PrepareReportBuilder();
  return TRUE;
}

template <class Record>
BOOL CKFAnalysisDoc<Record>::OnOpenDocument(LPCTSTR path) {
  const orv::kf::KFProgram& program = orv::kf::ProgramOf<Record>();
  // From here on the document no longer holds what it held: a failure
  // leaves it changed and empty, never the old content under a new name.
  SetModifiedFlag(TRUE);
  m_TitrData.InitParameter();
  const orv::kf::DocumentProbe probe = orv::kf::ProbeDocument(path, program.extension, program.className);
  if (probe != orv::kf::DocumentProbe::kReadable) {
    // A foreign file: the record would read nothing of it and answer it as
    // read.
    ReportOpenFailure(path, probe == orv::kf::DocumentProbe::kCannotOpen);
    return FALSE;
  }
  try {
    if (m_TitrData.LoadTitrDataFile(path) != 0) {
      m_TitrData.InitParameter();
      ReportOpenFailure(path, true);
      return FALSE;
    }
  } catch (const CException& e) {
    // Whatever was read before the damage goes.
    m_TitrData.InitParameter();
    ReportSaveLoadException(path, &e, FALSE, 0);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  PrepareReportBuilder();
  RememberFolder(path);
  UpdateAllViews(nullptr, KF_HINT_REDRAW);
  return TRUE;
}

template <class Record>
BOOL CKFAnalysisDoc<Record>::OnSaveDocument(LPCTSTR path) {
  return SaveRecord(path, [this, path] { return m_TitrData.SaveTitrDataFile(path); });
}

// --- Commands -------------------------------------------------------------------------

template <class Record>
void CKFAnalysisDoc<Record>::CommitEdit(LPARAM hint, bool recalculate) {
  if (recalculate) m_TitrData.ConcCalculation(1);
  StampOperator();
  SetModifiedFlag(TRUE);
  UpdateAllViews(nullptr, hint);
}

template <class Record>
void CKFAnalysisDoc<Record>::RunRecordDialog(const std::function<int(Record&)>& dialog, LPARAM hint,
                                             bool recalculate) {
  if (dialog && dialog(m_TitrData) == IDOK) CommitEdit(hint, recalculate);
}

template <class Record>
void CKFAnalysisDoc<Record>::CopyGraphToClipboard() {
  SendToViews(orv::KfCopyGraphMessage(), 0);
}

// --- Printing -------------------------------------------------------------------------

template <class Record>
int CKFAnalysisDoc<Record>::FlushPrintOut() {
  if (m_Print.IsPrintOutBlockExist() && m_Print.PrintOut()) m_Print.Initialize();
  return 1;
}

template <class Record>
int CKFAnalysisDoc<Record>::PreparePrintPages(CPrintInfo* info) {
  m_nPrintLayout = 1;
  // The pages built later follow these same switches.
  m_Switches = orv::kf::ReadPrintSwitches(orv::shell::ProgramIniPath());
  const int pages = m_Print.PageCount(&m_TitrData, m_Switches);
  orv::shell::SetPrintPageRange(info, pages);
  return pages > 0 ? 1 : 0;
}

template <class Record>
void CKFAnalysisDoc<Record>::PrintPage(CDC* dc, CPrintInfo* info) {
  m_Print.Initialize();
  if (m_nPrintLayout == 1) m_Print.PrintLayout1(dc, info, &m_TitrData, m_Switches);
}

template <class Record>
void CKFAnalysisDoc<Record>::OnPrint(CDC* dc, CPrintInfo* info) {
  m_Print.OnPrint(dc, info);
}

template <class Record>
void CKFAnalysisDoc<Record>::InitializePrint() {
  m_Print.Initialize();
}

template class CKFAnalysisDoc<CTdocHV83TitrData>;
template class CKFAnalysisDoc<CTdocHC83TitrData>;
