#include "Wnd.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <cstring>
#include <unordered_map>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "CmdUI.h"
#include "ControlWindows.h"
#include "DataExchange.h"
#include "Controls.h"
#include "DateTimeCtrl.h"
#include "TabCtrl.h"
#include "WindowRegistry.h"
#include "WinApp.h"
#include "WxDC.h"
#include "WxText.h"

// The layer's own access to a window object's internals.
struct CWndAccess {
  static void PostNcDestroy(CWnd* wnd) { wnd->PostNcDestroy(); }
  static bool HandleUpdate(CWnd* wnd, UINT id, CCmdUI* cmdUI) { return wnd->HandleUpdate(id, cmdUI); }
};

namespace orv::detail {

void ReleaseTree(wxWindow* root, bool destroy);

namespace {

// Every window of the tree, parents before their children.
void CollectTreeOf(wxWindow* window, std::vector<wxWeakRef<wxWindow>>& out) {
  out.emplace_back(window);
  for (wxWindow* child : window->GetChildren()) CollectTreeOf(child, out);
}

std::unordered_map<const wxWindow*, WindowEntry>& Registry() {
  static std::unordered_map<const wxWindow*, WindowEntry> registry;
  return registry;
}

// The window is gone (or going): its objects let go of it.
void WindowGone(wxWindow* window) {
  auto& registry = Registry();
  auto it = registry.find(window);
  if (it == registry.end()) return;
  const bool hasPermanent = it->second.permanent != nullptr;
  std::unique_ptr<CWnd> temporary = std::move(it->second.temporary);
  if (temporary) temporary->m_hWnd = nullptr;
  // The toolkit destroyed it without DestroyWindow (its parent went, the
  // program ended): the objects of the window and of its children, which
  // still exist, hear WM_DESTROY and let go before any of them is deleted.
  if (hasPermanent) ReleaseTree(window, false);
  registry.erase(window);
}

}  // namespace

WindowEntry* FindEntry(const wxWindow* window) {
  auto& registry = Registry();
  auto it = registry.find(window);
  return it == registry.end() ? nullptr : &it->second;
}

WindowEntry& EnsureEntry(wxWindow* window) {
  auto& registry = Registry();
  auto it = registry.find(window);
  if (it != registry.end()) return it->second;
  WindowEntry& entry = registry[window];
  window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == window) WindowGone(window);
    event.Skip();
  });
  return entry;
}

void ReleaseTree(wxWindow* root, bool destroy) {
  std::vector<wxWeakRef<wxWindow>> tree;
  CollectTreeOf(root, tree);
  // WM_DESTROY while the windows still exist, parents first.
  for (auto& w : tree) {
    auto* entry = w ? FindEntry(w.get()) : nullptr;
    if (entry && entry->permanent) orv::DeliverMessage(entry->permanent, WM_DESTROY, 0, 0, nullptr);
  }
  // The objects let go now; a top-level window is only deleted later by the
  // toolkit, and nothing must reach them meanwhile.
  std::vector<CWnd*> detached;
  for (auto& w : tree) {
    auto* entry = w ? FindEntry(w.get()) : nullptr;
    if (entry && entry->permanent) {
      CWnd* wnd = entry->permanent;
      wnd->Detach();
      detached.push_back(wnd);
    }
  }
  if (destroy && tree.front()) tree.front()->Destroy();
  // Children first: a parent's object may own its children's objects and
  // delete them with itself.
  for (auto it = detached.rbegin(); it != detached.rend(); ++it) CWndAccess::PostNcDestroy(*it);
}

}  // namespace orv::detail

using orv::detail::EnsureEntry;
using orv::detail::FindEntry;

namespace orv {
namespace {

// The message being delivered, so that Default() can let the toolkit's own
// handling of its event run.
struct MessageFrame {
  wxEvent* event;
  bool defaultRun;
  MessageFrame* outer;
};
thread_local MessageFrame* t_frame = nullptr;

// Modifier keys of the last keyboard event, for GetKeyState.
thread_local int t_modifiers = 0;

void RememberModifiers(const wxKeyEvent& event) { t_modifiers = event.GetModifiers(); }

CWnd* Permanent(wxWindow* window) {
  auto* entry = FindEntry(window);
  return entry ? entry->permanent : nullptr;
}

WORD NotifyCode(const wxEvent& event, wxWindow* source) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_COMBOBOX) return CBN_SELCHANGE;
  if (type == wxEVT_LISTBOX) return LBN_SELCHANGE;
  if (type == wxEVT_LISTBOX_DCLICK) return LBN_DBLCLK;
  if (type == wxEVT_TEXT) return dynamic_cast<wxComboBox*>(source) ? CBN_EDITCHANGE : EN_CHANGE;
  return BN_CLICKED;
}

