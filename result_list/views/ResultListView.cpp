#include "ResultListView.h"

#include "CodePage.h"
#include "CmdUI.h"
#include "ConvertListCommand.h"
#include "Controls.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "ImportCommand.h"
#include "ListDialogs.h"
#include "ListLogic.h"
#include "MessageBox.h"
#include "OpenSelected.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "ResultListDoc.h"
#include "ResultListIds.h"
#include "StatisticsCommand.h"
#include "SuperimposeCommand.h"
#include "SuperimposeMark.h"

namespace orv::list {

ResultListView::ResultListView() : m_pPrint(MakeListReportBuilder(ThisBuild().kf)) {
  OnCommandId(ID_VIEW_REFRESH, [this] { OnRefresh(); });
  OnCommandId(ID_DATA_EXECUTE_FILTER, [this] { OnFilterSwitch(); });
  OnCommandId(ID_EDIT_SELECT_ALL, [this] { OnSelectAll(); });
  OnCommandId(ID_FILE_PRINT, [this] { OnPrintCommand(false); });
  OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnPrintCommand(true); });
  OnCommandId(ID_FILE_PRINT_DIRECT, [this] { OnFilePrint(TRUE); });
  OnCommandId(ID_FILE_PRINT_LAYOUT, [this] { OnPrintLayout(); });
  OnCommandId(ID_SETUP_PERSON_RESPONSIBLE, [this] { OnPersonResponsible(); });
  OnCommandId(ID_VIEW_CUSTOMIZE, [this] { RunCustomizeCommand(*this); });
  OnCommandId(ID_DATA_CONDITION, [this] { RunConditionCommand(*this); });
  OnCommandId(ID_SETUP_OPTION, [this] { RunOptionCommand(this); });
  OnCommandId(ID_FILE_OPEN, [this] { OnOpen(); });
  OnCommandId(ThisBuild().importCommand, [this] { ImportFromCard(this, [this] { OnRefresh(); }); });
  OnCommandId(ID_DATA_SUPERIMPOSE, [this] { orv::overlay::OnSuperimpose(*this); });
  OnCommandId(ID_DATA_STATISTICS, [this] { OpenStatisticsDialog(*this); });
  OnCommandId(ID_FILE_CONVERT_LIST, [this] { OnConvertList(*this); });
  if (!ThisBuild().kf) orv::overlay::MultiGraphRemoveMessage();
  for (UINT id : {ID_FILE_OPEN, ID_DATA_SUPERIMPOSE, ID_DATA_STATISTICS, ID_DATA_EXECUTE_FILTER}) {
    OnUpdateCommandUI(id, [this](CCmdUI* ui) {
      ui->Enable(CommandEnabled(ui->m_nID, SelectedCount(), m_filter) ? TRUE : FALSE);
      if (ui->m_nID == ID_DATA_EXECUTE_FILTER) {
        ResultListDoc* document = Document();
        ui->SetCheck(document && document->IsConditionApplied() ? 1 : 0);
      }
    });
  }
}

ResultListView::~ResultListView() = default;

ResultListDoc* ResultListView::Document() const { return dynamic_cast<ResultListDoc*>(GetDocument()); }

BOOL ResultListView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
  return CListView::PreCreateWindow(cs);
}

void ResultListView::OnInitialUpdate() {
  CListView::OnInitialUpdate();
  BuildColumns();
  SetUpPrinting();
  ResultListDoc* document = Document();
  if (!document) return;
  const CString ini = ProgramIniPath();
  // The refresh clears [Files] InitMDB, or keeps it set when it failed.
  if (CPrivateProfile(ini, 0).Get("Files", "InitMDB", 1) != 0) {
    document->Refresh();
    if (ThisBuild().kf) Reload();
  }
  Reload();
}

