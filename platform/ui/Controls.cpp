#include "Controls.h"

#include "VirtualList.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "CodePage.h"
#include "ControlWindows.h"
#include "DataExchange.h"
#include "DateTimeCtrl.h"
#include "NumText.h"
#include "WindowRegistry.h"
#include "WxDC.h"
#include "WxText.h"

namespace orv::detail {
namespace {

wxRect ToWxRect(const RECT& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

wxWindowID ButtonId(int id) {
  if (id == 1) return wxID_OK;
  if (id == 2) return wxID_CANCEL;
  return wxID_ANY;
}

wxWindow* NewButton(wxWindow* parent, int id, const wxString& text, const wxRect& rect, DWORD style) {
  const wxPoint pos = rect.GetPosition();
  const wxSize size = rect.GetSize();
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      return new wxCheckBox(parent, wxID_ANY, text, pos, size);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return new wxRadioButton(parent, wxID_ANY, text, pos, size, (style & WS_GROUP) ? wxRB_GROUP : 0);
    case BS_GROUPBOX:
      return new wxStaticBox(parent, wxID_ANY, text, pos, size);
    default: {
      auto* button = new wxButton(parent, ButtonId(id), text, pos, size);
      if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) button->SetDefault();
      return button;
    }
  }
}

long EditStyle(DWORD style) {
  long wxStyle = 0;
  if (style & ES_MULTILINE) wxStyle |= wxTE_MULTILINE;
  if (style & ES_READONLY) wxStyle |= wxTE_READONLY;
  if (style & ES_PASSWORD) wxStyle |= wxTE_PASSWORD;
  if (style & ES_RIGHT) {
    wxStyle |= wxTE_RIGHT;
  } else if (style & ES_CENTER) {
    wxStyle |= wxTE_CENTRE;
  }
  return wxStyle;
}

long ComboStyle(DWORD style) {
  long wxStyle = 0;
  if ((style & 3) == CBS_DROPDOWNLIST) wxStyle |= wxCB_READONLY;
  if ((style & 3) == CBS_SIMPLE) wxStyle |= wxCB_SIMPLE;
  if (style & CBS_SORT) wxStyle |= wxCB_SORT;
  return wxStyle;
}

}  // namespace

wxWindow* CreateControlWindow(ControlKind kind, wxWindow* parent, int id, const wxString& text, const wxRect& rect,
                              DWORD style, DWORD exStyle) {
  wxWindow* window = nullptr;
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::FileNameStatic:
      window = new StaticWindow(parent, text, rect);
      break;
    case ControlKind::Button:
      window = NewButton(parent, id, text, rect, style);
      break;
    case ControlKind::Edit:
    case ControlKind::FileNameEdit:
      window = new wxTextCtrl(parent, wxID_ANY, text, rect.GetPosition(), rect.GetSize(), EditStyle(style));
      break;
    case ControlKind::ComboBox: {
      // The height of a combo box's rectangle includes its drop-down list.
      auto* combo = new wxComboBox(parent, wxID_ANY, wxString(), rect.GetPosition(), wxSize(rect.width, -1), 0,
                                   nullptr, ComboStyle(style));
      window = combo;
      break;
    }
    case ControlKind::ComboBoxEx:
      // The system's extended combo box does not sort its items.
      window = new ImageComboWindow(parent, rect, ComboStyle(style) & ~wxCB_SORT);
      break;
    case ControlKind::ListBox:
      window = new wxListBox(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), 0, nullptr,
                             (style & LBS_SORT) ? wxLB_SORT : 0);
      break;
    case ControlKind::ListView:
      window = new wxListCtrl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(),
                              wxLC_REPORT | wxBORDER_SUNKEN | ((style & LVS_SINGLESEL) ? wxLC_SINGLE_SEL : 0));
      break;
    case ControlKind::Progress:
      window = new ProgressWindow(parent, rect);
      break;
    case ControlKind::Spin:
      window = new SpinWindow(parent, rect, style);
      break;
    case ControlKind::Tab:
      window = new TabWindow(parent, rect);
      break;
    case ControlKind::DateTime:
      window = new wxDatePickerCtrl(parent, wxID_ANY, wxDefaultDateTime, rect.GetPosition(), rect.GetSize(),
                                    ((style & DTS_UPDOWN) ? wxDP_SPIN : wxDP_DROPDOWN) | wxDP_SHOWCENTURY);
      break;
    case ControlKind::Plain: {
      long wxStyle = wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE;
      if (style & WS_HSCROLL) wxStyle |= wxHSCROLL;
      if (style & WS_VSCROLL) wxStyle |= wxVSCROLL;
      wxStyle |= (style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
      window = new PlainWindow(parent, rect, wxStyle);
      break;
    }
  }
  if (!(style & WS_VISIBLE)) window->Hide();
  if (style & WS_DISABLED) window->Disable();
  orv::RegisterWindow(window, id, style, exStyle);
  if (kind == ControlKind::FileNameEdit || kind == ControlKind::FileNameStatic) MarkFileNameWindow(window);
  return window;
}

BOOL CreateAs(CWnd& wnd, ControlKind kind, LPCTSTR text, DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent,
              UINT id) {
  if (wnd.m_hWnd || !parent || !parent->GetWx()) return FALSE;
  wxWindow* window =
      CreateControlWindow(kind, parent->GetWx(), static_cast<int>(id), orv::ToWx(text), ToWxRect(rect), style, exStyle);
  if (!wnd.Attach(window)) {
    window->Destroy();
    return FALSE;
  }
  return TRUE;
}