// Command events of the window's own controls become WM_COMMAND.
void OnCommandEvent(wxWindow* window, wxCommandEvent& event) {
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  CWnd* wnd = Permanent(window);
  if (!source || source->GetParent() != window || !wnd) {
    event.Skip();
    return;
  }
  auto* entry = FindEntry(source);
  const WORD id = static_cast<WORD>(entry ? entry->id : 0);
  DeliverMessage(wnd, WM_COMMAND, MAKEWPARAM(id, NotifyCode(event, source)),
                 reinterpret_cast<LPARAM>(source), &event);
}

LPARAM PointParam(const wxPoint& p) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x)), static_cast<WORD>(static_cast<short>(p.y)));
}

UINT ScrollCode(wxEventType type) {
  if (type == wxEVT_SCROLLWIN_LINEUP) return SB_LINEUP;
  if (type == wxEVT_SCROLLWIN_LINEDOWN) return SB_LINEDOWN;
  if (type == wxEVT_SCROLLWIN_PAGEUP) return SB_PAGEUP;
  if (type == wxEVT_SCROLLWIN_PAGEDOWN) return SB_PAGEDOWN;
  if (type == wxEVT_SCROLLWIN_THUMBTRACK) return SB_THUMBTRACK;
  if (type == wxEVT_SCROLLWIN_THUMBRELEASE) return SB_THUMBPOSITION;
  if (type == wxEVT_SCROLLWIN_TOP) return SB_TOP;
  if (type == wxEVT_SCROLLWIN_BOTTOM) return SB_BOTTOM;
  return SB_ENDSCROLL;
}