void ResultListView::BuildColumns() {
  CListCtrl& list = GetListCtrl();
  while (list.DeleteColumn(0)) {
  }
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  if (!ThisBuild().kf) {
    if (m_nSuperImposeImage < 0) {
      RegisterSuperimposeMark(ProgramModuleState());
      m_ImageList.Create(kSuperimposeMarkSize, kSuperimposeMarkSize, ILC_COLOR4, 0, 1);
      m_nSuperImposeImage = m_ImageList.AddIcon(IDI_SUPERIMPOSE_MARK);
    }
    list.SetImageList(&m_ImageList, LVSIL_SMALL);
  }
  const std::vector<ColumnDefinition> columns = LoadColumnDefinitions(IDS_COLUMN_FIRST);
  for (size_t i = 0; i < columns.size(); ++i) {
    const int column = static_cast<int>(i);
    list.InsertColumn(column, columns[i].header, columns[i].format, columns[i].width, column);
  }
  const int count = static_cast<int>(columns.size());
  const ColumnLayout layout = ReadColumnLayout(ProgramIniPath(), count);
  for (int i = 0; i < count; ++i)
    if (layout.widths[static_cast<size_t>(i)] >= 0) list.SetColumnWidth(i, layout.widths[static_cast<size_t>(i)]);
  if (layout.applyOrder) list.SetColumnOrderArray(count, layout.order.data());
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ResultListView::SaveColumnLayout() {
  CListCtrl& list = GetListCtrl();
  if (!list.m_hWnd) return;
  const int count = list.GetColumnCount();
  std::vector<int> widths, order(static_cast<size_t>(count)), positions(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) widths.push_back(list.GetColumnWidth(i));
  if (!list.GetColumnOrderArray(order.data(), count))
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  for (int p = 0; p < count; ++p) positions[static_cast<size_t>(order[static_cast<size_t>(p)])] = p;
  WriteColumnLayout(ProgramIniPath(), widths, positions);
}

void ResultListView::Reload() {
  m_rows.Clear();
  ResultListDoc* document = Document();
  const int count = document ? document->GetCount() : -1;
  CListCtrl& list = GetListCtrl();
  list.SetItemCountEx(count > 0 ? count : 0, LVSICF_NOINVALIDATEALL);
  if (count < 1) {
    if (CPrivateProfile(ProgramIniPath(), 0).Get("Files", "NoDataWarning", 0) != 0) {
      CString text;
      text.LoadString(ThisBuild().noDataId);
      AfxMessageBox(text, MB_OK);
    }
    m_nRowCount = 0;
  } else {
    if (!ThisBuild().kf) m_superimposed.assign(static_cast<size_t>(count), 0);
    m_nRowCount = count;
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ResultListView::OnRefresh() {
  if (ResultListDoc* document = Document()) document->Refresh();
  Reload();
}

void ResultListView::OnFilterSwitch() {
  ResultListDoc* document = Document();
  if (!document || orv::overlay::RefusedWhileSuperimposed(this)) return;
  document->SetCondition(FilterAfterSwitch(document->IsConditionApplied(), m_filter));
  document->Requery();
  Reload();
}

void ResultListView::OnColumnClick(int field) {
  ResultListDoc* document = Document();
  if (!document) return;
  document->SetSortColumn(field);
  document->Requery();
  Reload();
  GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void ResultListView::OnSelectAll() { GetListCtrl().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED); }

int ResultListView::SelectedCount() const {
  const CListCtrl& list = GetListCtrl();
  int count = 0;
  for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) ++count;
  return count;
}

void ResultListView::OnOpen() {
  if (ResultListDoc* document = Document()) OpenSelectedResults(GetListCtrl(), *document);
}

void ResultListView::OnPersonResponsible() {
  COperatorCtrl control;
  control.SetOperator(this);
}

BOOL ResultListView::OnNotifyReflect(NMHDR* header, LRESULT* result) {
  if (header->code == LVN_GETDISPINFO) {
    FillCell(*reinterpret_cast<NMLVDISPINFO*>(header));
    *result = 0;
    return TRUE;
  }
  if (header->code == NM_DBLCLK) {
    OnOpen();
    *result = 0;
    return TRUE;
  }
  if (header->code == LVN_COLUMNCLICK) {
    OnColumnClick(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    *result = 0;
    return TRUE;
  }
  return CListView::OnNotifyReflect(header, result);
}

void ResultListView::FillCell(NMLVDISPINFO& info) {
  ResultListDoc* document = Document();
  if (!document) return;
  // Whole rows (field -1): a cell may need more than its own field (the KF
  // titration contents need the machine name).
  const auto row = [&]() -> const CResultCacheRecord& {
    return m_rows.Row(info.item.iItem,
                      [document](int r, CResultCacheRecord& read) { return document->ReadRow(r, read, -1); });
  };
  if ((info.item.mask & LVIF_IMAGE) && m_nSuperImposeImage >= 0 &&
      orv::overlay::SuperimposeDialogOf(this) && orv::overlay::IsSuperimposed(this, row().ID))
    info.item.iImage = m_nSuperImposeImage;
  if (!(info.item.mask & LVIF_TEXT) || !info.item.pszText || info.item.cchTextMax < 1) return;
  const CResultCacheRecord& record = row();
  CString text;
  if (!CellText(record, info.item.iSubItem, text)) return;
  if (info.item.iSubItem == ThisBuild().fileNameField) info.item.mask |= kListCellFileName;
  orv::MbsNCopy(info.item.pszText, text, static_cast<size_t>(info.item.cchTextMax - 1));
  info.item.pszText[info.item.cchTextMax - 1] = '\0';
}

void ResultListView::SetSuperimposedMark(int row) {
  if (row < 0 || static_cast<size_t>(row) >= m_superimposed.size()) return;
  m_superimposed[static_cast<size_t>(row)] = 1;
  GetListCtrl().RedrawItems(row, row);
}

int ResultListView::GetSuperimposedMark(int row) const {
  return row >= 0 && static_cast<size_t>(row) < m_superimposed.size() ? m_superimposed[static_cast<size_t>(row)] : 0;
}

void ResultListView::OnMultiGraphRemove(int id) {
  ResultListDoc* document = Document();
  if (!document) return;
  for (size_t row = 0; row < m_superimposed.size(); ++row) {
    if (!m_superimposed[row]) continue;
    CResultCacheRecord record;
    document->ReadRow(static_cast<int>(row), record, kFieldId);
    if (record.ID != id) continue;
    m_superimposed[row] = 0;
    GetListCtrl().RedrawItems(static_cast<int>(row), static_cast<int>(row));
    return;
  }
}

LRESULT ResultListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!ThisBuild().kf && message == orv::overlay::MultiGraphRemoveMessage()) {
    OnMultiGraphRemove(static_cast<int>(wParam));
    return 0;
  }
  return CListView::WindowProc(message, wParam, lParam);
}

void ResultListView::OnDestroy() {
  SaveColumnLayout();
  CListView::OnDestroy();
}

}  // namespace orv::list
