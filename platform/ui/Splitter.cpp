#include "Splitter.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/window.h>

#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "Wnd.h"

// The toolkit window of a splitter: lays out its two panes and drags the bar.
class SplitterBridge : public wxWindow {
 public:
  SplitterBridge(wxWindow* parent, CSplitterWnd& owner)
      : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
        owner_(&owner) {
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      if (owner_) owner_->RecalcLayout();
      event.Skip();
    });
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.SetBrush(wxBrush(GetBackgroundColour()));
      dc.SetPen(*wxTRANSPARENT_PEN);
      const wxRect bar = BarRect();
      if (!bar.IsEmpty()) {
        dc.DrawRectangle(bar);
        wxRendererNative::Get().DrawSplitterSash(this, dc, GetClientSize(), Vertical() ? bar.x : bar.y,
                                                 Vertical() ? wxVERTICAL : wxHORIZONTAL);
      }
    });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
      if (owner_ && BarRect().Contains(event.GetPosition())) {
        dragging_ = true;
        CaptureMouse();
      }
      event.Skip();
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
      const bool onBar = BarRect().Contains(event.GetPosition());
      SetCursor(dragging_ || onBar ? wxCursor(Vertical() ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS) : wxNullCursor);
      if (dragging_ && owner_) {
        const int pos = Vertical() ? event.GetPosition().x : event.GetPosition().y;
        owner_->m_ideal[0] = std::max(owner_->m_min[0], std::max(0, pos - CSplitterWnd::kBarSize / 2));
        owner_->RecalcLayout();
      }
      event.Skip();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
      EndDrag();
      event.Skip();
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { dragging_ = false; });
  }
  ~SplitterBridge() override { owner_ = nullptr; }

  void Forget() { owner_ = nullptr; }
  // Panes side by side.
  bool Vertical() const { return owner_ && owner_->m_cols == 2; }
  wxRect BarRect() const {
    if (!owner_ || !owner_->m_panes[0] || !owner_->m_panes[1]) return wxRect();
    const wxSize size = GetClientSize();
    const int first = owner_->FirstPaneSize(Vertical() ? size.x : size.y);
    return Vertical() ? wxRect(first, 0, CSplitterWnd::kBarSize, size.y)
                      : wxRect(0, first, size.x, CSplitterWnd::kBarSize);
  }

 private:
  void EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (HasCapture()) ReleaseMouse();
  }

  CSplitterWnd* owner_;
  bool dragging_ = false;
};

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() {
  if (auto* bridge = dynamic_cast<SplitterBridge*>(GetWx())) bridge->Forget();
}

void CSplitterWnd::OnDestroy() {
  // The window may outlive this object: it lets go of it now.
  if (auto* bridge = dynamic_cast<SplitterBridge*>(GetWx())) bridge->Forget();
  CWnd::OnDestroy();
}

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
  if (m_hWnd || !parent || !parent->GetWx()) return FALSE;
  if (!((rows == 1 && cols == 2) || (rows == 2 && cols == 1))) return FALSE;
  m_rows = rows;
  m_cols = cols;
  auto* bridge = new SplitterBridge(parent->GetWx(), *this);
  orv::RegisterWindow(bridge, static_cast<int>(id), style, 0);
  if (!Attach(bridge)) {
    bridge->Destroy();
    return FALSE;
  }
  bridge->Show((style & WS_VISIBLE) != 0);
  if (auto* outer = dynamic_cast<CSplitterWnd*>(parent)) {
    for (int index = 0; index < 2; ++index) {
      const int row = outer->m_rows == 2 ? index : 0;
      const int col = outer->m_cols == 2 ? index : 0;
      if (outer->IdFromRowCol(row, col) == id) outer->AdoptPane(index, m_hWnd);
    }
  }
  return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, std::function<CView*()> viewClass, SIZE sizeInit,
                              CCreateContext* context) {
  const int index = PaneIndex(row, col);
  if (index < 0 || !m_hWnd || !viewClass || m_panes[index]) return FALSE;
  CView* view = viewClass();
  if (!view) return FALSE;
  if (!view->Create(this, IdFromRowCol(row, col), context, RECT{0, 0, sizeInit.cx, sizeInit.cy},
                    WS_CHILD | WS_VISIBLE)) {
    delete view;
    return FALSE;
  }
  m_ideal[index] = m_cols == 2 ? sizeInit.cx : sizeInit.cy;
  if (context) context->m_pLastView = view;
  AdoptPane(index, view->m_hWnd);
  return TRUE;
}

void CSplitterWnd::AdoptPane(int index, HWND pane) {
  m_panes[index] = pane;
  RecalcLayout();
}

int CSplitterWnd::PaneIndex(int row, int col) const {
  if (row < 0 || col < 0 || row >= m_rows || col >= m_cols) return -1;
  return m_rows == 2 ? row : col;
}