// --- StaticWindow ------------------------------------------------------------

StaticWindow::StaticWindow(wxWindow* parent, const wxString& text, const wxRect& rect)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetLabel(text);
  Bind(wxEVT_PAINT, &StaticWindow::OnPaintEvent, this);
}

wxSize StaticWindow::DoGetBestSize() const {
  wxClientDC dc(const_cast<StaticWindow*>(this));
  dc.SetFont(GetFont());
  return dc.GetMultiLineTextExtent(GetLabel()) + wxSize(4, 4);
}

void StaticWindow::OnPaintEvent(wxPaintEvent&) {
  CWnd* wnd = CWnd::FromHandle(this);
  LOGFONT lf = orv::LogFontFromWx(GetFont());
  CFont font;
  font.CreateFontIndirect(&lf);
  CPaintDC dc(wnd);
  if (!dc.GetSafeHdc()) return;
  CRect rect;
  wnd->GetClientRect(&rect);
  const DWORD style = wnd->GetStyle();
  const DWORD exStyle = wnd->GetExStyle();

  CFont* oldFont = dc.SelectObject(&font);
  // Greyed only when disabled itself, as the system draws static texts.
  dc.SetTextColor(::GetSysColor(IsThisEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  const COLORREF parentColour = orv::ColorRefFromWx(GetParent()->GetBackgroundColour());
  dc.SetBkColor(parentColour);
  dc.SetBkMode(OPAQUE);
  // The colours of the reflected WM_CTLCOLOR: the control's own object
  // first, then its parent's.
  HBRUSH brush = nullptr;
  if (CWnd* own = CWnd::FromHandlePermanent(this)) brush = own->CtlColor(&dc, CTLCOLOR_STATIC);
  if (!brush) {
    if (CWnd* parent = CWnd::FromHandlePermanent(GetParent())) brush = parent->CtlColor(&dc, CTLCOLOR_STATIC);
  }
  COLORREF fill = parentColour;
  LOGBRUSH lb{};
  if (brush && ::GetObject(brush, sizeof lb, &lb) == sizeof lb && lb.lbStyle == BS_SOLID) fill = lb.lbColor;
  const COLORREF bk = dc.GetBkColor();
  dc.FillSolidRect(&rect, fill);
  dc.SetBkColor(bk);

  if (style & WS_BORDER) {
    dc.Draw3dRect(&rect, RGB(0, 0, 0), RGB(0, 0, 0));
    rect.DeflateRect(1, 1);
  }
  if (exStyle & WS_EX_CLIENTEDGE) {
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rect.DeflateRect(1, 1);
  }
  if ((exStyle & WS_EX_STATICEDGE) || (style & SS_SUNKEN) || (exStyle & WS_EX_CLIENTEDGE)) {
    dc.Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rect.DeflateRect(1, 1);
  }
  UINT format = 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER; break;
    case SS_RIGHT: format |= DT_RIGHT; break;
    default: break;
  }
  format |= (style & SS_CENTERIMAGE) ? (DT_VCENTER | DT_SINGLELINE) : DT_WORDBREAK;
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  dc.DrawText(orv::FromWx(GetLabel()), &rect, format);
  dc.SelectObject(oldFont);
}

// --- ProgressWindow ----------------------------------------------------------

ProgressWindow::ProgressWindow(wxWindow* parent, const wxRect& rect)
    : wxGauge(parent, wxID_ANY, 100, rect.GetPosition(), rect.GetSize(), wxGA_HORIZONTAL | wxGA_SMOOTH) {
  Show16();
}

void ProgressWindow::Show16() {
  const int low = std::min(lower_, upper_);
  const int high = std::max(lower_, upper_);
  SetRange(std::max(high - low, 1));
  SetValue(std::clamp(pos_ - low, 0, std::max(high - low, 1)));
}

void ProgressWindow::SetRange16(WORD lower, WORD upper) {
  lower_ = lower;
  upper_ = upper;
  pos_ = std::clamp(pos_, std::min(lower_, upper_), std::max(lower_, upper_));
  Show16();
}

int ProgressWindow::SetPos16(int pos) {
  const int previous = pos_;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  Show16();
  return previous;
}

int ProgressWindow::SetStep16(int step) {
  const int previous = step_;
  step_ = step;
  return previous;
}

int ProgressWindow::StepIt16() {
  const int previous = pos_;
  const int span = upper_ - lower_;
  int pos = pos_ + step_;
  if (span > 0 && pos > upper_) pos = lower_ + (pos - lower_) % span;
  if (span > 0 && pos < lower_) pos = upper_ - (lower_ - pos) % span;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  Show16();
  return previous;
}

// --- SpinWindow ---------------------------------------------------------------

SpinWindow::SpinWindow(wxWindow* parent, const wxRect& rect, DWORD style)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      style_(style) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &SpinWindow::OnPaintEvent, this);
  auto press = [this](wxMouseEvent& event) {
    if (wxWindow* buddy = buddy_.get(); buddy && buddy->IsEnabled()) buddy->SetFocus();
    Step(ArrowAt(event.GetY()));
  };
  Bind(wxEVT_LEFT_DOWN, press);
  Bind(wxEVT_LEFT_DCLICK, press);
  if (style & UDS_AUTOBUDDY) {
    // The control made just before this one.
    const wxWindowList& siblings = parent->GetChildren();
    wxWindow* previous = nullptr;
    for (wxWindow* sibling : siblings) {
      if (sibling == this) break;
      previous = sibling;
    }
    if (previous) SetBuddy(previous);
  }
}

