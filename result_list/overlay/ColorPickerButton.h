// The colour button of the graph setting dialog: an owner-drawn button
// showing its colour, which drops down the palette popup (20 colours and a
// way to the colour dialog) and tells its parent the colour chosen with
// the registered message "ColorPicker::ChangeSelectColor" (wParam: the
// button's id, lParam: the colour).
#pragma once

#include "Dialog.h"
#include "GdiObjects.h"
#include "PaintedArea.h"

class CColorPickerButton;

class CColorPalettePopup : public CDialog {
 public:
  explicit CColorPalettePopup(CColorPickerButton* button);
  ~CColorPalettePopup() override;

  // The palette entry chosen when the run ended with 1.
  int m_nSelected = -1;

 protected:
  BOOL OnInitDialog() override;
  void OnDestroy() override;

 private:
  void Capture();
  void Release();
  // A press of the captured mouse at a point of the popup's client area.
  void OnPress(CPoint point, bool release);
  void Choose(int k);
  void OnOther();

  CColorPickerButton* m_pButton;
  orv::overlay::PaintedArea m_cells[20];
};

class CColorPickerButton : public CWnd {
 public:
  CColorPickerButton();
  ~CColorPickerButton() override;

  // The message's id, the same in every part of the program.
  static UINT ChangeSelectColorMessage();

  COLORREF GetColor() const { return m_Color; }
  void SetColor(COLORREF color);
  // Opens the palette; a colour chosen there becomes the button's and its
  // parent is told.
  void DropDown();

 protected:
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  COLORREF m_Color = 0xFFFFFF;
  bool m_bPressed = false;
  CBrush m_FaceBrush;
  CPen m_GreyPen;
};
