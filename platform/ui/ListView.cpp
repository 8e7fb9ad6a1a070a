#include "ListView.h"

#include <wx/listctrl.h>

#include "Document.h"
#include "WxText.h"

namespace {

// Text buffer a virtual list hands out for one cell, as the system's list
// does.
constexpr int kCellTextMax = 260;

// A report list whose cells come from its object through LVN_GETDISPINFO.
class VirtualListWindow : public wxListCtrl {
 public:
  VirtualListWindow(wxWindow* parent, const wxRect& rect, long style)
      : wxListCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), style) {}

  wxString OnGetItemText(long item, long column) const override {
    auto* self = const_cast<VirtualListWindow*>(this);
    CWnd* owner = CWnd::FromHandlePermanent(self);
    if (!owner) return wxString();
    char text[kCellTextMax] = {};
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = self;
    info.hdr.idFrom = static_cast<UINT_PTR>(owner->GetDlgCtrlID());
    info.hdr.code = LVN_GETDISPINFO;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = static_cast<int>(item);
    info.item.iSubItem = static_cast<int>(column);
    info.item.pszText = text;
    info.item.cchTextMax = kCellTextMax;
    orv::DeliverMessage(owner, OCM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info), nullptr);
    // The owner may have pointed the item at a text of its own.
    if (!info.item.pszText) return wxString();
    text[kCellTextMax - 1] = '\0';
    return orv::ToWx(info.item.pszText == text ? static_cast<const char*>(text) : info.item.pszText);
  }
};

long WxListStyle(DWORD style) {
  long wxStyle = wxLC_REPORT;
  if (style & LVS_OWNERDATA) wxStyle |= wxLC_VIRTUAL;
  if (style & LVS_SINGLESEL) wxStyle |= wxLC_SINGLE_SEL;
  if (style & LVS_NOSORTHEADER) wxStyle |= wxLC_NO_SORT_HEADER;
  wxStyle |= (style & WS_BORDER) ? wxBORDER_SUNKEN : wxBORDER_NONE;
  return wxStyle;
}

}  // namespace

CListView::CListView() = default;

CListView::~CListView() { m_list.m_hWnd = nullptr; }

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= LVS_REPORT;
  return TRUE;
}

BOOL CListView::Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect, DWORD style) {
  if (m_hWnd || !parent || !parent->GetWx()) return FALSE;
  CREATESTRUCT cs;
  cs.style = style;
  if (!PreCreateWindow(cs)) return FALSE;
  const wxRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  wxListCtrl* window = (cs.style & LVS_OWNERDATA)
                           ? new VirtualListWindow(parent->GetWx(), box, WxListStyle(cs.style))
                           : new wxListCtrl(parent->GetWx(), wxID_ANY, box.GetPosition(), box.GetSize(),
                                            WxListStyle(cs.style));
  if (!(cs.style & WS_VISIBLE)) window->Hide();
  orv::RegisterWindow(window, static_cast<int>(id), cs.style, 0);
  if (!Attach(window)) {
    window->Destroy();
    return FALSE;
  }
  m_list.m_hWnd = m_hWnd;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return TRUE;
}

BOOL CListView::OnNotifyReflect(NMHDR* header, LRESULT* result) {
  (void)header;
  (void)result;
  return FALSE;
}

LRESULT CListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == OCM_NOTIFY) {
    LRESULT result = 0;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    return header && OnNotifyReflect(header, &result) ? result : 0;
  }
  return CView::WindowProc(message, wParam, lParam);
}

void CListView::OnDestroy() {
  CView::OnDestroy();
  m_list.m_hWnd = nullptr;
}