// Binds the toolkit's events of a window to the message delivery, once per
// window. The handlers find the window's object when the event comes, so an
// object that let go of its window is never reached.
void Hook(wxWindow* window) {
  auto& entry = EnsureEntry(window);
  if (entry.hooked) return;
  entry.hooked = true;

  // The window's object and the key's code, or null (event skipped) when the
  // object or the code is missing.
  auto keyTarget = [window](wxKeyEvent& event, UINT& vk) -> CWnd* {
    RememberModifiers(event);
    CWnd* wnd = Permanent(window);
    vk = VirtualKeyFromWx(event.GetKeyCode());
    if (wnd && vk != 0) return wnd;
    event.Skip();
    return nullptr;
  };
  window->Bind(wxEVT_CHAR_HOOK, [keyTarget](wxKeyEvent& event) {
    UINT vk = 0;
    CWnd* wnd = keyTarget(event, vk);
    if (!wnd) return;
    MSG msg{dynamic_cast<wxWindow*>(event.GetEventObject()), WM_KEYDOWN, vk, 0};
    if (!wnd->PreTranslateMessage(&msg)) event.Skip();
  });
  window->Bind(wxEVT_KEY_DOWN, [keyTarget](wxKeyEvent& event) {
    UINT vk = 0;
    if (CWnd* wnd = keyTarget(event, vk)) DeliverMessage(wnd, WM_KEYDOWN, vk, 1, &event);
  });
  window->Bind(wxEVT_CHAR, [window](wxKeyEvent& event) {
    RememberModifiers(event);
    CWnd* wnd = Permanent(window);
    const wxChar ch = event.GetUnicodeKey();
    if (!wnd || ch == WXK_NONE) {
      event.Skip();
      return;
    }
    // The character in the code page: one WM_CHAR per byte, as a window of
    // 8-bit text receives a double-byte character.
    const CString bytes = FromWx(wxString(ch));
    bool allDefault = true;
    for (int i = 0; i < bytes.GetLength(); ++i) {
      MessageFrame frame{&event, false, t_frame};
      t_frame = &frame;
      wnd->WindowProc(WM_CHAR, static_cast<unsigned char>(bytes[i]), 1);
      t_frame = frame.outer;
      allDefault = allDefault && frame.defaultRun;
      if (!Permanent(window)) break;
    }
    if (allDefault) event.Skip();
  });
  window->Bind(wxEVT_TEXT_PASTE, [window](wxClipboardTextEvent& event) {
    CWnd* wnd = Permanent(window);
    if (!wnd || event.GetEventObject() != window) {
      event.Skip();
      return;
    }
    DeliverMessage(wnd, WM_PASTE, 0, 0, &event);
  });
  window->Bind(wxEVT_SET_FOCUS, [window](wxFocusEvent& event) {
    if (CWnd* wnd = Permanent(window)) {
      DeliverMessage(wnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(event.GetWindow()), 0, nullptr);
    }
    event.Skip();
  });
  window->Bind(wxEVT_KILL_FOCUS, [window](wxFocusEvent& event) {
    if (CWnd* wnd = Permanent(window)) {
      DeliverMessage(wnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(event.GetWindow()), 0, nullptr);
    }
    event.Skip();
  });
  window->Bind(wxEVT_PAINT, [window](wxPaintEvent& event) {
    CWnd* wnd = Permanent(window);
    if (!wnd) {
      event.Skip();
      return;
    }
    DeliverMessage(wnd, WM_PAINT, 0, 0, &event);
  });
  window->Bind(wxEVT_LEFT_DOWN, [window](wxMouseEvent& event) {
    CWnd* wnd = Permanent(window);
    if (!wnd) {
      event.Skip();
      return;
    }
    UINT flags = MK_LBUTTON;
    if (event.ShiftDown()) flags |= MK_SHIFT;
    if (event.ControlDown()) flags |= MK_CONTROL;
    DeliverMessage(wnd, WM_LBUTTONDOWN, flags, PointParam(event.GetPosition()), &event);
  });
  window->Bind(wxEVT_MOTION, [window](wxMouseEvent& event) {
    CWnd* wnd = Permanent(window);
    if (!wnd) {
      event.Skip();
      return;
    }
    UINT flags = event.LeftIsDown() ? MK_LBUTTON : 0;
    if (event.ShiftDown()) flags |= MK_SHIFT;
    if (event.ControlDown()) flags |= MK_CONTROL;
    DeliverMessage(wnd, WM_MOUSEMOVE, flags, PointParam(event.GetPosition()), &event);
  });
  auto scroll = [window](wxScrollWinEvent& event) {
    CWnd* wnd = Permanent(window);
    if (!wnd) {
      event.Skip();
      return;
    }
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    const UINT code = ScrollCode(event.GetEventType());
    DeliverMessage(wnd, horizontal ? WM_HSCROLL : WM_VSCROLL,
                   MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(event.GetPosition())), 0,
                   &event);
  };
  for (wxEventType type :
       {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
        wxEVT_SCROLLWIN_THUMBRELEASE}) {
    window->Bind(wxEventTypeTag<wxScrollWinEvent>(type), scroll);
  }
  if (window->IsTopLevel()) {
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent& event) {
      CWnd* wnd = Permanent(window);
      if (!wnd || !event.CanVeto()) {
        event.Skip();
        return;
      }
      DeliverMessage(wnd, WM_CLOSE, 0, 0, &event);
    });
  }
  // A row of a child list changed its selection or its check box.
  auto listItem = [window](wxListEvent& event) {
    auto* source = dynamic_cast<wxListCtrl*>(event.GetEventObject());
    CWnd* wnd = Permanent(window);
    if (!source || source->GetParent() != window || !wnd) {
      event.Skip();
      return;
    }
    auto* entry = FindEntry(source);
    NMLISTVIEW info{};
    info.hdr.hwndFrom = source;
    info.hdr.idFrom = static_cast<UINT_PTR>(entry ? entry->id : 0);
    info.hdr.code = LVN_ITEMCHANGED;
    info.iItem = static_cast<int>(event.GetIndex());
    info.iSubItem = 0;
    info.uChanged = LVIF_STATE;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LIST_ITEM_CHECKED || type == wxEVT_LIST_ITEM_UNCHECKED) {
      const bool checked = type == wxEVT_LIST_ITEM_CHECKED;
      info.uNewState = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
      info.uOldState = INDEXTOSTATEIMAGEMASK(checked ? 1 : 2);
    } else {
      const bool selected = type == wxEVT_LIST_ITEM_SELECTED;
      info.uNewState = selected ? LVIS_SELECTED : 0;
      info.uOldState = selected ? 0 : LVIS_SELECTED;
    }
    DeliverMessage(wnd, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info), &event);
  };
  for (wxEventType type :
       {wxEVT_LIST_ITEM_CHECKED, wxEVT_LIST_ITEM_UNCHECKED, wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED}) {
    window->Bind(wxEventTypeTag<wxListEvent>(type), listItem);
  }
  auto command = [window](wxCommandEvent& event) { OnCommandEvent(window, event); };
  for (wxEventType type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_COMBOBOX, wxEVT_TEXT,
                           wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK}) {
    window->Bind(wxEventTypeTag<wxCommandEvent>(type), command);
  }
  window->Bind(wxEVT_UPDATE_UI, [window](wxUpdateUIEvent& event) {
    CWnd* wnd = Permanent(window);
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* entry = source ? FindEntry(source) : nullptr;
    if (!wnd || !entry || (source != window && source->GetParent() != window)) {
      event.Skip();
      return;
    }
    CCmdUI cmdUI(&event, static_cast<UINT>(entry->id));
    if (!CWndAccess::HandleUpdate(wnd, static_cast<UINT>(entry->id), &cmdUI)) event.Skip();
  });
}

