#include "FrameWnd.h"

#include <wx/accel.h>

#include <algorithm>
#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "ControlBars.h"
#include "DocTemplate.h"
#include "DocWinApp.h"
#include "Document.h"
#include "FrameResources.h"
#include "PictureBitmap.h"
#include "UiModule.h"
#include "WxText.h"

namespace {

// A menu item's text for the toolkit: the "\t" part is shown as text only.
// Keys come from the frame's accelerator table alone, so a label may name a
// key the program does not bind.
wxString MenuLabel(const std::string& utf8) {
  const size_t tab = utf8.find('\t');
  if (tab == std::string::npos) return orv::Utf8ToWx(utf8);
  return orv::Utf8ToWx(utf8.substr(0, tab) + "        " + utf8.substr(tab + 1));
}

wxMenu* BuildMenu(const std::vector<orv::MenuItem>& items) {
  auto* menu = new wxMenu;
  for (const orv::MenuItem& item : items) {
    switch (item.kind) {
      case orv::MenuItem::Kind::Separator:
        menu->AppendSeparator();
        break;
      case orv::MenuItem::Kind::Popup:
        menu->AppendSubMenu(BuildMenu(item.items), MenuLabel(item.text));
        break;
      case orv::MenuItem::Kind::Command:
        menu->Append(orv::detail::ToolkitCommandId(item.id), MenuLabel(item.text), orv::ToWx(orv::CommandPrompt(item.id).c_str()),
                     item.check ? wxITEM_CHECK : wxITEM_NORMAL);
        break;
    }
  }
  return menu;
}

// The toolkit's key code of a virtual key.
int WxKeyOfVirtualKey(WORD key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  if (key >= VK_F1 && key < VK_F1 + 24) return WXK_F1 + (key - VK_F1);
  switch (key) {
    case VK_INSERT: return WXK_INSERT;
    case VK_DELETE: return WXK_DELETE;
    case VK_BACK: return WXK_BACK;
    case VK_RETURN: return WXK_RETURN;
    case VK_ESCAPE: return WXK_ESCAPE;
    default: return 0;
  }
}

// The update of a toolkit menu item or tool: a check mark only where the
// item can carry one.
class FrameCmdUI : public CCmdUI {
 public:
  FrameCmdUI(wxUpdateUIEvent* event, UINT id, bool checkable) : CCmdUI(event, id), checkable_(checkable) {}
  void SetCheck(int check) override {
    if (checkable_) CCmdUI::SetCheck(check);
  }

 private:
  bool checkable_;
};

bool IsToolOf(wxObject* source, int id) {
  auto* toolbar = dynamic_cast<wxToolBar*>(source);
  return toolbar && toolbar->FindById(id) != nullptr;
}

}  // namespace

// Binds the toolkit frame's events to the frame object.
class FrameBridge {
 public:
  static void Bind(CFrameWnd& owner, wxFrame* frame) {
    frame->Bind(wxEVT_MENU, [frame](wxCommandEvent& event) {
      auto* wnd = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame));
      const UINT id = orv::detail::CommandIdFromToolkit(event.GetId());
      if (!wnd || id == 0) {
        event.Skip();
        return;
      }
      // A key reaches here whatever its command's state: a disabled command
      // (or one nobody handles) does nothing, as its greyed item would, and
      // the key goes no further.
      if (wnd->m_bInPreview || !orv::QueryCommand(*wnd, id).enabled) return;
      wnd->OnCmdMsg(id, CN_COMMAND, nullptr);
    });
    frame->Bind(wxEVT_UPDATE_UI, [frame](wxUpdateUIEvent& event) {
      auto* wnd = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame));
      const int id = event.GetId();
      const UINT command = orv::detail::CommandIdFromToolkit(id);
      wxMenuItem* item = frame->GetMenuBar() && command ? frame->GetMenuBar()->FindItem(id) : nullptr;
      const bool tool = command && IsToolOf(event.GetEventObject(), id);
      // Only commands: every other window sends its own updates too.
      if (!wnd || (!item && !tool) || (item && item->IsSubMenu())) {
        event.Skip();
        return;
      }
      FrameCmdUI cmdUI(&event, command, item && item->IsCheckable() && !tool);
      if (wnd->m_bInPreview) {
        cmdUI.Enable(FALSE);
        return;
      }
      wnd->RouteUpdate(&cmdUI);
    });
    frame->Bind(wxEVT_SIZE, [frame](wxSizeEvent& event) {
      if (auto* wnd = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame))) wnd->RecalcLayout();
      event.Skip();
    });
    (void)owner;
  }
};

CFrameWnd::CFrameWnd() {
  OnCommandId(ID_VIEW_STATUS_BAR, [this] { OnBarCheck(ID_VIEW_STATUS_BAR); });
  OnUpdateCommandUI(ID_VIEW_STATUS_BAR, [this](CCmdUI* ui) { OnUpdateControlBarMenu(ui); });
  OnCommandId(ID_VIEW_TOOLBAR, [this] { OnBarCheck(ID_VIEW_TOOLBAR); });
  OnUpdateCommandUI(ID_VIEW_TOOLBAR, [this](CCmdUI* ui) { OnUpdateControlBarMenu(ui); });
}

