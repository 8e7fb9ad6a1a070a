#include "TabCtrl.h"

#include <algorithm>
#include <cstring>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "ControlWindows.h"
#include "WindowRegistry.h"
#include "WxText.h"

namespace orv::detail {
namespace {

constexpr int kMargin = 2;   // above the tabs and left of the first one
constexpr int kPadding = 6;  // beside a tab's text
constexpr int kLift = 2;     // the selected tab stands out by this much

}  // namespace

TabWindow::TabWindow(wxWindow* parent, const wxRect& rect)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &TabWindow::OnPaintEvent, this);
  Bind(wxEVT_LEFT_DOWN, &TabWindow::OnLeftDown, this);
  Bind(wxEVT_KEY_DOWN, &TabWindow::OnKey, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    Refresh();
    event.Skip();
  });
}

void TabWindow::SetSelection(int index) {
  selection_ = index;
  Refresh();
}

int TabWindow::RowHeight() const { return kMargin + GetCharHeight() + 8; }

wxRect TabWindow::ItemRect(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return wxRect();
  wxClientDC dc(const_cast<TabWindow*>(this));
  dc.SetFont(GetFont());
  int x = kMargin;
  for (int i = 0;; ++i) {
    const int width = dc.GetTextExtent(items_[static_cast<size_t>(i)].text).x + 2 * kPadding;
    if (i == index) return wxRect(x, kMargin, width, RowHeight() - kMargin);
    x += width;
  }
}

void TabWindow::OnPaintEvent(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxColour face = GetParent()->GetBackgroundColour();
  const wxColour behind = face.ChangeLightness(92);  // tabs not selected
  const wxPen edge(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(face));
  dc.Clear();
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(IsThisEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT));

  // The display area's frame.
  const int top = RowHeight() - 1;
  dc.SetPen(edge);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(0, top, size.x, size.y - top);

  // The selected tab last: it stands over its neighbours.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (i != selection_) order.push_back(i);
  if (selection_ >= 0 && selection_ < static_cast<int>(items_.size())) order.push_back(selection_);
  for (int i : order) {
    wxRect r = ItemRect(i);
    const bool selected = i == selection_;
    if (selected) {
      r.Inflate(kLift, 0);
      r.y -= kLift;
    }
    // Left, top and right edges; the selected tab opens into the display area.
    dc.SetPen(edge);
    dc.SetBrush(wxBrush(selected ? face : behind));
    dc.DrawRectangle(r.x, r.y, r.width, r.height + (selected ? 1 : 0));
    if (selected) {
      dc.SetPen(wxPen(face));
      dc.DrawLine(r.x + 1, top, r.GetRight(), top);
    }
    const wxString& text = items_[static_cast<size_t>(i)].text;
    const wxSize extent = dc.GetTextExtent(text);
    const wxPoint at(r.x + (r.width - extent.x) / 2, r.y + (r.height - extent.y) / 2);
    dc.DrawText(text, at);
    if (selected && HasFocus()) {
      dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_DOT));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(wxRect(at, extent).Inflate(2, 1));
    }
  }
}

void TabWindow::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (ItemRect(i).Contains(event.GetPosition())) {
      SetFocus();
      SelectByUser(i);
      return;
    }
  }
}

void TabWindow::OnKey(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const int count = static_cast<int>(items_.size());
  if ((key == WXK_LEFT || key == WXK_RIGHT) && count > 0) {
    const int next = std::clamp(selection_ + (key == WXK_LEFT ? -1 : 1), 0, count - 1);
    SelectByUser(next);
    return;
  }
  event.Skip();
}

void TabWindow::SelectByUser(int index) {
  if (index == selection_) return;
  SetSelection(index);
  CWnd* parent = CWnd::FromHandlePermanent(GetParent());
  const WindowEntry* entry = FindEntry(this);
  if (parent && entry) {
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(entry->id), TCN_SELCHANGE),
                        reinterpret_cast<LPARAM>(static_cast<HWND>(this)));
  }
}

}  // namespace orv::detail

namespace {

orv::detail::TabWindow* Tabs(const CWnd* wnd) { return dynamic_cast<orv::detail::TabWindow*>(wnd->GetWx()); }

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return orv::detail::CreateAs(*this, orv::ControlKind::Tab, "", style, 0, rect, parent, id);
}

