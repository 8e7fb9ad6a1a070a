#include "SuperimposeCommand.h"

#include <map>
#include <memory>
#include <new>

#include "ListBuild.h"
#include "Log.h"
#include "MessageBox.h"
#include "ResultListDoc.h"
#include "ResultListIds.h"
#include "ResultListView.h"
#include "SuperimposeDlg.h"

namespace orv::overlay {
namespace {

// One window per view. A window the toolkit destroyed with its frame
// leaves an object without a window, replaced at the next command.
std::map<const CWnd*, std::unique_ptr<CSuperimposeDlg>>& Dialogs() {
  static std::map<const CWnd*, std::unique_ptr<CSuperimposeDlg>> dialogs;
  return dialogs;
}

void LogPath(int level, const char* format, const CString& path) {
  CString line;
  line.Format(format, path.GetString());
  CLog::LogOut(level, line);
}

}  // namespace

CSuperimposeDlg* SuperimposeDialogOf(const CWnd* view) {
  auto it = Dialogs().find(view);
  return it == Dialogs().end() ? nullptr : it->second.get();
}

namespace {

CSuperimposeDlg* VisibleDialogOf(const CWnd* view) {
  if (list::ThisBuild().kf) return nullptr;
  CSuperimposeDlg* dialog = SuperimposeDialogOf(view);
  return dialog && dialog->m_hWnd && dialog->IsWindowVisible() ? dialog : nullptr;
}

}  // namespace

bool RefusedWhileSuperimposed(const CWnd* view) {
  constexpr UINT kWhileSuperimposed = 21001;  // of the PT table
  if (!VisibleDialogOf(view)) return false;
  AfxMessageBox(kWhileSuperimposed, MB_OK | MB_ICONEXCLAMATION);
  return true;
}

bool IsSuperimposed(const CWnd* view, int id) {
  const CSuperimposeDlg* dialog = VisibleDialogOf(view);
  return dialog && dialog->IsDataExist(id);
}

UINT MultiGraphRemoveMessage() {
  static const UINT message = RegisterWindowMessage("ORV::PTX::MultiGraphRemove");
  return message;
}

void OnSuperimpose(list::ResultListView& view) {
  if (list::ThisBuild().kf) return;
  // Windows of views that are gone went with their frames.
  std::erase_if(Dialogs(), [&view](const auto& entry) { return entry.first != &view && !entry.second->m_hWnd; });
  std::unique_ptr<CSuperimposeDlg>& dialog = Dialogs()[&view];
  if (dialog && !dialog->IsWindowVisible()) dialog.reset();
  if (!dialog) {
    dialog.reset(new (std::nothrow) CSuperimposeDlg);
    if (!dialog || !dialog->Create(&view)) {
      CLog::LogOut(1, "Create failed Multi-Graph Dialog.");
      dialog.reset();
      return;
    }
    dialog->SetOwnerView(&view);
  }
  dialog->ShowWindow(SW_SHOWNORMAL);
  list::ResultListDoc* document = view.Document();
  if (!document) return;
  CListCtrl& list = view.GetListCtrl();
  for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) {
    const CString path = document->GetResultFilePath(row);
    CResultCacheRecord record;
    document->ReadRow(row, record, kFieldId);
    if (dialog->AddTitrData(path, record.ID)) {
      LogPath(2, "Add data file [%s] to Multi-Graph Dialog is successed.", path);
      view.SetSuperimposedMark(row);
    } else {
      LogPath(1, "Add data file [%s] to Multi-Graph Dialog is failed.", path);
    }
  }
}

}  // namespace orv::overlay
