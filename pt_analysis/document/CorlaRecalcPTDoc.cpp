#include "CorlaRecalcPTDoc.h"

#include "Archive.h"
#include "File.h"
#include "FrameworkIds.h"
#include "MainFrameIds.h"
#include "MessageBox.h"
#include "MethodViewDlg.h"
#include "PT9xMethodViewSheet.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "View.h"

namespace orv::pt {
UINT CopyGraphMessage() {
  static const UINT id = RegisterWindowMessage("ORV::PTX::CoptGraphToClipboard");
  return id;
}
}  // namespace orv::pt

CCorlaRecalcPTDoc::CCorlaRecalcPTDoc() {
  OnCommandId(ID_FILE_PRINT_LAYOUT, [this] { OnPrintLayout(); });
  OnCommandId(ID_EDIT_COPY, [this] { OnCopyTitrCurve(); });
  OnCommandId(ID_METHOD_VIEW, [this] { OnViewMethod(); });
  AddRecalcCommands();
  AddEPEditCommands();
  // Commands whose update handler does nothing: they are always enabled.
  for (UINT id : {ID_FILE_PRINT_LAYOUT, ID_FILE_PRINT_PREVIEW, ID_RECALC_SAMPLE, ID_RECALC_FORMULA, ID_RECALC_CONSTANT,
                  ID_RECALC_ALL_CONSTANT, ID_METHOD_VIEW, ID_FILE_WORD_REPORT, ID_SETUP_DECIMAL,
                  ID_SETUP_TITRATION_CURVE})
    OnUpdateCommandUI(id, [](CCmdUI*) {});
  MapOutputCommands();
}

CCorlaRecalcPTDoc::~CCorlaRecalcPTDoc() {
  if (m_pPinPointEPDlg) {
    if (m_pPinPointEPDlg->m_hWnd) m_pPinPointEPDlg->DestroyWindow();
    delete m_pPinPointEPDlg;
    m_pPinPointEPDlg = nullptr;
  }
}

void CCorlaRecalcPTDoc::PrepareReportBuilder() {
  m_Print.SetIniFileName(orv::pt::ProgramIniPath());
  m_Print.SetIniSection(orv::pt::kReportSection);
}

// --- Questions and the operator --------------------------------------------------

void CCorlaRecalcPTDoc::SetEditOperator(const CString& name) {
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
    m_PT95.SetEditInfoEditOprator(name);
  } else {
    m_PT83.SetEditInfoEditOprator(name);
  }
}

void CCorlaRecalcPTDoc::CommitEdit(LPARAM hint, bool recalculate) {
  if (recalculate) {
    if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
      m_PT95.ConcCalculation(1);
    } else {
      m_PT83.ConcCalculation(1);
    }
  }
  StampOperator();
  SetModifiedFlag(TRUE);
  UpdateAllViews(nullptr, hint);
}

void CCorlaRecalcPTDoc::CopyGraphToClipboard(int mode) {
  SendToViews(orv::pt::CopyGraphMessage(), static_cast<WPARAM>(mode));
}

// --- Framework steps -----------------------------------------------------------------

BOOL CCorlaRecalcPTDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  PrepareReportBuilder();
  m_PT83.InitParameter();
  m_PT95.InitParameter();
  return TRUE;
}

BOOL CCorlaRecalcPTDoc::OnOpenDocument(LPCTSTR path) {
  m_nTitrDataKind = orv::pt::TitrDataKindFromPath(path);
  // From here on the document no longer holds what it held: a failure
  // leaves it changed, so the framework empties it instead of showing the
  // old content under its old name.
  SetModifiedFlag(TRUE);
  m_PT83.InitParameter();
  m_PT95.InitParameter();

  orv::pt::DocumentHeader header;
  const int probe = orv::pt::ReadDocumentHeader(path, header);
  if (probe < 0) {
    ReportOpenFailure(path, true);
    return FALSE;
  }
  if (probe == 0 || !orv::pt::IsReadableHeader(m_nTitrDataKind, header)) {
    // The record would read nothing of it and answer it as read.
    ReportOpenFailure(path, false);
    return FALSE;
  }
  const bool pt95 = m_nTitrDataKind == orv::pt::kTitrDataPT95;
  try {
    if ((pt95 ? m_PT95.LoadTitrDataFile(path) : m_PT83.LoadTitrDataFile(path)) != 0) {
      m_PT83.InitParameter();
      m_PT95.InitParameter();
      CFileException error(CFileException::sharingViolation, -1, path);
      ReportSaveLoadException(path, &error, FALSE, 0);
      return FALSE;
    }
  } catch (const CException& e) {
    // Whatever was read before the damage goes.
    m_PT83.InitParameter();
    m_PT95.InitParameter();
    ReportSaveLoadException(path, &e, FALSE, 0);
    return FALSE;
  }
  if (pt95) m_PT95.UpdateCalcVarList();
  SetModifiedFlag(FALSE);
  PrepareReportBuilder();
  RememberFolder(path);
  UpdateAllViews(nullptr, HINT_OPENED);
  return TRUE;
}

BOOL CCorlaRecalcPTDoc::OnSaveDocument(LPCTSTR path) {
  return SaveRecord(path, [this, path] {
    return m_nTitrDataKind == orv::pt::kTitrDataPT95 ? m_PT95.SaveTitrDataFile(path) : m_PT83.SaveTitrDataFile(path);
  });
}

void CCorlaRecalcPTDoc::Serialize(CArchive& ar) {
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
    m_PT95.Serialize(ar);
  } else {
    m_PT83.Serialize(ar);
  }
}

// --- Commands -------------------------------------------------------------------------

void CCorlaRecalcPTDoc::OnUpdateFileSave(CCmdUI* cmdUI) { cmdUI->Enable(IsModified() && !IsPinPointEPDlgVisible()); }

void CCorlaRecalcPTDoc::OnCopyTitrCurve() { CopyGraphToClipboard(1); }

void CCorlaRecalcPTDoc::OnViewMethod() {
  if (m_nTitrDataKind == orv::pt::kTitrDataPT95) {
    CString caption;
    caption.LoadString(IDS_VIEW_METHOD);
    CPT9xMethodViewSheet sheet(caption, nullptr, 0);
    sheet.EnableStackedTabs(TRUE);
    sheet.SetMethod(m_PT95.GetMethod());
    sheet.DoModal();
  } else if (m_nTitrDataKind == orv::pt::kTitrDataPT83) {
    CMethodViewDlg dialog;
    dialog.m_pTitrData = &m_PT83;
    dialog.DoModal();
  }
}
