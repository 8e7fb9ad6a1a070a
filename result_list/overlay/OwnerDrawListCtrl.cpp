#include "OwnerDrawListCtrl.h"

#include <algorithm>
#include <cstdlib>

#include <wx/window.h>

#include "WxDC.h"

namespace {

constexpr COLORREF kGridGrey = 0xC0C0C0;

UINT AlignOf(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
      return DT_RIGHT;
    case LVCFMT_CENTER:
      return DT_CENTER;
    default:
      return DT_LEFT;
  }
}

}  // namespace

int COwnerDrawListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width) {
  col = std::clamp(col, 0, GetColumnCount());
  m_columns.insert(m_columns.begin() + col, Column{heading ? heading : "", format, width < 0 ? 50 : width});
  for (Item& item : m_items) item.texts.insert(item.texts.begin() + col, CString());
  if (m_hWnd) Invalidate();
  return col;
}

BOOL COwnerDrawListCtrl::DeleteColumn(int col) {
  if (col < 0 || col >= GetColumnCount()) return FALSE;
  m_columns.erase(m_columns.begin() + col);
  for (Item& item : m_items) item.texts.erase(item.texts.begin() + col);
  if (m_hWnd) Invalidate();
  return TRUE;
}

int COwnerDrawListCtrl::GetColumnWidth(int col) const {
  return col >= 0 && col < GetColumnCount() ? m_columns[static_cast<size_t>(col)].width : 0;
}

int COwnerDrawListCtrl::InsertItem(int item, LPCTSTR text) {
  item = std::clamp(item, 0, GetItemCount());
  Item row;
  row.texts.resize(std::max<size_t>(m_columns.size(), 1));
  row.texts[0] = text ? text : "";
  m_items.insert(m_items.begin() + item, row);
  UpdateScroll();
  if (m_hWnd) Invalidate();
  return item;
}

BOOL COwnerDrawListCtrl::DeleteItem(int item) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_items.erase(m_items.begin() + item);
  if (m_anchor >= GetItemCount()) m_anchor = -1;
  UpdateScroll();
  if (m_hWnd) Invalidate();
  return TRUE;
}

BOOL COwnerDrawListCtrl::DeleteAllItems() {
  m_items.clear();
  m_anchor = -1;
  UpdateScroll();
  if (m_hWnd) Invalidate();
  return TRUE;
}

BOOL COwnerDrawListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  if (item < 0 || item >= GetItemCount() || subItem < 0) return FALSE;
  std::vector<CString>& texts = m_items[static_cast<size_t>(item)].texts;
  if (static_cast<size_t>(subItem) >= texts.size()) {
    if (subItem >= GetColumnCount()) return FALSE;
    texts.resize(m_columns.size());
  }
  texts[static_cast<size_t>(subItem)] = text ? text : "";
  if (m_hWnd) Invalidate();
  return TRUE;
}

CString COwnerDrawListCtrl::GetItemText(int item, int subItem) const {
  if (item < 0 || item >= GetItemCount() || subItem < 0) return CString();
  const std::vector<CString>& texts = m_items[static_cast<size_t>(item)].texts;
  return static_cast<size_t>(subItem) < texts.size() ? texts[static_cast<size_t>(subItem)] : CString();
}

BOOL COwnerDrawListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  m_items[static_cast<size_t>(item)].data = data;
  return TRUE;
}

DWORD_PTR COwnerDrawListCtrl::GetItemData(int item) const {
  return item >= 0 && item < GetItemCount() ? m_items[static_cast<size_t>(item)].data : 0;
}

UINT COwnerDrawListCtrl::GetItemState(int item, UINT mask) const {
  return item >= 0 && item < GetItemCount() ? m_items[static_cast<size_t>(item)].state & mask : 0;
}

BOOL COwnerDrawListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item < -1 || item >= GetItemCount()) return FALSE;
  for (int i = item < 0 ? 0 : item; i < (item < 0 ? GetItemCount() : item + 1); ++i) {
    UINT& s = m_items[static_cast<size_t>(i)].state;
    s = (s & ~mask) | (state & mask);
  }
  if (m_hWnd) Invalidate();
  return TRUE;
}

int COwnerDrawListCtrl::GetNextItem(int start, int flags) const {
  for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i) {
    const UINT state = m_items[static_cast<size_t>(i)].state;
    if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
    if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

DWORD COwnerDrawListCtrl::SetExtendedStyle(DWORD exStyle) {
  const DWORD before = m_exStyle;
  m_exStyle = exStyle;
  if (m_hWnd) Invalidate();
  return before;
}

void COwnerDrawListCtrl::SetFont(CFont* font, BOOL redraw) {
  CWnd::SetFont(font, redraw);
  // The row height follows the font, as a resized list measures it again.
  Measure();
  UpdateScroll();
  if (m_hWnd && redraw) Invalidate();
}

void COwnerDrawListCtrl::Measure() {
  LOGFONT font{};
  if (CFont* given = CWnd::GetFont())
    given->GetLogFont(&font);
  else if (m_hWnd)
    font = orv::LogFontFromWx(GetWx()->GetFont());
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&font);
  int height = std::abs(static_cast<int>(font.lfHeight));
  if (height == 0 && m_hWnd) {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    height = metrics.tmHeight;
  }
  if (height <= 0) height = 12;
  m_rowHeight = kRowLines * height;
  m_headerHeight = height + 8;
}