std::unique_ptr<CWnd> MakeTemporary(wxWindow* window) {
  if (dynamic_cast<wxTextCtrl*>(window)) return std::make_unique<CEdit>();
  if (dynamic_cast<detail::ImageComboWindow*>(window)) return std::make_unique<CComboBoxEx>();
  if (dynamic_cast<wxComboBox*>(window)) return std::make_unique<CComboBox>();
  if (dynamic_cast<wxListBox*>(window)) return std::make_unique<CListBox>();
  if (dynamic_cast<wxButton*>(window) || dynamic_cast<wxCheckBox*>(window) ||
      dynamic_cast<wxRadioButton*>(window) || dynamic_cast<wxStaticBox*>(window))
    return std::make_unique<CButton>();
  if (dynamic_cast<wxListCtrl*>(window)) return std::make_unique<CListCtrl>();
  if (dynamic_cast<detail::ProgressWindow*>(window)) return std::make_unique<CProgressCtrl>();
  if (dynamic_cast<detail::StaticWindow*>(window)) return std::make_unique<CStatic>();
  if (dynamic_cast<detail::SpinWindow*>(window)) return std::make_unique<CSpinButtonCtrl>();
  if (dynamic_cast<detail::TabWindow*>(window)) return std::make_unique<CTabCtrl>();
  if (dynamic_cast<wxDatePickerCtrl*>(window)) return std::make_unique<CDateTimeCtrl>();
  return std::make_unique<CWnd>();
}

bool IsMultiLineEdit(wxWindow* window) {
  auto* text = dynamic_cast<wxTextCtrl*>(window);
  return text && text->IsMultiLine();
}


}  // namespace

LRESULT DeliverMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* event) {
  MessageFrame frame{event, false, t_frame};
  t_frame = &frame;
  struct Restore {
    MessageFrame* outer;
    ~Restore() { t_frame = outer; }
  } restore{frame.outer};
  const LRESULT result = wnd->WindowProc(message, wParam, lParam);
  if (frame.defaultRun && event) event->Skip();
  return result;
}

void RegisterWindow(wxWindow* window, int id, DWORD style, DWORD exStyle) {
  auto& entry = EnsureEntry(window);
  entry.id = id;
  entry.style = style;
  entry.exStyle = exStyle;
}


UINT VirtualKeyFromWx(int keyCode) {
  switch (keyCode) {
    case WXK_BACK: return VK_BACK;
    case WXK_TAB: return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_DELETE: return VK_DELETE;
    case WXK_INSERT: return VK_INSERT;
    case WXK_SHIFT: return VK_SHIFT;
    case WXK_CONTROL: return VK_CONTROL;
    case WXK_ALT: return VK_MENU;
    case WXK_LEFT: return VK_LEFT;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_UP: return VK_UP;
    case WXK_DOWN: return VK_DOWN;
    case WXK_HOME: return VK_HOME;
    case WXK_END: return VK_END;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    default: break;
  }
  if (keyCode >= WXK_F1 && keyCode <= WXK_F12) return VK_F1 + static_cast<UINT>(keyCode - WXK_F1);
  if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z')) return static_cast<UINT>(keyCode);
  if (keyCode >= 'a' && keyCode <= 'z') return static_cast<UINT>(keyCode - 'a' + 'A');
  return 0;
}

}  // namespace orv

struct CWnd::Timer : wxTimer {
  Timer(CWnd* owner, UINT_PTR id) : owner(owner), id(id) {}
  void Notify() override { owner->DeliverTimer(id); }
  CWnd* owner;
  UINT_PTR id;
};

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (!m_hWnd) return;
  auto* entry = FindEntry(GetWx());
  if (entry && entry->permanent == this) {
    CWnd::DestroyWindow();
  } else {
    m_hWnd = nullptr;  // a temporary object: the window is not its own
  }
}

