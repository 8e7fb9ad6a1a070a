#include "TitrViewGraph.h"

#include <algorithm>

#include "CorlaRecalcPTDoc.h"

void CTitrViewGraph::Rebuild() {
  m_nColorMode = orv::pt::ReadColorMode();
  m_Graph.SetBackgroundWhite(m_nColorMode == 1);
  if (CCorlaRecalcPTDoc* document = GetDocument()) m_Graph.SetRecord(*document->GetPT83TitrData());
}

void CTitrViewGraph::OnInitialUpdate() {
  CView::OnInitialUpdate();
  Rebuild();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTitrViewGraph::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_RESULT || hint == HINT_NEW || hint == HINT_COLOR || hint == HINT_OPENED) Rebuild();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTitrViewGraph::OnDraw(CDC* dc) {
  // Reports come from the document's report builder, never from the view.
  if (dc->IsPrinting()) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, m_nColorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  // A pane smaller than 250 x 200 shows the top-left part of the curve.
  m_Graph.SetDrawSizeStyle(0);
  m_Graph.SetDrawSize(std::max(static_cast<int>(client.Width()), 250), std::max(static_cast<int>(client.Height()), 200));
  m_Graph.GraphDraw(dc, 0, 0);
}
