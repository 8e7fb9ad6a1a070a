#include "ColorPickerButton.h"

#include <wx/dialog.h>
#include <wx/window.h>

#include "ColorDialog.h"
#include "ColorPalette.h"
#include "MessageBox.h"
#include "OverlayIds.h"
#include "WxDC.h"

using orv::overlay::ColorPalette;

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;

CRect ScreenRect() { return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace

// --- CColorPalettePopup ------------------------------------------------------------

CColorPalettePopup::CColorPalettePopup(CColorPickerButton* button)
    : CDialog(orv::overlay::IDD_COLOR_PALETTE, button), m_pButton(button) {}

CColorPalettePopup::~CColorPalettePopup() = default;

BOOL CColorPalettePopup::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int k = 0; k < ColorPalette::kCount; ++k) {
    m_cells[k].SubclassDlgItem(orv::overlay::IDC_PALETTE_FIRST + k, this);
    m_cells[k].paint = [k](CDC& dc, const CRect& client) {
      CRect cell = client;
      cell.right += 1;
      cell.bottom += 1;
      dc.FillSolidRect(&cell, ColorPalette::Shared().At(k).color);
    };
  }
  AddCommandHandler(orv::overlay::IDC_PALETTE_OTHER, BN_CLICKED, [this] { OnOther(); });
  if (m_pButton && m_pButton->m_hWnd) {
    CRect button, popup;
    m_pButton->GetWindowRect(&button);
    GetWindowRect(&popup);
    const CPoint at = orv::overlay::PlacePopup(button, CSize(popup.Width(), popup.Height()), ScreenRect());
    GetWx()->Move(at.x, at.y);
  }
  wxWindow* window = GetWx();
  window->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnPress(CPoint(event.GetX(), event.GetY()), false); });
  window->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) { OnPress(CPoint(event.GetX(), event.GetY()), true); });
  window->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
  window->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    if (event.IsShown()) Capture();
    event.Skip();
  });
  return TRUE;
}

void CColorPalettePopup::Capture() {
  wxWindow* window = GetWx();
  if (window && !window->HasCapture()) window->CaptureMouse();
}

void CColorPalettePopup::Release() {
  wxWindow* window = GetWx();
  if (window && window->HasCapture()) window->ReleaseMouse();
}

void CColorPalettePopup::OnDestroy() {
  Release();
  CDialog::OnDestroy();
}

void CColorPalettePopup::OnPress(CPoint point, bool release) {
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point)) {
    if (release) return;
    Release();
    EndDialog(2);
    return;
  }
  for (int k = 0; k < ColorPalette::kCount; ++k) {
    CRect cell;
    m_cells[k].GetWindowRect(&cell);
    ScreenToClient(&cell);
    if (cell.PtInRect(point)) {
      Choose(k);
      return;
    }
  }
  CWnd* other = GetDlgItem(orv::overlay::IDC_PALETTE_OTHER);
  CRect box;
  other->GetWindowRect(&box);
  ScreenToClient(&box);
  if (box.PtInRect(point)) OnOther();
}

void CColorPalettePopup::Choose(int k) {
  ColorPalette::Shared().Choose(k);
  m_nSelected = k;
  Release();
  EndDialog(1);
}

void CColorPalettePopup::OnOther() {
  Release();
  CColorDialog dialog(kBlack, CC_FULLOPEN | CC_RGBINIT, this);
  if (dialog.DoModal() == IDOK) {
    m_nSelected = ColorPalette::Shared().ChooseCustom(dialog.GetColor());
    EndDialog(1);
    return;
  }
  Capture();
}

// --- CColorPickerButton ------------------------------------------------------------

CColorPickerButton::CColorPickerButton() {
  m_FaceBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  m_GreyPen.CreatePen(PS_SOLID, 1, kGrey);
}

CColorPickerButton::~CColorPickerButton() = default;

