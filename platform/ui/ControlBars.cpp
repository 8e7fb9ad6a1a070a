#include "ControlBars.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "FrameResources.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "PictureBitmap.h"
#include "UiModule.h"
#include "Wnd.h"
#include "WxText.h"

namespace {

CFrameWnd* FrameOf(CWnd* parent) {
  for (CWnd* wnd = parent; wnd; wnd = wnd->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(wnd)) return frame;
    if (!wnd->GetWx() || wnd->GetWx()->IsTopLevel()) break;
  }
  return nullptr;
}

}  // namespace

// --- CToolBar -------------------------------------------------------------------

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, const RECT& borders, UINT id) {
  (void)ctrlStyle;
  (void)borders;
  if (m_hWnd || !parent || !parent->GetWx()) return FALSE;
  auto* toolbar = new wxToolBar(parent->GetWx(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
  orv::RegisterWindow(toolbar, static_cast<int>(id), style, 0);
  if (!Attach(toolbar)) {
    toolbar->Destroy();
    return FALSE;
  }
  toolbar->Show((style & WS_VISIBLE) != 0);
  m_dwBarStyle = style;
  m_pFrame = FrameOf(parent);
  if (m_pFrame) m_pFrame->AddControlBar(this);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
  auto* toolbar = dynamic_cast<wxToolBar*>(GetWx());
  orv::ToolbarTemplate tmpl;
  if (!toolbar || !orv::FindToolbarTemplate(resourceId, tmpl)) return FALSE;
  toolbar->ClearTools();
  toolbar->SetToolBitmapSize(wxSize(tmpl.buttonSize, tmpl.buttonSize));
  for (UINT id : tmpl.ids) {
    if (id == ID_SEPARATOR) {
      toolbar->AddSeparator();
      continue;
    }
    auto draw = tmpl.draw;
    const wxBitmap bitmap =
        orv::detail::PictureBitmap([draw, id](CDC& dc, int size) { if (draw) draw(dc, id, size); }, tmpl.buttonSize);
    const int toolId = orv::detail::ToolkitCommandId(id);
    toolbar->AddTool(toolId, wxString(), bitmap, orv::ToWx(orv::CommandTooltip(id).c_str()), wxITEM_NORMAL);
    toolbar->SetToolLongHelp(toolId, orv::ToWx(orv::CommandPrompt(id).c_str()));
  }
  toolbar->Realize();
  m_buttons = tmpl.ids;
  m_buttonSize = tmpl.buttonSize;
  if (m_pFrame) m_pFrame->RecalcLayout();
  return TRUE;
}

// --- CReBar ---------------------------------------------------------------------

BOOL CReBar::Create(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id) {
  (void)ctrlStyle;
  if (m_hWnd || !parent || !parent->GetWx()) return FALSE;
  auto* panel = new wxPanel(parent->GetWx(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
  panel->SetSizer(new wxBoxSizer(wxVERTICAL));
  orv::RegisterWindow(panel, static_cast<int>(id), style, 0);
  if (!Attach(panel)) {
    panel->Destroy();
    return FALSE;
  }
  m_dwBarStyle = style;
  m_pFrame = FrameOf(parent);
  if (m_pFrame) m_pFrame->AddControlBar(this);
  return TRUE;
}

BOOL CReBar::AddBar(CWnd* bar, const char* text, void* background, DWORD bandStyle) {
  (void)text;
  (void)background;
  (void)bandStyle;
  wxWindow* panel = GetWx();
  if (!panel || !bar || !bar->GetWx()) return FALSE;
  wxWindow* window = bar->GetWx();
  if (window->GetParent() != panel) window->Reparent(panel);
  panel->GetSizer()->Add(window, 0, wxEXPAND | wxBOTTOM, 1);
  // The band's bar is laid out by the rebar, no longer by the frame.
  if (auto* controlBar = dynamic_cast<CControlBar*>(bar); controlBar && m_pFrame)
    m_pFrame->RemoveControlBar(controlBar);
  Relayout();
  return TRUE;
}

void CReBar::Relayout() {
  wxWindow* panel = GetWx();
  if (!panel) return;
  bool anyShown = false;
  for (wxSizerItem* item : panel->GetSizer()->GetChildren()) {
    if (item->GetWindow() && item->GetWindow()->IsShown()) anyShown = true;
  }
  panel->GetSizer()->Layout();
  panel->Show(anyShown);
  panel->Layout();
}

// --- CStatusBar -------------------------------------------------------------------

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  if (m_hWnd || !parent) return FALSE;
  auto* frame = dynamic_cast<wxFrame*>(parent->GetWx());
  if (!frame) return FALSE;
  auto* bar = new wxStatusBar(frame, wxID_ANY, wxSTB_SIZEGRIP | wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  orv::RegisterWindow(bar, static_cast<int>(id), style, 0);
  if (!Attach(bar)) {
    bar->Destroy();
    return FALSE;
  }
  frame->SetStatusBar(bar);
  // The window may outlive this object (a frame is deleted later than its
  // objects): the handler finds the object each time.
  bar->Bind(wxEVT_IDLE, [bar](wxIdleEvent& event) {
    if (auto* status = dynamic_cast<CStatusBar*>(CWnd::FromHandlePermanent(bar))) status->UpdateIndicators();
    event.Skip();
  });
  m_dwBarStyle = style;
  m_pFrame = dynamic_cast<CFrameWnd*>(parent);
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  auto* bar = dynamic_cast<wxStatusBar*>(GetWx());
  if (!bar || !ids || count < 1) return FALSE;
  m_indicators.assign(ids, ids + count);
  std::vector<int> widths;
  wxClientDC dc(bar);
  dc.SetFont(bar->GetFont());
  for (UINT id : m_indicators) {
    if (id == ID_SEPARATOR) {
      widths.push_back(-1);
    } else {
      const CString text = orv::LoadProgramString(id);
      widths.push_back(dc.GetTextExtent(orv::ToWx(text)).x + 16);
    }
  }
  bar->SetFieldsCount(count, widths.data());
  for (int i = 0; i < count; ++i) {
    if (m_indicators[static_cast<size_t>(i)] == ID_SEPARATOR)
      bar->SetStatusText(orv::ToWx(orv::LoadProgramString(AFX_IDS_IDLEMESSAGE, orv::IDS_UI_READY)), i);
  }
  UpdateIndicators();
  return TRUE;
}

UINT CStatusBar::GetItemID(int index) const {
  return index >= 0 && index < GetCount() ? m_indicators[static_cast<size_t>(index)] : 0;
}

CString CStatusBar::GetPaneText(int index) const {
  auto* bar = dynamic_cast<wxStatusBar*>(GetWx());
  if (!bar || index < 0 || index >= bar->GetFieldsCount()) return CString();
  return orv::FromWx(bar->GetStatusText(index));
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text) {
  auto* bar = dynamic_cast<wxStatusBar*>(GetWx());
  if (!bar || index < 0 || index >= bar->GetFieldsCount()) return FALSE;
  const wxString value = orv::ToWx(text);
  if (bar->GetStatusText(index) != value) bar->SetStatusText(value, index);
  return TRUE;
}

void CStatusBar::UpdateIndicators() {
  for (int i = 0; i < GetCount(); ++i) {
    const UINT id = m_indicators[static_cast<size_t>(i)];
    if (id == ID_SEPARATOR) continue;
    SetPaneText(i, orv::IndicatorKeyOn(id) ? orv::LoadProgramString(id).GetString() : "");
  }
}

namespace orv {

bool IndicatorKeyOn(UINT indicatorId) {
  switch (indicatorId) {
    case ID_INDICATOR_CAPS: return wxGetKeyState(WXK_CAPITAL);
    case ID_INDICATOR_NUM: return wxGetKeyState(WXK_NUMLOCK);
    case ID_INDICATOR_SCRL: return wxGetKeyState(WXK_SCROLL);
    default: return false;
  }
}

}  // namespace orv