int CTabCtrl::GetItemCount() const {
  auto* tabs = Tabs(this);
  return tabs ? static_cast<int>(tabs->Items().size()) : 0;
}

LONG CTabCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(TCIF_TEXT, item, text, 0, 0); }

LONG CTabCtrl::InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM lParam) {
  TCITEM tabItem{mask, 0, 0, const_cast<LPSTR>(text), 0, image, lParam};
  return InsertItem(item, &tabItem);
}

LONG CTabCtrl::InsertItem(int item, TCITEM* tabItem) {
  auto* tabs = Tabs(this);
  if (!tabs || !tabItem || item < 0) return -1;
  auto& items = tabs->Items();
  const int index = std::min(item, static_cast<int>(items.size()));
  orv::detail::TabWindow::Item entry;
  if ((tabItem->mask & TCIF_TEXT) && tabItem->pszText) entry.text = orv::ToWx(tabItem->pszText);
  if (tabItem->mask & TCIF_PARAM) entry.param = tabItem->lParam;
  items.insert(items.begin() + index, entry);
  // The first tab is selected; a selection behind the new tab moves along.
  if (tabs->Selection() < 0) {
    tabs->SetSelection(0);
  } else if (tabs->Selection() >= index && items.size() > 1) {
    tabs->SetSelection(tabs->Selection() + 1);
  }
  tabs->Refresh();
  return index;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* tabItem) const {
  auto* tabs = Tabs(this);
  if (!tabs || !tabItem || item < 0 || item >= GetItemCount()) return FALSE;
  const auto& entry = tabs->Items()[static_cast<size_t>(item)];
  if ((tabItem->mask & TCIF_TEXT) && tabItem->pszText && tabItem->cchTextMax > 0) {
    const CString text = orv::FromWx(entry.text);
    const size_t length = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(tabItem->cchTextMax - 1));
    std::memcpy(tabItem->pszText, text.GetString(), length);
    tabItem->pszText[length] = '\0';
  }
  if (tabItem->mask & TCIF_PARAM) tabItem->lParam = entry.param;
  return TRUE;
}

BOOL CTabCtrl::SetItem(int item, TCITEM* tabItem) {
  auto* tabs = Tabs(this);
  if (!tabs || !tabItem || item < 0 || item >= GetItemCount()) return FALSE;
  auto& entry = tabs->Items()[static_cast<size_t>(item)];
  if ((tabItem->mask & TCIF_TEXT) && tabItem->pszText) entry.text = orv::ToWx(tabItem->pszText);
  if (tabItem->mask & TCIF_PARAM) entry.param = tabItem->lParam;
  tabs->Refresh();
  return TRUE;
}

BOOL CTabCtrl::DeleteItem(int item) {
  auto* tabs = Tabs(this);
  if (!tabs || item < 0 || item >= GetItemCount()) return FALSE;
  auto& items = tabs->Items();
  items.erase(items.begin() + item);
  const int selection = tabs->Selection();
  if (selection == item) {
    tabs->SetSelection(-1);
  } else if (selection > item) {
    tabs->SetSelection(selection - 1);
  }
  tabs->Refresh();
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  auto* tabs = Tabs(this);
  if (!tabs) return FALSE;
  tabs->Items().clear();
  tabs->SetSelection(-1);
  return TRUE;
}

int CTabCtrl::GetCurSel() const {
  auto* tabs = Tabs(this);
  return tabs ? tabs->Selection() : -1;
}

int CTabCtrl::SetCurSel(int item) {
  auto* tabs = Tabs(this);
  if (!tabs || item < 0 || item >= GetItemCount()) return -1;
  const int previous = tabs->Selection();
  tabs->SetSelection(item);
  return previous;
}

BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const {
  auto* tabs = Tabs(this);
  if (!tabs || !rect || item < 0 || item >= GetItemCount()) return FALSE;
  const wxRect r = tabs->ItemRect(item);
  *rect = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
  return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
  auto* tabs = Tabs(this);
  if (!tabs || !rect) return;
  const int row = tabs->RowHeight();
  // The frame is one pixel wide on every side.
  const int sign = larger ? -1 : 1;
  rect->left += sign;
  rect->right -= sign;
  rect->bottom -= sign;
  rect->top += sign * row;
}
