#include "MethodViewDlg.h"

#include "DataExchange.h"
#include "MethodCtrlPage.h"
#include "MethodPreDosePage.h"
#include "MethodTitrPage.h"
#include "TabPages.h"
#include "TdocPT83TitrData.h"

CMethodViewDlg::CMethodViewDlg(CWnd* parent) : CMethodViewPane(IDD_METHOD_VIEW) {
  m_pParentWnd = parent;
  AddCommandHandler(IDC_METHOD_TAB, TCN_SELCHANGE, [this] { OnSelchangeTab(); });
}

CMethodViewDlg::~CMethodViewDlg() {
  // The pages' windows are children of the dialog's: they go first.
  if (m_hWnd) DestroyWindow();
  delete m_pPreDosePage;
  delete m_pTitrPage;
  delete m_pCtrlPage;
}

void CMethodViewDlg::DoDataExchange(CDataExchange* dx) {
  CMethodViewPane::DoDataExchange(dx);
  DDX_Control(dx, IDC_METHOD_TAB, m_tabCtrl);
}

void CMethodViewDlg::AddPage(CMethodViewPane* page, int index, const CString& title) {
  page->m_pTitrData = m_pTitrData;
  m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_PARAM, index, title, 0, reinterpret_cast<LPARAM>(page));
  page->Create(page->GetTemplateId(), &m_tabCtrl);
  page->EnableWindow(TRUE);
}

BOOL CMethodViewDlg::OnInitDialog() {
  CMethodViewPane::OnInitDialog();

  CString titles[3];
  titles[0].LoadString(IDS_TAB_PREDOSE);
  titles[1].LoadString(IDS_TAB_TITRATION);
  titles[2].LoadString(IDS_TAB_CONTROL);

  if (!m_pPreDosePage) m_pPreDosePage = new CMethodPreDosePage;
  AddPage(m_pPreDosePage, 0, titles[0]);
  if (!m_pTitrPage) m_pTitrPage = new CMethodTitrPage;
  AddPage(m_pTitrPage, 1, titles[1]);
  if (!m_pCtrlPage && m_pTitrData) {
    const UINT page = orv::pt::MethodCtrlPageFor(m_pTitrData->GetModeParaTitrMode(), m_pTitrData->GetModeParaTitrForm());
    m_pCtrlPage = MakeMethodCtrlPage(page).release();
  }
  if (m_pCtrlPage) AddPage(m_pCtrlPage, 2, titles[2]);

  // Each page fills the display area below the row of tabs.
  orv::shell::PlaceTabPages(m_tabCtrl, {m_pPreDosePage, m_pTitrPage, m_pCtrlPage});
  OnSelchangeTab();
  return TRUE;
}

void CMethodViewDlg::OnSelchangeTab() {
  orv::shell::ShowSelectedTabPage(m_tabCtrl, {m_pPreDosePage, m_pTitrPage, m_pCtrlPage});
}
