// CWnd: a window of the suite over a toolkit window, after the framework's
// class. The toolkit window is the handle (HWND); a CWnd that attaches to it
// is its permanent object, and FromHandle makes a temporary one of the right
// control class for windows nobody attached to. The toolkit's events reach
// the object as messages through WindowProc, whose default hands each one to
// its On... handler; a handler that calls Default() lets the toolkit's own
// handling run, one that does not consumes the message.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "GdiObjects.h"
#include "OrvString.h"
#include "Rect.h"
#include "UiTypes.h"

class wxWindow;
class wxEvent;
class CDC;
class CFont;
class CCmdUI;
class CDataExchange;

typedef HWND HCURSOR;
typedef HWND HICON;

// The place, styles and title a frame or sheet is made with;
// PreCreateWindow may change them.
struct CREATESTRUCT {
  int x = -1;
  int y = -1;
  int cx = 800;
  int cy = 600;
  DWORD style = 0;
  DWORD dwExStyle = 0;
  CString lpszName;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

class CWnd {
 public:
  CWnd();
  // Destroys the window it is still attached to.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The toolkit window, null while there is none.
  HWND m_hWnd = nullptr;
  wxWindow* GetWx() const { return static_cast<wxWindow*>(m_hWnd); }
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }  // NOLINT: as the framework's

  // --- Attaching ------------------------------------------------------------
  // FALSE when this object has a window or the handle already has a
  // permanent object.
  BOOL Attach(HWND hWnd);
  HWND Detach();
  BOOL SubclassWindow(HWND hWnd) { return Attach(hWnd); }
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // The permanent object of the window, else a temporary one that lives as
  // long as the window. Null for a null handle.
  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);

  // --- Creation and destruction --------------------------------------------
  // A plain child window that paints itself (OnPaint); the class name is
  // only checked for being registered (AfxRegisterWndClass).
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id);
  // WM_DESTROY to the window and its children, then the window goes.
  virtual BOOL DestroyWindow();

  // --- State -----------------------------------------------------------------
  // Answers nonzero when the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  // Visible: the window and all its parents are shown.
  BOOL IsWindowVisible() const;
  // Answers nonzero when the window was visible before.
  BOOL ShowWindow(int cmdShow);
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  int GetDlgCtrlID() const;
  CWnd* GetDlgItem(int id) const;
  CWnd* GetParent() const;
  CWnd* GetTopLevelParent() const;
  // The window that owns dialogs opened for parent: its top-level window,
  // or the program's main window without a parent.
  static CWnd* GetSafeOwner(CWnd* parent = nullptr);

  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  int GetWindowTextLength() const;

  CWnd* SetFocus();
  static CWnd* GetFocus();

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  void GetClientRect(LPRECT rect) const;
  // In the coordinates of the screen.
  void GetWindowRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;

  // Top-level windows: the show state and the normal rectangle (screen
  // coordinates). Setting moves the window there, then maximises or
  // minimises it as the show state says.
  BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);

  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_ERASE);

  void SetFont(CFont* font, BOOL redraw = TRUE);
  // The font set with SetFont; null when none was set.
  CFont* GetFont() const;

  // A device context that draws on the window's client area (ReleaseDC
  // deletes it). Drawing outside paint may not reach the screen on every
  // display system; it always measures.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Scroll bars of windows created with WS_HSCROLL / WS_VSCROLL.
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
  void ShowScrollBar(UINT bar, BOOL show = TRUE);

  // --- Data exchange ---------------------------------------------------------
  // DoDataExchange in the given direction; FALSE when a check failed (it has
  // told the user and put the focus on the control).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // --- Messages --------------------------------------------------------------
  // Delivers the message to WindowProc at once.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Keyboard messages pass here first, from the window with the focus up to
  // its top-level window; TRUE consumes the message.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // WM_COMMAND of this window's controls: the registered handlers.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Colours of a static control before it paints: select font and text
  // colour into dc and answer the brush of the background (null: default).
  virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);
  // Lets the toolkit's own handling of the message being delivered run.
  LRESULT Default();

  // Message-map entries: handlers of a control's notification and of the
  // update of a command's user interface (menus, toolbars, controls).
  void AddCommandHandler(UINT id, WORD notifyCode, std::function<void()> handler);
  void AddUpdateHandler(UINT id, std::function<void(CCmdUI*)> handler);

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
  virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSetFocus(CWnd* oldWnd);
  virtual void OnKillFocus(CWnd* newWnd);
  virtual void OnPaint();
  virtual void OnLButtonDown(UINT flags, CPoint point);
  // flags hold MK_LBUTTON while the left button is down.
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
  virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
  virtual void OnClose();
  // The window is about to go; it and its children still exist.
  virtual void OnDestroy();
  // The window is gone and this object is detached.
  virtual void PostNcDestroy();

 private:
  friend struct CWndAccess;
  void DeliverTimer(UINT_PTR id);
  bool HandleUpdate(UINT id, CCmdUI* cmdUI);
  void ApplyScroll(int bar);

  struct ScrollState {
    int min = 0;
    int max = 100;
    int page = 0;
    int pos = 0;
    bool shown = true;
  };
  ScrollState m_scroll[2];

  struct Timer;
  std::map<UINT_PTR, std::unique_ptr<Timer>> m_timers;
  std::map<std::pair<UINT, WORD>, std::function<void()>> m_commandHandlers;
  std::map<UINT, std::function<void(CCmdUI*)>> m_updateHandlers;
  CFont* m_pFont = nullptr;
};

// Class names of plain windows. The layer keeps no classes: every name is
// accepted.
CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
// The main window of the program (null without one).
CWnd* AfxGetMainWnd();
// The process-wide id of a named message (0xC000 and above), the same for
// every call with the same name (letter case ignored).
UINT RegisterWindowMessage(LPCTSTR name);

namespace orv {

// The control id and styles a window of the layer was made with. Windows made
// by the toolkit alone answer 0.
void RegisterWindow(wxWindow* window, int id, DWORD style, DWORD exStyle);
// Dispatches a toolkit event to the window's object as a message; answers the
// message's result. The event is skipped (the toolkit's handling runs) when
// the handler called Default().
LRESULT DeliverMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* event);
// Virtual key of a toolkit key code; 0 for keys the suite has no code for.
UINT VirtualKeyFromWx(int keyCode);

// Sets a window text that carries the bytes of file-system names (a caption
// or a label naming a file): the names show as names, the rest as code-page
// text; GetWindowText hands the text back as given while it is unchanged.
void SetWindowTextWithNames(CWnd& window, const CString& text, const std::vector<CString>& names);

}  // namespace orv
