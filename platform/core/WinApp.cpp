#include "WinApp.h"

CWinApp::CWinApp(const char* appName) : m_strAppName(appName) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }
