// COrvGraph: the drawing steps, labels, marks, lines, cross-hair and the
// rendering into print jobs. Every primitive goes through the DC... operations so that
// a drawing inside GetPrintJob is recorded command by command.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "OrvGraph.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobQueueData.h"

namespace {

// Offsets of the inner grid lines across a span of pixels, in drawing order.
// With more divisions than pixels several lines fall on one pixel; each
// pixel is then drawn once, so that a division count from a damaged
// document cannot stall the drawing or fill a print job.
std::vector<int> GridOffsets(long long span, int divisions) {
  std::vector<int> offsets;
  if (divisions <= 1) return offsets;
  const long long width = std::llabs(span);
  if (divisions <= width) {
    for (int i = 1; i < divisions; ++i)
      offsets.push_back(orv::TruncToInt(static_cast<double>(span) * i / divisions));
    return offsets;
  }
  const long long pixels = std::max(width, 1LL);
  const long long step = span < 0 ? -1 : 1;
  for (long long k = 0; k < pixels; ++k) offsets.push_back(static_cast<int>(k * step));
  return offsets;
}

// Puts the pen that was current before a step back on every way out of it.
class StepScope {
 public:
  StepScope(CDC* dc, CPen* previous) : dc_(dc), previous_(previous) {}
  ~StepScope() {
    if (previous_) dc_->SelectObject(previous_);
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  CDC* dc_;
  CPen* previous_;
};

}  // namespace

// ---- primitives ----

void COrvGraph::AppendCommand(const COrvPrintJobCommand& command) {
  if (PrintJobQueue) PrintJobQueue->AddCommand(command);
}

void COrvGraph::DCMoveTo(CDC* dc, int x, int y) {
  dc->MoveTo(x, y);
  if (!PrintJobQueue) return;
  COrvPrintJobCommand command;
  command.SetMoveTo(x, y);
  AppendCommand(command);
}

void COrvGraph::DCLineTo(CDC* dc, int x, int y) {
  dc->LineTo(x, y);
  if (!PrintJobQueue) return;
  COrvPrintJobCommand command;
  command.SetLineTo(x, y);
  AppendCommand(command);
}

void COrvGraph::DCRectangle(CDC* dc, int left, int top, int right, int bottom) {
  dc->Rectangle(left, top, right, bottom);
  if (!PrintJobQueue) return;
  COrvPrintJobCommand command;
  command.SetRectangle(left, top, right, bottom);
  AppendCommand(command);
}

void COrvGraph::DCArc(CDC* dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  dc->Arc(x1, y1, x2, y2, x3, y3, x4, y4);
  if (!PrintJobQueue) return;
  COrvPrintJobCommand command;
  command.SetArc(x1, y1, x2, y2, x3, y3, x4, y4);
  AppendCommand(command);
}

CPen* COrvGraph::DCCreateAndSelectPen(CDC* dc, CPen& pen, int style, int width, COLORREF color) {
  pen.DeleteObject();
  pen.CreatePen(style, width, color);
  CPen* previous = dc->SelectObject(&pen);
  if (PrintJobQueue) {
    COrvPrintJobCommand command;
    command.SetPen(style, width, color);
    AppendCommand(command);
  }
  return previous;
}

void COrvGraph::DCTextOut(CDC* dc, int x, int y, const char* face, int height, COLORREF color,
                          const char* text, int align, int cx, int cy) {
  LOGFONT logFont{};
  // Faces come from documents and may lack their terminator: at most 31
  // bytes are read.
  if (face) orv::MbsNCopy(logFont.lfFaceName, face, LF_FACESIZE - 1);
  logFont.lfHeight = height;
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfQuality = PROOF_QUALITY;
  CFont font;
  if (!font.CreatePointFontIndirect(&logFont, dc)) return;
  CFont* previousFont = dc->SelectObject(&font);
  const COLORREF previousColor = dc->SetTextColor(color);
  const char* bytes = text ? text : "";
  dc->TextOut(x, y, bytes, -1);
  if (PrintJobQueue) {
    int format = orv::kPrintTextLeft;
    if (align == 1) format = orv::kPrintTextCenter;
    else if (align == 2) format = orv::kPrintTextRight;
    COrvPrintJobCommand command;
    command.SetText(x, y, logFont.lfFaceName, height, color, bytes, format, cx, cy);
    AppendCommand(command);
  }
  dc->SetTextColor(previousColor);
  if (previousFont) dc->SelectObject(previousFont);
}

void COrvGraph::DCClipDrawArea(CDC* dc, CRgn* region) {
  if (!region) {
    dc->SelectClipRgn(nullptr);
    if (PrintJobQueue) {
      COrvPrintJobCommand command;
      command.SetRgn(0, 0, 0, 0);
      AppendCommand(command);
    }
    return;
  }
  // The print command takes in the frame's whole width, which straddles the
  // area's edges.
  long long half = (static_cast<long long>(FrameStyle.GetWidth()) + 1) / 2;
  CRect clip, recorded;
  if (UnitMode == 0) {
    const long long L = DrawArea.left, T = DrawArea.top, R = DrawArea.right, B = DrawArea.bottom;
    clip.SetRect(orv::ClampToInt(L), orv::ClampToInt(T), orv::ClampToInt(R + 1),
                 orv::ClampToInt(B + 1));
    recorded.SetRect(orv::ClampToInt(L - half), orv::ClampToInt(T - half),
                     orv::ClampToInt(R + half + 1), orv::ClampToInt(B + half + 1));
  } else {
    CPoint corners[2] = {CPoint(DrawArea.left, DrawArea.top),
                         CPoint(DrawArea.right, DrawArea.bottom)};
    dc->LPtoDP(corners, 2);
    if (half > 1) {
      CPoint size(orv::ClampToInt(half), orv::ClampToInt(half));
      dc->LPtoDP(&size, 1);
      half = size.x;
    }
    recorded.SetRect(orv::ClampToInt(corners[0].x - half), orv::ClampToInt(corners[0].y - half),
                     orv::ClampToInt(corners[1].x + half + 1),
                     orv::ClampToInt(corners[1].y + half + 1));
    clip = recorded;
  }
  if (region->GetSafeHandle()) region->SetRectRgn(clip.left, clip.top, clip.right, clip.bottom);
  else region->CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
  dc->SelectClipRgn(region);
  if (PrintJobQueue) {
    COrvPrintJobCommand command;
    command.SetRgn(recorded.left, recorded.top, recorded.right, recorded.bottom);
    AppendCommand(command);
  }
}

// ---- axis texts ----

void COrvGraph::DrawAxisFormattedValueMin(CDC* dc, CAxisStyle* axis, int x, int y, int cx,
                                          int cy, int position) {
  DCTextOut(dc, x, y, axis->GetLabelFont().lfFaceName, axis->GetLabelFont().lfHeight,
            axis->GetLabelColor(), axis->GetFormattedMinValue(position), position == 0 ? 2 : 0,
            cx, cy);
}

void COrvGraph::DrawAxisFormattedValueMax(CDC* dc, CAxisStyle* axis, int x, int y, int cx,
                                          int cy, int position) {
  DCTextOut(dc, x, y, axis->GetLabelFont().lfFaceName, axis->GetLabelFont().lfHeight,
            axis->GetLabelColor(), axis->GetFormattedMaxValue(position), position == 0 ? 2 : 0,
            cx, cy);
}

void COrvGraph::DrawAxisDimStr(CDC* dc, CAxisStyle* axis, int x, int y) {
  DCTextOut(dc, x, y, axis->GetLabelFont().lfFaceName, axis->GetLabelFont().lfHeight,
            axis->GetDimColor(), axis->GetDimStr(), 0, -1, -1);
}

// ---- labels ----

void COrvGraph::FrameDraw(CDC* dc, int x, int y) {
  // Each axis that places texts is measured once, for the plot area (as
  // GetDrawArea measures it) and for placing its texts.
  struct Measured {
    CAxisStyle* axis;
    CSize label, dim;
  };
  std::vector<Measured> measured;
  CRect totals(0, 0, 0, 0);
  for (CGraphDataCtrl& series : DataCtrl) {
    for (CAxisStyle* axis : {&series.m_XRangeStyle, &series.m_YRangeStyle}) {
      const int mode = axis->GetViewMode();
      if (!orv::PlacesLabels(mode)) continue;
      if (mode == 3) ++totals.left;
      if (mode == 4) ++totals.right;
      measured.push_back({axis, CSize(), CSize()});
    }
  }
  CRect bands(0, 0, 0, 0);
  for (Measured& m : measured) {
    m.label = GetAxisLabelViewSize(dc, m.axis);
    m.dim = GetAxisDimViewSize(dc, m.axis);
    orv::WidenLabelBands(bands, m.axis->GetViewMode(),
                         CSize(std::max(m.label.cx, m.dim.cx), std::max(m.label.cy, m.dim.cy)));
  }
  SetDrawArea(bands, x, y);
  CRect counters(0, 0, 0, 0);
  for (const Measured& m : measured) PlaceAxisTexts(dc, *m.axis, &counters, &totals, m.label, m.dim);
  AxisDraw(dc);
}

void COrvGraph::FrameDrawSub(CDC* dc, CAxisStyle& axis, CRect* counters, CRect* totals) {
  PlaceAxisTexts(dc, axis, counters, totals, GetAxisLabelViewSize(dc, &axis),
                 GetAxisDimViewSize(dc, &axis));
}

void COrvGraph::PlaceAxisTexts(CDC* dc, CAxisStyle& axis, CRect* counters, CRect* totals,
                               const CSize& label, const CSize& dim) {
  const long long lx = label.cx, ly = label.cy, dx = dim.cx, dy = dim.cy;
  const long long mx = std::max(lx, dx), my = std::max(ly, dy);
  const long long L = DrawArea.left, T = DrawArea.top, R = DrawArea.right, B = DrawArea.bottom;
  const long long lsx = LabelSpaceX, lsy = LabelSpaceY;
  // Unit mode 1 counts y upward: every vertical step changes its sign.
  const long long up = UnitMode == 0 ? 1 : -1;
  const int mode = axis.GetViewMode();
  long long c = 0, n = 0;
  if (mode == 3) {
    c = counters->left++;
    n = totals->left;
  } else if (mode == 4) {
    c = counters->right++;
    n = totals->right;
  }

  struct Place {
    long long x, y;
  };
  Place max{}, min{}, text{};
  int maxPosition = 0, minPosition = 1;  // 0 right-justified, 1 left-justified
  switch (mode) {
    case 1:
    case 2: {
      // The band above the area grows away from it; the one below starts at it.
      const long long band = mode == 1 ? T - up * (lsx + ly) : B + up * lsx;
      max = {R - lx, band};
      min = {L, band};
      text = {std::llabs(L + R - mx) / 2, band + up * (std::llabs(my - dy) / 2)};
      break;
    }
    case 3:
    case 4: {
      const long long column = mode == 3 ? L - lsy - lx : R + lsy;
      max = {column, T + up * c * ly};
      min = {column, B - up * (c + 1) * ly};
      const long long textX =
          mode == 3 ? L - lsy - dx - std::llabs(mx - dx) / 2 : R + lsy + std::llabs(mx - dx) / 2;
      text = {textX, T + up * (std::llabs(T - B - n * dy) / 2) - c * ly};
      if (mode == 3) minPosition = 0;
      else maxPosition = 1;
      break;
    }
    default:
      return;
  }
  DrawAxisFormattedValueMax(dc, &axis, orv::ClampToInt(max.x), orv::ClampToInt(max.y), label.cx,
                            label.cy, maxPosition);
  DrawAxisFormattedValueMin(dc, &axis, orv::ClampToInt(min.x), orv::ClampToInt(min.y), label.cx,
                            label.cy, minPosition);
  DrawAxisDimStr(dc, &axis, orv::ClampToInt(text.x), orv::ClampToInt(text.y));
}

// ---- the drawing ----

int COrvGraph::GraphDraw(CDC* dc, int x, int y) {
  if (!dc) return 0;
  FrameDraw(dc, x, y);
  int result = 1;  // no visible series
  for (int i = 0; i < orv::kGraphDataMax; ++i) {
    const CGraphDataCtrl& series = DataCtrl[i];
    switch (series.m_GraphViewMode) {
      case 0: continue;
      case 1: result = series.m_GraphPlotflg == 1 ? PlotLineDraw(dc, i) : LineDraw(dc, i); break;
      case 2: result = BarDraw(dc, i); break;
      case 3: result = RecorderDrawX(dc, i, 0); break;
      case 4: result = RecorderDrawX(dc, i, 1); break;
      default: result = 1; break;
    }
  }
  return result;
}

void COrvGraph::AxisDraw(CDC* dc) {
  CRgn region;
  CPen framePen, gridPen;
  DCClipDrawArea(dc, &region);
  const long long L = DrawArea.left, T = DrawArea.top, R = DrawArea.right, B = DrawArea.bottom;
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, framePen, FrameStyle.GetStyle(), FrameStyle.GetWidth(),
                         FrameStyle.GetColor());
    DCMoveTo(dc, DrawArea.left, DrawArea.top);
    DCLineTo(dc, DrawArea.left, DrawArea.bottom);
    DCLineTo(dc, DrawArea.right, DrawArea.bottom);
    DCLineTo(dc, DrawArea.right, DrawArea.top);
    DCLineTo(dc, DrawArea.left, DrawArea.top);

