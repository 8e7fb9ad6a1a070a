// CColorDialog: the framework's colour dialog over the toolkit's. Tests (and
// any code that must not block) install a handler that answers in its
// place, as the file dialog does.
#pragma once

#include <functional>

#include "GdiObjects.h"
#include "UiTypes.h"

class CWnd;
class CColorDialog;

// Flags
constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;
constexpr DWORD CC_ANYCOLOR = 0x00000100;

namespace orv {
// Shows the dialog in its place: sets the chosen colour (SetColor) and
// answers IDOK, or answers IDCANCEL.
using ColorDialogHandler = std::function<int(CColorDialog& dialog)>;
// Installs the handler and answers the one it replaced; an empty handler
// restores the toolkit's dialog.
ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler);
}  // namespace orv

class CColorDialog {
 public:
  // The dialog starts on color when flags hold CC_RGBINIT; CC_FULLOPEN
  // shows the custom colours at once.
  explicit CColorDialog(COLORREF color = 0, DWORD flags = 0, CWnd* parent = nullptr);
  virtual ~CColorDialog() = default;

  // IDOK with the chosen colour, IDCANCEL (the colour then stays).
  virtual INT_PTR DoModal();
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color) { m_color = color; }
  DWORD GetFlags() const { return m_dwFlags; }

 private:
  COLORREF m_color;
  DWORD m_dwFlags;
  CWnd* m_pParentWnd;
};
