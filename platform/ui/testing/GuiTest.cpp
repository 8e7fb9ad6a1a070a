#include "GuiTest.h"
#include "MessageBoxAnswerer.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace orv::test {

void Pump(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_ALL);
    if (wxTheApp) wxTheApp->ProcessIdle();
    if (ms > 0) wxMilliSleep(5);
  } while (std::chrono::steady_clock::now() < end);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Pump(10);
  }
  return true;
}

void PressKey(int wxKeyCode, int wxModifiers) {
  wxUIActionSimulator simulator;
  simulator.Char(wxKeyCode, wxModifiers);
  Pump(60);
}

void TypeText(const char* ascii) {
  wxUIActionSimulator simulator;
  simulator.Text(ascii);
  Pump(60);
}

void ClickAt(wxWindow* window, int x, int y) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(window->ClientToScreen(wxPoint(x, y)));
  Pump(30);
  simulator.MouseClick();
  Pump(60);
}

void Focus(wxWindow* window) {
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window))) top->Raise();
  window->SetFocus();
  WaitFor([window] { return wxWindow::FindFocus() == window; }, 1000);
  Pump(30);
}

namespace {

// The window's ancestor that is a child of the root window (the window
// manager's frame around it, if there is one).
Window RootChild(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

Window TopXWindow(wxWindow* window) {
  wxWindow* top = wxGetTopLevelParent(window);
  GdkWindow* gdk = top ? gtk_widget_get_window(top->GetHandle()) : nullptr;
  return gdk && GDK_IS_X11_WINDOW(gdk) ? GDK_WINDOW_XID(gdk) : 0;
}

}  // namespace

bool StacksAbove(wxWindow* upper, wxWindow* lower) {
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  const Window a = RootChild(display, TopXWindow(upper));
  const Window b = RootChild(display, TopXWindow(lower));
  if (!a || !b || a == b) return false;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
  // Bottom to top.
  int placeA = -1, placeB = -1;
  for (unsigned k = 0; k < count; ++k) {
    if (children[k] == a) placeA = static_cast<int>(k);
    if (children[k] == b) placeB = static_cast<int>(k);
  }
  if (children) XFree(children);
  return placeA > placeB && placeB >= 0;
}

void WhenModalShows(std::function<void(wxWindow* dialog)> script) {
  wxTheApp->CallAfter([script] {
    wxDialog* shown = nullptr;
    WaitFor([&] {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->IsShown()) shown = dialog;
      }
      return shown != nullptr;
    });
    if (shown) script(shown);
  });
}

namespace {

// Calls visit(x, y, pixel) for each pixel of the window's area on the
// screen (x and y within the window); false when nothing could be read.
template <typename Visit>
bool VisitPixels(wxWindow* window, Visit visit) {
  GdkWindow* root = gdk_get_default_root_window();
  const wxRect area = window->GetScreenRect();
  if (!root || area.IsEmpty()) return false;
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, area.x, area.y, area.width, area.height);
  if (!picture) return false;
  const int channels = gdk_pixbuf_get_n_channels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const guchar* pixels = gdk_pixbuf_get_pixels(picture);
  for (int y = 0; y < gdk_pixbuf_get_height(picture); ++y)
    for (int x = 0; x < gdk_pixbuf_get_width(picture); ++x) visit(x, y, pixels + y * stride + x * channels);
  g_object_unref(picture);
  return true;
}

}  // namespace

int CountDarkPixels(wxWindow* window) {
  int dark = 0;
  VisitPixels(window, [&](int, int, const guchar* p) {
    if (p[0] + p[1] + p[2] < 3 * 96) ++dark;
  });
  return dark;
}

wxRect FindColourBounds(wxWindow* window, unsigned char red, unsigned char green, unsigned char blue) {
  return FindColourBounds(window, red, green, blue, wxRect(window->GetScreenRect().GetSize()));
}

wxRect FindColourBounds(wxWindow* window, unsigned char red, unsigned char green, unsigned char blue,
                        const wxRect& within) {
  wxRect bounds;
  VisitPixels(window, [&](int x, int y, const guchar* p) {
    if (p[0] != red || p[1] != green || p[2] != blue || !within.Contains(x, y)) return;
    const wxRect pixel(x, y, 1, 1);
    bounds = bounds.IsEmpty() ? pixel : bounds.Union(pixel);
  });
  return bounds;
}

namespace {

// The X root window holds what every window shows (no compositor here).
// With levels, each colour channel is cut to that many levels.
bool SaveScreenArea(int x, int y, int width, int height, const std::string& path, int levels = 0) {
  GdkWindow* root = gdk_get_default_root_window();
  if (!root || width <= 0 || height <= 0) return false;
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, x, y, width, height);
  if (!picture) return false;
  if (levels > 1) {
    const int channels = gdk_pixbuf_get_n_channels(picture);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    guchar* pixels = gdk_pixbuf_get_pixels(picture);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width * channels; ++column) {
        guchar& v = pixels[row * stride + column];
        v = static_cast<guchar>((v * (levels - 1) + 127) / 255 * 255 / (levels - 1));
      }
  }
  const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, "compression", "9", nullptr);
  g_object_unref(picture);
  return saved;
}

}  // namespace

bool SaveScreenshot(const std::string& path) {
  GdkWindow* root = gdk_get_default_root_window();
  return root && SaveScreenArea(0, 0, gdk_window_get_width(root), gdk_window_get_height(root), path);
}

bool SaveWindowScreenshot(wxWindow* window, const std::string& path, int levels) {
  const wxRect area = window->GetScreenRect();
  return SaveScreenArea(area.x, area.y, area.width, area.height, path, levels);
}

std::string ScreenshotPath(const std::string& name) {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (error || dir.empty()) dir = ".";
  dir /= "screenshots";
  std::filesystem::create_directories(dir, error);
  return (dir / (name + ".png")).string();
}

MessageBoxAnswerer::MessageBoxAnswerer(int answer, std::string picture)
    : answer_(answer), picture_(std::move(picture)) {
  Start(50);
}

void MessageBoxAnswerer::Notify() {
  wxGenericMessageDialog* box = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxGenericMessageDialog*>(window);
    if (dialog && dialog->IsModal() && dialog->IsShown()) box = dialog;
  }
  if (!box) return;
  Stop();
  title = box->GetTitle().utf8_string();
  text = box->GetMessage().utf8_string();
  if (!picture_.empty()) {
    Pump(200);
    pictureSaved = SaveScreenshot(picture_);
  }
  box->EndModal(answer_);
}

ProgramScope::ProgramScope(ModuleState& program) {
  SetProgramModuleState(&program);
  SetUILanguage(UILanguage::English);
  SetACP(1252);
}

ProgramScope::~ProgramScope() {
  SetProgramModuleState(nullptr);
  ResetLocaleSettings();
}

}  // namespace orv::test