BOOL CWnd::Attach(HWND hWnd) {
  if (m_hWnd || !hWnd) return FALSE;
  auto* window = static_cast<wxWindow*>(hWnd);
  auto& entry = EnsureEntry(window);
  if (entry.permanent) return FALSE;
  entry.permanent = this;
  m_hWnd = hWnd;
  orv::Hook(window);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (!hWnd) return nullptr;
  if (auto* entry = FindEntry(GetWx()); entry && entry->permanent == this) entry->permanent = nullptr;
  m_hWnd = nullptr;
  m_timers.clear();
  return hWnd;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  CWnd* item = parent->GetDlgItem(static_cast<int>(id));
  return item ? Attach(item->m_hWnd) : FALSE;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto* entry = FindEntry(static_cast<wxWindow*>(hWnd));
  return entry ? entry->permanent : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto* window = static_cast<wxWindow*>(hWnd);
  auto& entry = EnsureEntry(window);
  if (entry.permanent) return entry.permanent;
  if (!entry.temporary) {
    entry.temporary = orv::MakeTemporary(window);
    entry.temporary->m_hWnd = hWnd;
  }
  return entry.temporary.get();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
  if (!className) return FALSE;
  return orv::detail::CreateAs(*this, orv::detail::ControlKind::Plain, windowName, style, 0, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  orv::detail::ReleaseTree(window, true);
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  const BOOL wasDisabled = !window->IsThisEnabled();
  window->Enable(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  wxWindow* window = GetWx();
  return window && window->IsThisEnabled();
}

BOOL CWnd::IsWindowVisible() const {
  for (wxWindow* w = GetWx(); w; w = w->IsTopLevel() ? nullptr : w->GetParent()) {
    if (!w->IsShown()) return FALSE;
  }
  return m_hWnd != nullptr;
}

BOOL CWnd::ShowWindow(int cmdShow) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  const BOOL wasVisible = window->IsShown();
  if (cmdShow == SW_HIDE) {
    window->Hide();
  } else if (cmdShow == SW_SHOWNA && window->IsTopLevel()) {
    static_cast<wxTopLevelWindow*>(window)->ShowWithoutActivating();
  } else {
    window->Show();
  }
  return wasVisible;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
  auto* window = dynamic_cast<wxTopLevelWindow*>(GetWx());
  if (!window || !placement) return FALSE;
  *placement = WINDOWPLACEMENT{};
  placement->length = sizeof(WINDOWPLACEMENT);
  placement->showCmd = window->IsIconized()   ? SW_SHOWMINIMIZED
                       : window->IsMaximized() ? SW_SHOWMAXIMIZED
                                               : SW_SHOWNORMAL;
  const wxRect box = window->GetRect();
  placement->rcNormalPosition = RECT{box.x, box.y, box.x + box.width, box.y + box.height};
  return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
  auto* window = dynamic_cast<wxTopLevelWindow*>(GetWx());
  if (!window || !placement) return FALSE;
  const RECT& r = placement->rcNormalPosition;
  if (r.right > r.left && r.bottom > r.top) window->SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (placement->showCmd == SW_SHOWMAXIMIZED) window->Maximize(true);
  if (placement->showCmd == SW_SHOWMINIMIZED) window->Iconize(true);
  return TRUE;
}

DWORD CWnd::GetStyle() const {
  wxWindow* window = GetWx();
  if (!window) return 0;
  auto* entry = FindEntry(window);
  DWORD style = (entry ? entry->style : 0) & ~(WS_VISIBLE | WS_DISABLED);
  if (window->IsShown()) style |= WS_VISIBLE;
  if (!window->IsThisEnabled()) style |= WS_DISABLED;
  if (auto* text = dynamic_cast<wxTextCtrl*>(window)) {
    style = text->IsEditable() ? (style & ~ES_READONLY) : (style | ES_READONLY);
  }
  return style;
}

DWORD CWnd::GetExStyle() const {
  auto* entry = m_hWnd ? FindEntry(GetWx()) : nullptr;
  return entry ? entry->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  (void)flags;
  const DWORD before = GetStyle();
  const DWORD after = (before & ~remove) | add;
  if (after == before) return FALSE;
  EnsureEntry(window).style = after;
  if ((after ^ before) & WS_VISIBLE) window->Show((after & WS_VISIBLE) != 0);
  if ((after ^ before) & WS_DISABLED) window->Enable((after & WS_DISABLED) == 0);
  if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && ((after ^ before) & ES_READONLY)) {
    text->SetEditable((after & ES_READONLY) == 0);
  }
  window->Refresh();
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  wxWindow* window = GetWx();
  if (!window) return FALSE;
  (void)flags;
  auto& entry = EnsureEntry(window);
  const DWORD after = (entry.exStyle & ~remove) | add;
  if (after == entry.exStyle) return FALSE;
  entry.exStyle = after;
  window->Refresh();
  return TRUE;
}

int CWnd::GetDlgCtrlID() const {
  auto* entry = m_hWnd ? FindEntry(GetWx()) : nullptr;
  return entry ? entry->id : 0;
}

CWnd* CWnd::GetDlgItem(int id) const {
  wxWindow* window = GetWx();
  if (!window) return nullptr;
  for (wxWindow* child : window->GetChildren()) {
    auto* entry = FindEntry(child);
    if (entry && entry->id == id) return FromHandle(child);
  }
  return nullptr;
}

CWnd* CWnd::GetParent() const {
  wxWindow* window = GetWx();
  return window ? FromHandle(window->GetParent()) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
  wxWindow* window = GetWx();
  return window ? FromHandle(wxGetTopLevelParent(window)) : nullptr;
}

CWnd* CWnd::GetSafeOwner(CWnd* parent) {
  wxWindow* window = parent ? parent->GetWx() : nullptr;
  if (!window) {
    CWnd* main = AfxGetMainWnd();
    window = main ? main->GetWx() : nullptr;
  }
  return window ? FromHandle(wxGetTopLevelParent(window)) : nullptr;
}

namespace {

// What a window's text was set from, kept beside the text shown: an
// unchanged text is handed back with the bytes it was given (a file name
// that is not UTF-8, a text naming files), a changed one is converted.
struct KeptText : wxClientData {
  CString bytes;
  wxString shown;
  bool fileName = false;
};

KeptText* KeptTextOf(wxWindow* window) {
  return dynamic_cast<KeptText*>(static_cast<wxEvtHandler*>(window)->GetClientObject());
}

void Keep(wxWindow* window, const CString& bytes, const wxString& shown) {
  auto* kept = new KeptText;
  kept->bytes = bytes;
  kept->shown = shown;
  if (const KeptText* before = KeptTextOf(window)) kept->fileName = before->fileName;
  static_cast<wxEvtHandler*>(window)->SetClientObject(kept);
}

void ShowText(wxWindow* window, const wxString& wxValue) {
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) {
    if (edit->GetValue() != wxValue) edit->SetValue(wxValue);
  } else if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
    if (combo->HasFlag(wxCB_READONLY)) {
      combo->SetSelection(combo->FindString(wxValue, true));
    } else {
      combo->SetValue(wxValue);
    }
  } else if (window->IsTopLevel()) {
    static_cast<wxTopLevelWindow*>(window)->SetTitle(wxValue);
  } else {
    window->SetLabel(wxValue);
    window->Refresh();
  }
}

