#include "ResultListDoc.h"

#include "ListBuild.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ResultListIds.h"
#include "UpdateProgressDlg.h"

namespace orv::list {
namespace {
CDaoDatabase* g_database = nullptr;
}  // namespace

void ResultListDoc::SetDatabase(CDaoDatabase* database) { g_database = database; }

ResultListDoc::ResultListDoc() {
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
  m_cache.Requery(1);
  m_bBusy = 0;
  return done;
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
