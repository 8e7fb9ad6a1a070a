#include "TitrViewGraph.h"

#include <algorithm>

#include "CorlaRecalcPTDoc.h"
#include "QVariant.h"
#include "WxDC.h"

namespace {

// One preview slot as a point: enabled, volume, potential.
struct PreviewPoint {
  bool enabled = false;
  double volume = 0.0;
  double potential = 0.0;
};

PreviewPoint SlotPoint(const CTdocPT83EPData& slot) {
  return PreviewPoint{slot.GetEnable() == 1, slot.GetVolume(), slot.GetLevel()};
}

PreviewPoint SlotPoint(const CTdocPT95EPData& slot) {
  return PreviewPoint{slot.GetEnable() == 1, CQVariant::StrToDouble(slot.GetVolume()),
                      CQVariant::StrToDouble(slot.GetLevel())};
}

PreviewPoint PreviewSlot(const CCorlaRecalcPTDoc& document, int i) {
  return document.GetTitrDataKind() == orv::pt::kTitrDataPT95 ? SlotPoint(document.m_EPPreview95[i])
                                                               : SlotPoint(document.m_EPPreview83[i]);
}

}  // namespace

void CTitrViewGraph::Rebuild() {
  m_nColorMode = orv::shell::ReadColorMode();
  m_Graph.SetBGColorMode(m_nColorMode);
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document) return;
  if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95) {
    const CTdocPT95TitrData* record = document->GetPT95TitrData();
    m_Graph.SetData(record, 0);
    m_Graph.SetParameter(record, 0, 0);
    m_Graph.ShowMultiGraph(record);
  } else {
    const CTdocPT83TitrData* record = document->GetPT83TitrData();
    m_Graph.SetData(record, 0);
    m_Graph.SetParameter(record, 0, 0);
    m_Graph.ShowMultiGraph(record);
  }
}

void CTitrViewGraph::ApplyParameter(int print) {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document) return;
  if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95) {
    m_Graph.SetParameter(static_cast<const CTdocPT95TitrData*>(document->GetPT95TitrData()), 0, print);
  } else {
    m_Graph.SetParameter(static_cast<const CTdocPT83TitrData*>(document->GetPT83TitrData()), 0, print);
  }
}

void CTitrViewGraph::Repaint() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CTitrViewGraph::OnInitialUpdate() {
  CView::OnInitialUpdate();
  Rebuild();
  Repaint();
}

void CTitrViewGraph::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_RESULT || hint == HINT_NEW || hint == HINT_COLOR) {
    Rebuild();
  } else if (hint == HINT_OPENED) {
    // Settings and overlays of the record; the curve data stays.
    ApplyParameter(0);
    if (CCorlaRecalcPTDoc* document = GetDocument()) {
      if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95) {
        m_Graph.ShowMultiGraph(static_cast<const CTdocPT95TitrData*>(document->GetPT95TitrData()));
      } else {
        m_Graph.ShowMultiGraph(static_cast<const CTdocPT83TitrData*>(document->GetPT83TitrData()));
      }
    }
  }
  Repaint();
}

void CTitrViewGraph::DrawMarksAndCurve(CDC* dc) {
  m_Graph.ResetMark(-1);
  CCorlaRecalcPTDoc* document = GetDocument();
  PreviewPoint slots[CPTXGraph::kMarkCount];
  if (document) {
    for (int i = 0; i < CPTXGraph::kMarkCount; ++i) {
      slots[i] = PreviewSlot(*document, i);
      if (slots[i].enabled) m_Graph.SetMark(i, 0, slots[i].volume, slots[i].potential);
    }
  }
  m_Graph.GraphDraw(dc, 0, 0);
  if (document && document->m_bEPPreview == 1) {
    for (const PreviewPoint& slot : slots)
      if (slot.enabled) m_Graph.DrawTitrCrossPoint(dc, 0, slot.volume, slot.potential);
  }
}

void CTitrViewGraph::OnDraw(CDC* dc) {
  orv::shell::DrawGraphBuffered(*this, dc, m_nColorMode, kMinDrawWidth, kMinDrawHeight,
                                [this](CDC& memory, int width, int height) {
                                  m_Graph.SetDrawSize(width, height);
                                  m_Graph.SetDrawSizeStyle(0);
                                  DrawMarksAndCurve(&memory);
                                });
}

LRESULT CTitrViewGraph::OnCopyGraphToClipboard(WPARAM mode, LPARAM unused) {
  (void)unused;
  orv::shell::CopyPictureToClipboard(*this, kClipboardWidth, kClipboardHeight, [this, mode](CDC& memory, int screenDpi) {
    if (mode) {
      // The picture is for documents: white paper, lines as wide as on this
      // screen.
      m_Graph.SetPreviewMode(screenDpi);
      m_Graph.SetBGColorMode(1);
      ApplyParameter(1);
    }
    m_Graph.SetDrawSizeStyle(1);
    m_Graph.SetDrawSize(kClipboardWidth, kClipboardHeight);
    DrawMarksAndCurve(&memory);
    if (mode) {
      m_Graph.SetBGColorMode(m_nColorMode);
      ApplyParameter(0);
    }
  });
  return 0;
}

LRESULT CTitrViewGraph::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == orv::pt::CopyGraphMessage()) return OnCopyGraphToClipboard(wParam, lParam);
  return CView::WindowProc(message, wParam, lParam);
}

void CTitrViewGraph::PassPointToPinPoint(CPoint point) {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document || !document->IsPinPointEPDlgVisible()) return;
  CClientDC dc(this);
  dc.DPtoLP(&point);
  double volume = 0.0;
  double potential = 0.0;
  if (m_Graph.GetTitrValueFromPos(0, point.x, point.y, &volume, &potential)) {
    document->SetPinPointFromCurve(1, volume, potential);
  } else {
    document->SetPinPointFromCurve(0, 0.0, 0.0);
  }
}

void CTitrViewGraph::OnLButtonDown(UINT flags, CPoint point) {
  PassPointToPinPoint(point);
  CView::OnLButtonDown(flags, point);
}

void CTitrViewGraph::OnMouseMove(UINT flags, CPoint point) {
  if (flags & MK_LBUTTON) PassPointToPinPoint(point);
  CView::OnMouseMove(flags, point);
}