    DCCreateAndSelectPen(dc, gridPen, AxisStyle.GetStyle(), AxisStyle.GetWidth(),
                         AxisStyle.GetColor());
    for (int offset : GridOffsets(R - L, DivX)) {
      const int x = orv::ClampToInt(L + offset);
      DCMoveTo(dc, x, DrawArea.top);
      DCLineTo(dc, x, DrawArea.bottom);
    }
    const long long base = UnitMode == 0 ? T : B;
    const long long span = UnitMode == 0 ? B - T : std::llabs(B - T);
    for (int offset : GridOffsets(span, DivY)) {
      const int y = orv::ClampToInt(base + offset);
      DCMoveTo(dc, DrawArea.left, y);
      DCLineTo(dc, DrawArea.right, y);
    }
  }
  DCClipDrawArea(dc, nullptr);
}

int COrvGraph::LineDraw(CDC* dc, int index) { return SeriesLineDraw(dc, index, false); }

int COrvGraph::PlotLineDraw(CDC* dc, int index) { return SeriesLineDraw(dc, index, true); }

int COrvGraph::SeriesLineDraw(CDC* dc, int index, bool steps) {
  if (!ValidIndex(index) || !dc) return 0;
  const CList<CGraphData>& points = DataCtrl[index].m_DataList;
  if (points.GetCount() < 2) return 1;
  const CLineGraphStyle& style = DataCtrl[index].m_LineGraphStyle;
  CRgn region;
  CPen pen;
  DCClipDrawArea(dc, &region);
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, pen, style.GetStyle(), style.GetWidth(), style.GetColor());
    const PointMap map = MapOf(index);
    POSITION pos = points.GetHeadPosition();
    const CGraphData& first = points.GetNext(pos);
    CPoint previous = map(first.GetXData(), first.GetYData());
    DCMoveTo(dc, previous.x, previous.y);
    // The line's corners a batch at a time: converted first, so that the
    // conversions' divisions overlap, then drawn in one call (the same
    // LineTo calls) unless each goes into a print job too.
    constexpr int kBatch = 256;
    POINT batch[2 * kBatch];
    while (pos) {
      int count = 0;
      for (int taken = 0; pos && taken < kBatch; ++taken) {
        const CGraphData& point = points.GetNext(pos);
        const CPoint next = map(point.GetXData(), point.GetYData());
        if (steps) batch[count++] = POINT{next.x, previous.y};
        batch[count++] = next;
        previous = next;
      }
      if (!PrintJobQueue) {
        dc->PolylineTo(batch, count);
        continue;
      }
      for (int i = 0; i < count; ++i) DCLineTo(dc, batch[i].x, batch[i].y);
    }
  }
  DCClipDrawArea(dc, nullptr);
  return 1;
}

