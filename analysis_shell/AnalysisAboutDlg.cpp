#include "AnalysisAboutDlg.h"

#include "AnalysisShell.h"
#include "DrawnPicture.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ShellIds.h"

CAnalysisAboutDlg::CAnalysisAboutDlg(AboutSettings settings, CWnd* parent)
    : CDialog(IDD_ABOUTBOX, parent), m_Settings(std::move(settings)) {}

BOOL CAnalysisAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  orv::ShowIconIn(GetDlgItem(m_Settings.iconControl), m_Settings.icon);
  if (CWnd* name = GetDlgItem(m_Settings.programControl))
    name->SetWindowText(m_Settings.programText ? m_Settings.programText() : CString());

  CString version;
  const int read = CQFile::GetVersionInfo(CQFile::GetModuleFilePath(nullptr), "ProductVersion", &version);
  if (CWnd* fileVersion = GetDlgItem(m_Settings.fileVersionControl))
    fileVersion->SetWindowText(orv::shell::FileVersionText(read != 0, read != 0, version));

  CPrivateProfile registry("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1);
  if (CWnd* suite = GetDlgItem(m_Settings.suiteVersionControl))
    suite->SetWindowText(orv::shell::SuiteVersionText(registry.Get(nullptr, "Version", "")));
  return TRUE;
}