int COwnerDrawListCtrl::HitTest(CPoint point) const {
  if (m_rowHeight <= 0 || point.y < m_headerHeight) return -1;
  const int item = m_top + (point.y - m_headerHeight) / m_rowHeight;
  return item < GetItemCount() ? item : -1;
}

void COwnerDrawListCtrl::UpdateScroll() {
  if (!m_hWnd || m_rowHeight <= 0) return;
  CRect client;
  GetClientRect(&client);
  const int visible = std::max(1, (client.Height() - m_headerHeight) / m_rowHeight);
  m_top = std::clamp(m_top, 0, std::max(0, GetItemCount() - visible));
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  info.nMin = 0;
  info.nMax = std::max(0, GetItemCount() - 1);
  info.nPage = static_cast<UINT>(visible);
  info.nPos = m_top;
  SetScrollInfo(SB_VERT, &info, TRUE);
}

void COwnerDrawListCtrl::OnVScroll(UINT code, UINT pos, CWnd*) {
  CRect client;
  GetClientRect(&client);
  const int visible = m_rowHeight > 0 ? std::max(1, (client.Height() - m_headerHeight) / m_rowHeight) : 1;
  int top = m_top;
  switch (code) {
    case SB_LINEUP:
      --top;
      break;
    case SB_LINEDOWN:
      ++top;
      break;
    case SB_PAGEUP:
      top -= visible;
      break;
    case SB_PAGEDOWN:
      top += visible;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      top = static_cast<int>(pos);
      break;
    default:
      return;
  }
  m_top = top;
  UpdateScroll();
  Invalidate();
}

void COwnerDrawListCtrl::SelectByUser(int item, bool toggle, bool range) {
  if (item < 0) {
    if (!toggle) SetItemState(-1, 0, LVIS_SELECTED);
  } else if (toggle) {
    SetItemState(item, GetItemState(item, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
    m_anchor = item;
  } else if (range && m_anchor >= 0) {
    for (int i = 0; i < GetItemCount(); ++i)
      SetItemState(i, (i >= std::min(m_anchor, item) && i <= std::max(m_anchor, item)) ? LVIS_SELECTED : 0,
                   LVIS_SELECTED);
  } else {
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_anchor = item;
  }
  if (onItemChanged) onItemChanged();
}

void COwnerDrawListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  SelectByUser(HitTest(point), (flags & MK_CONTROL) != 0, (flags & MK_SHIFT) != 0);
}

void COwnerDrawListCtrl::OnKeyDown(UINT ch, UINT, UINT) {
  if (GetItemCount() == 0 || (ch != VK_UP && ch != VK_DOWN)) return;
  const int focused = GetNextItem(-1, LVNI_FOCUSED);
  const int item = std::clamp(focused + (ch == VK_DOWN ? 1 : -1), 0, GetItemCount() - 1);
  SelectByUser(item, false, false);
}

void COwnerDrawListCtrl::DrawItem(CDC& dc, int item, const CRect& rect) {
  const bool selected = GetItemState(item, LVIS_SELECTED) != 0;
  const COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  dc.FillSolidRect(&rect, back);
  dc.SetTextColor(text);
  int x = rect.left;
  for (int col = 0; col < GetColumnCount(); ++col) {
    const Column& column = m_columns[static_cast<size_t>(col)];
    CRect label(x, rect.top, x + column.width, rect.bottom);
    x += column.width;
    label.DeflateRect(3, 0);
    if (label.Width() <= 0) continue;
    dc.FillSolidRect(&label, back);
    dc.DrawText(GetItemText(item, col), &label, AlignOf(column.format) | DT_NOPREFIX);
  }
}

void COwnerDrawListCtrl::OnPaint() {
  CPaintDC dc(this);
  if (m_rowHeight <= 0) Measure();
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  CFont* oldFont = dc.SelectObject(&m_font);
  dc.SetBkMode(TRANSPARENT);

  int width = 0;
  for (const Column& column : m_columns) {
    CRect header(width, 0, width + column.width, m_headerHeight);
    width += column.width;
    dc.FillSolidRect(&header, GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&header, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    header.DeflateRect(4, 0);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(column.heading, &header, AlignOf(column.format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  int y = m_headerHeight;
  for (int item = m_top; item < GetItemCount() && y < client.bottom; ++item, y += m_rowHeight)
    DrawItem(dc, item, CRect(0, y, std::max<int>(width, client.right), y + m_rowHeight));

  if (m_exStyle & LVS_EX_GRIDLINES) {
    CPen grid(PS_SOLID, 1, kGridGrey);
    CPen* oldPen = dc.SelectObject(&grid);
    for (int line = m_headerHeight + m_rowHeight - 1; line < client.bottom; line += m_rowHeight) {
      dc.MoveTo(0, line);
      dc.LineTo(client.right, line);
    }
    int x = 0;
    for (const Column& column : m_columns) {
      x += column.width;
      dc.MoveTo(x - 1, m_headerHeight);
      dc.LineTo(x - 1, client.bottom);
    }
    dc.SelectObject(oldPen);
  }
  dc.SelectObject(oldFont);
}
