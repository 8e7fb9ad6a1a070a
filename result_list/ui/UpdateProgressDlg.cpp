#include "UpdateProgressDlg.h"

#include <memory>

#include "App.h"
#include "DataExchange.h"
#include "DialogTemplate.h"

namespace {

orv::DialogTemplate UpdateProgressTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Now updating Results List...", "結果一覧の更新中...");
  t.cx = 220;
  t.cy = 46;
  t.items = {
      {ControlKind::Static, IDC_STATIC,
       orv::ByLanguage("Now searching Results File...", "結果ファイルを検索中です..."), 10, 9, 200, 10,
       WS_VISIBLE},
      {ControlKind::FileNameStatic, CUpdateProgressDlg::kFileNameId, orv::ByLanguage("Filename", "ファイル名"), 10,
       26, 200, 10, WS_VISIBLE},
  };
  return t;
}

class WindowProgress : public orv::PacedUpdateProgress {
 public:
  WindowProgress() {
    if (dialog_.Create(CUpdateProgressDlg::kTemplateId, nullptr)) dialog_.ShowWindow(SW_SHOW);
  }
  ~WindowProgress() override {
    Finish();
    if (dialog_.m_hWnd) dialog_.DestroyWindow();
  }

 protected:
  void Draw(const char* name) override {
    dialog_.m_strFileName = name;
    if (!dialog_.m_hWnd) return;
    dialog_.UpdateData(FALSE);
    dialog_.PumpMessage();
  }

 private:
  CUpdateProgressDlg dialog_;
};

}  // namespace

CUpdateProgressDlg::CUpdateProgressDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

CUpdateProgressDlg::~CUpdateProgressDlg() = default;

void CUpdateProgressDlg::RegisterTemplate(orv::ModuleState& program) {
  orv::RegisterDialogTemplate(program, kTemplateId, UpdateProgressTemplate);
}

BOOL CUpdateProgressDlg::PumpMessage() {
  orv::PumpPendingMessages();
  return 0;
}

BOOL CUpdateProgressDlg::OnInitDialog() { return TRUE; }

void CUpdateProgressDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kFileNameId, m_strFileName);
}

namespace orv::cache {

UpdateProgressFactory UpdateProgressWindow() {
  return [] { return std::make_unique<WindowProgress>(); };
}

}  // namespace orv::cache
