#include "DataEntryDlg.h"

#include <algorithm>
#include <iterator>

#include "CodePage.h"
#include "Controls.h"
#include "DataEntry.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "ProgramResources.h"
#include "ResultOutputIds.h"
#include "TdocPT83TitrData.h"

namespace {

using orv::ControlKind;

// The dialogs exist in Japanese only: the commands are on the Japanese menu.
orv::DialogTemplate MethodPageTemplate() {
  orv::DialogTemplate t;
  t.caption = "メソッド1";
  t.cx = 330;
  t.cy = 160;
  t.items = {
      {ControlKind::Static, IDC_STATIC, "メソッド名", 8, 10, 60, 10, WS_VISIBLE},
      {ControlKind::Edit, IDC_DATA_EDIT_METHOD_NAME, "", 72, 8, 160, 13, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
       WS_EX_CLIENTEDGE},
      {ControlKind::Static, IDC_STATIC, "滴定モード", 8, 28, 60, 10, WS_VISIBLE},
      {ControlKind::ComboBox, IDC_DATA_EDIT_TITR_MODE, "", 72, 26, 110, 90, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {ControlKind::Static, IDC_STATIC, "滴定形式", 8, 46, 60, 10, WS_VISIBLE},
      {ControlKind::ComboBox, IDC_DATA_EDIT_TITR_FORM, "", 72, 44, 110, 80, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {ControlKind::Static, IDC_STATIC, "前滴定", 8, 64, 60, 10, WS_VISIBLE},
      {ControlKind::ListView, IDC_DATA_EDIT_STEPS, "", 8, 76, 314, 78,
       WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
  };
  return t;
}

orv::DialogTemplate GainPageTemplate() {
  orv::DialogTemplate t;
  t.caption = "メソッド2";
  t.cx = 330;
  t.cy = 160;
  t.items = {
      {ControlKind::Static, IDC_STATIC, "ゲイン", 8, 10, 60, 10, WS_VISIBLE},
      {ControlKind::Edit, IDC_DATA_EDIT_GAIN, "", 72, 8, 40, 13, WS_VISIBLE | WS_TABSTOP | ES_NUMBER, WS_EX_CLIENTEDGE},
  };
  return t;
}

orv::DialogTemplate DiffZoomTemplate() {
  orv::DialogTemplate t;
  t.caption = "１次微分曲線の拡大";
  t.cx = 200;
  t.cy = 92;
  t.items = {
      {ControlKind::Static, IDC_STATIC, "範囲をデータリストNo.で指定してください", 8, 8, 184, 10, WS_VISIBLE},
      {ControlKind::Static, IDC_STATIC, "先頭データリストNo.", 8, 26, 90, 10, WS_VISIBLE},
      {ControlKind::Edit, IDC_ZOOM_FIRST, "", 104, 24, 50, 13, WS_VISIBLE | WS_TABSTOP | ES_NUMBER, WS_EX_CLIENTEDGE},
      {ControlKind::Static, IDC_STATIC, "最終データリストNo.", 8, 44, 90, 10, WS_VISIBLE},
      {ControlKind::Edit, IDC_ZOOM_LAST, "", 104, 42, 50, 13, WS_VISIBLE | WS_TABSTOP | ES_NUMBER, WS_EX_CLIENTEDGE},
      {ControlKind::Button, IDOK, "OK", 86, 70, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, "キャンセル", 142, 70, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

orv::DialogTemplate DataListReadTemplate() {
  orv::DialogTemplate t;
  t.caption = "データリストの設定";
  t.cx = 270;
  t.cy = 124;
  t.items = {
      {ControlKind::Static, IDC_STATIC, "データリストファイル（カンマCSVファイル）", 8, 8, 200, 10, WS_VISIBLE},
      {ControlKind::FileNameEdit, IDC_DATA_LIST_PATH, "", 8, 20, 200, 13, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
       WS_EX_CLIENTEDGE},
      {ControlKind::Button, IDC_DATA_LIST_BROWSE, "参照", 214, 19, 48, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Static, IDC_STATIC, "検出方法", 8, 42, 60, 10, WS_VISIBLE},
      {ControlKind::ComboBox, IDC_DATA_LIST_DETECT, "", 72, 40, 120, 100, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {ControlKind::Static, IDC_STATIC,
       "CSVファイルはExcelで容量, 電位の順に入力し、\nCSV(カンマ区切り)(*.csv)で保存してください", 8, 60, 254, 22,
       WS_VISIBLE},
      {ControlKind::Button, IDOK, "OK", 156, 102, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, "キャンセル", 212, 102, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

void RegisterTemplates() {
  static const bool registered = [] {
    orv::ModuleState& module = orv::pt::ProgramModuleState();
    orv::RegisterDialogTemplate(module, IDD_DATA_EDIT_METHOD1, MethodPageTemplate);
    orv::RegisterDialogTemplate(module, IDD_DATA_EDIT_METHOD2, GainPageTemplate);
    orv::RegisterDialogTemplate(module, IDD_DIFF_ZOOM, DiffZoomTemplate);
    orv::RegisterDialogTemplate(module, IDD_DATA_LIST_READ, DataListReadTemplate);
    return true;
  }();
  (void)registered;
}

void FillCombo(CWnd* control, std::initializer_list<const char*> items) {
  auto* combo = dynamic_cast<CComboBox*>(control);
  if (!combo) return;
  for (const char* item : items) combo->AddString(orv::FromUtf8(item).c_str());
}

}  // namespace

// --- Data edit -------------------------------------------------------------------------

CDataEditMethodPage::CDataEditMethodPage(CTdocPT83TitrData* record)
    : CPropertyPage((RegisterTemplates(), IDD_DATA_EDIT_METHOD1), IDS_DATA_EDIT_TAB1), m_pRecord(record) {
  m_strMethodName = record->GetMethodName();
  m_nTitrMode = record->GetModeParaTitrMode();
  m_nTitrForm = record->GetModeParaTitrForm();
}

BOOL CDataEditMethodPage::OnInitDialog() {
  FillCombo(GetDlgItem(IDC_DATA_EDIT_TITR_MODE),
            {"ブランク", "自動制御", "自動間欠", "簡潔・連続等速", "COD", "石油製品中和価", "スタット"});
  FillCombo(GetDlgItem(IDC_DATA_EDIT_TITR_FORM),
            {"自動終点停止", "終点電位設定", "自動交点検出", "全量", "自動終点・電位設定"});
  if (m_StepList.SubclassDlgItem(IDC_DATA_EDIT_STEPS, this)) {
    m_StepList.SetHeader(IDS_DATA_EDIT_STEP_COLUMNS);
    for (short step = 0; step < CTdocPT83TitrData::kBefoCount; ++step) {
      const std::vector<CString> cells = orv::pt::PreTitrationStepCells(*m_pRecord, step);
      const int row = m_StepList.InsertItem(step, cells[0]);
      const int columns = std::min(m_StepList.GetColumnCount(), static_cast<int>(cells.size()));
      for (int column = 1; column < columns; ++column) m_StepList.SetItemText(row, column, cells[column]);
    }
  }
  return CPropertyPage::OnInitDialog();
}

void CDataEditMethodPage::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_DATA_EDIT_METHOD_NAME, m_strMethodName);
  DDX_CBIndex(dx, IDC_DATA_EDIT_TITR_MODE, m_nTitrMode);
  DDX_CBIndex(dx, IDC_DATA_EDIT_TITR_FORM, m_nTitrForm);
}

BOOL CDataEditMethodPage::OnApply() {
  const int mode = m_nTitrMode;
  const int form = m_nTitrForm;
  if (!UpdateData(TRUE)) return FALSE;
  // A code the lists do not show (Learn, the second petroleum mode, COD or
  // Stat forms) leaves no selection: the record keeps it.
  if (m_nTitrMode < 0) m_nTitrMode = mode;
  if (m_nTitrForm < 0) m_nTitrForm = form;
  m_pRecord->SetMethodName(m_strMethodName);
  m_pRecord->SetModeParaTitrMode(static_cast<short>(m_nTitrMode));
  m_pRecord->SetModeParaTitrForm(static_cast<short>(m_nTitrForm));
  return TRUE;
}

CDataEditGainPage::CDataEditGainPage(int gain)
    : CPropertyPage((RegisterTemplates(), IDD_DATA_EDIT_METHOD2), IDS_DATA_EDIT_TAB2), m_nGain(gain) {}

void CDataEditGainPage::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_DATA_EDIT_GAIN, m_nGain);
  DDV_MinMaxInt(dx, m_nGain, 1, 10);
}

CDataEditDlg::CDataEditDlg(CTdocPT83TitrData* record, CWnd* parent)
    : CPropertySheet(orv::FromUtf8("結果データ編集").c_str(), parent),
      m_MethodPage(record),
      m_GainPage(record->GetCtrlParaGain()),
      m_pRecord(record) {
  AddPage(&m_MethodPage);
  AddPage(&m_GainPage);
}

BOOL CDataEditDlg::OnInitDialog() {
  // Only OK and Cancel: what the tabs hold goes to the record on OK.
  if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->ShowWindow(SW_HIDE);
  return CPropertySheet::OnInitDialog();
}

INT_PTR CDataEditDlg::DoModal() {
  const INT_PTR result = CPropertySheet::DoModal();
  if (result == IDOK) m_pRecord->SetCtrlParaGain(static_cast<short>(m_GainPage.m_nGain));
  return result;
}

// --- First-derivative zoom ---------------------------------------------------------------

CDiffZoomDlg::CDiffZoomDlg(int count, CWnd* parent)
    : CDialog((RegisterTemplates(), IDD_DIFF_ZOOM), parent), m_nLast(count), m_nCount(count) {}

void CDiffZoomDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_ZOOM_FIRST, m_nFirst);
  DDV_MinMaxInt(dx, m_nFirst, 1, m_nCount);
  DDX_Text(dx, IDC_ZOOM_LAST, m_nLast);
  DDV_MinMaxInt(dx, m_nLast, 1, m_nCount);
}

// --- Read data list ----------------------------------------------------------------------

CDataListReadDlg::CDataListReadDlg(int detectMode, CWnd* parent)
    : CDialog((RegisterTemplates(), IDD_DATA_LIST_READ), parent), m_nDetect(detectMode - 1) {}

BOOL CDataListReadDlg::OnInitDialog() {
  FillCombo(GetDlgItem(IDC_DATA_LIST_DETECT),
            {"検出器 Ch1,mV", "検出器 Ch1,pH", "検出器 Ch2,mV", "検出器 Ch3,mV", "検出器 Ch3,pH", "検出器 Ch3,%T",
             "検出器 Ch3,Abs.", "検出器 Ch3,μA", "検出器 Ch3,100μS", "検出器 Ch3,1000μS", "検出器 Ch3,10000μS"});
  return CDialog::OnInitDialog();
}

void CDataListReadDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_DATA_LIST_PATH, m_strPath);
  DDX_CBIndex(dx, IDC_DATA_LIST_DETECT, m_nDetect);
}

BOOL CDataListReadDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_DATA_LIST_BROWSE && HIWORD(wParam) == BN_CLICKED) {
    OnBrowse();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CDataListReadDlg::OnBrowse() {
  const CString filter =
      orv::FromUtf8("CSVファイル(*.csv)|*.csv|テキストファイル(*.txt)|*.txt|すべて(*.*)|*.*|").c_str();
  CFileDialog dialog(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, this);
  if (dialog.DoModal() != IDOK) return;
  GetDlgItem(IDC_DATA_LIST_PATH)->SetWindowText(dialog.GetPathName());
}
