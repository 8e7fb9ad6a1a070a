// The framework's print preview: the view prepares the print for the
// application's printer (without the print dialog), and its pages, drawn
// through OnPrepareDC and OnPrint as for the printer, are shown one at a time
// in a modal preview window with Print, Next Page, Prev Page and Close. The
// frame hides its bars meanwhile (OnSetPreviewMode). Print closes the
// preview and runs the view's print command.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "DC.h"
#include "PrintInfo.h"

class CView;

namespace orv {

void ShowPrintPreview(CView& view);

// One page of a preview, drawn as for a printer with printerCaps onto an
// image width pixels wide (height in the paper's proportion); the pixels as
// 0x00RRGGBB. Answers false when no image can be made.
struct PreviewPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
bool RenderPreviewPage(const DeviceCaps& printerCaps, int width, const std::function<void(CDC&)>& draw,
                       PreviewPage& page);

// The preview window's name (wxWindow::GetName), so tests find it.
constexpr const char* kPrintPreviewWindowName = "OrvPrintPreview";

}  // namespace orv
