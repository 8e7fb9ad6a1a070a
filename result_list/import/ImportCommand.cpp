#include "ImportCommand.h"

#include "DialogTemplate.h"
#include "ImportDriveDlg.h"
#include "ListBuild.h"
#include "MessageBox.h"
#include "OverwriteConfirmDlg.h"
#include "ProgressDlg.h"
#include "ResultListDoc.h"

namespace orv::list {
namespace {

constexpr UINT IDS_NOTHING_FOUND = 17001;
constexpr UINT IDS_CONFIRM_IMPORT = 17002;
constexpr UINT IDS_FILE_VERSION_NEWER = 17004;
constexpr UINT IDS_NO_DATA_FOLDER = 17005;

// The progress window's resources of each build.
struct ProgressIds {
  UINT templateId, bar, status, cancelQuestion;
  const char* english;
  const char* japanese;
};
const ProgressIds& ThisProgress() {
  static const ProgressIds pt{7001, 7002, 7003, 7004, "Now being executed...", "処理中..."};
  static const ProgressIds kf{131, 132, 133, 9006, "Now processing...", "処理中..."};
  return ThisBuild().kf ? kf : pt;
}

DialogTemplate ProgressTemplate() {
  const ProgressIds& ids = ThisProgress();
  const std::string text = ByLanguage(ids.english, ids.japanese);
  DialogTemplate t;
  t.caption = text;
  t.cx = 220;
  t.cy = 70;
  t.style = WS_VISIBLE;
  t.items = {
      {ControlKind::Static, static_cast<int>(ids.status), text, 10, 8, 200, 10, WS_VISIBLE},
      {ControlKind::Progress, static_cast<int>(ids.bar), "", 10, 24, 200, 12, WS_VISIBLE},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 85, 46, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

class WindowProgress : public ImportProgress {
 public:
  WindowProgress(CWnd* parent, UINT captionId, int count)
      : m_dialog(ThisProgress().templateId, ThisProgress().bar, ThisProgress().status, ThisProgress().cancelQuestion,
                 captionId) {
    m_dialog.Create(parent);
    m_dialog.ShowWindow(SW_SHOW);
    m_dialog.SetRange(0, count);
    m_dialog.SetPos(0);
    m_dialog.SetStep(1);
  }
  ~WindowProgress() override {
    if (m_dialog.m_hWnd) m_dialog.DestroyWindow();
  }
  void Step(const CString& status) override {
    m_dialog.SetStatus(status);
    m_dialog.StepIt();
  }
  bool CancelConfirmed() override { return m_dialog.CheckCancelButton() != FALSE; }

 private:
  CProgressDlg m_dialog;
};

class ProgramWindows : public ImportWindows {
 public:
  ProgramWindows(CWnd* parent, const std::function<void()>& refresh) : m_parent(parent), m_refresh(refresh) {}

  bool ChooseDrive(int& position, CString& text, CString& root) override {
    CImportDriveDlg dialog;
    dialog.m_nSelPos = position;
    dialog.m_strSelText = text;
    if (dialog.DoModal() != IDOK) return false;
    position = dialog.m_nSelPos;
    text = dialog.m_strSelText;
    root = dialog.m_strDriveRoot;
    return true;
  }
  void NothingFound() override { AfxMessageBox(IDS_NOTHING_FOUND, MB_OK | MB_ICONEXCLAMATION); }
  bool ConfirmImport(int total) override {
    CString text;
    text.Format(IDS_CONFIRM_IMPORT, total);
    return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  void DataFolderMissing(const CString& folder) override {
    CString text;
    text.Format(IDS_NO_DATA_FOLDER, folder.GetString());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
  void FileVersionNewer() override { AfxMessageBox(IDS_FILE_VERSION_NEWER, MB_OK | MB_ICONEXCLAMATION); }
  std::unique_ptr<ImportProgress> Progress(UINT captionId, int count) override {
    return std::make_unique<WindowProgress>(m_parent, captionId, count);
  }
  void Refresh() override {
    if (m_refresh) m_refresh();
  }

 private:
  CWnd* m_parent;
  std::function<void()> m_refresh;
};

// The importers ask their overwrite question with the dialog while the
// import runs; whatever answered before answers again afterwards.
class OverwriteDialogScope {
 public:
  OverwriteDialogScope() : m_previous(SetOverwriteAsker(AskOverwriteWithDialog)) {}
  ~OverwriteDialogScope() { SetOverwriteAsker(m_previous); }
  OverwriteDialogScope(const OverwriteDialogScope&) = delete;
  OverwriteDialogScope& operator=(const OverwriteDialogScope&) = delete;

 private:
  OverwriteAsker m_previous;
};

}  // namespace

void RegisterImportResources(ModuleState& program) {
  CImportDriveDlg::RegisterResources(program, ThisBuild().kf);
  RegisterDialogTemplate(program, ThisProgress().templateId, ProgressTemplate);
}

ImportOutcome ImportFromCard(CWnd* parent, const std::function<void()>& refresh) {
  RegisterImportResources(ProgramModuleState());
  CardImporters importers = MakeBuildImporters();
  ProgramWindows windows(parent, refresh);
  OverwriteDialogScope overwrite;
  return RunCardImport(ProgramIniPath(), ResultListDoc::DataFolder(), importers, windows);
}

}  // namespace orv::list
