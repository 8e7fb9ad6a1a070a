#include "DecimalDlg.h"

#include "RecalcDialogSupport.h"

using namespace orv::pt;

CDecimalDlg::CDecimalDlg(int kind, CWnd* parent) : CSampleDecimalDlg(parent), m_nKind(kind) {
  m_Decimal83.InitParameter();
  m_Decimal95.InitParameter();
}

void CDecimalDlg::LoadFields() {
  if (m_nKind == kModePT95) {
    LoadDecimalFields(m_Decimal95, m_Fields);
  } else {
    LoadDecimalFields(m_Decimal83, m_Fields);
  }
}

void CDecimalDlg::SaveFields() {
  if (m_nKind == kModePT95) {
    SaveDecimalFields(m_Fields, m_Decimal95);
  } else {
    SaveDecimalFields(m_Fields, m_Decimal83);
  }
}
