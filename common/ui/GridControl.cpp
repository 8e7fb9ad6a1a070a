#include "GridControl.h"

#include <algorithm>
#include <cstdlib>

#include <wx/window.h>

#include "BackBufferDC.h"
#include "DC.h"
#include "WxDC.h"

namespace {

constexpr UINT kEditId = 10001;
constexpr UINT kComboIdBase = 10003;
constexpr COLORREF kGridColour = RGB(192, 192, 192);
constexpr COLORREF kOutlineColour = RGB(255, 0, 0);
constexpr DWORD kComboStyle =
    WS_CHILD | WS_DISABLED | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL | CBS_HASSTRINGS | CBS_DISABLENOSCROLL;

UINT TextAlignment(DWORD dispStyle) {
  switch (dispStyle & 0x0F) {
    case 1: return DT_CENTER;
    case 2: return DT_RIGHT;
    default: return DT_LEFT;
  }
}

bool IsTabOrEnterFor(const CWnd& editor, const MSG* msg) {
  if (msg->message != WM_KEYDOWN || (msg->wParam != VK_TAB && msg->wParam != VK_RETURN)) return false;
  // The editor itself or a window inside it (a combo box's edit field).
  for (auto* w = static_cast<wxWindow*>(msg->hwnd); w; w = w->GetParent()) {
    if (w == editor.GetWx()) return true;
  }
  return false;
}

void SendTab(CWnd& editor, const MSG* msg) {
  const BOOL backward = msg->wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0;
  if (CWnd* grid = editor.GetParent()) grid->SendMessage(CGridControl::WM_GRID_TAB, backward ? 1 : 0, 0);
}

// An editor that is still shown tells the grid it lost the focus; a hidden
// one's late notice is no news.
void TellGridFocusLost(CWnd& editor, CWnd* newWnd) {
  if (!editor.IsWindowVisible()) return;
  if (CWnd* grid = editor.GetParent()) {
    grid->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(newWnd ? newWnd->m_hWnd : nullptr), 0);
  }
}

}  // namespace

// --- Editors -------------------------------------------------------------------

void CEditOnGrid::EnableIME(BOOL enable) {
  m_bIME = enable;
  orv::SetNumericInputHint(GetWx(), !enable);
}

BOOL CEditOnGrid::PreTranslateMessage(MSG* msg) {
  if (!IsTabOrEnterFor(*this, msg)) return CEdit::PreTranslateMessage(msg);
  SendTab(*this, msg);
  return TRUE;
}

void CEditOnGrid::OnSetFocus(CWnd* oldWnd) {
  CEdit::OnSetFocus(oldWnd);
  orv::SetNumericInputHint(GetWx(), !m_bIME);
}

void CEditOnGrid::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  TellGridFocusLost(*this, newWnd);
}

BOOL CComboOnGrid::PreTranslateMessage(MSG* msg) {
  if (!IsTabOrEnterFor(*this, msg)) return CComboBox::PreTranslateMessage(msg);
  SendTab(*this, msg);
  return TRUE;
}

void CComboOnGrid::OnKillFocus(CWnd* newWnd) {
  CComboBox::OnKillFocus(newWnd);
  TellGridFocusLost(*this, newWnd);
}

CGridStyle::~CGridStyle() { delete Combo; }

// --- Grid ------------------------------------------------------------------------

CGridControl::CGridControl() : m_pCurCombo(&m_OwnCombo) {
  m_strClassName = AfxRegisterWndClass(0);
  LOGFONT lf{};
  ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  m_Font.CreateFontIndirect(&lf);
  ResetDispColumn();
}

CGridControl::~CGridControl() {
  if (m_hWnd) DestroyWindow();
}

