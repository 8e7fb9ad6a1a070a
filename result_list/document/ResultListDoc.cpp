#include "ResultListDoc.h"

#include "ListBuild.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ResultListIds.h"
#include "UpdateProgressDlg.h"

namespace orv::list {
namespace {
CDaoDatabase* g_database = nullptr;
}  // namespace

void ResultListDoc::SetDatabase(CDaoDatabase* database) { g_database = database; }

ResultListDoc::ResultListDoc() : m_shown(m_cache.State()) {
  m_cache.SetDatabase(g_database);
  m_cache.SetUpdateProgressFactory(orv::cache::UpdateProgressWindow());
}

ResultListDoc::~ResultListDoc() = default;

CString ResultListDoc::DataFolder() {
  const CString ini = ProgramIniPath();
  const CString fallback = CQFile::BuildFilePath(CQFile::GetFolderFromPath(ini), "MeasData");
  return CPrivateProfile(ini, 0).Get("Option", "MeasDataFolder", fallback.GetString());
}

int ResultListDoc::Refresh() {
  m_bBusy = 1;
  const int done = m_cache.Refresh(DataFolder(), nullptr, 1);
  // Until a refresh has gone through, every start refreshes.
  CPrivateProfile profile(ProgramIniPath(), 0);
  const int initMdb = done ? 0 : 1;
  if ((profile.Get("Files", "InitMDB", 1) != 0 ? 1 : 0) != initMdb) profile.Set("Files", "InitMDB", initMdb);
  if (!done) ReportFailure(IDS_REFRESH_FAILED);
  Requery();
  m_bBusy = 0;
  return done;
}

bool ResultListDoc::Requery() {
  if (m_cache.Requery(1)) {
    m_shown = m_cache.State();
    return true;
  }
  // The query shown stays open; its condition and sort come back with it.
  ReportFailure(IDS_QUERY_FAILED);
  m_cache.SetState(m_shown);
  return false;
}

void ResultListDoc::ReportFailure(UINT what) {
  CString text;
  text.LoadString(what);
  CString detail;
  detail.Format(IDS_CACHE_FAILURE_DETAIL, g_database ? g_database->GetName().GetString() : "",
                m_cache.GetFailureReason().GetString());
  AfxMessageBox(text + "\n\n" + detail, MB_OK | MB_ICONEXCLAMATION);
}

bool ResultListDoc::IsConditionApplied() const { return !m_cache.Condition().IsEmpty(); }

CString ResultListDoc::GetResultFilePath(int row) {
  CResultCacheRecord name;
  CResultCacheRecord folder;
  m_cache.ReadRow(row, name, ThisBuild().fileNameField);
  m_cache.ReadRow(row, folder, kFieldFolder);
  CString nameText, folderText;
  CellText(name, ThisBuild().fileNameField, nameText);
  CellText(folder, kFieldFolder, folderText);
  return CQFile::BuildFilePath(folderText, nameText);
}

BOOL ResultListDoc::CanCloseFrame(CFrameWnd* frame) {
  if (m_bBusy) return FALSE;
  return CDocument::CanCloseFrame(frame);
}

}  // namespace orv::list