CFrameWnd::~CFrameWnd() = default;

CFrameWnd* AfxGetMainFrame() { return dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); }

wxFrame* CFrameWnd::GetFrameWx() const { return dynamic_cast<wxFrame*>(GetWx()); }

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  (void)cs;
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  CREATESTRUCT cs;
  cs.style = style;
  if (!PreCreateWindow(cs) || m_hWnd) return FALSE;
  m_nIDHelp = resourceId;
  auto* frame = new wxFrame(parent ? parent->GetWx() : nullptr, wxID_ANY, wxString(),
                            wxPoint(cs.x, cs.y), wxSize(cs.cx, cs.cy), wxDEFAULT_FRAME_STYLE);
  orv::RegisterWindow(frame, 0, style & ~WS_VISIBLE, 0);
  if (!Attach(frame)) {
    frame->Destroy();
    delete this;
    return FALSE;
  }
  FrameBridge::Bind(*this, frame);

  orv::MenuTemplate menu;
  if (orv::FindMenuTemplate(resourceId, menu)) {
    auto* bar = new wxMenuBar;
    for (const orv::MenuItem& popup : menu) {
      if (popup.kind == orv::MenuItem::Kind::Popup) bar->Append(BuildMenu(popup.items), MenuLabel(popup.text));
    }
    frame->SetMenuBar(bar);
  }
  LoadAccelTable(resourceId);
  orv::PictureDrawer icon;
  if (orv::FindIcon(resourceId, icon)) {
    wxIconBundle icons;
    for (int size : {16, 32, 48}) icons.AddIcon(orv::detail::PictureIcon(icon, size));
    frame->SetIcons(icons);
  }

  m_pCreateContext = context;
  const int created = OnCreate(&cs);
  m_pCreateContext = nullptr;
  if (created == -1 || !m_hWnd) {
    // The window goes, and with it this frame (PostNcDestroy).
    if (m_hWnd) DestroyWindow();
    return FALSE;
  }
  RecalcLayout();
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  // The client area comes first, as the framework builds it before the bars.
  return OnCreateClient(cs, m_pCreateContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  (void)cs;
  if (!context || !context->m_pNewViewClass) return TRUE;
  return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  CView* view = context->m_pNewViewClass();
  if (!view) return nullptr;
  CRect client;
  GetClientRect(&client);
  if (!view->Create(this, id, context, client, WS_CHILD | WS_VISIBLE)) {
    delete view;
    return nullptr;
  }
  context->m_pLastView = view;
  return view;
}

CView* CFrameWnd::GetActiveView() const { return dynamic_cast<CView*>(CWnd::FromHandlePermanent(m_activeView)); }

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  (void)notify;
  m_activeView = view ? view->m_hWnd : nullptr;
}

CDocument* CFrameWnd::GetActiveDocument() const {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
  if (bar && std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
  // The bar stays known (commands find it); it is only no longer laid out
  // by the frame itself.
  (void)bar;
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
  for (CControlBar* bar : m_bars)
    if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  if (wxFrame* frame = GetFrameWx(); frame && frame->GetStatusBar()) {
    auto* status = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(frame->GetStatusBar()));
    if (status && static_cast<UINT>(status->GetDlgCtrlID()) == id) return status;
  }
  return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL notify) {
  (void)notify;
  wxFrame* frame = GetFrameWx();
  if (!frame) return;
  const wxSize client = frame->GetClientSize();
  int top = 0;
  for (CControlBar* bar : m_bars) {
    wxWindow* window = bar->GetWx();
    if (!window || window->GetParent() != frame || dynamic_cast<CStatusBar*>(bar)) continue;
    if (auto* rebar = dynamic_cast<CReBar*>(bar)) rebar->Relayout();
    if (!window->IsShown()) continue;
    const int height = window->GetBestSize().y;
    window->SetSize(0, top, client.x, height);
    top += height;
  }
  for (wxWindow* child : frame->GetChildren()) {
    CWnd* wnd = CWnd::FromHandlePermanent(child);
    if (wnd && static_cast<UINT>(wnd->GetDlgCtrlID()) == AFX_IDW_PANE_FIRST)
      child->SetSize(0, top, client.x, std::max(0, client.y - top));
  }
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  (void)delay;
  if (!bar || !bar->m_hWnd) return;
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (wxFrame* frame = GetFrameWx()) {
    if (dynamic_cast<CStatusBar*>(bar)) frame->SendSizeEvent();
  }
  RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT id) {
  CControlBar* bar = GetControlBar(id);
  if (!bar) return FALSE;
  ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
  return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI) {
  CControlBar* bar = GetControlBar(cmdUI->m_nID);
  cmdUI->Enable(bar != nullptr);
  cmdUI->SetCheck(bar && bar->IsWindowVisible() ? 1 : 0);
}

