#include "MainFrame.h"

#include <iterator>

#include "AnalysisLogic.h"
#include "CorlaRecalcPTDoc.h"
#include "DesktopServices.h"
#include "GraphOptionDlg.h"
#include "MainFrameIds.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "TitrViewDataList.h"
#include "TitrViewGraph.h"
#include "TitrViewInformation.h"

namespace orv::pt {
UINT GraphColorMessage() {
  static const UINT id = RegisterWindowMessage("ORV::PTX::GraphColor");
  return id;
}
}  // namespace orv::pt

namespace {

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};

}  // namespace

CMainFrame::CMainFrame() {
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
  OnCommandId(ID_HELP_MANUAL, [this] { OnManual(); });
}

CMainFrame::~CMainFrame() = default;

CCorlaRecalcPTDoc* CMainFrame::Document() const { return dynamic_cast<CCorlaRecalcPTDoc*>(GetActiveDocument()); }

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, barStyle) || !m_wndToolBar.LoadToolBar(IDR_TOOLBAR_SMALL)) return -1;
  if (!m_wndToolBar2.CreateEx(this, TBSTYLE_FLAT, barStyle) || !m_wndToolBar2.LoadToolBar(IDR_TOOLBAR_STANDARD))
    return -1;
  if (!m_wndReBar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
      !m_wndReBar.AddBar(&m_wndToolBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP) ||
      !m_wndReBar.AddBar(&m_wndToolBar2, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
    return -1;
  if (!m_wndStatusBar.Create(this) ||
      !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
    return -1;
  CPrivateProfile ini(orv::pt::ProgramIniPath(), 0);
  m_nToolbarMode = ini.Get("ViewSetting", "ToolbarDisp", orv::pt::kToolbarStandard);
  ApplyToolbarMode();
  return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) {
  (void)cs;
  if (!m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
  if (!m_wndSplitter2.CreateStatic(&m_wndSplitter, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                   m_wndSplitter.IdFromRowCol(0, 0)))
    return FALSE;
  if (!m_wndSplitter2.CreateView(0, 0, orv::ViewClass<CTitrViewGraph>(), SIZE{450, 400}, context)) return FALSE;
  m_wndSplitter2.SetColumnInfo(0, 450, 0);
  m_wndSplitter.SetRowInfo(0, 400, 0);
  if (!m_wndSplitter2.CreateView(0, 1, orv::ViewClass<CTitrViewInformation>(), SIZE{330, 200}, context)) return FALSE;
  m_wndSplitter2.SetColumnInfo(1, 330, 0);
  return m_wndSplitter.CreateView(1, 0, orv::ViewClass<CTitrViewDataList>(), SIZE{100, 100}, context);
}

void CMainFrame::OnDestroy() {
  CFrameWnd::OnDestroy();
  CPrivateProfile ini(orv::pt::ProgramIniPath(), 0);
  ini.Set("ViewSetting", "ToolbarDisp", m_nToolbarMode);
}

// --- Toolbars ---------------------------------------------------------------------------

void CMainFrame::ApplyToolbarMode() { RouteCommand(orv::pt::ToolbarCommandForMode(m_nToolbarMode)); }

void CMainFrame::OnToolbarNone() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar.ShowWindow(SW_HIDE);
    m_wndToolBar2.ShowWindow(SW_HIDE);
    RecalcLayout();
  }
  m_nToolbarMode = orv::pt::kToolbarNone;
}

void CMainFrame::OnToolbarSmall() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar.LoadToolBar(IDR_TOOLBAR_SMALL);
    m_wndToolBar.ShowWindow(SW_SHOW);
    m_wndToolBar2.ShowWindow(SW_HIDE);
    RecalcLayout();
  }
  m_nToolbarMode = orv::pt::kToolbarSmall;
}

void CMainFrame::OnToolbarStandard() {
  if (m_wndToolBar.m_hWnd) {
    m_wndToolBar2.LoadToolBar(IDR_TOOLBAR_STANDARD);
    m_wndToolBar.ShowWindow(SW_HIDE);
    m_wndToolBar2.ShowWindow(SW_SHOW);
    RecalcLayout();
  }
  m_nToolbarMode = orv::pt::kToolbarStandard;
}

