// CStdLabel: a static text whose colours, font, border and frame change at
// run time, and whose text or background can flash (every 500 ms).
#pragma once

#include "Controls.h"
#include "GdiObjects.h"

class CStdLabel : public CStatic {
 public:
  CStdLabel();
  ~CStdLabel() override;

  // Each answers the label, so calls can be chained.
  CStdLabel& SetText(const CString& text);
  CStdLabel& SetTextColor(COLORREF color);
  // Takes effect at the next paint.
  CStdLabel& SetBkColor(COLORREF color);
  CStdLabel& SetFontBold(BOOL bold);
  CStdLabel& SetFontUnderline(BOOL underline);
  CStdLabel& SetFontItalic(BOOL italic);
  // Character height in pixels.
  CStdLabel& SetFontSize(int size);
  // At most 31 bytes of the name are kept.
  CStdLabel& SetFontName(const CString& name);
  CStdLabel& SetSunken(BOOL sunken);
  CStdLabel& SetBorder(BOOL border);
  // Stopping a flash leaves the text or colour of its last phase.
  CStdLabel& FlashText(BOOL on);
  CStdLabel& FlashBackground(BOOL on);

  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

 protected:
  void ReconstructFont();
  void OnTimer(UINT_PTR id) override;

  COLORREF m_crText;
  HBRUSH m_hBrush;
  HBRUSH m_hwndBrush;  // the dark phase of a flashing background
  LOGFONT m_lf{};
  CFont m_font;
  CString m_strText;  // the text shown while the text flashes
  BOOL m_bState = FALSE;
  BOOL m_bTimer = FALSE;
  int m_Type = 0;  // flashing: 0 none, 1 text, 2 background

 private:
  void Redraw();
  void StopTimer();
};
