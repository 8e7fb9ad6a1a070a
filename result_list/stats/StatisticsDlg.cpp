#include "StatisticsDlg.h"

#include "CodePage.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "ListBuild.h"
#include "MessageBox.h"
#include "QFile.h"
#include "QVariant.h"
#include "ResultListDoc.h"
#include "StatisticsBuild.h"
#include "StatisticsChart.h"
#include "StatisticsPrint.h"
#include "UiModule.h"
#include "WxDC.h"

namespace {

using orv::ControlKind;
using orv::list::StatisticsStatus;

constexpr UINT kTimerId = 1;
// Widths of the template in dialog units.
constexpr int kEnglishWidth = 407;
constexpr int kJapaneseWidth = 386;
constexpr UINT IDS_STATISTICS_COLUMNS = 25151;

orv::DialogTemplate StatisticsTemplate(bool kf) {
  using orv::ByLanguage;
  orv::DialogTemplate t;
  t.caption = ByLanguage("Statistics", "統計計算");
  t.cx = kEnglishWidth;
  t.cy = 321;
  t.style = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
  const DWORD visible = WS_VISIBLE;
  const DWORD list = WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                     LVS_NOSORTHEADER;
  t.items = {
      {ControlKind::Plain, CStatisticsDlg::IDC_GRAPH, "", 7, 10, 187, 162, visible | WS_BORDER},
      {ControlKind::Button, IDC_STATIC, ByLanguage("Grouping", "グループ条件"), 202, 7, 198, 70,
       visible | BS_GROUPBOX},
      {ControlKind::Button, CStatisticsDlg::IDC_BY_SAMPLE_NAME, ByLanguage("Sample name", "サンプル名"), 209, 23,
       78, 8, visible | WS_TABSTOP | BS_AUTOCHECKBOX},
      {ControlKind::Button, CStatisticsDlg::IDC_BY_SAMPLE_ID, ByLanguage("Sample ID", "サンプルID"), 209, 42, 78,
       8, visible | WS_TABSTOP | BS_AUTOCHECKBOX},
      {ControlKind::Button, CStatisticsDlg::IDC_BY_SAMPLE_NO, ByLanguage("High sample No.", "上位サンプルNo."),
       209, 60, 78, 8, visible | WS_TABSTOP | BS_AUTOCHECKBOX},
      {ControlKind::Static, CStatisticsDlg::IDC_REF_SAMPLE_NAME, "- Sample Name -", 290, 23, 104, 9, visible},
      {ControlKind::Static, CStatisticsDlg::IDC_REF_SAMPLE_ID, "- Sample ID -", 290, 42, 104, 9, visible},
      {ControlKind::Static, CStatisticsDlg::IDC_REF_SAMPLE_NO, "- High Sample No -", 290, 60, 104, 9, visible},
      {ControlKind::ListView, CStatisticsDlg::IDC_STATISTICS_LIST, "", 202, 84, 198, 61, list},
      {ControlKind::Static, CStatisticsDlg::IDC_DIGITS_LABEL, ByLanguage("Number of digits", ""), 202, 155, 66, 8,
       visible},
      {ControlKind::Static, CStatisticsDlg::IDC_DIGITS_LABEL2, ByLanguage("after decimal", "小数点以下桁数"), 208,
       165, 72, 8, visible | SS_RIGHT},
      {ControlKind::ComboBox, CStatisticsDlg::IDC_ROUNDING, "", 341, 157, 57, 49,
       visible | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL},
      {ControlKind::ListView, CStatisticsDlg::IDC_RESULTS_LIST, "", 7, 182, 393, 103, list},
      {ControlKind::Button, CStatisticsDlg::IDC_PRINT, ByLanguage("Print", "印刷"), 7, 294, 46, 20,
       visible | WS_TABSTOP},
      {ControlKind::Static, CStatisticsDlg::IDC_STATUS, "", 68, 291, 270, 8, visible},
      {ControlKind::Progress, CStatisticsDlg::IDC_PROGRESS, "", 67, 303, 272, 9, visible | WS_BORDER},
      {ControlKind::Button, IDCANCEL, ByLanguage("Close", "閉じる"), 354, 294, 46, 20,
       visible | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  if (kf) {
    t.items.push_back({ControlKind::ComboBox, CStatisticsDlg::IDC_DIGITS_LIST, "", 293, 157, 40, 92,
                       visible | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL});
  } else {
    t.items.push_back(
        {ControlKind::Edit, CStatisticsDlg::IDC_DIGITS, "", 291, 158, 33, 12, visible | WS_TABSTOP | ES_NUMBER});
    t.items.push_back({ControlKind::Spin, CStatisticsDlg::IDC_DIGITS_SPIN, "", 324, 157, 12, 13,
                       visible | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT});
  }
  // The Japanese template is narrower: its controls keep their order and
  // sizes relative to the dialog, squeezed across to its width.
  if (orv::GetUILanguage() == orv::UILanguage::Japanese) {
    const auto across = [](int x) { return (x * kJapaneseWidth * 2 + kEnglishWidth) / (kEnglishWidth * 2); };
    for (orv::DialogItem& item : t.items) {
      const int right = across(item.x + item.cx);
      item.x = across(item.x);
      item.cx = right - item.x;
    }
    t.cx = kJapaneseWidth;
  }
  return t;
}

}  // namespace

// The white graph area; the chart is drawn into it on every paint.
class CStatisticsDlg::GraphArea : public CWnd {
 public:
  explicit GraphArea(CStatisticsDlg& dialog) : m_dialog(dialog) {}

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    if (!dc.GetSafeHdc()) return;
    CRect client;
    GetClientRect(&client);
    m_dialog.PaintGraph(dc, client);
  }

 private:
  CStatisticsDlg& m_dialog;
};

CStatisticsDlg::CStatisticsDlg(orv::list::ResultListDoc* document, CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_document(document),
      m_search(*this, orv::list::ThisBuild().kf),
      m_graph(orv::list::MakeStatisticsGraph()),
      m_kf(orv::list::ThisBuild().kf) {
  const bool kf = m_kf;
  orv::RegisterDialogTemplate(orv::list::ProgramModuleState(), kTemplateId, [kf] { return StatisticsTemplate(kf); });
}

CStatisticsDlg::~CStatisticsDlg() = default;

BOOL CStatisticsDlg::OnInitDialog() {
  m_results.SubclassDlgItem(IDC_RESULTS_LIST, this);
  m_statistics.SubclassDlgItem(IDC_STATISTICS_LIST, this);
  m_graphArea = std::make_unique<GraphArea>(*this);
  m_graphArea->SubclassDlgItem(IDC_GRAPH, this);
  auto* rounding = static_cast<CComboBox*>(GetDlgItem(IDC_ROUNDING));
  const bool japanese = orv::GetUILanguage() == orv::UILanguage::Japanese;
  const char* const modes[2][3] = {{"Round off", "Rounded", "Round up"}, {"切り捨て", "四捨五入", "切り上げ"}};
  for (const char* mode : modes[japanese ? 1 : 0]) rounding->AddString(orv::FromUtf8(mode).c_str());
  CDialog::OnInitDialog();

  m_results.SetHeader(orv::list::StatisticsIds().resultsColumns);
  m_results.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  m_statistics.SetHeader(IDS_STATISTICS_COLUMNS);
  m_statistics.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  if (m_kf) {
    auto* digits = static_cast<CComboBox*>(GetDlgItem(IDC_DIGITS_LIST));
    for (int d = 0; d <= 8; ++d) digits->AddString(CQVariant::IntToStr(d));
    UpdateData(FALSE);
  }
  m_search.Open(ReadControls());
  if (!m_kf) static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DIGITS_SPIN))->SetRange(0, 8);
  ShowFields();
  DrawGraph();

