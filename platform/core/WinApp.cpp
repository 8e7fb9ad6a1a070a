#include "WinApp.h"

CWinApp::CWinApp(const char* appName) : m_strAppName(appName) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

namespace {
CWinApp* g_programApp = nullptr;
}  // namespace

CWinApp* AfxGetApp() { return g_programApp; }

namespace orv {
void SetProgramApp(CWinApp* app) { g_programApp = app; }
}  // namespace orv
