#include "SendListDlg.h"

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "FileDialog.h"
#include "ListBuild.h"
#include "MessageBox.h"
#include "QFile.h"
#include "SendListLogic.h"

using namespace orv::list;

namespace {

orv::DialogTemplate SendListTemplate() {
  using orv::ByLanguage;
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = ByLanguage("Send List setup", "一覧の送信設定");
  t.cx = 412;
  t.cy = 264;
  const DWORD tab = WS_VISIBLE | WS_TABSTOP;
  const DWORD list = tab | WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
  const DWORD radio = tab | BS_AUTORADIOBUTTON;
  t.items = {
      {ControlKind::Button, IDC_STATIC, ByLanguage("Contents of transfer data", "転送データの内容"), 7, 7, 330, 178,
       WS_VISIBLE | BS_GROUPBOX},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Data construction", "データ構成"), 16, 20, 138, 10, WS_VISIBLE},
      {ControlKind::ListBox, CSendListDlg::IDC_AVAILABLE, "", 16, 32, 138, 144, list},
      {ControlKind::Button, CSendListDlg::IDC_ADD, ">>", 158, 80, 26, 16, tab},
      {ControlKind::Button, CSendListDlg::IDC_REMOVE, "<<", 158, 104, 26, 16, tab},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Transfer data list", "転送データリスト"), 190, 20, 138, 10,
       WS_VISIBLE},
      {ControlKind::ListBox, CSendListDlg::IDC_CHOSEN, "", 190, 32, 138, 144, list},
      {ControlKind::Button, CSendListDlg::IDC_TYPE_TEXT,
       ByLanguage("Send data in tab delimiter text", "タブ区切りテキストで送信"), 12, 192, 250, 12,
       radio | WS_GROUP},
      {ControlKind::Button, CSendListDlg::IDC_TYPE_ACCESS,
       ByLanguage("Send data in Microsoft Access 2000", "Microsoft Access 2000 形式で送信"), 12, 206, 250, 12,
       radio},
      {ControlKind::Static, IDC_STATIC, ByLanguage("Filename to send", "送信ファイル名"), 7, 228, 100, 10,
       WS_VISIBLE | WS_GROUP},
      {ControlKind::FileNameEdit, CSendListDlg::IDC_FILE_NAME, "", 7, 240, 270, 14, tab | WS_BORDER | ES_AUTOHSCROLL},
      {ControlKind::Button, CSendListDlg::IDC_BROWSE, ByLanguage("Browse", "参照"), 282, 240, 55, 14, tab},
      {ControlKind::Button, IDOK, ByLanguage("Send", "送信"), 346, 7, 60, 16, tab | BS_DEFPUSHBUTTON},
      {ControlKind::Button, CSendListDlg::IDC_SAVE, ByLanguage("Save", "保存"), 346, 27, 60, 16, tab},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 346, 47, 60, 16, tab},
  };
  return t;
}

CString ProgramIni() { return ProgramIniPath(); }

}  // namespace

CSendListDlg::CSendListDlg() : CDialog(ThisExportFamily().dialogTemplate, nullptr), m_family(ThisExportFamily()) {
  AddCommandHandler(IDC_ADD, BN_CLICKED, [this] { OnAdd(); });
  AddCommandHandler(IDC_AVAILABLE, LBN_DBLCLK, [this] { OnAdd(); });
  AddCommandHandler(IDC_REMOVE, BN_CLICKED, [this] { OnRemove(); });
  AddCommandHandler(IDC_CHOSEN, LBN_DBLCLK, [this] { OnRemove(); });
  AddCommandHandler(IDC_AVAILABLE, LBN_SELCHANGE, [this] { UpdateArrowButtons(); });
  AddCommandHandler(IDC_CHOSEN, LBN_SELCHANGE, [this] { UpdateArrowButtons(); });
  AddCommandHandler(IDC_TYPE_TEXT, BN_CLICKED, [this] { OnTypeChange(); });
  AddCommandHandler(IDC_TYPE_ACCESS, BN_CLICKED, [this] { OnTypeChange(); });
  AddCommandHandler(IDC_BROWSE, BN_CLICKED, [this] { OnBrowse(); });
  AddCommandHandler(IDC_SAVE, BN_CLICKED, [this] { OnSave(); });
}

void CSendListDlg::RegisterTemplate(orv::ModuleState& program) {
  orv::RegisterDialogTemplate(program, ThisExportFamily().dialogTemplate, SendListTemplate);
}

void CSendListDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_AVAILABLE, m_lstAvailable);
  DDX_Control(dx, IDC_CHOSEN, m_lstChosen);
  DDX_Radio(dx, IDC_TYPE_TEXT, m_nOutputType);
  DDX_Text(dx, IDC_FILE_NAME, m_strFileName);
}

BOOL CSendListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lstAvailable.ResetContent();
  const SendListSettings settings = ReadSendListSettings(ProgramIni());
  m_nOutputType = settings.type;
  m_strFileName = settings.fileName;
  std::vector<SendListItem> available, chosen;
  SplitChosenColumns(CatalogueItems(m_family), settings.columns, available, chosen);
  auto fill = [](CListBox& box, const std::vector<SendListItem>& items) {
    for (const SendListItem& item : items) box.SetItemData(box.AddString(item.text), static_cast<DWORD>(item.column));
  };
  fill(m_lstAvailable, available);
  fill(m_lstChosen, chosen);
  UpdateData(FALSE);
  UpdateArrowButtons();
  return TRUE;
}

void CSendListDlg::UpdateArrowButtons() {
  if (CWnd* add = GetDlgItem(IDC_ADD)) add->EnableWindow(m_lstAvailable.GetCurSel() != LB_ERR);
  if (CWnd* remove = GetDlgItem(IDC_REMOVE)) remove->EnableWindow(m_lstChosen.GetCurSel() != LB_ERR);
}

void CSendListDlg::OnAdd() {
  const int selected = m_lstAvailable.GetCurSel();
  if (selected == LB_ERR) return;
  CString text;
  m_lstAvailable.GetText(selected, text);
  const DWORD_PTR column = m_lstAvailable.GetItemData(selected);
  m_lstAvailable.DeleteString(static_cast<UINT>(selected));
  m_lstChosen.SetItemData(m_lstChosen.AddString(text), column);
  UpdateArrowButtons();
}

void CSendListDlg::OnRemove() {
  const int selected = m_lstChosen.GetCurSel();
  if (selected == LB_ERR) return;
  CString text;
  m_lstChosen.GetText(selected, text);
  const DWORD_PTR column = m_lstChosen.GetItemData(selected);
  m_lstChosen.DeleteString(static_cast<UINT>(selected));
  std::vector<int> available;
  for (int i = 0; i < m_lstAvailable.GetCount(); ++i) available.push_back(static_cast<int>(m_lstAvailable.GetItemData(i)));
  const int at = m_lstAvailable.InsertString(AvailableInsertIndex(available, static_cast<int>(column)), text);
  m_lstAvailable.SetItemData(at, column);
  UpdateArrowButtons();
}

void CSendListDlg::OnTypeChange() {
  if (!UpdateData(TRUE)) return;
  const CString name = NameWithExtension(m_strFileName, SendListExtension(ProgramIni(), m_nOutputType));
  if (name.IsEmpty()) return;
  m_strFileName = name;
  UpdateData(FALSE);
}

void CSendListDlg::OnBrowse() {
  if (!UpdateData(TRUE)) return;
  const CString ini = ProgramIni();
  const CString extension = SendListExtension(ini, m_nOutputType);
  const CString filter = SendListFilter(ini, m_nOutputType, m_family);
  CFileDialog dialog(FALSE, extension, m_strFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
  if (dialog.DoModal() != IDOK) return;
  m_strFileName = dialog.GetPathName();
  UpdateData(FALSE);
}

int CSendListDlg::SaveSettings(bool confirm) {
  if (confirm && CQFile::IsExist(m_strFileName)) {
    CString question;
    question.Format(m_family.overwriteId, m_strFileName.GetString());
    if (orv::FileNameMessageBox(question, {m_strFileName}, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return 0;
  }
  std::vector<int> columns;
  for (int i = 0; i < m_lstChosen.GetCount(); ++i) columns.push_back(static_cast<int>(m_lstChosen.GetItemData(i)));
  WriteSendListSettings(ProgramIni(), {m_nOutputType, m_strFileName, JoinOutputColumns(columns)});
  return 1;
}

void CSendListDlg::OnSave() {
  if (!UpdateData(TRUE)) return;
  SaveSettings(false);
}

void CSendListDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_lstChosen.GetCount() == 0) {
    AfxMessageBox(m_family.noColumnId, MB_OK | MB_ICONSTOP);
    return;
  }
  if (!SaveSettings(true)) return;
  EndDialog(IDOK);
}
