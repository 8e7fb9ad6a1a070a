#include "PrintPreview.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CairoBackend.h"
#include "DocWinApp.h"
#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "UiModule.h"
#include "View.h"
#include "WxText.h"

namespace orv {

bool RenderPreviewPage(const DeviceCaps& printerCaps, int width, const std::function<void(CDC&)>& draw,
                       PreviewPage& page) {
  if (width < 1 || printerCaps.physicalWidth < 1 || printerCaps.physicalHeight < 1) return false;
  const int height = std::max(1, static_cast<int>(static_cast<long long>(width) * printerCaps.physicalHeight /
                                                  printerCaps.physicalWidth));
  auto backend = CairoBackend::CreatePreviewPage(printerCaps, width, height);
  if (!backend) return false;
  CairoBackend* image = backend.get();
  CDC dc;
  if (!dc.Attach(CreateDeviceContext(std::move(backend)))) return false;
  draw(dc);
  ImageView view;
  if (!image->ReadPixels(view)) return false;
  page.width = view.width;
  page.height = view.height;
  page.pixels.resize(static_cast<size_t>(view.width) * view.height);
  for (int y = 0; y < view.height; ++y)
    std::copy_n(view.pixels + static_cast<size_t>(y) * view.stride, view.width,
                page.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * view.width));
  return true;
}

namespace {

constexpr int kPageWidth = 620;
enum { kPrint = 1, kNext, kPrev, kClose };

wxBitmap ToBitmap(const PreviewPage& page) {
  wxImage image(page.width, page.height);
  unsigned char* rgb = image.GetData();
  for (size_t i = 0; i < page.pixels.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(page.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(page.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(page.pixels[i]);
  }
  return wxBitmap(image);
}

class PreviewDialog : public wxDialog {
 public:
  PreviewDialog(wxWindow* parent, CView& view, CPrintInfo& info, CDC& printerDC)
      : wxDialog(parent, wxID_ANY, ToWx(LoadPlatformUiString(IDS_UI_PREVIEW_TITLE)), wxDefaultPosition,
                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxString::FromAscii(kPrintPreviewWindowName)),
        view_(view),
        info_(info),
        printerDC_(printerDC) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto add = [&](int id, UINT text) {
      auto* button = new wxButton(this, id, ToWx(LoadPlatformUiString(text)));
      buttons->Add(button, 0, wxALL, 4);
      return button;
    };
    add(kPrint, IDS_UI_PREVIEW_PRINT);
    next_ = add(kNext, IDS_UI_PREVIEW_NEXT);
    prev_ = add(kPrev, IDS_UI_PREVIEW_PREV);
    add(kClose, IDS_UI_PREVIEW_CLOSE);
    pageLabel_ = new wxStaticText(this, wxID_ANY, wxString());
    buttons->Add(pageLabel_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 8);
    canvas_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxSize(kPageWidth + 40, 700));
    canvas_->SetBackgroundColour(wxColour(128, 128, 128));
    canvas_->SetScrollRate(10, 10);
    canvas_->Bind(wxEVT_PAINT, &PreviewDialog::OnPaintCanvas, this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxEXPAND);
    top->Add(canvas_, 1, wxEXPAND);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      switch (event.GetId()) {
        case kPrint: EndModal(kPrint); break;
        case kClose: EndModal(kClose); break;
        case kNext: ShowPage(page_ + 1); break;
        case kPrev: ShowPage(page_ - 1); break;
        default: event.Skip(); break;
      }
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(kClose); });
    first_ = info_.GetMinPage() ? info_.GetMinPage() : 1;
    last_ = std::max(first_, info_.GetMaxPage());
    ShowPage(first_);
    CentreOnParent();
  }

  UINT Page() const { return page_; }

 private:
  void ShowPage(UINT page) {
    page = std::clamp(page, first_, last_);
    page_ = page;
    PreviewPage rendered;
    info_.m_nCurPage = page;
    const DeviceCaps caps = GetBackend(printerDC_.GetSafeHdc())->Caps();
    const bool drawn = RenderPreviewPage(caps, kPageWidth, [this](CDC& dc) {
      view_.OnPrepareDC(&dc, &info_);
      if (!info_.m_bContinuePrinting) return;
      info_.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
      view_.OnPrint(&dc, &info_);
    }, rendered);
    bitmap_ = drawn ? ToBitmap(rendered) : wxBitmap();
    canvas_->SetVirtualSize(bitmap_.IsOk() ? wxSize(bitmap_.GetWidth() + 20, bitmap_.GetHeight() + 20) : wxSize());
    CString label;
    label.Format(LoadPlatformUiString(IDS_UI_PREVIEW_PAGE).GetString(), page);
    pageLabel_->SetLabel(ToWx(label));
    next_->Enable(page < last_);
    prev_->Enable(page > first_);
    canvas_->Refresh();
  }

  void OnPaintCanvas(wxPaintEvent&) {
    wxPaintDC dc(canvas_);
    canvas_->DoPrepareDC(dc);
    if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, 10, 10);
  }

  CView& view_;
  CPrintInfo& info_;
  CDC& printerDC_;
  wxButton* next_ = nullptr;
  wxButton* prev_ = nullptr;
  wxStaticText* pageLabel_ = nullptr;
  wxScrolledWindow* canvas_ = nullptr;
  wxBitmap bitmap_;
  UINT first_ = 1;
  UINT last_ = 1;
  UINT page_ = 1;
};

}  // namespace

void ShowPrintPreview(CView& view) {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  if (!view.OnPreparePrinting(&info) || !info.m_pPD->m_hDC) return;
  CDC printerDC;
  printerDC.Attach(info.m_pPD->m_hDC);
  info.m_pPD->m_hDC = nullptr;
  CFrameWnd* frame = view.GetParentFrame();
  CPrintPreviewState state;
  view.OnBeginPrinting(&printerDC, &info);
  if (frame) frame->OnSetPreviewMode(TRUE, &state);
  int answer = kClose;
  {
    PreviewDialog dialog(frame ? frame->GetWx() : nullptr, view, info, printerDC);
    answer = dialog.ShowModal();
  }
  view.OnEndPrinting(&printerDC, &info);
  if (frame) frame->OnSetPreviewMode(FALSE, &state);
  if (answer == kPrint && frame) frame->RouteCommand(ID_FILE_PRINT);
}

}  // namespace orv
