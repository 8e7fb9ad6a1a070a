#include "AnalysisFrame.h"

#include <iterator>

#include "AnalysisDoc.h"
#include "AnalysisShell.h"
#include "DesktopServices.h"
#include "GraphOptionDlg.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "ShellIds.h"
#include "View.h"

namespace {

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};

}  // namespace

CAnalysisFrame::CAnalysisFrame(FrameSettings settings) : m_Settings(std::move(settings)) {
  OnCommandId(ID_SETUP_OPTION, [this] { OnOption(); });
  OnCommandId(ID_VIEW_TOOLBAR_NONE, [this] { OnToolbarNone(); });
  OnCommandId(ID_VIEW_TOOLBAR_SMALL, [this] { OnToolbarSmall(); });
  OnCommandId(ID_VIEW_TOOLBAR_STANDARD, [this] { OnToolbarStandard(); });
  for (UINT id : {ID_VIEW_TOOLBAR_NONE, ID_VIEW_TOOLBAR_SMALL, ID_VIEW_TOOLBAR_STANDARD})
    OnUpdateCommandUI(id, [this](CCmdUI* ui) { OnUpdateToolbarCommand(ui); });
  OnCommandId(ID_VIEW_CLOSE_GRAPH, [this] { OnCloseGraph(); });
  OnCommandId(ID_VIEW_CLOSE_INFORMATION, [this] { OnCloseInformation(); });
  OnCommandId(ID_VIEW_CLOSE_DATALIST, [this] { OnCloseDataList(); });
  OnCommandId(ID_VIEW_ALL, [this] { OnViewAll(); });
  OnCommandId(m_Settings.manualCommand, [this] { OnManual(); });
}

CAnalysisFrame::~CAnalysisFrame() = default;

UINT CAnalysisFrame::GraphColorMessage() const { return RegisterWindowMessage(m_Settings.graphColorMessage); }

CAnalysisDoc* CAnalysisFrame::Document() const { return dynamic_cast<CAnalysisDoc*>(GetActiveDocument()); }

int CAnalysisFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, barStyle) || !m_wndToolBar.LoadToolBar(m_Settings.smallToolbar))
    return -1;
  if (!m_wndToolBar2.CreateEx(this, TBSTYLE_FLAT, barStyle) ||
      !m_wndToolBar2.LoadToolBar(m_Settings.standardToolbar))
    return -1;
  if (!m_wndReBar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
      !m_wndReBar.AddBar(&m_wndToolBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP) ||
      !m_wndReBar.AddBar(&m_wndToolBar2, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
    return -1;
  if (!m_wndStatusBar.Create(this) ||
      !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
    return -1;
  CPrivateProfile ini(orv::shell::ProgramIniPath(), 0);
  m_nToolbarMode = ini.Get(m_Settings.toolbarSection, "ToolbarDisp", orv::shell::kToolbarStandard);
  ApplyToolbarMode();
  return 0;
}

BOOL CAnalysisFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  (void)cs;
  if (!m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
  if (!m_wndSplitter2.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                   m_wndSplitter.IdFromRowCol(0, 0)))
    return FALSE;
  if (!m_wndSplitter2.CreateView(0, 0, m_Settings.graphView, SIZE{450, 400}, context)) return FALSE;
  m_wndSplitter2.SetColumnInfo(0, 450, 0);
  m_wndSplitter.SetRowInfo(0, 400, 0);
  const int width = m_Settings.informationWidth;
  if (!m_wndSplitter2.CreateView(0, 1, m_Settings.informationView, SIZE{width, 200}, context)) return FALSE;
  m_wndSplitter2.SetColumnInfo(1, width, 0);
  return m_wndSplitter.CreateView(1, 0, m_Settings.dataListView, SIZE{100, 100}, context);
}

void CAnalysisFrame::OnDestroy() {
  CFrameWnd::OnDestroy();
  CPrivateProfile ini(orv::shell::ProgramIniPath(), 0);
  ini.Set(m_Settings.toolbarSection, "ToolbarDisp", m_nToolbarMode);
}

// --- Toolbars ---------------------------------------------------------------------------

void CAnalysisFrame::ApplyToolbarMode() { RouteCommand(orv::shell::ToolbarCommandForMode(m_nToolbarMode)); }

void CAnalysisFrame::OnToolbarNone() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar.ShowWindow(SW_HIDE);
    m_wndToolBar2.ShowWindow(SW_HIDE);
    RecalcLayout();
  }
  m_nToolbarMode = orv::shell::kToolbarNone;
}

