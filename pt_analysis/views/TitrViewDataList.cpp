#include "TitrViewDataList.h"

#include "CorlaRecalcPTDoc.h"
#include "DataListCells.h"

void CTitrViewDataList::Rebuild() {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document) return;
  const bool pt95 = document->GetTitrDataKind() == orv::pt::kTitrDataPT95;
  SetHeader(pt95 ? orv::pt::DataListColumnSet(*document->GetPT95TitrData())
                 : orv::pt::DataListColumnSet(*document->GetPT83TitrData()));
  // Full-row selection needs no style: the toolkit's report list selects
  // rows whole.
  const int rows = pt95 ? document->GetPT95TitrData()->GetDataListCnt() : document->GetPT83TitrData()->GetDataListCnt();
  GetListCtrl().SetItemCountEx(rows, LVSICF_NOINVALIDATEALL);
}

void CTitrViewDataList::OnInitialUpdate() {
  CView::OnInitialUpdate();
  ApplyColorMode();
  Rebuild();
}

void CTitrViewDataList::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_RESULT || hint == HINT_NEW) {
    Rebuild();
  } else if (hint == HINT_COLOR) {
    ApplyColorMode();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CTitrViewDataList::CellText(int row, int column, CString& text) {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document || row < 0) return false;
  if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95) {
    const CTdocPT95TitrData& record = *document->GetPT95TitrData();
    return row < record.GetDataListCnt() && orv::pt::DataListCell(record, row, column, text);
  }
  const CTdocPT83TitrData& record = *document->GetPT83TitrData();
  return row < record.GetDataListCnt() && orv::pt::DataListCell(record, row, column, text);
}