UINT CColorPickerButton::ChangeSelectColorMessage() {
  static const UINT message = RegisterWindowMessage("ColorPicker::ChangeSelectColor");
  return message;
}

void CColorPickerButton::SetColor(COLORREF color) {
  m_Color = color;
  if (m_hWnd) Invalidate();
}

void CColorPickerButton::DropDown() {
  if (!IsWindowEnabled()) return;
  m_bPressed = true;
  Invalidate();
  CColorPalettePopup popup(this);
  const INT_PTR result = popup.DoModal();
  m_bPressed = false;
  Invalidate();
  if (result != 1 || popup.m_nSelected < 0) return;
  m_Color = ColorPalette::Shared().At(popup.m_nSelected).color;
  CWnd* parent = GetParent();
  if (!parent || !parent->m_hWnd) return;
  // Posted: the parent hears it once this click has ended.
  const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID());
  const LPARAM color = static_cast<LPARAM>(m_Color);
  parent->GetWx()->CallAfter([parent, id, color] {
    if (parent->m_hWnd) parent->SendMessage(ChangeSelectColorMessage(), id, color);
  });
}

void CColorPickerButton::OnLButtonDown(UINT, CPoint) {
  SetFocus();
  DropDown();
}

void CColorPickerButton::OnKeyDown(UINT ch, UINT, UINT) {
  if (ch == VK_SPACE || ch == VK_RETURN || ch == VK_DOWN) DropDown();
}

void CColorPickerButton::OnSetFocus(CWnd*) { Invalidate(); }

void CColorPickerButton::OnKillFocus(CWnd*) { Invalidate(); }

void CColorPickerButton::OnPaint() {
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(&rect);
  const bool enabled = IsWindowEnabled() != FALSE;
  dc.FillRect(&rect, &m_FaceBrush);
  if (m_bPressed)
    dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  else
    dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  const int shift = m_bPressed ? 1 : 0;

  // Separator and arrow near the right edge.
  const int separator = rect.right - 12 + shift;
  CPen white(PS_SOLID, 1, kWhite);
  CPen* oldPen = dc.SelectObject(&m_GreyPen);
  dc.MoveTo(separator, rect.top + 3 + shift);
  dc.LineTo(separator, rect.bottom - 3 + shift);
  dc.SelectObject(&white);
  dc.MoveTo(separator + 1, rect.top + 3 + shift);
  dc.LineTo(separator + 1, rect.bottom - 3 + shift);
  const int ax = rect.right - 8 + shift, ay = (rect.top + rect.bottom) / 2 - 1 + shift;
  for (int row = 0; row < 3; ++row) {
    if (!enabled) {
      dc.FillSolidRect(ax - 2 + row + 1, ay + row + 1, 1, 1, kWhite);
      dc.FillSolidRect(ax + 2 - row + 1, ay + row + 1, 1, 1, kWhite);
    }
    dc.FillSolidRect(ax - 2 + row, ay + row, 5 - 2 * row, 1, enabled ? kBlack : kGrey);
  }

  if (enabled) {
    CRect swatch(rect.left + 5 + shift, rect.top + 4 + shift, rect.right - 15 + shift, rect.bottom - 4 + shift);
    CBrush fill(m_Color);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.SelectStockObject(BLACK_PEN);
    dc.Rectangle(&swatch);
    dc.SelectObject(oldBrush);
  }
  dc.SelectObject(oldPen);

  if (CWnd::GetFocus() == this) {
    CRect focus = rect;
    focus.DeflateRect(3, 3);
    for (int x = focus.left; x < focus.right; x += 2) {
      dc.FillSolidRect(x, focus.top, 1, 1, kBlack);
      dc.FillSolidRect(x, focus.bottom - 1, 1, 1, kBlack);
    }
    for (int y = focus.top; y < focus.bottom; y += 2) {
      dc.FillSolidRect(focus.left, y, 1, 1, kBlack);
      dc.FillSolidRect(focus.right - 1, y, 1, 1, kBlack);
    }
  }
}
