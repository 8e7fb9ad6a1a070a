// The bars of a frame, after the framework's classes: toolbars with the
// buttons of a toolbar template (tooltips and status-bar prompts from the
// program's string table), a rebar that stacks toolbars as bands, and the
// status bar with its message pane and key indicators. The frame lays them
// out around its client area (CFrameWnd::RecalcLayout).
#pragma once

#include <vector>

#include "UiTypes.h"
#include "Wnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
 public:
  CFrameWnd* GetParentFrame() const { return m_pFrame; }
  DWORD GetBarStyle() const { return m_dwBarStyle; }

 protected:
  CFrameWnd* m_pFrame = nullptr;
  DWORD m_dwBarStyle = 0;
};

class CToolBar : public CControlBar {
 public:
  // A toolbar of frame; FALSE when it cannot be made.
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const RECT& borders = RECT{0, 0, 0, 0},
                UINT id = 0xE800);
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | 0x1000, UINT id = 0xE800) {
    return CreateEx(parent, 0, style, RECT{0, 0, 0, 0}, id);
  }
  // The buttons of the toolbar template of the module in force (replacing
  // those it had); FALSE without such a template.
  BOOL LoadToolBar(UINT resourceId);
  // Command ids of the buttons, ID_SEPARATOR for gaps.
  const std::vector<UINT>& GetButtonIds() const { return m_buttons; }
  int GetButtonSize() const { return m_buttonSize; }

 private:
  std::vector<UINT> m_buttons;
  int m_buttonSize = 0;
};

class CReBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, DWORD ctrlStyle = 0x0400, DWORD style = WS_CHILD | WS_VISIBLE | 0x1000,
              UINT id = 0xE804);
  // The bar becomes a band of the rebar (its window moves into it).
  BOOL AddBar(CWnd* bar, const char* text = nullptr, void* background = nullptr, DWORD bandStyle = 0);
  // Lays the visible bands out again; the rebar hides itself when none is.
  void Relayout();
};

class CStatusBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | 0x4000, UINT id = 0xE801);
  // The panes: ID_SEPARATOR the message pane (stretching), an indicator id
  // a pane showing the program's string of that id while its key is on.
  BOOL SetIndicators(const UINT* ids, int count);
  int GetCount() const { return static_cast<int>(m_indicators.size()); }
  UINT GetItemID(int index) const;
  CString GetPaneText(int index) const;
  BOOL SetPaneText(int index, LPCTSTR text);
  // Indicator panes follow their keys (idle time).
  void UpdateIndicators();

 private:
  std::vector<UINT> m_indicators;
};

namespace orv {
// Whether the key of an indicator is on (Caps Lock, Num Lock, Scroll Lock);
// Kana never is here.
bool IndicatorKeyOn(UINT indicatorId);
}  // namespace orv