int COrvGraph::BarDraw(CDC* dc, int index) {
  if (!ValidIndex(index) || !dc) return 0;
  const CGraphDataCtrl& series = DataCtrl[index];
  if (series.m_DataList.IsEmpty()) return 1;
  const CBarGraphStyle& style = series.m_BarGraphStyle;
  CRgn region;
  CPen pen;
  CBrush brush;
  DCClipDrawArea(dc, &region);
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, pen, style.GetLineStyle(), style.GetLineWidth(),
                         style.GetLineColor());
    // The fill is a matter of the device only: no print command carries it.
    brush.CreateBrushIndirect(&style.GetBarBrush());
    CBrush* previousBrush = dc->SelectObject(&brush);
    const long long width = style.GetBarWidth();
    POSITION pos = series.m_DataList.GetHeadPosition();
    while (pos) {
      const CGraphData& point = series.m_DataList.GetNext(pos);
      const CPoint at = DataPoint(index, point.GetXData(), point.GetYData());
      const long long left = static_cast<long long>(at.x) - width / 2;
      DCRectangle(dc, orv::ClampToInt(left), at.y, orv::ClampToInt(left + width),
                  DrawArea.bottom);
    }
    if (previousBrush) dc->SelectObject(previousBrush);
  }
  DCClipDrawArea(dc, nullptr);
  return 0;
}

