#include "TitrViewDataList.h"

#include "CorlaRecalcPTDoc.h"
#include "DataListCells.h"
#include "QListCtrl.h"

CTitrViewDataList::CTitrViewDataList() { m_nColorMode = orv::pt::ReadColorMode(); }

BOOL CTitrViewDataList::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
  return CListView::PreCreateWindow(cs);
}

void CTitrViewDataList::SetHeader(UINT baseId) { orv::SetListHeader(GetListCtrl(), baseId); }

void CTitrViewDataList::ApplyColorMode() {
  m_nColorMode = orv::pt::ReadColorMode();
  const COLORREF paper = m_nColorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  CListCtrl& list = GetListCtrl();
  // The toolkit's list has one background for the texts and the empty area,
  // so the dark mode fills the whole pane black.
  list.SetTextBkColor(paper);
  list.SetBkColor(paper);
  list.SetTextColor(m_nColorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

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

BOOL CTitrViewDataList::OnNotifyReflect(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (header->code == NM_DBLCLK) return TRUE;
  if (header->code != LVN_GETDISPINFO) return FALSE;
  LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document || !(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return TRUE;
  CString text;
  bool known = false;
  if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95) {
    const CTdocPT95TitrData& record = *document->GetPT95TitrData();
    if (item.iItem >= 0 && item.iItem < record.GetDataListCnt())
      known = orv::pt::DataListCell(record, item.iItem, item.iSubItem, text);
  } else {
    const CTdocPT83TitrData& record = *document->GetPT83TitrData();
    if (item.iItem >= 0 && item.iItem < record.GetDataListCnt())
      known = orv::pt::DataListCell(record, item.iItem, item.iSubItem, text);
  }
  // A column outside the set leaves the buffer as it is.
  if (known) {
    orv::MbsNCopy(item.pszText, text, static_cast<size_t>(item.cchTextMax - 1));
    item.pszText[item.cchTextMax - 1] = '\0';
  }
  return TRUE;
}