  for (UINT id : {IDC_BY_SAMPLE_NAME, IDC_BY_SAMPLE_ID, IDC_BY_SAMPLE_NO}) {
    AddCommandHandler(id, BN_CLICKED, [this] {
      m_search.KeysClicked(ReadControls());
      ShowFields();
    });
  }
  auto saveRounding = [this] {
    if (m_syncing) return;
    m_search.SaveRounding(ReadControls());
    ShowFields();
  };
  AddCommandHandler(IDC_ROUNDING, CBN_SELCHANGE, saveRounding);
  if (m_kf) {
    AddCommandHandler(IDC_DIGITS_LIST, CBN_SELCHANGE, saveRounding);
  } else {
    AddCommandHandler(IDC_DIGITS, EN_CHANGE, saveRounding);
  }
  AddCommandHandler(IDC_PRINT, BN_CLICKED, [this] { OnPrint(); });
  return TRUE;
}

void CStatisticsDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  if (dx->m_bSaveAndValidate) return;  // the controls are read by ReadControls
  orv::list::StatisticsSearch& s = m_search;
  const orv::list::StatisticsKeys keys = s.SavedKeys();
  int byName = keys.bySampleName, byNo = keys.bySampleNo, byID = keys.bySampleID;
  DDX_Check(dx, IDC_BY_SAMPLE_NAME, byName);
  DDX_Check(dx, IDC_BY_SAMPLE_ID, byID);
  DDX_Check(dx, IDC_BY_SAMPLE_NO, byNo);
  int rounding = s.RoundingIndex();
  DDX_CBIndex(dx, IDC_ROUNDING, rounding);
  if (m_kf) {
    int digits = s.Digits();
    DDX_CBIndex(dx, IDC_DIGITS_LIST, digits);
  } else {
    int digits = s.Digits();
    DDX_Text(dx, IDC_DIGITS, digits);
  }
}