wxString ShownText(wxWindow* window) {
  if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return edit->GetValue();
  if (auto* combo = dynamic_cast<wxComboBox*>(window)) return combo->GetValue();
  if (window->IsTopLevel()) return static_cast<wxTopLevelWindow*>(window)->GetTitle();
  return window->GetLabel();
}

}  // namespace

void CWnd::SetWindowText(LPCTSTR text) {
  wxWindow* window = GetWx();
  if (!window) return;
  CString value(text);
  CString handedBack(text);
  if (orv::IsMultiLineEdit(window)) {
    value.Replace("\r\n", "\n");
    // A multi-line edit hands its line breaks back as CR LF, however set.
    handedBack = value;
    handedBack.Replace("\n", "\r\n");
  }
  const KeptText* kept = KeptTextOf(window);
  const wxString wxValue = kept && kept->fileName ? orv::FileNameToWx(value) : orv::ToWx(value);
  ShowText(window, wxValue);
  // Kept beside the text asked for: a read-only combo box without such an
  // item shows none and then hands none back.
  Keep(window, handedBack, wxValue);
}

void CWnd::GetWindowText(CString& text) const {
  wxWindow* window = GetWx();
  text.Empty();
  if (!window) return;
  const wxString shown = ShownText(window);
  if (const KeptText* kept = KeptTextOf(window)) {
    if (shown == kept->shown) {
      text = kept->bytes;
      return;
    }
    if (kept->fileName) {
      text = orv::FileNameFromWx(shown);
      return;
    }
  }
  text = orv::FromWx(shown);
  if (orv::IsMultiLineEdit(window)) text.Replace("\n", "\r\n");
}

namespace orv {

namespace detail {

void MarkFileNameWindow(wxWindow* window) {
  auto* kept = new KeptText;
  kept->fileName = true;
  kept->shown = ShownText(window);
  // The text it was made with is the suite's own (a template's label).
  kept->bytes = FromWx(kept->shown);
  static_cast<wxEvtHandler*>(window)->SetClientObject(kept);
}

}  // namespace detail

void SetWindowTextWithNames(CWnd& window, const CString& text, const std::vector<CString>& names) {
  wxWindow* wx = window.GetWx();
  if (!wx) return;
  const wxString shown = ToWx(text, names);
  ShowText(wx, shown);
  Keep(wx, text, shown);
}

}  // namespace orv

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
  if (!buffer || maxCount <= 0) return 0;
  CString text;
  GetWindowText(text);
  orv::MbsNCopy(buffer, text, static_cast<size_t>(maxCount - 1));
  buffer[maxCount - 1] = '\0';
  return static_cast<int>(std::strlen(buffer));
}

int CWnd::GetWindowTextLength() const {
  CString text;
  GetWindowText(text);
  return text.GetLength();
}

CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (wxWindow* window = GetWx()) window->SetFocus();
  return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(wxWindow::FindFocus()); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  wxWindow* window = GetWx();
  if (!window) return;
  if (window->IsTopLevel() && !window->IsShown()) {
    // The toolkit drops the size given to a top-level window before it
    // shows (a dialog laying itself out in OnInitDialog), but keeps a client
    // size: the frame's share is taken off the size given.
    const wxSize frame = window->GetSize() - window->GetClientSize();
    window->SetClientSize(width - frame.x, height - frame.y);
    window->Move(x, y);
    return;
  }
  window->SetSize(x, y, width, height, wxSIZE_ALLOW_MINUS_ONE);
  if (repaint) window->Refresh();
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetClientRect(LPRECT rect) const {
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  if (wxWindow* window = GetWx()) {
    const wxSize size = window->GetClientSize();
    rect->right = size.x;
    rect->bottom = size.y;
  }
}

namespace {

// The screen position of the window's client area. The toolkit maps only
// windows whose top-level window is shown; before that (a dialog laying
// itself out in OnInitDialog) the origin is worked out from the positions,
// the same way for every call, so screen rectangles still map back.
wxPoint ClientOrigin(wxWindow* window) {
  wxWindow* top = wxGetTopLevelParent(window);
  if (!top || top->IsShown()) return window->ClientToScreen(wxPoint(0, 0));
  if (window->IsTopLevel()) return window->GetPosition() + window->GetClientAreaOrigin();
  return ClientOrigin(window->GetParent()) + window->GetPosition() + window->GetClientAreaOrigin();
}

void MapPoint(wxWindow* window, LPPOINT point, bool toScreen) {
  if (!point || !window) return;
  const wxPoint origin = ClientOrigin(window);
  const int sign = toScreen ? 1 : -1;
  point->x += sign * origin.x;
  point->y += sign * origin.y;
}

void MapRect(wxWindow* window, LPRECT rect, bool toScreen) {
  if (!rect) return;
  MapPoint(window, reinterpret_cast<LPPOINT>(&rect->left), toScreen);
  MapPoint(window, reinterpret_cast<LPPOINT>(&rect->right), toScreen);
}

}  // namespace

