#include "AboutDlg.h"

#include "AnalysisShell.h"
#include "MainFrameIds.h"

CAboutDlg::CAboutDlg(CWnd* parent)
    : CAnalysisAboutDlg(AboutSettings{IDI_PROGRAM, IDC_ABOUT_ICON, IDC_ABOUT_PROGRAM,
                                      [] { return orv::shell::LoadProgramString(IDS_ABOUT_PROGRAM); },
                                      IDC_ABOUT_FILE_VERSION, IDC_ABOUT_SUITE_VERSION},
                        parent) {}
