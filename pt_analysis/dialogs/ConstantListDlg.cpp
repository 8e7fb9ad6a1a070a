#include "ConstantListDlg.h"

#include "FormulaFields.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"

using namespace orv::pt;

CConstantListDlg::CConstantListDlg(int kind, CWnd* parent) : CDialog(IDD_CONSTANT_LIST, parent), m_nKind(kind) {
  m_VarList83.InitParameter();
  m_VarList95.InitParameter();
}

BOOL CConstantListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.SubclassDlgItem(IDC_CONSTANT_LIST, this);
  m_List.SetHeader(kConstantListColumnsId);
  m_List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_MULTIWORKAREAS);
  m_List.DeleteAllItems();
  const std::vector<ConstantListRow> rows = m_nKind == kModePT95
                                                ? ConstantListRows(m_VarList95, m_nDisplayMode)
                                                : ConstantListRows(m_VarList83, m_nDisplayMode, m_bPT42);
  int item = 0;
  for (const ConstantListRow& row : rows) {
    CString note;
    note.LoadString(row.noteId);
    m_List.InsertItem(item, row.name);
    m_List.SetItemText(item, 1, row.value);
    m_List.SetItemText(item, 2, note);
    ++item;
  }
  return TRUE;
}
