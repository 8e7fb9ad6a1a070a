// Where the ink of a printed report page lies: a report builder's page is
// printed into a cairo picture as the print loop prints it, and each text of
// the page is looked at in its own box. A text sits right when its ink is
// whole inside its box (not cut at the box's edges) and above every rule
// that crosses the box. For tests of the report builders in both languages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobDocumentData.h"
#include "PrintInfo.h"

namespace orv::test {

struct PagePicture {
  std::unique_ptr<ImageDC> image;
  CPrintInfo info;
  int dpi = 0;
};

// A picture of an A4 portrait sheet at dpi, and the print information of a
// print loop on it, for a builder to build its pages with.
inline std::unique_ptr<PagePicture> MakePagePicture(int dpi) {
  auto picture = std::make_unique<PagePicture>();
  picture->dpi = dpi;
  picture->image = std::make_unique<ImageDC>(2100 * dpi / 254, 2970 * dpi / 254, dpi);
  DEVMODE& settings = picture->info.m_pPD->m_devMode;
  settings.dmPaperSize = DMPAPER_A4;
  settings.dmOrientation = DMORIENT_PORTRAIT;
  settings.dmPrintQuality = static_cast<short>(dpi);
  picture->info.m_pPD->m_bHasDevMode = TRUE;
  return picture;
}

// Prints page n (from 1) of the builder's document into the picture, on
// white.
template <class Builder>
void PrintPagePicture(Builder& builder, PagePicture& picture, int n) {
  ImageDC& image = *picture.image;
  image.FillSolidRect(0, 0, image.GetDeviceCaps(HORZRES), image.GetDeviceCaps(VERTRES), RGB(255, 255, 255));
  picture.info.m_nCurPage = static_cast<UINT>(n);
  builder.OnPrint(&image, &picture.info);
}

struct TextInk {
  std::string text;  // code-page bytes
  CRect box;         // device pixels
  int inkTop = -1;   // first and last pixel row with ink; -1: none
  int inkBottom = -1;
  int ruleTop = -1;  // the first rule that crosses the box below its top; -1: none
};

// The texts of block `block` of the document (drawn at the sheet's margins:
// the first block of a page) with the ink found in their boxes. Rules are
// the block's lines; their pixels are no text's ink.
inline std::vector<TextInk> TextInks(const COrvPrintJobDocumentData& document, int block, PagePicture& picture) {
  std::vector<TextInk> out;
  const COrvPrintJobBlockData* stored = document.GetBlock(block);
  if (!stored) return out;
  const int margin = 200 * picture.dpi / 254;
  std::vector<CRect> rules;
  std::vector<TextInk> texts;
  COrvPrintJobBlockData commands = *stored;
  COrvPrintJobCommand c;
  int penWidth = 1;
  while (commands.GetNextCommand(c)) {
    if (c.Kind == kPrintJobSetPen) penWidth = std::max(1, c.PenWidth);
    if (c.Kind == kPrintJobLine) {
      // The pixels of the pen and of its smoothed edges.
      CRect rule(std::min(c.X1, c.X2), std::min(c.Y1, c.Y2), std::max(c.X1, c.X2), std::max(c.Y1, c.Y2));
      rule.OffsetRect(margin, margin);
      rule.InflateRect(penWidth / 2 + 1, penWidth / 2 + 1);
      rules.push_back(rule);
    } else if (c.Kind == kPrintJobText && c.X2 > 0 && c.Y2 > 0) {
      TextInk t;
      t.text = c.Text.GetString();
      t.box = CRect(c.X1 + margin, c.Y1 + margin, c.X1 + margin + c.X2, c.Y1 + margin + c.Y2);
      texts.push_back(t);
    }
  }
  ImageView pixels;
  if (!picture.image->Backend().ReadPixels(pixels)) return out;
  for (TextInk& t : texts) {
    std::vector<CRect> near;
    for (const CRect& rule : rules) {
      CRect common;
      if (common.IntersectRect(rule, t.box)) near.push_back(rule);
      const bool crosses = rule.left < t.box.right && rule.right > t.box.left;
      const bool horizontal = rule.Height() < rule.Width();
      if (crosses && horizontal && rule.top > t.box.top && rule.top < t.box.bottom &&
          (t.ruleTop < 0 || rule.top < t.ruleTop))
        t.ruleTop = rule.top;
    }
    const int top = std::max(0, static_cast<int>(t.box.top));
    const int bottom = std::min(pixels.height, static_cast<int>(t.box.bottom));
    const int left = std::max(0, static_cast<int>(t.box.left));
    const int right = std::min(pixels.width, static_cast<int>(t.box.right));
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* row = pixels.pixels + static_cast<std::size_t>(y) * pixels.stride;
      for (int x = left; x < right; ++x) {
        const std::uint32_t pixel = row[x];
        const bool dark = ((pixel >> 16) & 0xFF) < 160 || ((pixel >> 8) & 0xFF) < 160 || (pixel & 0xFF) < 160;
        if (!dark) continue;
        const CPoint at(x, y);
        if (std::any_of(near.begin(), near.end(), [&](const CRect& r) { return r.PtInRect(at); })) continue;
        if (t.inkTop < 0) t.inkTop = y;
        t.inkBottom = y;
        break;
      }
    }
    out.push_back(t);
  }
  return out;
}

// Why a text does not sit right in its box; empty when it does: its ink
// starts below the box's top edge, ends above its bottom edge (a glyph cut
// by the box's clip touches the edge) and above the first rule that
// crosses the box.
inline std::string MisplacedInk(const TextInk& t) {
  if (t.inkTop < 0) return std::string();
  std::string why;
  if (t.inkTop <= t.box.top) why += " cut at the top";
  if (t.inkBottom >= t.box.bottom - 1) why += " cut at the bottom";
  if (t.ruleTop >= 0 && t.inkBottom >= t.ruleTop) why += " runs through the rule";
  return why.empty() ? why : "\"" + t.text + "\"" + why;
}

struct PageInk {
  int texts = 0;   // texts of the block with a box
  int inked = 0;   // of them, those that left ink
  std::vector<std::string> misplaced;  // MisplacedInk of each text that sits wrong
};

// Prints page n (from 1) of the builder, whose first block is `block`, into
// the picture, saves it as png and looks at each text of the block.
template <class Builder>
PageInk LookAtPage(Builder& builder, PagePicture& picture, int n, int block, const std::string& png) {
  PrintPagePicture(builder, picture, n);
  picture.image->SavePng(png);
  PageInk ink;
  for (const TextInk& t : TextInks(builder.GetPrintJobDocument(), block, picture)) {
    ++ink.texts;
    ink.inked += t.inkTop >= 0;
    const std::string why = MisplacedInk(t);
    if (!why.empty()) ink.misplaced.push_back(why);
  }
  return ink;
}

}  // namespace orv::test
