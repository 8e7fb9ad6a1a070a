#include "AboutDlg.h"

#include "AnalysisLogic.h"
#include "FrameResources.h"
#include "MainFrameIds.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "WxDC.h"

namespace {

// The static that shows the program's icon.
class IconStatic : public CWnd {
 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    orv::PictureDrawer draw;
    if (orv::FindIcon(IDI_PROGRAM, draw) && draw) draw(dc, std::min(client.Width(), client.Height()));
  }
  void PostNcDestroy() override { delete this; }
};

}  // namespace

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* icon = GetDlgItem(IDC_ABOUT_ICON)) {
    auto* picture = new IconStatic;
    if (!picture->Attach(icon->m_hWnd)) delete picture;
  }
  CString program;
  program.LoadString(IDS_ABOUT_PROGRAM);
  if (CWnd* name = GetDlgItem(IDC_ABOUT_PROGRAM)) name->SetWindowText(program);

  CString version;
  const int read = CQFile::GetVersionInfo(CQFile::GetModuleFilePath(nullptr), "ProductVersion", &version);
  if (CWnd* fileVersion = GetDlgItem(IDC_ABOUT_FILE_VERSION))
    fileVersion->SetWindowText(orv::pt::FileVersionText(read != 0, read != 0, version));

  CPrivateProfile registry("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1);
  if (CWnd* suite = GetDlgItem(IDC_ABOUT_SUITE_VERSION))
    suite->SetWindowText(orv::pt::SuiteVersionText(registry.Get(nullptr, "Version", "")));
  return TRUE;
}
