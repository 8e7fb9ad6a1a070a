#include "KFMethodViewDlg.h"

#include "DataExchange.h"
#include "MethodViewIds.h"
#include "TabPages.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

using namespace orv::kf;

void CKFMethodPane::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Read-only: the controls are loaded, never read back.
  if (dx->m_bSaveAndValidate) return;
  m_content = Content();
  for (auto& [id, text] : m_content.values) DDX_Text(dx, id, text);
  for (const auto& [id, enabled] : m_content.enabled)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled ? TRUE : FALSE);
}

CKFTitrParaPage::CKFTitrParaPage() : CKFMethodPane(IDD_KF_TITR_PARA_PAGE) {}
MethodViewContent CKFTitrParaPage::Content() const {
  return m_pTitrData ? HVTitrParaContent(*m_pTitrData) : MethodViewContent();
}

CKFCtrlParaPage::CKFCtrlParaPage() : CKFMethodPane(IDD_KF_CTRL_PARA_PAGE) {}
MethodViewContent CKFCtrlParaPage::Content() const {
  return m_pTitrData ? HVCtrlParaContent(*m_pTitrData) : MethodViewContent();
}

CKFMethodViewHCDlg::CKFMethodViewHCDlg(CWnd* parent) : CKFMethodPane(IDD_KF_METHOD_VIEW, parent) {}
MethodViewContent CKFMethodViewHCDlg::Content() const {
  return m_pTitrData ? HCMethodContent(*m_pTitrData) : MethodViewContent();
}

// --- The volumetric dialog ----------------------------------------------------------------

CKFMethodViewDlg::CKFMethodViewDlg(CWnd* parent) : CKFMethodPane(IDD_KF_METHOD_VIEW, parent) {
  AddCommandHandler(IDC_HV_METHOD_TAB, TCN_SELCHANGE, [this] { OnSelchangeTab(); });
}

CKFMethodViewDlg::~CKFMethodViewDlg() {
  // The pages' windows are children of the dialog's: they go first.
  if (m_hWnd) DestroyWindow();
  delete m_pTitrParaPage;
  delete m_pCtrlParaPage;
}

MethodViewContent CKFMethodViewDlg::Content() const {
  MethodViewContent content;
  if (m_pTitrData) content.values.emplace_back(IDC_HV_METHOD_NAME, m_pTitrData->GetMethodName());
  return content;
}

void CKFMethodViewDlg::DoDataExchange(CDataExchange* dx) {
  CKFMethodPane::DoDataExchange(dx);
  DDX_Control(dx, IDC_HV_METHOD_TAB, m_tabCtrl);
}

void CKFMethodViewDlg::AddPage(CKFMethodPane* page, int index, UINT titleId) {
  CString title;
  title.LoadString(titleId);
  m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_PARAM, index, title, 0, reinterpret_cast<LPARAM>(page));
  page->Create(page->GetTemplateId(), &m_tabCtrl);
  page->EnableWindow(TRUE);
}

BOOL CKFMethodViewDlg::OnInitDialog() {
  CKFMethodPane::OnInitDialog();
  if (!m_pTitrParaPage) m_pTitrParaPage = new CKFTitrParaPage;
  m_pTitrParaPage->m_pTitrData = m_pTitrData;
  AddPage(m_pTitrParaPage, 0, IDS_KF_TAB_TITR_PARA);
  if (!m_pCtrlParaPage) m_pCtrlParaPage = new CKFCtrlParaPage;
  m_pCtrlParaPage->m_pTitrData = m_pTitrData;
  AddPage(m_pCtrlParaPage, 1, IDS_KF_TAB_CTRL_PARA);

  orv::shell::PlaceTabPages(m_tabCtrl, {m_pTitrParaPage, m_pCtrlParaPage});
  OnSelchangeTab();
  return TRUE;
}

void CKFMethodViewDlg::OnSelchangeTab() {
  orv::shell::ShowSelectedTabPage(m_tabCtrl, {m_pTitrParaPage, m_pCtrlParaPage});
}
