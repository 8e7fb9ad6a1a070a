#include "MethodViewPane.h"

#include "DataExchange.h"
#include "MethodDetailDlg.h"
#include "TdocPT83TitrData.h"

CMethodViewPane::CMethodViewPane(UINT templateId) : CDialog(templateId) {
  if (const orv::pt::MethodViewPane* pane = orv::pt::FindMethodViewPane(templateId)) {
    for (const orv::pt::MethodViewRow& row : pane->rows) {
      const int id = row.buttonId;
      if (id != 0) AddCommandHandler(static_cast<UINT>(id), BN_CLICKED, [this, id] { OnDetails(id); });
    }
  }
}

void CMethodViewPane::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  if (!dx->m_bSaveAndValidate && m_pTitrData) m_content = orv::pt::MethodViewContentOf(m_nIDTemplate, *m_pTitrData);
  for (auto& [id, text] : m_content.values) DDX_Text(dx, id, text);
  if (dx->m_bSaveAndValidate) return;
  for (const auto& [id, text] : m_content.texts) {
    if (CWnd* label = GetDlgItem(id)) label->SetWindowText(text);
  }
  for (const auto& [id, enabled] : m_content.enabled) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled);
  }
}

void CMethodViewPane::OnDetails(int buttonId) {
  if (!m_pTitrData) return;
  std::unique_ptr<CMethodViewPane> dialog = MakeMethodDetailDlg(orv::pt::MethodDetailDialogFor(buttonId, *m_pTitrData));
  if (!dialog) return;
  dialog->m_pTitrData = m_pTitrData;
  // Owned by the window in front, as a dialog without a parent is.
  dialog->m_pParentWnd = this;
  dialog->DoModal();
}