UINT CSplitterWnd::IdFromRowCol(int row, int col) const {
  return AFX_IDW_PANE_FIRST + static_cast<UINT>(row) * 16 + static_cast<UINT>(col);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
  const int index = PaneIndex(row, col);
  return index < 0 ? nullptr : CWnd::FromHandle(m_panes[index]);
}

void CSplitterWnd::SetColumnInfo(int col, int idealWidth, int minWidth) {
  if (m_cols != 2 || col < 0 || col > 1) return;
  m_ideal[col] = std::max(0, idealWidth);
  m_min[col] = std::max(0, minWidth);
}

void CSplitterWnd::GetColumnInfo(int col, int& currentWidth, int& minWidth) const {
  currentWidth = minWidth = 0;
  if (col < 0 || col >= m_cols) return;
  CRect client;
  GetClientRect(&client);
  if (m_cols == 1) {
    currentWidth = client.Width();
    return;
  }
  const int first = FirstPaneSize(client.Width());
  currentWidth = col == 0 ? first : std::max(0, client.Width() - first - kBarSize);
  minWidth = m_min[col];
}

void CSplitterWnd::SetRowInfo(int row, int idealHeight, int minHeight) {
  if (m_rows != 2 || row < 0 || row > 1) return;
  m_ideal[row] = std::max(0, idealHeight);
  m_min[row] = std::max(0, minHeight);
}

void CSplitterWnd::GetRowInfo(int row, int& currentHeight, int& minHeight) const {
  currentHeight = minHeight = 0;
  if (row < 0 || row >= m_rows) return;
  CRect client;
  GetClientRect(&client);
  if (m_rows == 1) {
    currentHeight = client.Height();
    return;
  }
  const int first = FirstPaneSize(client.Height());
  currentHeight = row == 0 ? first : std::max(0, client.Height() - first - kBarSize);
  minHeight = m_min[row];
}

int CSplitterWnd::FirstPaneSize(int total) const {
  // The first pane keeps its ideal size as far as the window allows.
  return std::clamp(m_ideal[0], 0, std::max(0, total - kBarSize));
}

void CSplitterWnd::RecalcLayout() {
  wxWindow* window = GetWx();
  if (!window) return;
  const wxSize size = window->GetClientSize();
  const bool vertical = m_cols == 2;
  const int total = vertical ? size.x : size.y;
  const int first = FirstPaneSize(total);
  const int second = std::max(0, total - first - kBarSize);
  auto place = [&](HWND pane, int offset, int extent) {
    auto* child = static_cast<wxWindow*>(pane);
    if (!child) return;
    if (vertical)
      child->SetSize(offset, 0, extent, size.y);
    else
      child->SetSize(0, offset, size.x, extent);
  };
  place(m_panes[0], 0, first);
  place(m_panes[1], first + kBarSize, second);
  window->Refresh();
}

std::vector<CView*> CSplitterWnd::ViewsInTurn() const {
  const CSplitterWnd* outermost = this;
  while (outermost->GetWx()) {
    auto* outer = dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(outermost->GetWx()->GetParent()));
    if (!outer) break;
    outermost = outer;
  }
  std::vector<CView*> views;
  std::function<void(const CSplitterWnd&)> collect = [&](const CSplitterWnd& splitter) {
    for (HWND pane : splitter.m_panes) {
      CWnd* wnd = CWnd::FromHandlePermanent(pane);
      if (auto* view = dynamic_cast<CView*>(wnd)) views.push_back(view);
      if (auto* inner = dynamic_cast<CSplitterWnd*>(wnd)) collect(*inner);
    }
  };
  collect(*outermost);
  return views;
}

BOOL CSplitterWnd::CanActivateNext(BOOL prev) {
  (void)prev;
  return ViewsInTurn().size() > 1;
}

void CSplitterWnd::ActivateNext(BOOL prev) {
  const std::vector<CView*> views = ViewsInTurn();
  if (views.size() < 2) return;
  CFrameWnd* frame = views.front()->GetParentFrame();
  // The pane the user is in: the view holding the keyboard focus (a click
  // into a pane does not make its view the active one), else the active view.
  auto current = views.end();
  for (wxWindow* focus = wxWindow::FindFocus(); focus && current == views.end(); focus = focus->GetParent())
    current = std::find(views.begin(), views.end(), dynamic_cast<CView*>(CWnd::FromHandlePermanent(focus)));
  if (current == views.end()) current = std::find(views.begin(), views.end(), frame ? frame->GetActiveView() : nullptr);
  const size_t count = views.size();
  const size_t at = current == views.end() ? 0 : static_cast<size_t>(current - views.begin());
  CView* next = views[prev ? (at + count - 1) % count : (at + 1) % count];
  if (frame) frame->SetActiveView(next);
  next->SetFocus();
}
