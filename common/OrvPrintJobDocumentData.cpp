#include "OrvPrintJobDocumentData.h"

#include <algorithm>
#include <climits>

namespace {

// A grid count below 1 (a job file without its print-block attributes) counts
// as 1, so a page never has zero blocks.
long long GridCount(int value) { return std::max(1, value); }

}  // namespace

int COrvPrintJobDocumentData::Initialize() {
  PageStyle.Initialize();
  Blocks.clear();
  return 1;
}

int COrvPrintJobDocumentData::CheckAndAddJobFile(const COrvPrintJobQueueData& queue) {
  if (!Blocks.empty() && !(PageStyle == queue.GetPageStyle())) return 0;
  if (Blocks.empty()) PageStyle = queue.GetPageStyle();
  Blocks.push_back(queue.GetBlock());
  return 1;
}

int COrvPrintJobDocumentData::CheckAndAddJobFile(const char* path) {
  COrvPrintJobQueueData queue;
  if (!queue.LoadJobFile(path)) return 0;
  return CheckAndAddJobFile(queue);
}

int COrvPrintJobDocumentData::BlocksPerPage() const {
  return static_cast<int>(
      std::min<long long>(GridCount(PageStyle.GetPrintBlock().cx) *
                              GridCount(PageStyle.GetPrintBlock().cy),
                          INT_MAX));
}

int COrvPrintJobDocumentData::IsPrintOutPageExist(int n) const {
  return static_cast<long long>(Blocks.size()) + n >= BlocksPerPage() ? 1 : 0;
}

int COrvPrintJobDocumentData::PrintOut() {
  HDC created = nullptr;
  HDC hdc = PageStyle.GetSelectedPrinterDC();
  if (!hdc) hdc = created = PageStyle.GetPrinterDC();
  if (!hdc) return 0;

  CDC dc;
  dc.Attach(hdc);
  int result = 0;
  if (dc.StartDoc(PageStyle.GetStyleName()) >= 0) {
    if (dc.StartPage() >= 0 && PrintOutMain(&dc, -1, 0) && dc.EndPage() >= 0 &&
        dc.EndDoc() >= 0)
      result = 1;
    // A document left open would make the printer context refuse the next
    // print, and a half-drawn one must not reach the printer.
    if (!result) dc.AbortDoc();
  }
  dc.Detach();
  if (created) ::DeleteDC(created);
  return result;
}

void COrvPrintJobDocumentData::OnPrint(CDC* dc, CPrintInfo* info) {
  if (!dc || !info) return;
  PageStyle.GetPrinterFromDC(dc, info);
  PrintOutMain(dc, static_cast<int>(info->m_nCurPage), info->m_bPreview);
}

int COrvPrintJobDocumentData::PrintOutMain(CDC* dc, int page, int preview) {
  if (!GetPrintMargin(dc, &PageStyle)) return 0;

  const COrvPrintJobPageStyle& s = PageStyle;
  const long long columns = GridCount(s.GetPrintBlock().cx);
  const long long rows = GridCount(s.GetPrintBlock().cy);
  const long long width = orv::ClampToInt(
      (static_cast<long long>(s.GetPaperSize().cx) - s.GetLeftMargin() - s.GetRightMargin()) /
      columns);
  const long long height = orv::ClampToInt(
      (static_cast<long long>(s.GetPaperSize().cy) - s.GetTopMargin() - s.GetBottomMargin()) /
      rows);
  const long long perPage = BlocksPerPage();

  int pageNumber = 1;
  for (size_t i = 0; i < Blocks.size(); ++i) {
    const long long pos = static_cast<long long>(i) % perPage;
    if (pos == 0 && i > 0) {
      if (!preview && page < 0) {
        if (dc->EndPage() < 0 || dc->StartPage() < 0) return 0;
      }
      ++pageNumber;
    }
    if (page >= 0 && page != pageNumber) continue;

    long long x = 0, y = 0;
    if (s.GetPrintDirection() == 1) {
      x = (pos / rows) * width;
      y = (pos % rows) * height;
    } else if (s.GetPrintDirection() == 2) {
      x = (pos % columns) * width;
      y = (pos / columns) * height;
    }
    CPoint place(orv::ClampToInt(x), orv::ClampToInt(y));
    s.ConvertMillimetreToPixel(place);
    const int saved = dc->SaveDC();
    Blocks[i].SetOffset(orv::ClampToInt(static_cast<long long>(place.x) + s.GetPrnLeftMargin()),
                        orv::ClampToInt(static_cast<long long>(place.y) + s.GetPrnTopMargin()));
    Blocks[i].DrawCommand(dc);
    dc->RestoreDC(saved);
  }
  return 1;
}

int COrvPrintJobDocumentData::GetPrintMargin(CDC* dc, COrvPrintJobPageStyle* style) {
  const int offsetX = dc->GetDeviceCaps(PHYSICALOFFSETX);
  const int offsetY = dc->GetDeviceCaps(PHYSICALOFFSETY);
  const int dpiX = dc->GetDeviceCaps(LOGPIXELSX);

  int top, bottom, left, right;
  switch (style->GetUnit()) {
    case 2:  // 0.1 mm
      top = orv::ScaleTruncated(style->GetTopMargin(), dpiX, 254);
      bottom = orv::ScaleTruncated(style->GetBottomMargin(), dpiX, 254);
      left = orv::ScaleTruncated(style->GetLeftMargin(), dpiX, 254);
      right = orv::ScaleTruncated(style->GetRightMargin(), dpiX, 254);
      break;
    case 3:  // device pixels
      top = style->GetTopMargin();
      bottom = style->GetBottomMargin();
      left = style->GetLeftMargin();
      right = style->GetRightMargin();
      break;
    case 1:
      if (dpiX < 1) return 0;
      top = orv::ScaleTruncated(style->GetTopMargin(), 72, dpiX);
      bottom = orv::ScaleTruncated(style->GetBottomMargin(), 72, dpiX);
      left = orv::ScaleTruncated(style->GetLeftMargin(), 72, dpiX);
      right = orv::ScaleTruncated(style->GetRightMargin(), 72, dpiX);
      break;
    default:
      return 0;
  }

  const long long physicalWidth = dc->GetDeviceCaps(PHYSICALWIDTH);
  const long long physicalHeight = dc->GetDeviceCaps(PHYSICALHEIGHT);
  style->SetPrnTopMargin(orv::ClampToInt(static_cast<long long>(top) - offsetY));
  style->SetPrnLeftMargin(orv::ClampToInt(static_cast<long long>(left) - offsetX));
  // These two hold the height and width inside the margins.
  style->SetPrnBottomMargin(orv::ClampToInt(physicalHeight - bottom - top));
  style->SetPrnRightMargin(orv::ClampToInt(physicalWidth - right - left));
  return 1;
}
