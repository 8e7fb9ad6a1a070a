#include "ListView.h"

#include <wx/listctrl.h>

#include "Document.h"
#include "ImageList.h"
#include "PictureBitmap.h"
#include "VirtualList.h"
#include "WxText.h"

namespace {

// Text buffer a virtual list hands out for one cell, as the system's list
// does.
constexpr int kCellTextMax = 260;

long WxListStyle(DWORD style) {
  long wxStyle = wxLC_REPORT;
  if (style & LVS_OWNERDATA) wxStyle |= wxLC_VIRTUAL;
  if (style & LVS_SINGLESEL) wxStyle |= wxLC_SINGLE_SEL;
  if (style & LVS_NOSORTHEADER) wxStyle |= wxLC_NO_SORT_HEADER;
  wxStyle |= (style & WS_BORDER) ? wxBORDER_SUNKEN : wxBORDER_NONE;
  return wxStyle;
}

}  // namespace

namespace orv::detail {

VirtualListWindow::VirtualListWindow(wxWindow* parent, const wxRect& rect, long style)
    : wxListCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), style) {
  Bind(wxEVT_LIST_COL_CLICK, &VirtualListWindow::OnColumnClick, this);
  Bind(wxEVT_LIST_ITEM_ACTIVATED, &VirtualListWindow::OnItemActivated, this);
}

void VirtualListWindow::AskOwner(NMLVDISPINFO& info, long item, long column) const {
  auto* self = const_cast<VirtualListWindow*>(this);
  CWnd* owner = CWnd::FromHandlePermanent(self);
  if (!owner) return;
  info.hdr.hwndFrom = self;
  info.hdr.idFrom = static_cast<UINT_PTR>(owner->GetDlgCtrlID());
  info.hdr.code = LVN_GETDISPINFO;
  info.item.iItem = static_cast<int>(item);
  info.item.iSubItem = SubItemAt(static_cast<int>(column));
  orv::DeliverMessage(owner, OCM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info), nullptr);
}

// A report list whose cells come from its object through LVN_GETDISPINFO.
wxString VirtualListWindow::OnGetItemText(long item, long column) const {
  char text[kCellTextMax] = {};
  NMLVDISPINFO info{};
  info.item.mask = LVIF_TEXT;
  info.item.pszText = text;
  info.item.cchTextMax = kCellTextMax;
  AskOwner(info, item, column);
  // The owner may have pointed the item at a text of its own.
  if (!info.item.pszText) return wxString();
  text[kCellTextMax - 1] = '\0';
  const char* shown = info.item.pszText == text ? static_cast<const char*>(text) : info.item.pszText;
  return (info.item.mask & orv::kListCellFileName) ? orv::FileNameToWx(shown) : orv::ToWx(shown);
}

int VirtualListWindow::OnGetItemColumnImage(long item, long column) const {
  // The copies made when the list was set: an image added later is not
  // among them.
  const wxImageList* pictures = GetImageList(wxIMAGE_LIST_SMALL);
  // A row has one picture, in its item's cell (sub-item 0) wherever that
  // column stands; the other cells have none.
  if (!images_ || !pictures || SubItemAt(static_cast<int>(column)) != 0) return -1;
  NMLVDISPINFO info{};
  info.item.mask = LVIF_IMAGE;
  info.item.iImage = -1;
  AskOwner(info, item, column);
  return info.item.iImage >= 0 && info.item.iImage < pictures->GetImageCount() ? info.item.iImage : -1;
}

CImageList* VirtualListWindow::SetImages(CImageList* images) {
  CImageList* previous = images_;
  images_ = images;
  wxImageList* pictures = nullptr;
  if (images && images->GetImageCount() > 0) {
    const CSize size = images->GetImageSize();
    pictures = new wxImageList(size.cx, size.cy, true, images->GetImageCount());
    for (int i = 0; i < images->GetImageCount(); ++i) pictures->Add(PixelBitmap(images->ImagePixels(i), size));
  }
  // The list owns the copies; a list without pictures asks for none.
  AssignImageList(pictures, wxIMAGE_LIST_SMALL);
  Refresh();
  return previous;
}

int VirtualListWindow::PositionOf(int subItem) const {
  for (size_t p = 0; p < order_.size(); ++p)
    if (order_[p] == subItem) return static_cast<int>(p);
  return subItem >= 0 && subItem < GetColumnCount() ? subItem : -1;
}

int VirtualListWindow::SubItemAt(int position) const {
  return position >= 0 && static_cast<size_t>(position) < order_.size() ? order_[position] : position;
}

void VirtualListWindow::ResetOrder() {
  order_.resize(static_cast<size_t>(GetColumnCount()));
  for (size_t p = 0; p < order_.size(); ++p) order_[p] = static_cast<int>(p);
}

bool VirtualListWindow::SetOrder(const std::vector<int>& order) {
  const int count = GetColumnCount();
  if (static_cast<int>(order.size()) != count) return false;
  std::vector<bool> seen(order.size(), false);
  for (int sub : order) {
    if (sub < 0 || sub >= count || seen[static_cast<size_t>(sub)]) return false;
    seen[static_cast<size_t>(sub)] = true;
  }
  // Each sub-item's header, alignment and width, wherever it stands now.
  std::vector<wxListItem> columns(order.size());
  for (int p = 0; p < count; ++p) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
    GetColumn(p, item);
    item.SetWidth(GetColumnWidth(p));
    columns[static_cast<size_t>(SubItemAt(p))] = item;
  }
  for (int p = 0; p < count; ++p) {
    wxListItem item = columns[static_cast<size_t>(order[static_cast<size_t>(p)])];
    SetColumn(p, item);
    SetColumnWidth(p, item.GetWidth());
  }
  order_ = order;
  Refresh();
  return true;
}

void VirtualListWindow::NotifyOwner(int code, int item, int subItem) {
  CWnd* owner = CWnd::FromHandlePermanent(this);
  if (!owner) return;
  NMLISTVIEW info{};
  info.hdr.hwndFrom = this;
  info.hdr.idFrom = static_cast<UINT_PTR>(owner->GetDlgCtrlID());
  info.hdr.code = code;
  info.iItem = item;
  info.iSubItem = subItem;
  orv::DeliverMessage(owner, OCM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info), nullptr);
}

void VirtualListWindow::OnColumnClick(wxListEvent& event) {
  NotifyOwner(LVN_COLUMNCLICK, -1, SubItemAt(event.GetColumn()));
}

// The toolkit reports a double click on a row (and Enter) as an activation;
// the owner gets it as the system's list sends a double click.
void VirtualListWindow::OnItemActivated(wxListEvent& event) {
  NotifyOwner(NM_DBLCLK, static_cast<int>(event.GetIndex()), -1);
}

}  // namespace orv::detail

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
                           ? new orv::detail::VirtualListWindow(parent->GetWx(), box, WxListStyle(cs.style))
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
