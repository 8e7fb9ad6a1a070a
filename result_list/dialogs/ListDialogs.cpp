#include "ListDialogs.h"

#include "Controls.h"
#include "DataExchange.h"
#include "DateTimeCtrl.h"
#include "DialogTemplate.h"
#include "ListBuild.h"
#include "MessageBox.h"
#include "OptionFields.h"
#include "OrderFields.h"
#include "QFile.h"
#include "ResultListDoc.h"
#include "ResultListView.h"
#include "SuperimposeCommand.h"

using orv::ByLanguage;
using orv::ControlKind;
using orv::DialogItem;
using orv::DialogTemplate;
using namespace orv::list;

namespace {

constexpr int kUpButton = 3;
constexpr int kDownButton = 4;
constexpr int kCreateButton = 3;
constexpr int kOrderList = 1038;
constexpr int kFolderEdit = 1016;
constexpr int kBrowseButton = 1019;
constexpr int kDateFrom = 1014;
constexpr int kDateTo = 1015;

constexpr DWORD kLabel = WS_VISIBLE | SS_NOPREFIX;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

DialogItem Button(int id, const std::string& text, int x, int y, int cx, DWORD style = 0) {
  return {ControlKind::Button, id, text, x, y, cx, 14, kTab | style};
}

DialogTemplate ConditionTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Sorting Condition", "抽出条件");
  t.cx = 261;
  t.cy = 167;
  struct Row {
    const char* english;
    const char* japanese;
  };
  const Row rows[] = {{"Channel", "チャンネル"},        {"High Sample No.", "上位サンプル No."},
                      {"Sample name", "サンプル名"},    {"Sample ID", "サンプル ID"},
                      {"Method name", "メソッド名"},    {"Operator", "担当者"},
                      {"Titration day", "測定日"},      {"Titration day", "測定日"}};
  for (int k = 0; k < kFilterSwitches; ++k) {
    const int y = 10 + k * 19;
    t.items.push_back({ControlKind::Button, FilterCheckId(k), ByLanguage(rows[k].english, rows[k].japanese), 10,
                       y + 1, 84, 10, kTab | BS_AUTOCHECKBOX});
    if (k < kFilterBoxes)
      t.items.push_back({ControlKind::ComboBox, FilterBoxOf(k).comboId, "", 98, y, 110, 80,
                         kTab | CBS_DROPDOWNLIST | WS_VSCROLL});
  }
  t.items.push_back({ControlKind::DateTime, kDateFrom, "", 98, 10 + 6 * 19, 70, 13, kTab | DTS_SHORTDATEFORMAT});
  t.items.push_back({ControlKind::Static, IDC_STATIC, ByLanguage("as from", "から"), 172, 12 + 6 * 19, 34, 10, kLabel});
  t.items.push_back({ControlKind::DateTime, kDateTo, "", 98, 10 + 7 * 19, 70, 13, kTab | DTS_SHORTDATEFORMAT});
  t.items.push_back({ControlKind::Static, IDC_STATIC, ByLanguage("up to", "まで"), 172, 12 + 7 * 19, 34, 10, kLabel});
  t.items.push_back(Button(IDOK, "OK", 212, 7, 44, BS_DEFPUSHBUTTON));
  t.items.push_back(Button(IDCANCEL, ByLanguage("Cancel", "キャンセル"), 212, 24, 44));
  return t;
}

DialogTemplate OrderTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Display order setup", "表示順序の設定");
  t.cx = 190;
  t.cy = 176;
  t.items = {
      {ControlKind::Static, IDC_STATIC, ByLanguage("Order of display item", "表示項目の順序"), 7, 7, 120, 10, kLabel},
      {ControlKind::ListBox, kOrderList, "", 7, 19, 120, 150, kTab | WS_VSCROLL | WS_BORDER},
      Button(IDOK, "OK", 134, 19, 50, BS_DEFPUSHBUTTON),
      Button(IDCANCEL, ByLanguage("Cancel", "キャンセル"), 134, 37, 50),
      Button(kUpButton, ByLanguage("Up", "↑"), 134, 70, 50),
      Button(kDownButton, ByLanguage("Down", "↓"), 134, 88, 50),
  };
  return t;
}

