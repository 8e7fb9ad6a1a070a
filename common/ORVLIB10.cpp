#include "ORVLIB10.h"

#include "MessageBox.h"

ORV_DEFINE_MODULE_STATE(OrvLib10ModuleState, "ORVLIB10", ORVLIB10Strings)

namespace {

constexpr UINT IDS_SOCKET_INIT_FAILED = 101;

// The library's start-up at load time, as a regular library of the framework
// starts: its own state in force, the application object initialised.
struct LibraryLoader {
  LibraryLoader() {
    ORVLIB10_MANAGE_STATE();
    if (!app.InitInstance()) {
      AfxMessageBox(IDS_SOCKET_INIT_FAILED, MB_OK);
      app.ExitInstance();
    }
  }
  ~LibraryLoader() { app.ExitInstance(); }
  CORVLIB10App app;
};

LibraryLoader g_loader;

}  // namespace

CORVLIB10App::CORVLIB10App() : CWinApp(nullptr) {}

// Sockets need no start-up on this system, so the start-up cannot fail; the
// failure text stays in the table for the systems where it can.
BOOL CORVLIB10App::InitInstance() { return TRUE; }