orv::list::StatisticsControls CStatisticsDlg::ReadControls() {
  orv::list::StatisticsControls c;
  c.keys.bySampleName = static_cast<CButton*>(GetDlgItem(IDC_BY_SAMPLE_NAME))->GetCheck();
  c.keys.bySampleID = static_cast<CButton*>(GetDlgItem(IDC_BY_SAMPLE_ID))->GetCheck();
  c.keys.bySampleNo = static_cast<CButton*>(GetDlgItem(IDC_BY_SAMPLE_NO))->GetCheck();
  c.roundingIndex = static_cast<CComboBox*>(GetDlgItem(IDC_ROUNDING))->GetCurSel();
  if (m_kf) {
    c.digitsText = CQVariant::IntToStr(static_cast<CComboBox*>(GetDlgItem(IDC_DIGITS_LIST))->GetCurSel());
  } else {
    GetDlgItem(IDC_DIGITS)->GetWindowText(c.digitsText);
  }
  return c;
}

int CStatisticsDlg::RowCount() { return m_document ? m_document->GetCount() : -1; }

CString CStatisticsDlg::RowPath(int row) { return m_document ? m_document->GetResultFilePath(row) : CString(); }

void CStatisticsDlg::StartTimer(int period) { SetTimer(kTimerId, static_cast<UINT>(period)); }

void CStatisticsDlg::StopTimer() { KillTimer(kTimerId); }

void CStatisticsDlg::ShowDigitsMessage(const CString& entry) {
  int value = 0;
  CString message;
  if (orv::ParseIntText(entry, value)) {
    message.Format(orv::LoadPlatformUiString(orv::IDS_UI_RANGE_INT), 0, 8);
  } else {
    message = orv::LoadPlatformUiString(orv::IDS_UI_PARSE_INT);
  }
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(IDC_DIGITS));
}

void CStatisticsDlg::DrawGraph() {
  orv::list::StatisticsChartData data;
  data.selected = m_search.SelectedResult();
  data.computed = m_search.IsComputed();
  data.sums = &m_search.Sums();
  data.rows = m_search.RowsForComputation();
  data.digits = m_search.Digits();
  data.mode = m_search.RoundingIndex() - 1;
  orv::list::ConfigureStatisticsChart(*m_graph, data);
  if (m_graphArea && m_graphArea->m_hWnd) {
    m_graphArea->InvalidateRect(nullptr, FALSE);
    m_graphArea->UpdateWindow();
  }
}

void CStatisticsDlg::PaintGraph(CDC& dc, const CRect& area) {
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  CBrush brush(RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Rectangle(area);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  m_graph->SetDrawSize(area.right, area.bottom);
  m_graph->GraphDraw(&dc, 0, 0);
}

void CStatisticsDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) return;
  m_search.Tick(ReadControls());
  ShowFields();
}

LRESULT CStatisticsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == LVN_ITEMCHANGED) {
      OnItemChanged(*reinterpret_cast<const NMLISTVIEW*>(lParam));
      return 0;
    }
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CStatisticsDlg::OnItemChanged(const NMLISTVIEW& info) {
  if (m_syncing) return;
  if (info.hdr.idFrom == IDC_RESULTS_LIST) {
    // A check box was toggled: both states carry its image.
    if ((info.uOldState & LVIS_STATEIMAGEMASK) && (info.uNewState & LVIS_STATEIMAGEMASK)) {
      m_search.SetTicked(info.iItem, m_results.GetCheck(info.iItem) != FALSE);
      ShowFields();
    }
  } else if (info.hdr.idFrom == IDC_STATISTICS_LIST) {
    const int row = m_statistics.GetNextItem(-1, LVNI_SELECTED);
    m_search.SelectResult(row < 0 ? -1 : static_cast<int>(m_statistics.GetItemData(row)));
  }
}