int COrvGraph::RecorderDrawX(CDC* dc, int index, int penFlag) {
  if (!ValidIndex(index) || !dc) return 0;
  const CGraphDataCtrl& series = DataCtrl[index];
  const CList<CGraphData>& points = series.m_DataList;
  if (points.GetCount() < 2) return 1;
  const CLineGraphStyle& style = series.m_LineGraphStyle;
  CRgn region;
  CPen pen;
  DCClipDrawArea(dc, &region);
  int result = 1;
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, pen, style.GetStyle(), style.GetWidth(), style.GetColor());
    const long long m = orv::TruncToInt(series.m_XRangeStyle.GetMinRange());
    // Compared as unsigned: a negative minimum draws nothing.
    if (static_cast<unsigned long long>(points.GetCount()) >=
        static_cast<unsigned long long>(static_cast<unsigned int>(m))) {
      const long long first = std::max(m - 1, 0LL);
      const long long last =
          static_cast<long long>(orv::TruncToInt(series.m_XRangeStyle.GetMaxRange())) + 1;
      POSITION pos = points.FindIndex(static_cast<INT_PTR>(first));
      const CGraphData& start = points.GetNext(pos);
      // The x value of a pen-up point is 0: it is joined to neither neighbour.
      bool penDown = true;
      if (penFlag && first > 0) penDown = orv::TruncToInt(start.GetXData()) != 0;
      CPoint at = DataPoint(index, static_cast<double>(first), start.GetYData());
      DCMoveTo(dc, at.x, at.y);
      long long ordinal = first;
      while (pos && ordinal <= last) {
        const CGraphData& point = points.GetNext(pos);
        ++ordinal;
        const bool next = penFlag ? orv::TruncToInt(point.GetXData()) != 0 : true;
        at = DataPoint(index, static_cast<double>(ordinal), point.GetYData());
        if (penDown && !(penFlag && !next)) DCLineTo(dc, at.x, at.y);
        else DCMoveTo(dc, at.x, at.y);
        penDown = next;
      }
      result = 0;
    }
  }
  DCClipDrawArea(dc, nullptr);
  return result;
}