DialogTemplate OptionTemplate() {
  DialogTemplate t;
  t.caption = ByLanguage("Option", "オプション");
  t.cx = 268;
  t.cy = 74;
  t.items = {
      {ControlKind::Button, IDC_STATIC, ByLanguage("Set up a folder to save each data", "データの保存先フォルダの設定"),
       7, 7, 200, 60, WS_VISIBLE | BS_GROUPBOX},
      {ControlKind::FileNameEdit, kFolderEdit, "", 14, 22, 186, 12, kTab | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
      Button(kBrowseButton, ByLanguage("Browse", "参照"), 94, 44, 50),
      Button(kCreateButton, ByLanguage("Create", "作成"), 150, 44, 50),
      Button(IDOK, "OK", 212, 7, 50, BS_DEFPUSHBUTTON),
      Button(IDCANCEL, ByLanguage("Cancel", "キャンセル"), 212, 24, 50),
  };
  return t;
}

// The templates belong to the program's module; made once, they follow the
// language whenever a dialog is made.
void RegisterTemplates() {
  static const bool registered = [] {
    orv::ModuleState& program = ProgramModuleState();
    orv::RegisterDialogTemplate(program, CSortConditionDlg::IDD, ConditionTemplate);
    orv::RegisterDialogTemplate(program, CDisplayOrderDlg::IDD, OrderTemplate);
    orv::RegisterDialogTemplate(program, COptionDlg::IDD, OptionTemplate);
    return true;
  }();
  (void)registered;
}

}  // namespace

// --- The filter condition -------------------------------------------------------

CSortConditionDlg::CSortConditionDlg(CWnd* parent) : CDialog(IDD, parent) {
  RegisterTemplates();
  m_Fields.dateFrom = m_Fields.dateTo = COleDateTime::GetCurrentTime();
}

void CSortConditionDlg::LoadCondition(const CResultFindCondition& condition) {
  m_Fields = FilterFieldsOf(condition, COleDateTime::GetCurrentTime());
}

void CSortConditionDlg::SaveCondition(CResultFindCondition& condition) const {
  ApplyFilterFields(m_Fields, condition);
}

BOOL CSortConditionDlg::OnInitDialog() {
  if (m_pCache) {
    const OfferedValues offered = CollectOfferedValues(
        ProgramIniPath(), ThisBuild().kf,
        [this](int kind, CStringArray& values) { return m_pCache->GetFileDistinctInfo(kind, values); });
    for (int box = 0; box < kFilterBoxes; ++box) {
      if (!offered.filled[static_cast<size_t>(box)]) continue;
      auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(FilterBoxOf(box).comboId));
      combo->ResetContent();
      for (const CString& value : offered.values[static_cast<size_t>(box)]) combo->AddString(value);
      // Exactly the value in force: the first value merely beginning with
      // it ("Sample 10" for "Sample 1") would change the filter on OK.
      combo->SetCurSel(combo->FindStringExact(-1, m_Fields.texts[static_cast<size_t>(box)]));
    }
  }
  return CDialog::OnInitDialog();
}

void CSortConditionDlg::DoDataExchange(CDataExchange* dx) {
  for (int k = 0; k < kFilterSwitches; ++k) DDX_Check(dx, FilterCheckId(k), m_Fields.checks[static_cast<size_t>(k)]);
  DDX_DateTimeCtrl(dx, kDateFrom, m_Fields.dateFrom);
  DDX_DateTimeCtrl(dx, kDateTo, m_Fields.dateTo);
  if (!dx->m_bSaveAndValidate) return;
  std::array<CString, kFilterBoxes> selected;
  for (int box = 0; box < kFilterBoxes; ++box) {
    const auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(FilterBoxOf(box).comboId));
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), selected[static_cast<size_t>(box)]);
  }
  const FilterCheckResult check = CheckFilterFields(m_Fields, selected);
  if (check.messageId == 0) return;
  if (check.box >= 0) dx->PrepareCtrl(FilterBoxOf(check.box).comboId);
  AfxMessageBox(check.messageId, MB_OK | MB_ICONSTOP);
  dx->Fail();
}

