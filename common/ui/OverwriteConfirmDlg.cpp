#include "OverwriteConfirmDlg.h"

#include <mutex>

#include "CodePage.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "ORVLIB10.h"

namespace {

// Positions in dialog units as the two languages' layouts have them.
orv::DialogTemplate OverwriteConfirmTemplate() {
  using orv::ControlKind;
  const bool ja = orv::GetUILanguage() == orv::UILanguage::Japanese;
  struct Box {
    int x, y, cx, cy;
  };
  auto at = [ja](Box en, Box jp) { return ja ? jp : en; };
  auto item = [](ControlKind kind, int id, std::string text, Box b, DWORD style) {
    return orv::DialogItem{kind, id, std::move(text), b.x, b.y, b.cx, b.cy, style};
  };
  constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Do you want to overwrite?", "上書き確認");
  t.cx = ja ? 229 : 263;
  t.cy = ja ? 147 : 157;
  t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = {
      item(ControlKind::Static, IDC_STATIC,
           orv::ByLanguage("The same imported data are found", "インポート済みの同じ結果データが見つかりました"),
           {7, 9, 172, 8}, WS_VISIBLE),
      item(ControlKind::Button, COverwriteConfirmDlg::IDC_KEEP,
           orv::ByLanguage("I do not want to import data (store already imported data)",
                           "インポートしない （以前にインポートしたデータを保持）"),
           at({13, 84, 221, 8}, {9, 75, 182, 8}), WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON),
      item(ControlKind::Button, COverwriteConfirmDlg::IDC_OVERWRITE,
           orv::ByLanguage("I want to import data (overwritten with the data on memory)",
                           "インポートする （メモリのデータで上書き）"),
           at({13, 101, 238, 8}, {9, 92, 182, 8}), WS_VISIBLE | BS_AUTORADIOBUTTON),
      item(ControlKind::Button, IDOK, "OK", at({55, 123, 44, 22}, {38, 116, 44, 22}),
           WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON),
      item(ControlKind::Button, COverwriteConfirmDlg::IDC_ALL_FILES, orv::ByLanguage("All files", "以降全て"),
           at({109, 123, 44, 22}, {93, 116, 44, 22}), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
      item(ControlKind::Button, IDCANCEL, orv::ByLanguage("Cancel", "キャンセル"),
           at({163, 123, 44, 22}, {146, 116, 44, 22}), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
      item(ControlKind::Static, IDC_STATIC, orv::ByLanguage("Sample name", "試料名"),
           at({15, 28, 69, 9}, {13, 26, 59, 8}), WS_VISIBLE),
      item(ControlKind::Static, IDC_STATIC, "Sample ID", at({15, 44, 69, 9}, {13, 40, 59, 8}), WS_VISIBLE),
      item(ControlKind::Static, IDC_STATIC, orv::ByLanguage("Titration date", "滴定日時"),
           at({15, 59, 69, 9}, {13, 54, 59, 8}), WS_VISIBLE),
      item(ControlKind::Edit, COverwriteConfirmDlg::IDC_SAMPLE_NAME, "", at({87, 26, 165, 13}, {74, 24, 141, 12}),
           kEdit),
      item(ControlKind::Edit, COverwriteConfirmDlg::IDC_SAMPLE_ID, "", at({87, 41, 165, 13}, {74, 38, 141, 12}),
           kEdit),
      item(ControlKind::Edit, COverwriteConfirmDlg::IDC_TITR_DATE, "", at({87, 57, 107, 13}, {74, 52, 92, 12}),
           kEdit),
  };
  return t;
}

}  // namespace

COverwriteConfirmDlg::COverwriteConfirmDlg(CWnd* parent)
    : CDialog(IDD, parent), m_bAllFiles(0), m_nOverwrite(0) {}

INT_PTR COverwriteConfirmDlg::DoModal() {
  ORVLIB10_MANAGE_STATE();
  static std::once_flag registered;
  std::call_once(registered,
                 [] { orv::RegisterDialogTemplate(orv::OrvLib10ModuleState(), IDD, OverwriteConfirmTemplate); });
  return CDialog::DoModal();
}

void COverwriteConfirmDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_KEEP, m_nOverwrite);
  DDX_Text(dx, IDC_SAMPLE_NAME, m_strSampleName);
  DDX_Text(dx, IDC_SAMPLE_ID, m_strSampleID);
  DDX_Text(dx, IDC_TITR_DATE, m_strTitrDate);
}

BOOL COverwriteConfirmDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_strOverwriteText.IsEmpty()) GetDlgItem(IDC_OVERWRITE)->SetWindowText(m_strOverwriteText);
  if (!m_strModel.IsEmpty() && !m_strCaptionFormat.IsEmpty()) {
    CString caption;
    caption.Format(m_strCaptionFormat, m_strModel.GetString());
    SetWindowText(caption);
  }
  return TRUE;
}

BOOL COverwriteConfirmDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_ALL_FILES && HIWORD(wParam) == BN_CLICKED) {
    OnAllFiles();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void COverwriteConfirmDlg::OnAllFiles() {
  m_bAllFiles = 1;
  OnOK();
}

namespace orv {

OverwriteAnswer AskOverwriteWithDialog(const OverwriteQuestion& question) {
  COverwriteConfirmDlg dialog;
  dialog.m_nOverwrite = question.overwrite;
  dialog.m_bAllFiles = 0;
  dialog.m_strSampleName = question.sampleName;
  dialog.m_strSampleID = question.sampleID;
  dialog.m_strTitrDate = question.titrDate;
  dialog.m_strModel = question.model;
  dialog.m_strCaptionFormat = question.captionFormat;
  dialog.m_strOverwriteText = question.overwriteText;
  OverwriteAnswer answer;
  if (dialog.DoModal() != IDOK) return answer;
  answer.ok = true;
  answer.overwrite = dialog.m_nOverwrite;
  answer.allFiles = dialog.m_bAllFiles;
  return answer;
}

void InstallOverwriteConfirmDialog() { SetOverwriteAsker(AskOverwriteWithDialog); }

}  // namespace orv