// ---- marks, lines and the cross-hair ----

int COrvGraph::MarkDraw(CDC* dc, int index, double x, double y, int kind, COLORREF color,
                        int size, CRect* markRect) {
  if (!ValidIndex(index) || !dc) return 0;
  long long s = size;
  if (PrintJobQueue) {
    // Mark sizes are given in screen pixels; a print job is in printer dots.
    const long long dpi = PrintJobQueue->GetPageStyle().GetDpi();
    if (UnitMode == 0) {
      const long long screen = orv::GetScreenDpi();
      if (screen > 0) s = dpi * size / screen;
    } else {
      s = dpi * size / 1440;
    }
  }
  CRgn region;
  CPen pen;
  DCClipDrawArea(dc, &region);
  const CPoint at = DataPoint(index, x, y);
  const int x1 = orv::ClampToInt(at.x - s), x2 = orv::ClampToInt(at.x + s);
  const int y1 = orv::ClampToInt(at.y - s), y2 = orv::ClampToInt(at.y + s);
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, pen, PS_SOLID, 1, color);
    if (kind == 2) DCRectangle(dc, x1, y1, x2, y2);
    else DCArc(dc, x1, y1, x2, y2, 0, 0, 0, 0);
  }
  if (markRect) {
    markRect->left = std::min(x1, x2);
    markRect->right = std::max(x1, x2);
    markRect->top = std::max(y1, y2);
    markRect->bottom = std::min(y1, y2);
  }
  DCClipDrawArea(dc, nullptr);
  return 1;
}