void CWnd::GetWindowRect(LPRECT rect) const {
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  if (wxWindow* window = GetWx()) {
    wxWindow* top = wxGetTopLevelParent(window);
    wxRect r;
    if (!top || top->IsShown()) {
      r = window->GetScreenRect();
    } else if (window->IsTopLevel()) {
      r = window->GetRect();
    } else {
      r = wxRect(ClientOrigin(window->GetParent()) + window->GetPosition(), window->GetSize());
    }
    *rect = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
  }
}

void CWnd::ScreenToClient(LPPOINT point) const { MapPoint(GetWx(), point, false); }
void CWnd::ScreenToClient(LPRECT rect) const { MapRect(GetWx(), rect, false); }
void CWnd::ClientToScreen(LPPOINT point) const { MapPoint(GetWx(), point, true); }
void CWnd::ClientToScreen(LPRECT rect) const { MapRect(GetWx(), rect, true); }

void CWnd::Invalidate(BOOL erase) {
  if (wxWindow* window = GetWx()) window->Refresh(erase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
  wxWindow* window = GetWx();
  if (!window) return;
  if (!rect) {
    window->Refresh(erase != FALSE);
  } else {
    window->RefreshRect(wxRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                        erase != FALSE);
  }
}

void CWnd::UpdateWindow() {
  if (wxWindow* window = GetWx()) window->Update();
}

BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) {
  (void)region;
  if (!m_hWnd) return FALSE;
  if (flags & (RDW_INVALIDATE | RDW_FRAME)) InvalidateRect(rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) UpdateWindow();
  return TRUE;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  m_pFont = font;
  wxWindow* window = GetWx();
  if (!window || !font || !font->m_hObject) return;
  LOGFONT lf{};
  if (font->GetLogFont(&lf) == 0) return;
  window->SetFont(orv::WxFontFromLogFont(lf));
  if (redraw) window->Refresh();
}

CFont* CWnd::GetFont() const { return m_pFont; }

CDC* CWnd::GetDC() { return m_hWnd ? new CClientDC(this) : nullptr; }

int CWnd::ReleaseDC(CDC* dc) {
  delete dc;
  return dc ? 1 : 0;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* unused) {
  (void)unused;
  if (!m_hWnd) return 0;
  auto timer = std::make_unique<Timer>(this, id);
  timer->Start(static_cast<int>(elapse == 0 ? 1 : elapse));
  m_timers[id] = std::move(timer);
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_timers.erase(id) ? TRUE : FALSE; }

namespace {
int Orientation(int bar) { return bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL; }
}  // namespace

void CWnd::ApplyScroll(int bar) {
  wxWindow* window = GetWx();
  if (!window || (bar != SB_HORZ && bar != SB_VERT)) return;
  const ScrollState& s = m_scroll[bar];
  if (!s.shown) {
    window->SetScrollbar(Orientation(bar), 0, 0, 0);
    return;
  }
  const int page = std::max(s.page, 1);
  window->SetScrollbar(Orientation(bar), s.pos - s.min, page, std::max(s.max - s.min + 1, page));
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) {
  if (!info || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  (void)redraw;
  ScrollState& s = m_scroll[bar];
  if (info->fMask & SIF_RANGE) {
    s.min = info->nMin;
    s.max = std::max(info->nMax, info->nMin);
  }
  if (info->fMask & SIF_PAGE) s.page = static_cast<int>(info->nPage);
  if (info->fMask & SIF_POS) s.pos = info->nPos;
  s.pos = std::clamp(s.pos, s.min, std::max(s.min, s.max - std::max(s.page, 1) + 1));
  ApplyScroll(bar);
  return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
  if (bar != SB_HORZ && bar != SB_VERT) return 0;
  const int previous = m_scroll[bar].pos;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(bar, &info, redraw);
  return previous;
}

int CWnd::GetScrollPos(int bar) const {
  return (bar == SB_HORZ || bar == SB_VERT) ? m_scroll[bar].pos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(bar, &info, redraw);
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar == static_cast<UINT>(b) || bar == static_cast<UINT>(SB_BOTH)) {
      m_scroll[b].shown = show != FALSE;
      ApplyScroll(b);
    }
  }
  if (wxWindow* window = GetWx()) window->AlwaysShowScrollbars(m_scroll[SB_HORZ].shown, m_scroll[SB_VERT].shown);
}