BOOL CGridControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!parent || m_strClassName.IsEmpty()) return FALSE;
  m_pParent = parent;
  m_rcCreate = rect;
  // Scroll bars come and go with the content (paint decides).
  if (!CWnd::Create(m_strClassName, nullptr, style | WS_BORDER | WS_HSCROLL | WS_VSCROLL, rect, parent, id)) {
    return FALSE;
  }
  ShowScrollBar(SB_BOTH, FALSE);
  OnInitialize();
  OnChangeSelectedLine(m_nSelectedLine);
  MoveWindow(&m_rcCreate);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CGridControl::OnInitialize() {}

BOOL CGridControl::OnDataExchange(int, POINT, int, CString&) { return FALSE; }

void CGridControl::OnChangeRow(long, long&) {}

void CGridControl::OnChangeColumn(long, long&) {}

void CGridControl::OnChangeSelectedLine(int) {}

// --- Set-up -------------------------------------------------------------------------

void CGridControl::DropEditor() {
  if (m_Edit.m_hWnd) m_Edit.ShowWindow(SW_HIDE);
  if (m_pCurCombo && m_pCurCombo->m_hWnd) m_pCurCombo->ShowWindow(SW_HIDE);
  m_pCurCombo = &m_OwnCombo;
  m_ptActive = CPoint(-1, -1);
}

BOOL CGridControl::SetGridSize(UINT cols, UINT rows) {
  if (cols > kMaxColumns || rows > kMaxRows) return FALSE;
  // The column combos go: an editor open in one of them must not outlive it.
  DropEditor();
  for (CGridStyle& style : m_Style) {
    style.Data.RemoveAll();
    delete style.Combo;
    style.Combo = nullptr;
  }
  m_nColSize = cols;
  m_nRowSize = rows;
  m_nEnableRow = rows;
  ResizeColumnData();
  ResetDispColumn();
  return TRUE;
}

void CGridControl::ResizeColumnData() {
  for (UINT c = 0; c <= m_nColSize; ++c) m_Style[c].Data.SetSize(static_cast<INT_PTR>(m_nRowSize) + 1);
}

BOOL CGridControl::SetWidth(UINT col, int width) {
  if (col > m_nColSize) return FALSE;
  m_Style[col].Width = width;
  return TRUE;
}

BOOL CGridControl::SetName(UINT col, const char* name) {
  if (col > m_nColSize) return FALSE;
  m_Style[col].Name = name;
  return TRUE;
}

BOOL CGridControl::SetDispStyle(UINT col, DWORD style) {
  if (col > m_nColSize) return FALSE;
  m_Style[col].DispStyle = style;
  return TRUE;
}

BOOL CGridControl::SetMaxLength(UINT col, int maxLength) {
  if (col > m_nColSize) return FALSE;
  m_Style[col].MaxLength = maxLength;
  return TRUE;
}