int COrvGraph::SegmentsDraw(CDC* dc, int index, const double* values, int segments,
                            COLORREF color, int width) {
  if (!ValidIndex(index) || !dc) return 0;
  CRgn region;
  CPen pen;
  DCClipDrawArea(dc, &region);
  {
    StepScope scope(dc, dc->GetCurrentPen());
    DCCreateAndSelectPen(dc, pen, PS_SOLID, width, color);
    for (int i = 0; i < segments; ++i) {
      const double* segment = values + 4 * i;
      const CPoint from = DataPoint(index, segment[0], segment[1]);
      const CPoint to = DataPoint(index, segment[2], segment[3]);
      DCMoveTo(dc, from.x, from.y);
      DCLineTo(dc, to.x, to.y);
    }
  }
  DCClipDrawArea(dc, nullptr);
  return 1;
}

int COrvGraph::FitLineDraw(CDC* dc, int index, double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4, COLORREF color,
                           int width) {
  const double values[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  return SegmentsDraw(dc, index, values, 2, color, width);
}

int COrvGraph::FreeLineDraw(CDC* dc, int index, double x1, double y1, double x2, double y2,
                            COLORREF color, int width) {
  const double values[4] = {x1, y1, x2, y2};
  return SegmentsDraw(dc, index, values, 1, color, width);
}

int COrvGraph::DrawCrossPoint(CDC* dc, int index, double x, double y) {
  if (!ValidIndex(index) || !dc) return 0;
  const CPoint at = DataPoint(index, x, y);
  const int thickness = UnitMode == 0 ? 1 : 10;
  CRgn region;
  DCClipDrawArea(dc, &region);
  const CRect across(DrawArea.left, at.y, DrawArea.right,
                     orv::ClampToInt(static_cast<long long>(at.y) - thickness));
  const CRect down(at.x, DrawArea.top, orv::ClampToInt(static_cast<long long>(at.x) + thickness),
                   DrawArea.bottom);
  dc->InvertRect(&across);
  dc->InvertRect(&down);
  DCClipDrawArea(dc, nullptr);
  return 0;
}

// ---- print jobs ----

int COrvGraph::GetPrintJob(COrvPrintJobQueueData* queue, const CRect& rect, CDC* dc) {
  if (!queue) return 0;
  // A queue left attached would record a later screen drawing into a job
  // that may no longer exist: it is let go on every way out.
  struct Attachment {
    COrvPrintJobQueueData*& slot;
    ~Attachment() { slot = nullptr; }
  } attachment{PrintJobQueue};
  PrintJobQueue = queue;

  if (dc) {
    SetDrawSize(rect.Width(), rect.Height());
    GraphDraw(dc, rect.left, rect.top);
    return 0;
  }
  struct OwnedContext {
    HDC hdc = nullptr;
    ~OwnedContext() {
      if (hdc) ::DeleteDC(hdc);
    }
  } created;
  HDC hdc = queue->GetPageStyle().GetSelectedPrinterDC();
  if (!hdc) {
    created.hdc = queue->GetPageStyle().GetPrinterDC();
    hdc = created.hdc;
  }
  if (!hdc) return 0;
  CDC printer;
  if (!printer.Attach(hdc)) return 0;
  struct Release {
    CDC& dc;
    ~Release() { dc.Detach(); }
  } release{printer};
  SetDrawSize(rect.Width(), rect.Height());
  GraphDraw(&printer, rect.left, rect.top);
  return 0;
}