void SpinWindow::OnPaintEvent(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize size = GetClientSize();
  const int half = size.y / 2;
  wxRendererNative& renderer = wxRendererNative::Get();
  const int flags = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  const wxRect arrows[] = {wxRect(0, 0, size.x, half), wxRect(0, half, size.x, size.y - half)};
  const wxColour ink = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
  dc.SetPen(wxPen(ink));
  dc.SetBrush(wxBrush(ink));
  for (int i = 0; i < 2; ++i) {
    const wxRect& r = arrows[i];
    renderer.DrawPushButton(this, dc, r, flags);
    // A triangle of about a third of the smaller side, pointing up or down.
    const int w = std::max(2, std::min(r.width, r.height) / 3);
    const wxPoint c(r.x + r.width / 2, r.y + r.height / 2);
    const int tip = i == 0 ? -w / 2 : w / 2;
    const wxPoint points[] = {wxPoint(c.x - w, c.y - tip), wxPoint(c.x + w, c.y - tip), wxPoint(c.x, c.y + tip)};
    dc.DrawPolygon(3, points);
  }
}

wxWindow* SpinWindow::SetBuddy(wxWindow* buddy) {
  wxWindow* before = buddy_.get();
  buddy_ = buddy;
  if (buddy && (style_ & UDS_ARROWKEYS)) {
    wxWeakRef<SpinWindow> self(this);
    buddy->Bind(wxEVT_KEY_DOWN, [self, buddy](wxKeyEvent& event) {
      const int key = event.GetKeyCode();
      if (!self || self->Buddy() != buddy || event.HasAnyModifiers() || (key != WXK_UP && key != WXK_DOWN)) {
        event.Skip();
        return;
      }
      self->Step(key == WXK_UP ? 1 : -1);
    });
  }
  return before;
}

void SpinWindow::SetRange32(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  pos_ = std::clamp(pos_, std::min(lower_, upper_), std::max(lower_, upper_));
}

int SpinWindow::Pos32() const {
  wxWindow* buddy = buddy_.get();
  if (!buddy || !(style_ & UDS_SETBUDDYINT)) return pos_;
  int value = 0;
  CString text = orv::FromWx(buddy->GetLabel());
  if (auto* edit = dynamic_cast<wxTextCtrl*>(buddy)) text = orv::FromWx(edit->GetValue());
  if (!orv::ParseIntText(text, value)) return pos_;
  return std::clamp(value, std::min(lower_, upper_), std::max(lower_, upper_));
}

int SpinWindow::SetPos32(int pos) {
  const int before = Pos32();
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  ShowInBuddy();
  return before;
}

void SpinWindow::ShowInBuddy() {
  wxWindow* buddy = buddy_.get();
  if (!buddy || !(style_ & UDS_SETBUDDYINT)) return;
  CWnd::FromHandle(buddy)->SetWindowText(orv::FormatC("%d", pos_).c_str());
}

void SpinWindow::Step(int direction) {
  if (!IsEnabled()) return;
  const int low = std::min(lower_, upper_);
  const int high = std::max(lower_, upper_);
  // A range given upside down (lower above upper) counts the other way.
  const int delta = lower_ <= upper_ ? direction : -direction;
  int pos = Pos32() + delta;
  if (pos > high) pos = (style_ & UDS_WRAP) ? low : high;
  if (pos < low) pos = (style_ & UDS_WRAP) ? high : low;
  pos_ = pos;
  ShowInBuddy();
  if (CWnd* parent = CWnd::FromHandlePermanent(GetParent())) {
    parent->SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(pos_)),
                        reinterpret_cast<LPARAM>(static_cast<HWND>(this)));
    parent->SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(SB_ENDSCROLL), static_cast<WORD>(pos_)),
                        reinterpret_cast<LPARAM>(static_cast<HWND>(this)));
  }
}

// --- PlainWindow -------------------------------------------------------------

PlainWindow::PlainWindow(wxWindow* parent, const wxRect& rect, long wxStyle)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxStyle) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
}

}  // namespace orv::detail

using orv::detail::ControlKind;
using orv::detail::CreateAs;

namespace {

wxTextCtrl* Text(const CWnd* wnd) { return dynamic_cast<wxTextCtrl*>(wnd->GetWx()); }
wxComboBox* Combo(const CWnd* wnd) { return dynamic_cast<wxComboBox*>(wnd->GetWx()); }
wxListCtrl* List(const CWnd* wnd) { return dynamic_cast<wxListCtrl*>(wnd->GetWx()); }
orv::detail::VirtualListWindow* VirtualList(const CWnd* wnd) {
  return dynamic_cast<orv::detail::VirtualListWindow*>(wnd->GetWx());
}
// The toolkit's column of a column's creation index.
int ColumnPosition(const CWnd* wnd, int col) {
  const orv::detail::VirtualListWindow* list = VirtualList(wnd);
  return list ? list->PositionOf(col) : col;
}
orv::detail::ProgressWindow* Progress(const CWnd* wnd) {
  return dynamic_cast<orv::detail::ProgressWindow*>(wnd->GetWx());
}

// Character position in the toolkit's text of a byte position in the
// code-page text (a double-byte character is one character).
long CharFromByte(const CString& text, int byte) {
  long chars = 0;
  for (int i = 0; i < byte && i < text.GetLength(); ++i, ++chars) {
    if (orv::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.GetLength()) ++i;
  }
  return chars;
}

int ByteFromChar(const CString& text, long chars) {
  int i = 0;
  for (long c = 0; c < chars && i < text.GetLength(); ++c) {
    i += (orv::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.GetLength()) ? 2 : 1;
  }
  return i;
}

}  // namespace