void CAnalysisFrame::OnToolbarSmall() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar.LoadToolBar(m_Settings.smallToolbar);
    m_wndToolBar.ShowWindow(SW_SHOW);
    m_wndToolBar2.ShowWindow(SW_HIDE);
    RecalcLayout();
  }
  m_nToolbarMode = orv::shell::kToolbarSmall;
}

void CAnalysisFrame::OnToolbarStandard() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar2.LoadToolBar(m_Settings.standardToolbar);
    m_wndToolBar.ShowWindow(SW_HIDE);
    m_wndToolBar2.ShowWindow(SW_SHOW);
    RecalcLayout();
  }
  m_nToolbarMode = orv::shell::kToolbarStandard;
}

void CAnalysisFrame::OnUpdateToolbarCommand(CCmdUI* cmdUI) {
  const orv::shell::ToolbarChecks checks = orv::shell::CheckToolbarMode(
      m_nToolbarMode, m_wndToolBar.m_hWnd && m_wndToolBar.IsWindowVisible(),
      m_wndToolBar2.m_hWnd && m_wndToolBar2.IsWindowVisible());
  m_nToolbarMode = checks.mode;
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_NONE) cmdUI->SetCheck(checks.none ? 1 : 0);
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_SMALL) cmdUI->SetCheck(checks.small ? 1 : 0);
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_STANDARD) cmdUI->SetCheck(checks.standard ? 1 : 0);
}

void CAnalysisFrame::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  CFrameWnd::OnSetPreviewMode(preview, state);
  if (!preview) ApplyToolbarMode();
}

// --- Panes -------------------------------------------------------------------------------

void CAnalysisFrame::OnCloseGraph() {
  int current = 0, minimum = 0;
  m_wndSplitter2.GetColumnInfo(0, current, minimum);
  m_wndSplitter2.SetColumnInfo(0, 0, minimum);
  m_wndSplitter2.RecalcLayout();
}

void CAnalysisFrame::OnCloseInformation() {
  CRect client;
  GetClientRect(&client);
  int current = 0, minimum = 0;
  m_wndSplitter2.GetColumnInfo(0, current, minimum);
  m_wndSplitter2.SetColumnInfo(0, client.Width(), minimum);
  m_wndSplitter2.RecalcLayout();
}

void CAnalysisFrame::OnCloseDataList() {
  CRect client;
  GetClientRect(&client);
  int current = 0, minimum = 0;
  m_wndSplitter.GetRowInfo(0, current, minimum);
  m_wndSplitter.SetRowInfo(0, client.Height(), minimum);
  m_wndSplitter.RecalcLayout();
}

void CAnalysisFrame::OnViewAll() {
  CRect client;
  GetClientRect(&client);
  m_wndSplitter.SetRowInfo(0, orv::shell::ViewAllSize(client.Height()), 0);
  m_wndSplitter2.SetColumnInfo(0, orv::shell::ViewAllSize(client.Width()), 0);
  m_wndSplitter.RecalcLayout();
  m_wndSplitter2.RecalcLayout();
}

// --- Option, manual, session ------------------------------------------------------------

void CAnalysisFrame::OnOption() {
  CGraphOptionDlg dialog(this);
  {
    CPrivateProfile ini(orv::shell::ProgramIniPath(), 0);
    dialog.m_bWhite = ini.Get("Etcetera", "Graph", 1);
  }
  if (dialog.DoModal() != IDOK) return;
  CPrivateProfile ini(orv::shell::ProgramIniPath(), 0);
  ini.Set("Etcetera", "Graph", dialog.m_bWhite);
  SendMessage(GraphColorMessage(), 0, 0);
}

LRESULT CAnalysisFrame::OnGraphColor(WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  (void)lParam;
  if (CAnalysisDoc* document = Document()) document->UpdateAllViews(nullptr, kHintColor);
  return 0;
}

LRESULT CAnalysisFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == GraphColorMessage()) return OnGraphColor(wParam, lParam);
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CAnalysisFrame::OnManual() {
  const CString path =
      CQFile::BuildFilePath(CQFile::GetFolderFromPath(orv::shell::ProgramIniPath()), "Corla6.pdf");
  if (orv::ShellOpenDocument(path.str()) >= 32) return;
  CString format, text;
  format.LoadString(m_Settings.manualFailedString);
  text.Format(format.GetString(), path.GetString());
  orv::FileNameMessageBox(text, {path}, MB_ICONINFORMATION | MB_OK);
}

BOOL CAnalysisFrame::OnQueryEndSession() {
  if (!CFrameWnd::OnQueryEndSession()) return FALSE;
  CAnalysisDoc* document = Document();
  return document ? document->QueryEndSession() : TRUE;
}
