#include "KFApp.h"

#include "AnalysisShell.h"
#include "DisplayDialogs.h"
#include "DocTemplate.h"
#include "KFAnalysisDoc.h"
#include "KFMainFrame.h"
#include "KFResources.h"
#include "KFViews.h"

namespace {

template <class Record, class Document>
AppSettings KFAppSettings() {
  const orv::kf::KFProgram& program = orv::kf::ProgramOf<Record>();
  return AppSettings{program.registryKey,
                     IDR_KF_MAINFRAME,
                     [&program] {
                       orv::kf::RegisterProgramResources(program);
                       orv::kf::RegisterDisplayDialogs<Record>();
                     },
                     orv::DocumentClass<Document>(),
                     orv::FrameClass<CKFMainFrame<Record>>(),
                     orv::ViewClass<CKFTitrViewGraph<Record>>(),
                     [&program](CWnd* parent) {
                       CKFAboutDlg about(program, parent);
                       about.DoModal();
                     }};
}

}  // namespace

CKFAboutDlg::CKFAboutDlg(const orv::kf::KFProgram& program, CWnd* parent)
    : CAnalysisAboutDlg(AboutSettings{IDI_KF_PROGRAM, IDC_KF_ABOUT_ICON, IDC_KF_ABOUT_PROGRAM,
                                      [] {
                                        return orv::shell::LoadProgramString(IDS_KF_ABOUT_VIEWER) +
                                               orv::shell::LoadProgramString(IDS_KF_ABOUT_KIND);
                                      },
                                      IDC_KF_ABOUT_VERSION, program.aboutSuiteControl},
                        parent) {}

CCorlaRecalcHVApp::CCorlaRecalcHVApp() : CAnalysisApp(KFAppSettings<CTdocHV83TitrData, CCorlaRecalcHVDoc>()) {}

CCorlaRecalcHCApp::CCorlaRecalcHCApp() : CAnalysisApp(KFAppSettings<CTdocHC83TitrData, CCorlaRecalcHCDoc>()) {}