// --- CStatic, CButton --------------------------------------------------------

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::Static, text, style, 0, rect, parent, id);
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::Button, caption, style, 0, rect, parent, id);
}

int CButton::GetCheck() const {
  if (auto* check = dynamic_cast<wxCheckBox*>(GetWx())) return check->IsChecked() ? BST_CHECKED : BST_UNCHECKED;
  if (auto* radio = dynamic_cast<wxRadioButton*>(GetWx())) return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
  return BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  if (auto* box = dynamic_cast<wxCheckBox*>(GetWx())) box->SetValue(check != 0);
  if (auto* radio = dynamic_cast<wxRadioButton*>(GetWx())) radio->SetValue(check != 0);
}

// --- CEdit -------------------------------------------------------------------

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::Edit, "", style, 0, rect, parent, id);
}

void CEdit::LimitText(int maxChars) {
  wxTextCtrl* text = Text(this);
  if (!text) return;
  orv::detail::EnsureEntry(text).limitText = std::max(maxChars, 0);
  // GTK limits single-line entries only; a multi-line edit's limit is
  // checked when its text is taken (DDV_MaxChars).
  if (!text->IsMultiLine()) text->SetMaxLength(static_cast<unsigned long>(std::max(maxChars, 0)));
}

UINT CEdit::GetLimitText() const {
  auto* entry = m_hWnd ? orv::detail::FindEntry(GetWx()) : nullptr;
  return entry && entry->limitText > 0 ? static_cast<UINT>(entry->limitText) : 30000u;
}

void CEdit::SetSel(int start, int end, BOOL noScroll) {
  (void)noScroll;
  wxTextCtrl* text = Text(this);
  if (!text) return;
  if (start == 0 && end == -1) {
    text->SetSelection(-1, -1);
    return;
  }
  CString value;
  GetWindowText(value);
  const long from = start < 0 ? text->GetInsertionPoint() : CharFromByte(value, start);
  const long to = start < 0 ? from : (end < 0 ? text->GetLastPosition() : CharFromByte(value, end));
  text->SetSelection(from, to);
}

void CEdit::GetSel(int& start, int& end) const {
  start = end = 0;
  wxTextCtrl* text = Text(this);
  if (!text) return;
  long from = 0;
  long to = 0;
  text->GetSelection(&from, &to);
  CString value;
  GetWindowText(value);
  start = ByteFromChar(value, from);
  end = ByteFromChar(value, to);
}

void CEdit::ReplaceSel(LPCTSTR replacement, BOOL canUndo) {
  (void)canUndo;
  if (wxTextCtrl* text = Text(this)) {
    text->RemoveSelection();
    text->WriteText(orv::ToWx(replacement));
  }
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
  wxTextCtrl* text = Text(this);
  if (!text) return FALSE;
  text->SetEditable(readOnly == FALSE);
  return TRUE;
}

void CEdit::Cut() {
  if (wxTextCtrl* text = Text(this)) text->Cut();
}

void CEdit::Copy() {
  if (wxTextCtrl* text = Text(this)) text->Copy();
}

void CEdit::Paste() {
  if (wxTextCtrl* text = Text(this)) text->Paste();
}

void CEdit::Clear() {
  if (wxTextCtrl* text = Text(this)) text->RemoveSelection();
}

// --- CComboBox ---------------------------------------------------------------

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::ComboBox, "", style, 0, rect, parent, id);
}

int CComboBox::GetCount() const {
  wxComboBox* combo = Combo(this);
  return combo ? static_cast<int>(combo->GetCount()) : CB_ERR;
}

int CComboBox::GetCurSel() const {
  wxComboBox* combo = Combo(this);
  return combo ? combo->GetSelection() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
  wxComboBox* combo = Combo(this);
  if (!combo) return CB_ERR;
  if (index < 0 || index >= static_cast<int>(combo->GetCount())) {
    combo->SetSelection(wxNOT_FOUND);
    if (!combo->HasFlag(wxCB_READONLY)) combo->ChangeValue(wxString());
    return CB_ERR;
  }
  combo->SetSelection(index);
  return index;
}

int CComboBox::AddString(LPCTSTR text) {
  wxComboBox* combo = Combo(this);
  return combo ? combo->Append(orv::ToWx(text)) : CB_ERR;
}

namespace orv::detail {

int InsertComboItem(wxComboBox* combo, int index, const wxString& text) {
  if (!combo) return CB_ERR;
  if (index < 0 || combo->IsSorted()) return combo->Append(text);
  if (index > static_cast<int>(combo->GetCount())) return CB_ERR;
  return combo->Insert(text, static_cast<unsigned>(index));
}

CString ComboItemText(const wxComboBox* combo, unsigned index) {
  if (const auto* images = dynamic_cast<const ImageComboWindow*>(combo)) {
    const ImageComboWindow::Look* look = images->LookOf(index);
    if (look && look->text) return *look->text;
  }
  return orv::FromWx(combo->GetString(index));
}

}  // namespace orv::detail

int CComboBox::InsertString(int index, LPCTSTR text) {
  return orv::detail::InsertComboItem(Combo(this), index, orv::ToWx(text));
}

int CComboBox::DeleteString(UINT index) {
  wxComboBox* combo = Combo(this);
  if (!combo || index >= combo->GetCount()) return CB_ERR;
  combo->Delete(index);
  return static_cast<int>(combo->GetCount());
}

void CComboBox::ResetContent() {
  if (wxComboBox* combo = Combo(this)) combo->Clear();
}

void CComboBox::GetLBText(int index, CString& text) const {
  text.Empty();
  wxComboBox* combo = Combo(this);
  if (combo && index >= 0 && index < static_cast<int>(combo->GetCount())) {
    text = orv::detail::ComboItemText(combo, static_cast<unsigned>(index));
  }
}

int CComboBox::GetLBTextLen(int index) const {
  wxComboBox* combo = Combo(this);
  if (!combo || index < 0 || index >= static_cast<int>(combo->GetCount())) return CB_ERR;
  CString text;
  GetLBText(index, text);
  return text.GetLength();
}

namespace {

// Item data of a combo or list box: 32 bits kept as the item's client data;
// CB_ERR (LB_ERR) for an index outside the items.
DWORD_PTR ItemDataOf(const wxItemContainer* items, int index) {
  if (!items || index < 0 || index >= static_cast<int>(items->GetCount())) return static_cast<DWORD>(CB_ERR);
  return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(items->GetClientData(static_cast<unsigned>(index))));
}

int SetItemDataOf(wxItemContainer* items, int index, DWORD_PTR data) {
  if (!items || index < 0 || index >= static_cast<int>(items->GetCount())) return CB_ERR;
  items->SetClientData(static_cast<unsigned>(index),
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(static_cast<DWORD>(data))));
  return 0;
}

}  // namespace

DWORD_PTR CComboBox::GetItemData(int index) const { return ItemDataOf(Combo(this), index); }

int CComboBox::SetItemData(int index, DWORD_PTR data) { return SetItemDataOf(Combo(this), index, data); }

namespace {

int FindItem(const wxComboBox* combo, int start, const CString& wanted, bool exact) {
  if (!combo) return CB_ERR;
  const int count = static_cast<int>(combo->GetCount());
  if (count == 0) return CB_ERR;
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    const int i = (first + n) % count;
    CString item = orv::detail::ComboItemText(combo, static_cast<unsigned>(i));
    if (!exact) item = item.Left(wanted.GetLength());
    if (item.CompareNoCase(wanted) == 0) return i;
  }
  return CB_ERR;
}

}  // namespace

int CComboBox::FindString(int start, LPCTSTR prefix) const { return FindItem(Combo(this), start, prefix, false); }

int CComboBox::FindStringExact(int start, LPCTSTR text) const { return FindItem(Combo(this), start, text, true); }

int CComboBox::SelectString(int start, LPCTSTR prefix) {
  const int index = FindString(start, prefix);
  if (index != CB_ERR) SetCurSel(index);
  return index;
}

BOOL CComboBox::LimitText(int maxBytes) {
  wxComboBox* combo = Combo(this);
  if (!combo || combo->HasFlag(wxCB_READONLY)) return FALSE;
  combo->SetMaxLength(static_cast<unsigned long>(std::max(maxBytes, 0)));
  return TRUE;
}

// --- CListBox ----------------------------------------------------------------

namespace {

wxListBox* ListBox(const CWnd* wnd) { return dynamic_cast<wxListBox*>(wnd->GetWx()); }

bool InList(const wxListBox* box, int index) { return box && index >= 0 && index < static_cast<int>(box->GetCount()); }

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::ListBox, "", style, 0, rect, parent, id);
}

int CListBox::GetCount() const {
  wxListBox* box = ListBox(this);
  return box ? static_cast<int>(box->GetCount()) : LB_ERR;
}

int CListBox::GetCurSel() const {
  wxListBox* box = ListBox(this);
  const int selection = box ? box->GetSelection() : wxNOT_FOUND;
  return selection == wxNOT_FOUND ? LB_ERR : selection;
}

int CListBox::SetCurSel(int index) {
  wxListBox* box = ListBox(this);
  if (!box) return LB_ERR;
  if (!InList(box, index)) {
    box->SetSelection(wxNOT_FOUND);
    return index == -1 ? 0 : LB_ERR;
  }
  box->SetSelection(index);
  return index;
}

int CListBox::AddString(LPCTSTR text) {
  wxListBox* box = ListBox(this);
  return box ? box->Append(orv::ToWx(text)) : LB_ERR;
}

int CListBox::InsertString(int index, LPCTSTR text) {
  wxListBox* box = ListBox(this);
  if (!box) return LB_ERR;
  if (index < 0 || box->IsSorted()) return box->Append(orv::ToWx(text));
  if (index > static_cast<int>(box->GetCount())) return LB_ERR;
  return box->Insert(orv::ToWx(text), static_cast<unsigned>(index));
}

