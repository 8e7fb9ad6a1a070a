#include "AnalysisAboutDlg.h"

#include <algorithm>

#include "AnalysisShell.h"
#include "FrameResources.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ShellIds.h"
#include "WxDC.h"

namespace {

// The static that shows the program's icon.
class IconStatic : public CWnd {
 public:
  explicit IconStatic(UINT icon) : m_icon(icon) {}

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    orv::PictureDrawer draw;
    if (orv::FindIcon(m_icon, draw) && draw) draw(dc, std::min(client.Width(), client.Height()));
  }
  void PostNcDestroy() override { delete this; }

 private:
  UINT m_icon;
};

}  // namespace

CAnalysisAboutDlg::CAnalysisAboutDlg(AboutSettings settings, CWnd* parent)
    : CDialog(IDD_ABOUTBOX, parent), m_Settings(std::move(settings)) {}

BOOL CAnalysisAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* icon = GetDlgItem(m_Settings.iconControl)) {
    auto* picture = new IconStatic(m_Settings.icon);
    if (!picture->Attach(icon->m_hWnd)) delete picture;
  }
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