void CMainFrame::OnUpdateToolbarCommand(CCmdUI* cmdUI) {
  const orv::pt::ToolbarChecks checks = orv::pt::CheckToolbarMode(
      m_nToolbarMode, m_wndToolBar.m_hWnd && m_wndToolBar.IsWindowVisible(),
      m_wndToolBar2.m_hWnd && m_wndToolBar2.IsWindowVisible());
  m_nToolbarMode = checks.mode;
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_NONE) cmdUI->SetCheck(checks.none ? 1 : 0);
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_SMALL) cmdUI->SetCheck(checks.small ? 1 : 0);
  if (cmdUI->m_nID == ID_VIEW_TOOLBAR_STANDARD) cmdUI->SetCheck(checks.standard ? 1 : 0);
}

void CMainFrame::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
  CFrameWnd::OnSetPreviewMode(preview, state);
  if (!preview) ApplyToolbarMode();
}

// --- Panes -------------------------------------------------------------------------------

void CMainFrame::OnCloseGraph() {
  int current = 0, minimum = 0;
  m_wndSplitter2.GetColumnInfo(0, current, minimum);
  m_wndSplitter2.SetColumnInfo(0, 0, minimum);
  m_wndSplitter2.RecalcLayout();
}

void CMainFrame::OnCloseInformation() {
  CRect client;
  GetClientRect(&client);
  int current = 0, minimum = 0;
  m_wndSplitter2.GetColumnInfo(0, current, minimum);
  m_wndSplitter2.SetColumnInfo(0, client.Width(), minimum);
  m_wndSplitter2.RecalcLayout();
}

void CMainFrame::OnCloseDataList() {
  CRect client;
  GetClientRect(&client);
  int current = 0, minimum = 0;
  m_wndSplitter.GetRowInfo(0, current, minimum);
  m_wndSplitter.SetRowInfo(0, client.Height(), minimum);
  m_wndSplitter.RecalcLayout();
}

void CMainFrame::OnViewAll() {
  CRect client;
  GetClientRect(&client);
  m_wndSplitter.SetRowInfo(0, orv::pt::ViewAllSize(client.Height()), 0);
  m_wndSplitter2.SetColumnInfo(0, orv::pt::ViewAllSize(client.Width()), 0);
  m_wndSplitter.RecalcLayout();
  m_wndSplitter2.RecalcLayout();
}

// --- Option, manual, session ------------------------------------------------------------

void CMainFrame::OnOption() {
  CGraphOptionDlg dialog(this);
  {
    CPrivateProfile ini(orv::pt::ProgramIniPath(), 0);
    dialog.m_bWhite = ini.Get("Etcetera", "Graph", 1);
  }
  if (dialog.DoModal() != IDOK) return;
  CPrivateProfile ini(orv::pt::ProgramIniPath(), 0);
  ini.Set("Etcetera", "Graph", dialog.m_bWhite);
  SendMessage(orv::pt::GraphColorMessage(), 0, 0);
}

LRESULT CMainFrame::OnGraphColor(WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  (void)lParam;
  if (CCorlaRecalcPTDoc* document = Document()) document->UpdateAllViews(nullptr, HINT_COLOR);
  return 0;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == orv::pt::GraphColorMessage()) return OnGraphColor(wParam, lParam);
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnManual() {
  const CString path = CQFile::BuildFilePath(CQFile::GetFolderFromPath(orv::pt::ProgramIniPath()), "Corla6.pdf");
  if (orv::ShellOpenDocument(path.str()) >= 32) return;
  CString format, text;
  format.LoadString(IDS_MANUAL_FAILED);
  text.Format(format.GetString(), path.GetString());
  AfxMessageBox(text, MB_ICONINFORMATION | MB_OK);
}

BOOL CMainFrame::OnQueryEndSession() {
  if (!CFrameWnd::OnQueryEndSession()) return FALSE;
  CCorlaRecalcPTDoc* document = Document();
  if (!document) return TRUE;
  if (document->IsModified()) {
    if (document->AskSaveQuestion() == IDYES) {
      document->DoFileSave();
    } else {
      if (document->AskDiscardQuestion() != IDYES) return FALSE;
      document->SetModifiedFlag(FALSE);
    }
  }
  document->FlushPrintOut();
  return TRUE;
}
