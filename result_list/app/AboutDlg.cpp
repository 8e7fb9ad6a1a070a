#include "AboutDlg.h"

#include "DrawnPicture.h"
#include "ListBuild.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ResultListIds.h"

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  orv::ShowIconIn(GetDlgItem(IDC_ABOUT_ICON), IDR_MAINFRAME);
  const orv::list::ListBuild& build = orv::list::ThisBuild();
  // Programs carry no version block here: the program's line is "Version "
  // as for a program without one.
  CString version;
  CString program("Version ");
  if (CQFile::GetVersionInfo(CQFile::GetModuleFilePath(nullptr), "ProductVersion", &version))
    program.Format("Version %s", version.GetString());
  if (CWnd* control = GetDlgItem(build.aboutProgramVersionId)) control->SetWindowText(program);
  CPrivateProfile registry("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1);
  CString suite = registry.Get(nullptr, "Version", "");
  if (suite.IsEmpty()) suite = "x.xx";
  if (CWnd* control = GetDlgItem(build.aboutSuiteVersionId)) control->SetWindowText(CString("Version ") + suite);
  return TRUE;
}