void CStatisticsDlg::SyncResultsList() {
  const auto& rows = m_search.Rows();
  // Rows of an earlier search go, even where as many came back: a new
  // search's rows are new items, ticked.
  if (m_shownGeneration != m_search.RowsGeneration() || m_results.GetItemCount() > static_cast<int>(rows.size()))
    m_results.DeleteAllItems();
  m_shownGeneration = m_search.RowsGeneration();
  for (int k = m_results.GetItemCount(); k < static_cast<int>(rows.size()); ++k) {
    const CStatisticsItem& item = *rows[static_cast<std::size_t>(k)].item;
    m_results.InsertFileNameItem(k, CQFile::GetFilenameFromPath(item.GetPath()));
    for (int n = 0; n < item.ResultCount(); ++n) m_results.SetItemText(k, n + 1, item.GetFormattedCalcResult(n));
    m_results.SetItemData(k, reinterpret_cast<DWORD_PTR>(&item));
    m_results.SetCheck(k, rows[static_cast<std::size_t>(k)].ticked);
  }
}

void CStatisticsDlg::SyncStatisticsList() {
  const auto& lines = m_search.Lines();
  if (m_statistics.GetItemCount() > static_cast<int>(lines.size())) m_statistics.DeleteAllItems();
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    const auto& line = lines[static_cast<std::size_t>(k)];
    if (k >= m_statistics.GetItemCount()) m_statistics.InsertItem(k, line.label);
    m_statistics.SetItemText(k, 0, line.label);
    m_statistics.SetItemText(k, 1, line.texts.count);
    m_statistics.SetItemText(k, 2, line.texts.mean);
    m_statistics.SetItemText(k, 3, line.texts.sd);
    m_statistics.SetItemText(k, 4, line.texts.rsd);
    m_statistics.SetItemData(k, static_cast<DWORD_PTR>(line.texts.index));
  }
  // The selection follows the selected result.
  for (int k = 0; k < m_statistics.GetItemCount(); ++k) {
    const bool selected = static_cast<int>(m_statistics.GetItemData(k)) == m_search.SelectedResult() &&
                          m_search.IsComputed();
    if (((m_statistics.GetItemState(k, LVIS_SELECTED) & LVIS_SELECTED) != 0) != selected)
      m_statistics.SetItemState(k, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
}

void CStatisticsDlg::ShowFields() {
  if (!m_hWnd) return;
  m_syncing = true;
  SyncResultsList();
  SyncStatisticsList();
  const orv::list::StatisticsBuildIds& ids = orv::list::StatisticsIds();
  CString status;
  switch (m_search.Status()) {
    case StatisticsStatus::kInitializing: status = CQVariant::LoadStringA(ids.statusInitializing); break;
    case StatisticsStatus::kSearching:
      status.Format(CQVariant::LoadStringA(ids.statusSearching), m_search.RowCursor(), RowCount());
      break;
    case StatisticsStatus::kFinished: status = CQVariant::LoadStringA(ids.statusFinished); break;
    case StatisticsStatus::kNone: break;
  }
  GetDlgItem(IDC_STATUS)->SetWindowText(status);
  auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS));
  const int range = std::max(m_search.ProgressRange(), 0);
  progress->SetRange(0, static_cast<WORD>(std::min(range, 0xFFFF)));
  progress->SetPos(m_search.ProgressPosition());
  GetDlgItem(IDC_REF_SAMPLE_NAME)->SetWindowText(m_search.RefSampleName());
  GetDlgItem(IDC_REF_SAMPLE_NO)->SetWindowText(m_search.RefSampleNo());
  GetDlgItem(IDC_REF_SAMPLE_ID)->SetWindowText(m_search.RefSampleID());
  if (!m_kf) {
    GetDlgItem(IDC_BY_SAMPLE_ID)->EnableWindow(m_search.IsSampleIDEnabled());
    GetDlgItem(IDC_REF_SAMPLE_ID)->EnableWindow(m_search.IsSampleIDEnabled());
  }
  GetDlgItem(IDC_PRINT)->EnableWindow(m_search.IsPrintEnabled());
  m_syncing = false;
}

void CStatisticsDlg::OnPrint() {
  orv::list::PrintStatistics(m_search.Rows(), m_search.Sums());
}

void CStatisticsDlg::OnDestroy() {
  m_search.Close();
  if (m_results.m_hWnd) m_results.DeleteAllItems();
  if (m_statistics.m_hWnd) m_statistics.DeleteAllItems();
  CDialog::OnDestroy();
}
