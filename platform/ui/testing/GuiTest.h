// Helpers of the GUI tests: pumping the toolkit's events, real keyboard and
// mouse input through the X server, screenshots. The harness main (linked by
// orv_add_tests(... GUI ...)) has started a display and the toolkit.
#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>

#include "CodePage.h"
#include "ModuleState.h"

class wxWindow;

namespace orv::test {

// Dispatches pending events (idle handling included) for about ms
// milliseconds, at least once.
void Pump(int ms = 0);
// Pumps until done() holds; false when ms passed first.
bool WaitFor(const std::function<bool()>& done, int ms = 3000);

// Input as the user gives it: to the window with the keyboard focus, through
// the X server. Each waits until the toolkit has seen it.
void PressKey(int wxKeyCode, int wxModifiers = 0);
void TypeText(const char* ascii);
void ClickAt(wxWindow* window, int x, int y);
// Focus to the window, its top-level window brought to the front.
void Focus(wxWindow* window);

// Whether the top-level window of upper is drawn over that of lower: their
// places in the X server's stacking order.
bool StacksAbove(wxWindow* upper, wxWindow* lower);

// Runs script on the next modal dialog once it shows (the caller then
// starts what opens it).
void WhenModalShows(std::function<void(wxWindow* dialog)> script);

// Pixels of the window's area on the screen that are much darker than white
// and grey backgrounds: the ink of its texts and lines.
int CountDarkPixels(wxWindow* window);
// The smallest rectangle (in the window's coordinates) holding every pixel
// of exactly that colour in the window's area on the screen; empty when
// there is none.
wxRect FindColourBounds(wxWindow* window, unsigned char red, unsigned char green, unsigned char blue);
// The same, counting only the pixels inside within (window coordinates).
wxRect FindColourBounds(wxWindow* window, unsigned char red, unsigned char green, unsigned char blue,
                        const wxRect& within);

// The whole screen as a PNG file; false when it cannot be written.
bool SaveScreenshot(const std::string& path);
// The window's area on the screen alone, as a PNG file; with levels, each
// colour channel cut to that many levels (a smaller file to keep).
bool SaveWindowScreenshot(wxWindow* window, const std::string& path, int levels = 0);
// A PNG of a failed test's screen goes here (the test binary folder).
std::string ScreenshotPath(const std::string& name);

// A pretend program's module, in force in English with code page 1252 while
// the object lives; the language and code page follow the environment again
// afterwards.
class ProgramScope {
 public:
  explicit ProgramScope(ModuleState& program);
  ~ProgramScope();
  ProgramScope(const ProgramScope&) = delete;
  ProgramScope& operator=(const ProgramScope&) = delete;
};

}  // namespace orv::test
