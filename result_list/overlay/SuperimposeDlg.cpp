#include "SuperimposeDlg.h"

#include <wx/dialog.h>

#include "GraphSettingDlg.h"
#include "ListColumns.h"
#include "MessageBox.h"
#include "OverlayIds.h"
#include "OverlayTemplates.h"

using namespace orv::overlay;

namespace {

// The controls the layout moves, in the template's order.
constexpr int kLaidOut[] = {IDC_GRAPH_TAB, IDC_GRAPH_AREA, IDC_CURVE_LIST, IDC_PRINT,
                            IDC_GRAPH_SETUP, IDC_DELETE_RESULTS, IDCANCEL};

CSize SizeOf(const wxSize& size) { return CSize(size.x, size.y); }

}  // namespace

CSuperimposeDlg::CSuperimposeDlg() { m_nIDTemplate = IDD_SUPERIMPOSE; }

CSuperimposeDlg::~CSuperimposeDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CSuperimposeDlg::Create(CWnd* owner) {
  RegisterOverlayTemplates(orv::CurrentModuleState());
  return CDialog::Create(IDD_SUPERIMPOSE, owner);
}

BOOL CSuperimposeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tab.SubclassDlgItem(IDC_GRAPH_TAB, this);
  m_graphArea.SubclassDlgItem(IDC_GRAPH_AREA, this);
  m_list.SubclassDlgItem(IDC_CURVE_LIST, this);
  m_graphArea.paint = [this](CDC& dc, const CRect& client) { m_curves.Draw(&dc, client.right, client.bottom); };
  m_list.onItemChanged = [this] { OnItemChanged(); };

  while (m_list.DeleteColumn(0)) {
  }
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  m_list.SetFont(GetFont());
  const std::vector<orv::list::ColumnDefinition> columns = orv::list::LoadColumnDefinitions(IDS_CURVE_COLUMN_FIRST);
  for (size_t i = 0; i < columns.size(); ++i)
    m_list.InsertColumn(static_cast<int>(i), columns[i].header, columns[i].format, columns[i].width);

  AddCommandHandler(IDC_PRINT, BN_CLICKED, [this] { OnPrintCurves(); });
  AddCommandHandler(IDC_GRAPH_SETUP, BN_CLICKED, [this] { OnGraphSetup(); });
  AddCommandHandler(IDC_DELETE_RESULTS, BN_CLICKED, [this] { OnDeleteResults(); });
  AddCommandHandler(IDC_GRAPH_TAB, TCN_SELCHANGE, [this] { OnTabChanged(); });

  // The template's layout is the smallest the window may take.
  wxWindow* window = GetWx();
  std::map<int, CRect> controls;
  for (int id : kLaidOut) {
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    ScreenToClient(&r);
    controls[id] = r;
  }
  m_layout.Record(SizeOf(window->GetSize()), SizeOf(window->GetClientSize()), controls);
  window->SetMinSize(window->GetSize());
  window->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    OnSize();
    event.Skip();
  });
  return TRUE;
}

void CSuperimposeDlg::OnSize() {
  if (!m_hWnd || !m_layout.Recorded()) return;
  wxWindow* window = GetWx();
  for (const auto& [id, r] : m_layout.Arrange(SizeOf(window->GetSize()), SizeOf(window->GetClientSize()))) {
    CWnd* control = GetDlgItem(id);
    if (!control) continue;
    control->MoveWindow(&r, TRUE);
    control->Invalidate();
  }
  m_list.SetFont(m_list.GetFont(), FALSE);
  RepaintGraph();
}

int CSuperimposeDlg::AddTitrData(const char* path, int id) {
  const bool first = m_curves.GetCount() == 0;
  if (!m_curves.AddTitrData(path, id)) return 0;
  if (first) {
    m_tab.DeleteAllItems();
    CString text;
    text.LoadString(IDS_GRAPH_TAB);
    m_tab.InsertItem(0, text);
    m_tab.SetCurSel(0);
  }
  const int row = m_list.GetItemCount();
  CString number;
  number.Format("%d", row + 1);
  m_list.InsertItem(row, number);
  m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&m_curves.Curve(row)));
  FillEndPoints(row);
  RepaintGraph();
  return 1;
}

void CSuperimposeDlg::FillEndPoints(int row) {
  const EndPointTexts texts = m_curves.EndPoints(row);
  m_list.SetItemText(row, 1, texts.names);
  m_list.SetItemText(row, 2, texts.volumes);
  m_list.SetItemText(row, 3, texts.levels);
}

void CSuperimposeDlg::Renumber() {
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    CString number;
    number.Format("%d", row + 1);
    m_list.SetItemText(row, 0, number);
  }
}

std::vector<bool> CSuperimposeDlg::SelectedRows() const {
  std::vector<bool> rows(static_cast<size_t>(m_list.GetItemCount()), false);
  for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
    rows[static_cast<size_t>(row)] = true;
  return rows;
}

void CSuperimposeDlg::ApplyEmphasis() {
  m_curves.Emphasis(SelectedRows());
  RepaintGraph();
}

void CSuperimposeDlg::RepaintGraph() {
  if (!m_graphArea.m_hWnd) return;
  m_graphArea.Invalidate(FALSE);
  m_graphArea.UpdateWindow();
}

void CSuperimposeDlg::RedrawOwner() {
  if (m_pOwnerView && m_pOwnerView->m_hWnd) m_pOwnerView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CSuperimposeDlg::OnItemChanged() {
  if (CWnd* button = GetDlgItem(IDC_DELETE_RESULTS)) button->EnableWindow(m_list.GetNextItem(-1, LVNI_SELECTED) >= 0);
  ApplyEmphasis();
}

void CSuperimposeDlg::OnTabChanged() {
  for (int row = 0; row < m_list.GetItemCount(); ++row) FillEndPoints(row);
  m_curves.SelectGroup(m_tab.GetCurSel() < 0 ? 0 : m_tab.GetCurSel());
  RepaintGraph();
}

void CSuperimposeDlg::OnDeleteResults() {
  const std::vector<bool> rows = SelectedRows();
  bool any = false;
  for (bool selected : rows) any = any || selected;
  if (!any) return;
  if (AfxMessageBox(IDS_ASK_DELETE, MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
  for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
    if (rows[static_cast<size_t>(row)]) m_list.DeleteItem(row);
  m_curves.Remove(rows);
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&m_curves.Curve(row)));
  Renumber();
  OnItemChanged();
  RedrawOwner();
}

void CSuperimposeDlg::OnGraphSetup() {
  CGraphSettingDlg dialog(this);
  dialog.m_Style = m_curves.GetStyle();
  if (dialog.DoModal() != IDOK) return;
  m_curves.SetStyle(dialog.m_Style);
  ApplyEmphasis();
}

void CSuperimposeDlg::OnPrintCurves() { m_curves.Print(SelectedRows()); }

void CSuperimposeDlg::RemoveAllRows() {
  m_list.DeleteAllItems();
  m_curves.RemoveAll();
  RedrawOwner();
}

void CSuperimposeDlg::OnCancel() {
  RemoveAllRows();
  if (CWnd* button = GetDlgItem(IDC_DELETE_RESULTS)) button->EnableWindow(FALSE);
  CDialog::OnCancel();
}

void CSuperimposeDlg::OnDestroy() {
  m_list.DeleteAllItems();
  m_curves.RemoveAll();
  CDialog::OnDestroy();
}