void CFrameWnd::ActivateFrame(int cmdShow) {
  wxFrame* frame = GetFrameWx();
  if (!frame) return;
  if (cmdShow == -1) cmdShow = SW_SHOW;
  if (cmdShow == SW_HIDE) return;
  frame->Show();
  frame->Raise();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
  (void)document;
  if (!GetActiveView()) {
    // The first view of the pane tree, depth first.
    std::function<CView*(wxWindow*)> find = [&](wxWindow* window) -> CView* {
      for (wxWindow* child : window->GetChildren()) {
        if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(child))) return view;
        if (CView* inner = find(child)) return inner;
      }
      return nullptr;
    };
    if (GetWx()) SetActiveView(find(GetWx()), FALSE);
  }
  if (makeVisible) {
    std::function<void(wxWindow*)> update = [&](wxWindow* window) {
      for (wxWindow* child : window->GetChildren()) {
        if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(child))) view->OnInitialUpdate();
        update(child);
      }
    };
    if (GetWx()) update(GetWx());
    int cmdShow = -1;
    CDocWinApp* app = AfxGetDocApp();
    if (app && app->m_pMainWnd == this) {
      cmdShow = app->m_nCmdShow;
      app->m_nCmdShow = -1;
    }
    ActivateFrame(cmdShow);
  }
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!addToTitle || !m_hWnd) return;
  // The document's title first, then the window-title part of the
  // template's string: "result.tdv - Analysis program".
  CString appPart = orv::LoadProgramString(m_nIDHelp);
  const std::string& all = appPart.str();
  appPart = CString(all.substr(0, all.find('\n')));
  CDocument* document = GetActiveDocument();
  CString title = document ? document->GetTitle() : CString();
  if (!appPart.IsEmpty()) {
    if (!title.IsEmpty()) title += " - ";
    title += appPart;
  }
  SetWindowText(title);
}

void CFrameWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  if (preview == m_bInPreview) return;
  m_bInPreview = preview;
  // Toolbars (in the frame or in a rebar) are hidden while the preview is
  // shown and come back as they were.
  std::vector<CWnd*> toolbars;
  for (CControlBar* bar : m_bars)
    if (dynamic_cast<CToolBar*>(bar) && bar->m_hWnd) toolbars.push_back(bar);
  for (size_t i = 0; i < toolbars.size() && i < 8; ++i) {
    if (preview) {
      if (state) state->toolbarsShown[i] = toolbars[i]->IsWindowVisible() != FALSE;
      toolbars[i]->ShowWindow(SW_HIDE);
    } else if (!state || state->toolbarsShown[i]) {
      toolbars[i]->ShowWindow(SW_SHOW);
    }
  }
  RecalcLayout();
}

BOOL CFrameWnd::LoadAccelTable(UINT resourceId) {
  wxFrame* frame = GetFrameWx();
  orv::AcceleratorTable table;
  if (!frame || !orv::FindAcceleratorTable(resourceId, table)) return FALSE;
  std::vector<wxAcceleratorEntry> entries;
  for (const ACCEL& key : table) {
    const int code = WxKeyOfVirtualKey(key.key);
    if (!code) continue;
    int flags = wxACCEL_NORMAL;
    if (key.fVirt & FCONTROL) flags |= wxACCEL_CTRL;
    if (key.fVirt & FSHIFT) flags |= wxACCEL_SHIFT;
    if (key.fVirt & FALT) flags |= wxACCEL_ALT;
    entries.emplace_back(flags, code, orv::detail::ToolkitCommandId(key.cmd));
  }
  frame->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
  return TRUE;
}

void CFrameWnd::SetMessageText(LPCTSTR text) {
  wxFrame* frame = GetFrameWx();
  if (frame && frame->GetStatusBar()) frame->GetStatusBar()->SetStatusText(orv::ToWx(text), 0);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* cmdUI) {
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, cmdUI)) return TRUE;
  if (CCmdTarget::OnCmdMsg(id, code, cmdUI)) return TRUE;
  if (CDocWinApp* app = AfxGetDocApp(); app && app->OnCmdMsg(id, code, cmdUI)) return TRUE;
  return FALSE;
}

BOOL CFrameWnd::OnQueryEndSession() {
  CDocWinApp* app = AfxGetDocApp();
  return app ? app->SaveAllModified() : TRUE;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) return OnQueryEndSession() ? 1 : 0;
  return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  if (document && !document->CanCloseFrame(this)) return;
  CDocWinApp* app = AfxGetDocApp();
  if (app && app->m_pMainWnd == this) {
    app->CloseAllDocuments(FALSE);
    // Closing the documents destroyed this frame unless none was open.
    if (app->m_pMainWnd == this) DestroyWindow();
    return;
  }
  if (document)
    document->OnCloseDocument();
  else
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  CWnd::OnDestroy();
  CDocWinApp* app = AfxGetDocApp();
  if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

void CFrameWnd::PostNcDestroy() { delete this; }