int CListBox::DeleteString(UINT index) {
  wxListBox* box = ListBox(this);
  if (!box || index >= box->GetCount()) return LB_ERR;
  box->Delete(index);
  return static_cast<int>(box->GetCount());
}

void CListBox::ResetContent() {
  if (wxListBox* box = ListBox(this)) box->Clear();
}

void CListBox::GetText(int index, CString& text) const {
  text.Empty();
  wxListBox* box = ListBox(this);
  if (InList(box, index)) text = orv::FromWx(box->GetString(static_cast<unsigned>(index)));
}

DWORD_PTR CListBox::GetItemData(int index) const { return ItemDataOf(ListBox(this), index); }

int CListBox::SetItemData(int index, DWORD_PTR data) { return SetItemDataOf(ListBox(this), index, data); }

// --- CListCtrl ---------------------------------------------------------------

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::ListView, "", style, 0, rect, parent, id);
}

namespace {

wxListColumnFormat ColumnAlign(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return wxLIST_FORMAT_RIGHT;
    case LVCFMT_CENTER: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
  }
}

int ColumnFormat(wxListColumnFormat align) {
  switch (align) {
    case wxLIST_FORMAT_RIGHT: return LVCFMT_RIGHT;
    case wxLIST_FORMAT_CENTRE: return LVCFMT_CENTER;
    default: return LVCFMT_LEFT;
  }
}

long WxState(UINT state) {
  long wxState = 0;
  if (state & LVIS_SELECTED) wxState |= wxLIST_STATE_SELECTED;
  if (state & LVIS_FOCUSED) wxState |= wxLIST_STATE_FOCUSED;
  return wxState;
}

UINT StateFromWx(long wxState) {
  UINT state = 0;
  if (wxState & wxLIST_STATE_SELECTED) state |= LVIS_SELECTED;
  if (wxState & wxLIST_STATE_FOCUSED) state |= LVIS_FOCUSED;
  return state;
}

void CopyText(const CString& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return;
  orv::MbsNCopy(buffer, text, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
}

}  // namespace

int CListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width, int subItem) {
  (void)subItem;
  wxListCtrl* list = List(this);
  if (!list || col < 0) return -1;
  col = std::min(col, list->GetColumnCount());
  const int made =
      static_cast<int>(list->InsertColumn(col, orv::ToWx(heading), ColumnAlign(format), std::max(width, 0)));
  if (orv::detail::VirtualListWindow* virtualList = VirtualList(this)) virtualList->ResetOrder();
  return made;
}

BOOL CListCtrl::DeleteColumn(int col) {
  wxListCtrl* list = List(this);
  if (!list || col < 0 || col >= list->GetColumnCount()) return FALSE;
  const BOOL deleted = list->DeleteColumn(ColumnPosition(this, col));
  if (orv::detail::VirtualListWindow* virtualList = VirtualList(this)) virtualList->ResetOrder();
  return deleted;
}

BOOL CListCtrl::GetColumn(int col, LVCOLUMN* column) const {
  wxListCtrl* list = List(this);
  if (!list || !column || col < 0 || col >= list->GetColumnCount()) return FALSE;
  wxListItem item;
  item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
  const int position = ColumnPosition(this, col);
  if (!list->GetColumn(position, item)) return FALSE;
  if (column->mask & LVCF_FMT) column->fmt = ColumnFormat(item.GetAlign());
  if (column->mask & LVCF_WIDTH) column->cx = list->GetColumnWidth(position);
  if (column->mask & LVCF_TEXT) CopyText(orv::FromWx(item.GetText()), column->pszText, column->cchTextMax);
  if (column->mask & LVCF_SUBITEM) column->iSubItem = col;
  return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const {
  wxListCtrl* list = List(this);
  return list && col >= 0 && col < list->GetColumnCount() ? list->GetColumnWidth(ColumnPosition(this, col)) : 0;
}

BOOL CListCtrl::SetColumnWidth(int col, int width) {
  wxListCtrl* list = List(this);
  if (!list || col < 0 || col >= list->GetColumnCount()) return FALSE;
  return list->SetColumnWidth(ColumnPosition(this, col), std::max(width, 0));
}

BOOL CListCtrl::GetColumnOrderArray(int* order, int count) const {
  const orv::detail::VirtualListWindow* list = VirtualList(this);
  if (!list || !order || count != list->GetColumnCount()) return FALSE;
  for (int col = 0; col < count; ++col) order[col] = list->SubItemAt(col);
  return TRUE;
}

BOOL CListCtrl::SetColumnOrderArray(int count, const int* order) {
  orv::detail::VirtualListWindow* list = VirtualList(this);
  if (!list || !order || count < 0) return FALSE;
  return list->SetOrder(std::vector<int>(order, order + count)) ? TRUE : FALSE;
}

int CListCtrl::GetColumnCount() const {
  wxListCtrl* list = List(this);
  return list ? list->GetColumnCount() : 0;
}

int CListCtrl::GetItemCount() const {
  wxListCtrl* list = List(this);
  return list ? list->GetItemCount() : 0;
}

namespace {

int InsertRow(wxListCtrl* list, int item, const wxString& text) {
  if (!list || item < 0) return -1;
  item = std::min(item, list->GetItemCount());
  return static_cast<int>(list->InsertItem(item, text));
}

}  // namespace

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertRow(List(this), item, orv::ToWx(text)); }

int CListCtrl::InsertFileNameItem(int item, const CString& name) {
  return InsertRow(List(this), item, orv::FileNameToWx(name));
}

