// The document's commands that take the result out (CSV export, the
// word-processor report) and the data-entry commands of the Japanese menu.
#include <cstring>

#include "CorlaRecalcPTDoc.h"
#include "CsvFormatDlg.h"
#include "CsvParameter.h"
#include "DataEntry.h"
#include "DataEntryDlg.h"
#include "DocTemplate.h"
#include "EPRedetection.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "RecalcCsvWriter.h"
#include "ResultOutputIds.h"
#include "WordReport.h"

namespace {
CString IniFolderJoined(const char* name) {
  return CQFile::BuildFilePath(CQFile::GetFolderFromPath(orv::pt::ProgramIniPath()), name);
}
}  // namespace

void CCorlaRecalcPTDoc::MapOutputCommands() {
  OnCommandId(ID_FILE_CSV, [this] { OnCsvFormat(); });
  OnCommandId(ID_FILE_WORD_REPORT, [this] { OnWordReport(); });
  OnCommandId(ID_DATA_NEW, [this] { OnDataNew(); });
  OnCommandId(ID_DATA_EDIT, [this] { OnDataEdit(); });
  OnCommandId(ID_DATA_ZOOM_DIFF, [this] { OnDataZoom(); });
  OnUpdateCommandUI(ID_DATA_ZOOM_DIFF, [this](CCmdUI* ui) { OnUpdateDataZoom(ui); });
  OnCommandId(ID_DATA_READ_LIST, [this] { OnDataReadList(); });
}

// --- CSV -----------------------------------------------------------------------------

void CCorlaRecalcPTDoc::OnCsvFormat() {
  const CString ini = orv::pt::ProgramIniPath();
  CCsvParameter param;
  param.ReadIni(ini);
  CCsvFormatDlg dialog(param, m_nTitrDataKind, IniFolderJoined("CsvFile"));
  if (dialog.DoModal() != IDOK) return;
  dialog.m_Param.WriteIni(ini);

  CRecalcCsvWriter writer;
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
    writer.CreateCSVFile(dialog.m_strPath, m_PT95, dialog.m_Param, GetPathName());
    return;
  }
  CCsvParameter switches = dialog.m_Param;
  if (m_PT83.GetUnitModel() == "PT-42") {
    writer.m_nPT42Flag = 1;
    switches.m_nPT42Flag = 1;
  }
  writer.CreateCSVFile(dialog.m_strPath, m_PT83, switches, GetPathName());
}

// --- Word report ---------------------------------------------------------------------

void CCorlaRecalcPTDoc::OnWordReport() {
  const CString ini = orv::pt::ProgramIniPath();
  CPrivateProfile settings(ini, 0);
  const CString extension = settings.Get("WordReport", "TemplateExt", "dot");
  CString filter;
  filter.LoadString(IDS_WORD_TEMPLATE_FILTER);
  CFileDialog dialog(TRUE, extension, nullptr, OFN_HIDEREADONLY, filter);
  dialog.m_strTitle.LoadString(IDS_WORD_TEMPLATE_TITLE);
  dialog.m_strInitialDir = IniFolderJoined("Word");
  if (dialog.DoModal() != IDOK) return;
  const CString templatePath = dialog.GetPathName();
  settings.Set("WordReport", "Filename", templatePath);

  CopyGraphToClipboard(1);
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95)
    orv::pt::WriteWordHandOff(m_PT95, GetPathName());
  else
    orv::pt::WriteWordHandOff(m_PT83, GetPathName());

  switch (orv::pt::StartWordProcessor(templatePath)) {
    case orv::pt::WordStart::Started:
      break;
    case orv::pt::WordStart::NotRegistered:
    case orv::pt::WordStart::Failed:
      // A start that failed is said as clearly as a missing word processor.
      AfxMessageBox(IDS_WORD_NOT_FOUND, MB_OK | MB_ICONERROR);
      break;
  }
}

// --- Data entry ----------------------------------------------------------------------

bool CCorlaRecalcPTDoc::SaveOrDropChanges() {
  // Changes are not dropped without the questions of a close.
  if (!IsModified()) return true;
  if (AskSaveQuestion() == IDYES) return DoFileSave() && !IsModified();
  return AskDiscardQuestion() == IDYES;
}

void CCorlaRecalcPTDoc::OnDataNew() {
  if (!SaveOrDropChanges()) return;
  if (m_pDocTemplate) m_pDocTemplate->SetDefaultTitle(this);
  OnNewDocument();
  UpdateAllViews(nullptr, HINT_NEW);
}

void CCorlaRecalcPTDoc::OnDataEdit() {
  CDataEditDlg dialog(&m_PT83);
  dialog.DoModal();
  UpdateAllViews(nullptr, HINT_RESULT);
}

void CCorlaRecalcPTDoc::OnUpdateDataZoom(CCmdUI* cmdUI) { cmdUI->Enable(m_PT83.GetDataListCnt() >= 1); }

void CCorlaRecalcPTDoc::OnDataZoom() {
  CDiffZoomDlg dialog(m_PT83.GetDataListCnt());
  if (dialog.DoModal() != IDOK) return;
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95)
    RedetectPT95();
  else
    RedetectPT83();
  orv::pt::ClampFirstDerivative(m_PT83, dialog.m_nFirst, dialog.m_nLast);
  UpdateAllViews(nullptr, HINT_RESULT);
}

void CCorlaRecalcPTDoc::OnDataReadList() {
  if (!SaveOrDropChanges()) return;
  // The list is built beside the open result, which a Cancel keeps.
  CTdocPT83TitrData list;
  orv::pt::ResetForDataList(list);
  CDataListReadDlg dialog(list.GetTitrParaDetectMain());
  if (dialog.DoModal() != IDOK) return;
  if (dialog.m_nDetect >= 0) list.SetTitrParaDetectMain(static_cast<short>(dialog.m_nDetect + 1));
  orv::pt::ReadDataListFile(list, dialog.m_strPath);
  // A new, untitled PT-83 result: a Save never lands on the file that was open.
  if (m_pDocTemplate) m_pDocTemplate->SetDefaultTitle(this);
  OnNewDocument();
  m_nTitrDataKind = orv::pt::kTitrDataPT83;
  m_PT83 = list;
  UpdateAllViews(nullptr, HINT_RESULT);
}

void CCorlaRecalcPTDoc::RedetectPT83() { orv::pt::RedetectEndPoints(m_PT83); }

void CCorlaRecalcPTDoc::RedetectPT95() { orv::pt::RedetectEndPoints(m_PT95); }