BOOL CGridControl::SetControl(UINT col, int control, DWORD style) {
  if (col > m_nColSize) return FALSE;
  CGridStyle& column = m_Style[col];
  if ((control == 2 || control == 3) && !column.Combo) {
    column.Combo = new CComboOnGrid;
    CreateCombo(*column.Combo, (control == 2 ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | style, kComboIdBase + col);
  }
  column.Control = control;
  return TRUE;
}

BOOL CGridControl::SetEnableRow(UINT rows) {
  if (rows > m_nRowSize) return FALSE;
  HideControl();
  if (m_nSelectedLine >= static_cast<int>(rows)) {
    m_nSelectedLine = -1;
    OnChangeSelectedLine(m_nSelectedLine);
  }
  m_nEnableRow = rows;
  return TRUE;
}

BOOL CGridControl::SetDefaultFont(CFont* font) {
  LOGFONT lf{};
  if (!font || font->GetLogFont(&lf) == 0) return FALSE;
  m_Font.DeleteObject();
  m_Font.CreateFontIndirect(&lf);
  m_nRowHeight = std::abs(static_cast<int>(lf.lfHeight));
  return TRUE;
}

void CGridControl::SetCursolMode(int mode) { m_nCursolMode = mode; }

void CGridControl::ResetDispColumn() {
  HideControl();
  m_DispColumn.RemoveAll();
  for (UINT c = 0; c <= m_nColSize; ++c) m_DispColumn.Add(c);
}

void CGridControl::RemoveAllDispColumn() {
  HideControl();
  m_DispColumn.RemoveAll();
  m_DispColumn.Add(0);
}

int CGridControl::AddDispColumn(UINT col) {
  HideControl();
  return static_cast<int>(m_DispColumn.Add(col));
}

// --- Queries -----------------------------------------------------------------------

int CGridControl::GetDispColumn(int pos) const {
  if (pos < 0 || pos >= GetDispColumnCount()) return pos;
  return static_cast<int>(m_DispColumn[pos]);
}

CComboBox* CGridControl::GetComboCtrl(UINT col) {
  if (col > m_nColSize) return nullptr;
  const CGridStyle& column = m_Style[col];
  return (column.Control == 2 || column.Control == 3) ? column.Combo : nullptr;
}

CString CGridControl::GetData(UINT col, UINT row) const {
  if (col > m_nColSize || row > m_nRowSize) return CString();
  return m_Style[col].Data[static_cast<INT_PTR>(row)];
}

BOOL CGridControl::SetData(UINT col, UINT row, const char* text) {
  if (col > m_nColSize || row > m_nRowSize) return FALSE;
  m_Style[col].Data[static_cast<INT_PTR>(row)] = text;
  return TRUE;
}

bool CGridControl::IsEditable(int pos) const {
  const int col = GetDispColumn(pos);
  return col >= 0 && col < static_cast<int>(m_nColSize) && m_Style[col].Control != 0;
}

int CGridControl::GetCellParameter(CPoint point, CPoint& cell) const {
  const int rowPitch = m_nRowHeight + 1;
  const int screenRow = point.y / rowPitch;
  cell.y = screenRow + m_nTopRow;
  cell.x = -1;
  if (screenRow == 0 || cell.y >= static_cast<int>(m_nEnableRow)) return -1;
  const int count = GetDispColumnCount();
  auto holds = [&](int pos) {
    const int col = GetDispColumn(pos);
    if (col < 0 || col >= static_cast<int>(m_nColSize)) return false;
    const CGridStyle& s = m_Style[col];
    return point.x >= s.Left && point.x < s.Left + s.Width;
  };
  if (HasRowHeader() && count > 0 && holds(0)) {
    cell.x = 0;
    return 0;
  }
  for (int pos = m_nFirstCol; pos < count; ++pos) {
    if (HasRowHeader() && pos == 0) continue;
    if (holds(pos)) {
      cell.x = pos;
      return 0;
    }
  }
  return -1;
}

// --- Editors ----------------------------------------------------------------------

BOOL CGridControl::CreateCombo(CComboOnGrid& combo, DWORD type, UINT id) {
  if (!m_hWnd || combo.m_hWnd) return combo.m_hWnd != nullptr;
  if (!combo.Create(kComboStyle | type, CRect(0, 0, 100, 100), this, id)) return FALSE;
  combo.SetFont(&m_Font);
  CRect rect;
  combo.GetWindowRect(&rect);
  m_nRowHeight = rect.Height();
  return TRUE;
}

void CGridControl::CreateEditors() {
  if (!m_hWnd) return;
  if (!m_Edit.m_hWnd && m_Edit.Create(WS_CHILD | WS_DISABLED | ES_AUTOHSCROLL, CRect(0, 0, 10, 10), this, kEditId)) {
    m_Edit.SetFont(&m_Font);
    CDC* dc = GetDC();
    if (dc) {
      CFont* old = dc->SelectObject(&m_Font);
      TEXTMETRIC tm{};
      if (dc->GetTextMetrics(&tm)) m_nEditTextHeight = std::abs(static_cast<int>(tm.tmHeight));
      dc->SelectObject(old);
      ReleaseDC(dc);
    }
  }
  if (!m_OwnCombo.m_hWnd) CreateCombo(m_OwnCombo, CBS_DROPDOWNLIST, kComboIdBase);
}

CWnd* CGridControl::EditorOf(const CGridStyle& style) {
  switch (style.Control) {
    case 1:
    case 4: return m_Edit.m_hWnd ? &m_Edit : nullptr;
    case 2:
    case 3: return style.Combo && style.Combo->m_hWnd ? style.Combo : nullptr;
    default: return nullptr;
  }
}

BOOL CGridControl::ShowControl(CPoint cell) {
  const int pos = cell.x;
  const int row = cell.y;
  if (row <= 0) return FALSE;
  CreateEditors();
  const int col = GetDispColumn(pos);
  if (col < 0 || col >= static_cast<int>(m_nColSize) || row > static_cast<int>(m_nRowSize)) return FALSE;
  CGridStyle& style = m_Style[col];
  CString text = style.Data[row];
  if (OnDataExchange(0, CPoint(col, row), 0, text)) style.Data[row] = text;
  text = style.Data[row];

  const int top = (m_nRowHeight + 1) * (row - m_nTopRow) + 1;
  CWnd* editor = EditorOf(style);
  if (editor == &m_Edit) {
    // A column without a limit takes none over from the column edited before.
    m_Edit.LimitText(style.MaxLength);
    m_Edit.SetWindowText(text);
    m_Edit.EnableIME(style.Control == 1);
    int d = (m_nRowHeight - m_nEditTextHeight + 1) / 2;
    if (d < 1) d = 0;
    m_Edit.MoveWindow(style.Left, top + d, style.Width - 1, m_nEditTextHeight);
  } else if (editor) {
    m_pCurCombo = style.Combo;
    if (style.Control == 2) {
      if (style.MaxLength != 0) m_pCurCombo->LimitText(style.MaxLength);
      if (m_pCurCombo->SelectString(-1, text) == CB_ERR) m_pCurCombo->SetWindowText(text);
    } else {
      m_pCurCombo->SetCurSel(m_pCurCombo->FindStringExact(-1, text));
    }
    m_pCurCombo->MoveWindow(style.Left, top, style.Width - 1, 5 * m_nRowHeight);
  }
  if (editor) {
    editor->EnableWindow(TRUE);
    editor->ShowWindow(SW_SHOW);
    editor->SetFocus();
    DrawCellOutline(CPoint(pos, row));
  }
  m_ptActive = CPoint(pos, row);
  if (row >= static_cast<int>(m_nEnableRow)) HideControl();
  return TRUE;
}

BOOL CGridControl::HideControl() {
  if (m_ptActive.x < 0 || m_ptActive.y < 0) return TRUE;
  const int row = m_ptActive.y;
  const int col = GetDispColumn(m_ptActive.x);
  if (col < 0 || col >= static_cast<int>(m_nColSize)) {
    m_ptActive = CPoint(-1, -1);
    return TRUE;
  }
  CGridStyle& style = m_Style[col];
  BOOL accepted = TRUE;
  if (CWnd* editor = EditorOf(style)) {
    m_bHiding = TRUE;
    CString text;
    editor->GetWindowText(text);
    if (row <= static_cast<int>(m_nRowSize)) style.Data[row] = text;
    accepted = OnDataExchange(1, CPoint(col, row), 0, text);
    editor->ShowWindow(SW_HIDE);
    if (editor != &m_Edit) {
      if (CWnd::GetFocus() == editor) SetFocus();
      m_pCurCombo = &m_OwnCombo;
    }
    m_bHiding = FALSE;
  }
  long toRow = -1;
  long toCol = -1;
  OnChangeRow(row, toRow);
  OnChangeColumn(col, toCol);
  m_ptActive = CPoint(-1, -1);
  if (!accepted) UpdateData(FALSE, static_cast<int>(toRow));
  return TRUE;
}

BOOL CGridControl::MoveControl(CPoint cell, BOOL redraw) {
  const CPoint old = m_ptActive;
  HideControl();
  const int col = GetDispColumn(cell.x);
  long toRow = cell.y;
  long toCol = col;
  OnChangeRow(old.y >= 0 ? old.y : -1, toRow);
  OnChangeColumn(old.x >= 0 ? GetDispColumn(old.x) : -1, toCol);
  if (toRow >= 0 && toCol >= 0) {
    const int target = static_cast<int>(toCol);
    if (target < m_nFirstCol) {
      m_nFirstCol = target;
    } else {
      const int available = m_rcCreate.Width() - (m_bVBar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
      auto rightEdge = [this, target] {
        int x = DataLeft();
        for (int pos = m_nFirstCol; pos <= target && pos < GetDispColumnCount(); ++pos) {
          const int c = GetDispColumn(pos);
          if (c >= 0 && c < static_cast<int>(m_nColSize)) x += m_Style[c].Width;
        }
        return x;
      };
      while (m_nFirstCol < target && rightEdge() > available) ++m_nFirstCol;
    }
    if (toRow != m_nSelectedLine) {
      m_nSelectedLine = static_cast<int>(toRow);
      OnChangeSelectedLine(m_nSelectedLine);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    UpdateScrollBars();
    ShowControl(CPoint(target, static_cast<int>(toRow)));
  } else {
    const bool changed = cell.y != m_nSelectedLine;
    if (changed) {
      m_nSelectedLine = cell.y;
      OnChangeSelectedLine(m_nSelectedLine);
    }
    if (changed || redraw) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return TRUE;
}

BOOL CGridControl::UpdateData(BOOL save, int row) {
  HideControl();
  int first = 1;
  int last = static_cast<int>(m_nEnableRow) - 1;
  if (row >= 0) first = last = row;
  last = std::min(last, static_cast<int>(m_nRowSize));
  for (int r = first; r <= last; ++r) {
    for (UINT c = 0; c < m_nColSize; ++c) {
      CString text = m_Style[c].Data[r];
      if (!OnDataExchange(save ? 1 : 0, CPoint(static_cast<int>(c), r), 0, text)) return FALSE;
      if (!save) m_Style[c].Data[r] = text;
    }
  }
  return TRUE;
}

void CGridControl::SetActive() {
  if (m_ptStart.x < 0) {
    int first = 0;
    while (first < static_cast<int>(m_nColSize) && m_Style[first].Control == 0) ++first;
    m_ptStart = CPoint(first, 1);
  }
  MoveControl(m_ptStart, FALSE);
}

void CGridControl::OnGridTab(BOOL backward) {
  if (m_ptActive.x < 0 || m_ptActive.y < 0) return;
  const CPoint from = m_ptActive;
  HideControl();
  const int count = GetDispColumnCount();
  const int enableRows = static_cast<int>(m_nEnableRow);
  const int firstColumn = HasRowHeader() ? 1 : 0;
  int pos = from.x;
  int row = from.y;
  bool scrolled = false;
  // The next (or previous) editable display position, cyclically; wrapped
  // tells whether the search passed the end (or the start) of the list.
  auto step = [&](int start, int direction, bool& wrapped) {
    wrapped = false;
    int p = start;
    for (int n = 0; n < count; ++n) {
      p += direction;
      if (p >= count) p = 0, wrapped = true;
      if (p < 0) p = count - 1, wrapped = true;
      if (IsEditable(p)) return p;
    }
    wrapped = false;
    return start;
  };
  bool wrapped = false;
  if (m_nCursolMode == 0) {
    if (!backward) {
      pos = step(pos, 1, wrapped);
      if (wrapped) {
        ++row;
        m_nFirstCol = firstColumn;
        scrolled = true;
      }
      if (row >= enableRows) row = enableRows - 1;
      if (row - m_nTopRow >= m_nVisibleRows && m_nVisibleRows > 0) {
        m_nTopRow = std::min(m_nTopRow + 1, std::max(enableRows - m_nVisibleRows, 0));
        scrolled = true;
      }
    } else {
      pos = step(pos, -1, wrapped);
      if (wrapped) --row;
      if (pos == 1 && m_nFirstCol == 2 && HasRowHeader()) {
        m_nFirstCol = 1;
        scrolled = true;
      }
      if (row <= m_nTopRow) {
        if (m_nTopRow == 0) {
          row = 1;
        } else {
          --m_nTopRow;
          scrolled = true;
        }
      }
    }
  } else {
    if (!backward) {
      ++row;
      if (row >= enableRows) {
        row = 1;
        pos = step(pos, 1, wrapped);
        m_nTopRow = 0;
        if (wrapped) m_nFirstCol = firstColumn;
        scrolled = true;
      } else if (row - m_nTopRow >= m_nVisibleRows && m_nVisibleRows > 0) {
        // Down the column the view follows the editor, as along a row.
        m_nTopRow = std::min(m_nTopRow + 1, std::max(enableRows - m_nVisibleRows, 0));
        scrolled = true;
      }
    } else {
      --row;
      if (row < 1) {
        row = enableRows - 1;
        pos = step(pos, -1, wrapped);
        m_nTopRow = std::max(row - m_nVisibleRows + 1, 0);
        scrolled = true;
      } else if (row <= m_nTopRow) {
        --m_nTopRow;
        scrolled = true;
      }
    }
  }
  MoveControl(CPoint(pos, row), scrolled);
  DrawCellOutline(CPoint(pos, row));
}

// --- Drawing ------------------------------------------------------------------------

CRect CGridControl::OutlineRect(CPoint cell) const {
  const int pitch = m_nRowHeight + 1;
  int left = DataLeft();
  const int target = cell.x;
  if (HasRowHeader() && target == 0) {
    left = 0;
  } else {
    for (int pos = m_nFirstCol; pos < target && pos < GetDispColumnCount(); ++pos) {
      const int c = GetDispColumn(pos);
      if (c >= 0 && c < static_cast<int>(m_nColSize)) left += m_Style[c].Width;
    }
  }
  const int col = GetDispColumn(target);
  const int width = (col >= 0 && col <= static_cast<int>(kMaxColumns)) ? m_Style[col].Width : 0;
  const int y = (cell.y - m_nTopRow) * pitch;
  return CRect(left - 1, y, left + width - 1, y + pitch);
}

void CGridControl::DrawCellOutline(CPoint cell) {
  // Cells at or above the top row keep the previous outline.
  if (cell.y <= m_nTopRow) return;
  m_ptPrevOutline = m_ptOutline;
  m_ptOutline = cell;
  // The outline is drawn on top of every paint; a new one needs a paint.
  Invalidate(FALSE);
}

void CGridControl::DrawOutlines(CDC& dc) {
  CPen grid(PS_SOLID, 1, kGridColour);
  CPen red(PS_SOLID, 1, kOutlineColour);
  const int saved = dc.SaveDC();
  dc.SelectStockObject(NULL_BRUSH);
  dc.SelectObject(&grid);
  if (m_ptPrevOutline.y > m_nTopRow) dc.Rectangle(OutlineRect(m_ptPrevOutline));
  if (m_ptActive.x >= 0 && m_ptOutline.y > m_nTopRow) {
    dc.SelectObject(&red);
    dc.Rectangle(OutlineRect(m_ptOutline));
  }
  dc.RestoreDC(saved);
}

void CGridControl::UpdateScrollBars() {
  ShowScrollBar(SB_HORZ, m_bHBar);
  ShowScrollBar(SB_VERT, m_bVBar);
  SCROLLINFO h{sizeof(SCROLLINFO), SIF_ALL, HasRowHeader() ? 1 : 0,
               std::max(static_cast<int>(m_nColSize) - 1, 0), 1, m_nFirstCol, 0};
  SetScrollInfo(SB_HORZ, &h);
  SCROLLINFO v{sizeof(SCROLLINFO), SIF_ALL, 0, std::max(static_cast<int>(m_nEnableRow) - 2, 0), 1, m_nTopRow, 0};
  SetScrollInfo(SB_VERT, &v);
}

void CGridControl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CBackBufferDC buffer;
  if (!buffer.Create(std::max(client.Width(), 1), std::max(client.Height(), 1), dc)) return;
  CDC memory;
  memory.Attach(buffer);
  DrawGrid(memory, client);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.Detach();
  DrawOutlines(dc);
}

void CGridControl::DrawGrid(CDC& dc, const CRect& client) {
  // 1. Surface, pen, fonts.
  if (!m_OwnCombo.m_hWnd) CreateCombo(m_OwnCombo, CBS_DROPDOWNLIST, kComboIdBase);
  const int rh = m_nRowHeight;
  const int pitch = rh + 1;
  dc.FillSolidRect(&client, RGB(255, 255, 255));
  CPen gridPen(PS_SOLID, 1, kGridColour);
  CPen* oldPen = dc.SelectObject(&gridPen);
  CFont* oldFont = dc.SelectObject(&m_Font);
  LOGFONT boldLf{};
  m_Font.GetLogFont(&boldLf);
  boldLf.lfWeight = FW_BOLD;
  CFont bold;
  bold.CreateFontIndirect(&boldLf);
  const int enableRows = static_cast<int>(m_nEnableRow);

  // 2. Top row inside the data.
  if (enableRows < 2) {
    m_nTopRow = 0;
  } else if (m_nTopRow > enableRows - 2) {
    m_nTopRow = enableRows - 2;
    HideControl();
  }

  // 3. Left edges and the total width.
  const int count = GetDispColumnCount();
  int total = 0;
  for (int pos = 0; pos < count; ++pos) {
    const int c = GetDispColumn(pos);
    if (c < 0 || c >= static_cast<int>(m_nColSize)) continue;
    m_Style[c].Left = total;
    total += m_Style[c].Width;
  }

  // 4. Scroll bars, against the creation rectangle.
  int h = (m_nTopRow == 0 && enableRows == 0) ? pitch : (enableRows - m_nTopRow) * pitch;
  const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
  bool hbar = false;
  bool vbar = m_nTopRow > 0;
  for (int round = 0; round < 3; ++round) {
    if (h > m_rcCreate.Height() - (hbar ? barHeight : 0)) {
      vbar = true;
      if (m_rcCreate.Height() > h) h = m_rcCreate.Height();
    }
    hbar = total > m_rcCreate.Width();
  }
  m_nVisibleRows = (m_rcCreate.Height() - (hbar ? barHeight : 0)) / pitch;
  if (hbar != (m_bHBar != FALSE) || vbar != (m_bVBar != FALSE)) {
    m_bHBar = hbar;
    m_bVBar = vbar;
    UpdateScrollBars();
  }
  const int lastRow = std::min(m_nTopRow + m_nVisibleRows + 1, enableRows);

  auto buttonCell = [&](const CRect& cell) {
    dc.FillSolidRect(&cell, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&cell, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
  };
  auto text = [&](const CString& value, CRect box, UINT format, COLORREF bk, bool isBold) {
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(bk);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(isBold ? &bold : &m_Font);
    dc.DrawText(value, &box, format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  };
  auto verticalLine = [&](int x) {
    dc.MoveTo(x, rh + 1);
    dc.LineTo(x, h);
  };

  // 5. The row-header column.
  int x = 0;
  if (HasRowHeader()) {
    if (m_nFirstCol < 1) m_nFirstCol = 1;
    CGridStyle& header = m_Style[0];
    header.Left = 0;
    buttonCell(CRect(0, 0, header.Width, rh + 2));
    text(header.Name, CRect(2, 2, header.Width, rh + 1), DT_CENTER, ::GetSysColor(COLOR_BTNFACE), false);
    verticalLine(header.Width - 1);
    for (int r = m_nTopRow + 1; r < lastRow; ++r) {
      if (r >= header.Data.GetSize()) break;
      const int y = (r - m_nTopRow) * pitch + 2;
      buttonCell(CRect(0, y - 1, header.Width, y - 1 + rh + 2));
      text(header.Data[r], CRect(2, y, header.Width - 3, y + rh - 1), TextAlignment(header.DispStyle),
           ::GetSysColor(COLOR_BTNFACE), r == m_nSelectedLine);
    }
    x = header.Width;
  }

  // 6. The data columns from the first visible one.
  for (int pos = m_nFirstCol; pos < count; ++pos) {
    const int c = GetDispColumn(pos);
    if (c < 0 || c >= static_cast<int>(m_nColSize) || (HasRowHeader() && c == 0)) continue;
    CGridStyle& column = m_Style[c];
    column.Left = x;
    buttonCell(CRect(x, 0, x + column.Width, rh + 2));
    text(column.Name, CRect(x + 2, 2, x + column.Width - 1, rh + 1), DT_CENTER, ::GetSysColor(COLOR_BTNFACE), false);
    verticalLine(x + column.Width - 1);
    for (int r = m_nTopRow + 1; r < lastRow; ++r) {
      if (pos == m_ptActive.x && r == m_ptActive.y) continue;
      const int y = (r - m_nTopRow) * pitch + 2;
      text(column.Data[r], CRect(x + 2, y, x + column.Width - 3, y + rh - 1), TextAlignment(column.DispStyle),
           ::GetSysColor(COLOR_WINDOW), false);
    }
    x += column.Width;
  }

  // 7. Row lines.
  for (int k = 2; k <= enableRows - m_nTopRow; ++k) {
    dc.MoveTo(DataLeft(), k * pitch);
    dc.LineTo(x, k * pitch);
  }
  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
}

// --- Messages -----------------------------------------------------------------------

LRESULT CGridControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GRID_TAB) {
    OnGridTab(wParam == 1);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CGridControl::OnLButtonDown(UINT flags, CPoint point) {
  (void)flags;
  // Consumed: a click leaves the focus in the editor it opens.
  CPoint cell;
  if (GetCellParameter(point, cell) == 0) MoveControl(cell, FALSE);
}

void CGridControl::OnSetFocus(CWnd* oldWnd) {
  CWnd::OnSetFocus(oldWnd);
  m_bFocus = TRUE;
}

void CGridControl::OnKillFocus(CWnd* newWnd) {
  CWnd::OnKillFocus(newWnd);
  m_bFocus = FALSE;
  // The focus going into the grid's own editor closes nothing: the system
  // reports that move only after the editor has opened.
  if (newWnd && newWnd->GetParent() == this) return;
  if (!m_bHiding) HideControl();
}

void CGridControl::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
  (void)scrollBar;
  HideControl();
  const int last = static_cast<int>(m_nColSize) - 1;
  switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: m_nFirstCol = m_nFirstCol - 1 < 1 ? 0 : m_nFirstCol - 1; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: m_nFirstCol = std::min(m_nFirstCol + 1, last); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: m_nFirstCol = std::min(static_cast<int>(pos), last); break;
    case SB_LEFT: m_nFirstCol = 0; break;
    case SB_RIGHT: m_nFirstCol = last; break;
    default: return;
  }
  m_nFirstCol = std::max(m_nFirstCol, 0);
  UpdateScrollBars();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CGridControl::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
  (void)scrollBar;
  HideControl();
  const int last = std::max(static_cast<int>(m_nEnableRow) - 2, 0);
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: m_nTopRow = std::max(m_nTopRow - 1, 0); break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN: m_nTopRow = std::min(m_nTopRow + 1, last); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: m_nTopRow = std::min(static_cast<int>(pos), last); break;
    case SB_TOP: m_nTopRow = 0; break;
    case SB_BOTTOM: m_nTopRow = last; break;
    default: return;
  }
  UpdateScrollBars();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CGridControl::OnDestroy() {
  HideControl();
  CWnd::OnDestroy();
}