BOOL CListCtrl::DeleteItem(int item) {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount()) return FALSE;
  return list->DeleteItem(item);
}

BOOL CListCtrl::DeleteAllItems() {
  wxListCtrl* list = List(this);
  return list ? list->DeleteAllItems() : FALSE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount() || subItem < 0) return FALSE;
  if (subItem >= std::max(list->GetColumnCount(), 1)) return FALSE;
  return list->SetItem(item, subItem, orv::ToWx(text));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount() || subItem < 0) return CString();
  if (subItem >= std::max(list->GetColumnCount(), 1)) return CString();
  return orv::FromWx(list->GetItemText(item, ColumnPosition(this, subItem)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount()) return FALSE;
  return list->SetItemPtrData(item, static_cast<wxUIntPtr>(data));
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount()) return 0;
  return static_cast<DWORD_PTR>(list->GetItemData(item));
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
  if (!item || item->iItem < 0 || item->iItem >= GetItemCount()) return FALSE;
  if (item->mask & LVIF_TEXT) CopyText(GetItemText(item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
  if (item->mask & LVIF_PARAM) item->lParam = static_cast<LPARAM>(GetItemData(item->iItem));
  if (item->mask & LVIF_STATE) item->state = GetItemState(item->iItem, item->stateMask);
  return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
  if (!item || item->iItem < 0 || item->iItem >= GetItemCount()) return FALSE;
  BOOL ok = TRUE;
  if (item->mask & LVIF_TEXT) ok = SetItemText(item->iItem, item->iSubItem, item->pszText) && ok;
  if (item->mask & LVIF_PARAM) ok = SetItemData(item->iItem, static_cast<DWORD_PTR>(item->lParam)) && ok;
  if (item->mask & LVIF_STATE) ok = SetItemState(item->iItem, item->state, item->stateMask) && ok;
  return ok;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  wxListCtrl* list = List(this);
  if (!list) return FALSE;
  if (item == -1) {
    for (int i = 0; i < list->GetItemCount(); ++i) list->SetItemState(i, WxState(state), WxState(mask));
    return TRUE;
  }
  if (item < 0 || item >= list->GetItemCount()) return FALSE;
  return list->SetItemState(item, WxState(state), WxState(mask));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  wxListCtrl* list = List(this);
  if (!list || item < 0 || item >= list->GetItemCount()) return 0;
  return StateFromWx(list->GetItemState(item, WxState(mask)));
}

int CListCtrl::GetNextItem(int start, int flags) const {
  wxListCtrl* list = List(this);
  if (!list) return -1;
  long state = wxLIST_STATE_DONTCARE;
  if (flags & LVNI_SELECTED) state = wxLIST_STATE_SELECTED;
  if (flags & LVNI_FOCUSED) state = wxLIST_STATE_FOCUSED;
  return static_cast<int>(list->GetNextItem(start, wxLIST_NEXT_ALL, state));
}

BOOL CListCtrl::RedrawItems(int first, int last) {
  wxListCtrl* list = List(this);
  if (!list || first < 0 || last < first || first >= list->GetItemCount()) return FALSE;
  list->RefreshItems(first, std::min(last, list->GetItemCount() - 1));
  return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int type) {
  orv::detail::VirtualListWindow* list = VirtualList(this);
  return list && type == LVSIL_SMALL ? list->SetImages(images) : nullptr;
}

CImageList* CListCtrl::GetImageList(int type) const {
  const orv::detail::VirtualListWindow* list = VirtualList(this);
  return list && type == LVSIL_SMALL ? list->Images() : nullptr;
}

BOOL CListCtrl::SetItemCountEx(int count, DWORD flags) {
  (void)flags;  // the toolkit repaints the rows in view in either case
  wxListCtrl* list = List(this);
  if (!list || !list->HasFlag(wxLC_VIRTUAL) || count < 0) return FALSE;
  list->SetItemCount(count);
  return TRUE;
}

BOOL CListCtrl::SetTextColor(COLORREF color) {
  wxListCtrl* list = List(this);
  if (!list) return FALSE;
  list->SetForegroundColour(orv::WxColour(color));
  list->Refresh();
  return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF color) { return SetBkColor(color); }

BOOL CListCtrl::SetBkColor(COLORREF color) {
  wxListCtrl* list = List(this);
  if (!list) return FALSE;
  list->SetBackgroundColour(orv::WxColour(color));
  list->Refresh();
  return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  const DWORD previous = GetExtendedStyle();
  if (wxListCtrl* list = List(this)) {
    list->SetSingleStyle(wxLC_HRULES, (exStyle & LVS_EX_GRIDLINES) != 0);
    list->SetSingleStyle(wxLC_VRULES, (exStyle & LVS_EX_GRIDLINES) != 0);
    if ((exStyle & LVS_EX_CHECKBOXES) != 0 || list->HasCheckBoxes())
      list->EnableCheckBoxes((exStyle & LVS_EX_CHECKBOXES) != 0);
    list->Refresh();
  }
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  wxListCtrl* list = List(this);
  DWORD style = list && list->HasFlag(wxLC_HRULES) ? LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT : LVS_EX_FULLROWSELECT;
  if (list && list->HasCheckBoxes()) style |= LVS_EX_CHECKBOXES;
  return style;
}

BOOL CListCtrl::GetCheck(int item) const {
  wxListCtrl* list = List(this);
  if (!list || !list->HasCheckBoxes() || item < 0 || item >= list->GetItemCount()) return FALSE;
  return list->IsItemChecked(item) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  wxListCtrl* list = List(this);
  if (!list || !list->HasCheckBoxes() || item < 0 || item >= list->GetItemCount()) return FALSE;
  list->CheckItem(item, check != FALSE);
  return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  wxListCtrl* list = List(this);
  if (!list || !compare) return FALSE;
  struct Row {
    std::vector<wxString> texts;
    wxUIntPtr data;
    long state;
  };
  const int count = list->GetItemCount();
  const int columns = std::max(list->GetColumnCount(), 1);
  std::vector<Row> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Row& row = rows[static_cast<size_t>(i)];
    for (int c = 0; c < columns; ++c) row.texts.push_back(list->GetItemText(i, c));
    row.data = list->GetItemData(i);
    row.state = list->GetItemState(i, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
  // Bottom-up merge sort: stable, and it indexes only inside the runs it
  // merges, whatever the comparison answers.
  std::vector<Row> work(rows.size());
  const auto before = [&](const Row& a, const Row& b) {
    return compare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(data)) < 0;
  };
  for (size_t width = 1; width < rows.size(); width *= 2) {
    for (size_t lo = 0; lo < rows.size(); lo += 2 * width) {
      const size_t mid = std::min(lo + width, rows.size());
      const size_t hi = std::min(lo + 2 * width, rows.size());
      size_t a = lo;
      size_t b = mid;
      size_t out = lo;
      while (a < mid && b < hi) work[out++] = std::move(before(rows[b], rows[a]) ? rows[b++] : rows[a++]);
      while (a < mid) work[out++] = std::move(rows[a++]);
      while (b < hi) work[out++] = std::move(rows[b++]);
    }
    rows.swap(work);
  }
  for (int i = 0; i < count; ++i) {
    const Row& row = rows[static_cast<size_t>(i)];
    for (int c = 0; c < columns; ++c) list->SetItem(i, c, row.texts[static_cast<size_t>(c)]);
    list->SetItemPtrData(i, row.data);
    list->SetItemState(i, row.state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
  return TRUE;
}

// --- CSpinButtonCtrl -----------------------------------------------------------

namespace {
orv::detail::SpinWindow* Spin(const CWnd* wnd) { return dynamic_cast<orv::detail::SpinWindow*>(wnd->GetWx()); }
}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::Spin, "", style, 0, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
  if (auto* spin = Spin(this)) spin->SetRange32(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  auto* spin = Spin(this);
  lower = spin ? spin->Lower() : 0;
  upper = spin ? spin->Upper() : 0;
}

int CSpinButtonCtrl::SetPos(int pos) {
  auto* spin = Spin(this);
  return spin ? spin->SetPos32(pos) : 0;
}

int CSpinButtonCtrl::GetPos() const {
  auto* spin = Spin(this);
  return spin ? spin->Pos32() : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  auto* spin = Spin(this);
  if (!spin) return nullptr;
  return CWnd::FromHandle(spin->SetBuddy(buddy ? buddy->GetWx() : nullptr));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  auto* spin = Spin(this);
  return spin ? CWnd::FromHandle(spin->Buddy()) : nullptr;
}

// --- CProgressCtrl -----------------------------------------------------------

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CreateAs(*this, ControlKind::Progress, "", style, 0, rect, parent, id);
}

void CProgressCtrl::SetRange(WORD lower, WORD upper) {
  if (auto* bar = Progress(this)) bar->SetRange16(lower, upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  auto* bar = Progress(this);
  lower = bar ? bar->Lower() : 0;
  upper = bar ? bar->Upper() : 0;
}

int CProgressCtrl::SetPos(int pos) {
  auto* bar = Progress(this);
  return bar ? bar->SetPos16(pos) : 0;
}

int CProgressCtrl::GetPos() const {
  auto* bar = Progress(this);
  return bar ? bar->Pos() : 0;
}

int CProgressCtrl::OffsetPos(int delta) {
  auto* bar = Progress(this);
  return bar ? bar->SetPos16(bar->Pos() + delta) : 0;
}

int CProgressCtrl::SetStep(int step) {
  auto* bar = Progress(this);
  return bar ? bar->SetStep16(step) : 0;
}

int CProgressCtrl::StepIt() {
  auto* bar = Progress(this);
  return bar ? bar->StepIt16() : 0;
}

namespace orv {

void SetNumericInputHint(wxWindow* edit, bool numeric) {
#ifdef __WXGTK__
  GtkWidget* widget = edit ? static_cast<GtkWidget*>(edit->GetHandle()) : nullptr;
  if (!widget || !GTK_IS_ENTRY(widget)) return;
  gtk_entry_set_input_purpose(GTK_ENTRY(widget), numeric ? GTK_INPUT_PURPOSE_NUMBER : GTK_INPUT_PURPOSE_FREE_FORM);
  gtk_entry_set_input_hints(GTK_ENTRY(widget),
                            numeric ? static_cast<GtkInputHints>(GTK_INPUT_HINT_NO_SPELLCHECK | GTK_INPUT_HINT_NO_EMOJI)
                                    : GTK_INPUT_HINT_NONE);
#else
  (void)edit;
  (void)numeric;
#endif
}

}  // namespace orv