void CWnd::DeliverTimer(UINT_PTR id) { orv::DeliverMessage(this, WM_TIMER, id, 0, nullptr); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == 0) return 0;
  return orv::DeliverMessage(this, message, wParam, lParam, nullptr);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                                                    static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))));
      return 0;
    case WM_CHAR:
      OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), 0);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), 0);
      return 0;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wParam));
      return 0;
    case WM_SETFOCUS:
      OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam),
                    CPoint(static_cast<short>(LOWORD(static_cast<DWORD_PTR>(lParam))),
                           static_cast<short>(HIWORD(static_cast<DWORD_PTR>(lParam)))));
      return 0;
    // lParam: the control that scrolled (an up-down control), else none.
    case WM_HSCROLL:
      OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
      return 0;
    case WM_VSCROLL:
      OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_COMMAND:
      return OnCommand(wParam, lParam) ? 0 : Default();
    default:
      return Default();
  }
}

BOOL CWnd::PreTranslateMessage(MSG* msg) {
  (void)msg;
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  auto it = m_commandHandlers.find({LOWORD(wParam), HIWORD(wParam)});
  if (it == m_commandHandlers.end()) return FALSE;
  auto handler = it->second;  // the handler may change the map
  handler();
  return TRUE;
}

HBRUSH CWnd::CtlColor(CDC* dc, UINT ctlColor) {
  (void)dc;
  (void)ctlColor;
  return nullptr;
}

LRESULT CWnd::Default() {
  if (orv::t_frame) orv::t_frame->defaultRun = true;
  return 0;
}

void CWnd::AddCommandHandler(UINT id, WORD notifyCode, std::function<void()> handler) {
  m_commandHandlers[{static_cast<UINT>(LOWORD(id)), notifyCode}] = std::move(handler);
}

void CWnd::AddUpdateHandler(UINT id, std::function<void(CCmdUI*)> handler) {
  m_updateHandlers[id] = std::move(handler);
}

bool CWnd::HandleUpdate(UINT id, CCmdUI* cmdUI) {
  auto it = m_updateHandlers.find(id);
  if (it == m_updateHandlers.end()) return false;
  it->second(cmdUI);
  return true;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnPaint() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}

CString AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  CString name;
  name.Format("OrvWnd:%x:%p:%p:%p", classStyle, cursor, static_cast<void*>(background), icon);
  return name;
}

UINT RegisterWindowMessage(LPCTSTR name) {
  static std::mutex mutex;
  static std::map<std::string, UINT> ids;
  if (!name || !*name) return 0;
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::lock_guard<std::mutex> lock(mutex);
  auto it = ids.find(key);
  if (it != ids.end()) return it->second;
  const UINT id = 0xC000 + static_cast<UINT>(ids.size());
  ids.emplace(key, id);
  return id;
}

CWnd* AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app ? app->m_pMainWnd : nullptr;
}

COLORREF GetSysColor(int index) {
  wxSystemColour colour = wxSYS_COLOUR_WINDOW;
  switch (index) {
    case COLOR_WINDOW: colour = wxSYS_COLOUR_WINDOW; break;
    case COLOR_WINDOWTEXT: colour = wxSYS_COLOUR_WINDOWTEXT; break;
    case COLOR_HIGHLIGHT: colour = wxSYS_COLOUR_HIGHLIGHT; break;
    case COLOR_HIGHLIGHTTEXT: colour = wxSYS_COLOUR_HIGHLIGHTTEXT; break;
    case COLOR_BTNFACE: colour = wxSYS_COLOUR_BTNFACE; break;
    case COLOR_BTNSHADOW: colour = wxSYS_COLOUR_BTNSHADOW; break;
    case COLOR_GRAYTEXT: colour = wxSYS_COLOUR_GRAYTEXT; break;
    case COLOR_BTNTEXT: colour = wxSYS_COLOUR_BTNTEXT; break;
    case COLOR_BTNHIGHLIGHT: colour = wxSYS_COLOUR_BTNHIGHLIGHT; break;
    default: break;
  }
  return orv::ColorRefFromWx(wxSystemSettings::GetColour(colour));
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    case SM_CYSCREEN: return wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    case SM_CXVSCROLL: return std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X), 1);
    case SM_CYHSCROLL: return std::max(wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y), 1);
    default: return 0;
  }
}

short GetKeyState(int virtualKey) {
  int modifier = 0;
  if (virtualKey == static_cast<int>(VK_SHIFT)) modifier = wxMOD_SHIFT;
  if (virtualKey == static_cast<int>(VK_CONTROL)) modifier = wxMOD_CONTROL;
  if (virtualKey == static_cast<int>(VK_MENU)) modifier = wxMOD_ALT;
  return (orv::t_modifiers & modifier) ? static_cast<short>(-128) : 0;
}

namespace {
long g_beeps = 0;
}  // namespace

BOOL MessageBeep(UINT type) {
  (void)type;
  ++g_beeps;
  wxBell();
  return TRUE;
}

namespace orv {
long BeepCount() { return g_beeps; }
}  // namespace orv
