#include "MainFrame.h"

#include <iterator>

#include "CmdUI.h"
#include "DesktopServices.h"
#include "ListBuild.h"
#include "ListLogic.h"
#include "MessageBox.h"
#include "QFile.h"
#include "ResultListIds.h"

namespace {

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};

}  // namespace

CMainFrame::CMainFrame() {
  OnCommandId(ID_VIEW_TOOLBAR_NONE, [this] { OnToolbarNone(); });
  OnCommandId(ID_VIEW_TOOLBAR_SMALL, [this] { OnToolbarSmall(); });
  OnCommandId(ID_VIEW_TOOLBAR_STANDARD, [this] { OnToolbarStandard(); });
  for (UINT id : {ID_VIEW_TOOLBAR_NONE, ID_VIEW_TOOLBAR_SMALL, ID_VIEW_TOOLBAR_STANDARD})
    OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateToolbarCommand(ui); });
  OnCommandId(orv::list::ThisBuild().manualCommand, [this] { OnManual(); });
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  // The PT caption stays what the start-up sets.
  if (!orv::list::ThisBuild().keepsTitleStyle) cs.style &= ~FWS_ADDTOTITLE;
  return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, barStyle) || !m_wndToolBar.LoadToolBar(IDR_TOOLBAR_SMALL)) return -1;
  if (!m_wndStatusBar.Create(this) ||
      !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
    return -1;
  const CString ini = orv::list::ProgramIniPath();
  m_nToolbarMode = orv::list::ReadToolbarMode(ini);
  ApplyToolbarMode();
  const WINDOWPLACEMENT placement = orv::list::ReadPlacement(ini);
  if (placement.showCmd != 0) SetWindowPlacement(&placement);
  return 0;
}

void CMainFrame::OnDestroy() {
  const CString ini = orv::list::ProgramIniPath();
  orv::list::WriteToolbarMode(ini, m_nToolbarMode);
  WINDOWPLACEMENT placement{};
  if (GetWindowPlacement(&placement)) orv::list::WritePlacement(ini, placement);
  CFrameWnd::OnDestroy();
}

void CMainFrame::ApplyToolbarMode() { RouteCommand(orv::list::ToolbarCommandForMode(m_nToolbarMode)); }

void CMainFrame::OnToolbarNone() {
  m_wndToolBar.ShowWindow(SW_HIDE);
  RecalcLayout();
  m_nToolbarMode = orv::list::kToolbarNone;
}

void CMainFrame::OnToolbarSmall() {
  m_wndToolBar.LoadToolBar(IDR_TOOLBAR_SMALL);
  m_wndToolBar.ShowWindow(SW_SHOW);
  RecalcLayout();
  m_nToolbarMode = orv::list::kToolbarSmall;
}

void CMainFrame::OnToolbarStandard() {
  m_wndToolBar.LoadToolBar(IDR_TOOLBAR_STANDARD);
  m_wndToolBar.ShowWindow(SW_SHOW);
  RecalcLayout();
  m_nToolbarMode = orv::list::kToolbarStandard;
}

void CMainFrame::OnUpdateToolbarCommand(CCmdUI* cmdUI) {
  const orv::list::ToolbarChecks checks =
      orv::list::CheckToolbarMode(m_nToolbarMode, m_wndToolBar.m_hWnd && m_wndToolBar.IsWindowVisible());
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_NONE) {
    m_nToolbarMode = checks.mode;
    cmdUI->SetCheck(checks.none ? 1 : 0);
  }
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_SMALL) cmdUI->SetCheck(checks.small ? 1 : 0);
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_STANDARD) cmdUI->SetCheck(checks.standard ? 1 : 0);
}

void CMainFrame::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  CFrameWnd::OnSetPreviewMode(preview, state);
  if (!preview && orv::list::ThisBuild().kf) ApplyToolbarMode();
}

void CMainFrame::OnManual() {
  const CString path =
      CQFile::BuildFilePath(CQFile::GetFolderFromPath(orv::list::ProgramIniPath()), "Corla6.pdf");
  if (orv::ShellOpenDocument(path.str()) >= 32) return;
  CString format, text;
  format.LoadString(orv::list::ThisBuild().manualFailedId);
  text.Format(format.GetString(), path.GetString());
  AfxMessageBox(text, MB_ICONINFORMATION | MB_OK);
}