// --- The display order ---------------------------------------------------------------

CDisplayOrderDlg::CDisplayOrderDlg(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplates(); }

BOOL CDisplayOrderDlg::OnInitDialog() {
  const bool kf = ThisBuild().kf;
  m_titles = OrderColumnTitles(kf);
  m_columns = ReadDisplayOrder(ProgramIniPath(), static_cast<int>(m_titles.size()), kf);
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kOrderList));
  for (int n : m_columns) {
    const int index = list->AddString(m_titles[static_cast<size_t>(n - 1)]);
    list->SetItemData(index, static_cast<DWORD_PTR>(n));
  }
  SetButtons();
  return CDialog::OnInitDialog();
}

BOOL CDisplayOrderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kOrderList && code == LBN_SELCHANGE) {
    SetButtons();
    return TRUE;
  }
  if ((id == kUpButton || id == kDownButton) && code == BN_CLICKED) {
    Move(id == kUpButton ? -1 : 1);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CDisplayOrderDlg::Move(int direction) {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kOrderList));
  const int index = list->GetCurSel();
  if (!MoveEntry(m_columns, index, direction)) return;
  const int n = m_columns[static_cast<size_t>(index + direction)];
  list->DeleteString(static_cast<UINT>(index));
  list->InsertString(index + direction, m_titles[static_cast<size_t>(n - 1)]);
  list->SetItemData(index + direction, static_cast<DWORD_PTR>(n));
  list->SetCurSel(index + direction);
  SetButtons();
}

void CDisplayOrderDlg::SetButtons() {
  const auto* list = dynamic_cast<CListBox*>(GetDlgItem(kOrderList));
  const OrderButtons buttons = OrderButtonsFor(list->GetCurSel(), list->GetCount());
  GetDlgItem(kUpButton)->EnableWindow(buttons.up ? TRUE : FALSE);
  GetDlgItem(kDownButton)->EnableWindow(buttons.down ? TRUE : FALSE);
}

void CDisplayOrderDlg::OnOK() {
  WriteDisplayOrder(ProgramIniPath(), m_columns, ThisBuild().kf);
  EndDialog(IDOK);
}

// --- The option ----------------------------------------------------------------------

COptionDlg::COptionDlg(CWnd* parent) : CDialog(IDD, parent) { RegisterTemplates(); }

void COptionDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kFolderEdit, m_strFolder); }

CString COptionDlg::EditText() {
  CString text;
  GetDlgItem(kFolderEdit)->GetWindowText(text);
  return text;
}

BOOL COptionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id == kBrowseButton) {
    CString folder = EditText();
    if (CQFile::SelectFolderDialog(folder, IDS_DATA_FOLDER_TITLE, this))
      GetDlgItem(kFolderEdit)->SetWindowText(folder);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == kCreateButton) {
    CreateFolderAsked(EditText());
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void COptionDlg::OnOK() {
  if (!AcceptDataFolder(EditText())) return;
  CDialog::OnOK();
}

// --- The commands --------------------------------------------------------------------

namespace orv::list {

void RunConditionCommand(ResultListView& view) {
  ResultListDoc* document = view.Document();
  if (!document || orv::overlay::RefusedWhileSuperimposed(&view)) return;
  CSortConditionDlg dialog(&view);
  CResultFindCondition& filter = view.EditedFilter();
  dialog.LoadCondition(filter);
  dialog.m_pCache = &document->Cache();
  if (dialog.DoModal() != IDOK) return;
  dialog.SaveCondition(filter);
  document->SetCondition(filter.IsEmpty() ? nullptr : &filter);
  document->Requery();
  view.Reload();
}

void RunCustomizeCommand(ResultListView& view) {
  view.SaveColumnLayout();
  CDisplayOrderDlg dialog(&view);
  if (dialog.DoModal() == IDOK) view.BuildColumns();
}

void RunOptionCommand(CWnd* parent) {
  COptionDlg dialog(parent);
  dialog.m_strFolder = ResultListDoc::DataFolder();
  if (dialog.DoModal() == IDOK) WriteDataFolder(ProgramIniPath(), dialog.m_strFolder);
}

}  // namespace orv::list
