#include "MethodPreDosePage.h"

#include "DataExchange.h"

BOOL CMethodPreDosePage::OnInitDialog() {
  CMethodViewPane::OnInitDialog();
  m_list.SetHeader(IDS_PREDOSE_COLUMNS);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_MULTIWORKAREAS);
  m_list.DeleteAllItems();
  if (!m_pTitrData) return TRUE;
  const auto rows = orv::pt::MethodPreDoseRows(*m_pTitrData);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto& row = rows[static_cast<size_t>(i)];
    m_list.InsertItem(i, row[0]);
    m_list.SetItemText(i, 1, row[1]);
    m_list.SetItemText(i, 2, row[2]);
  }
  return TRUE;
}

void CMethodPreDosePage::DoDataExchange(CDataExchange* dx) {
  CMethodViewPane::DoDataExchange(dx);
  DDX_Control(dx, IDC_PREDOSE_LIST, m_list);
}
