#include "SampleSetupDlg.h"

#include "RecalcDialogSupport.h"
#include "RecalcIds.h"

using namespace orv::pt;

CSampleSetupDlg::CSampleSetupDlg(int kind, CWnd* parent) : CDialog(IDD_SAMPLE_SETUP, parent), m_nKind(kind) {
  m_Sample83.InitParameter();
  m_Sample95.InitParameter();
  AddCommandHandler(IDC_SAMPLE_CALC, BN_CLICKED, [this] { OnCalc(); });
}

BOOL CSampleSetupDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nKind == kModePT95) {
    // Sample number, name, unit and size: the size takes the place of the
    // unit, the unit the place of the ID.
    CutDialogBelow(*this, IDC_SAMPLE_FRAME);
    CString sizeLabel;
    GetDlgItem(IDC_SAMPLE_SIZE_LABEL)->GetWindowText(sizeLabel);
    GetDlgItem(IDC_SAMPLE_SIZE1_LABEL)->SetWindowText(sizeLabel);
    MoveToRowOf(*this, IDC_SAMPLE_SIZE1_LABEL, IDC_SAMPLE_UNIT_LABEL);
    MoveToRowOf(*this, IDC_SAMPLE_SIZE1, IDC_SAMPLE_UNIT);
    MoveToRowOf(*this, IDC_SAMPLE_UNIT_LABEL, IDC_SAMPLE_ID_LABEL);
    MoveToRowOf(*this, IDC_SAMPLE_UNIT, IDC_SAMPLE_ID);
    for (int id : {IDC_SAMPLE_ID_LABEL, IDC_SAMPLE_ID, IDC_SAMPLE_SIZE_LABEL, IDC_SAMPLE_SIZE, IDC_SAMPLE_CALC})
      ShowControl(*this, id, false);
  }
  return TRUE;
}

void CSampleSetupDlg::DoDataExchange(CDataExchange* dx) {
  const bool pt95 = m_nKind == kModePT95;
  if (!dx->m_bSaveAndValidate) {
    if (pt95) {
      LoadSampleFields(m_Sample95, m_Fields);
    } else {
      LoadSampleFields(m_Sample83, m_nRoundDigits, m_nRoundMode, m_Fields);
    }
  }
  DDX_Text(dx, IDC_SAMPLE_HIGH_NO, m_Fields.highSampleNo);
  DDX_Text(dx, IDC_SAMPLE_LOW_NO, m_Fields.lowSampleNo);
  DDX_Text(dx, IDC_SAMPLE_NAME, m_Fields.sampleName);
  DDV_MaxChars(dx, m_Fields.sampleName, 20);
  DDX_Text(dx, IDC_SAMPLE_ID, m_Fields.sampleID);
  DDV_MaxChars(dx, m_Fields.sampleID, 20);
  DDX_Text(dx, IDC_SAMPLE_UNIT, m_Fields.sampleUnit);
  DDX_Text(dx, IDC_SAMPLE_SIZE, m_Fields.size);
  DDX_Text(dx, IDC_SAMPLE_SIZE1, m_Fields.size1);
  if (pt95) DDX_Text(dx, IDC_SAMPLE_SIZE1, m_Fields.size95);
  DDX_Text(dx, IDC_SAMPLE_SIZE2, m_Fields.size2);
  DDX_Text(dx, IDC_SAMPLE_EQN, m_Fields.equivalentNumber);
  DDX_Text(dx, IDC_SAMPLE_MW, m_Fields.molecularWeight);
  if (dx->m_bSaveAndValidate) {
    if (pt95) {
      SaveSampleFields(m_Fields, m_Sample95);
    } else {
      SaveSampleFields(m_Fields, m_nRoundDigits, m_nRoundMode, m_Sample83);
    }
  }
}

void CSampleSetupDlg::OnCalc() {
  // Size S shows |S1 - S2| of the rounded sizes; what the user typed stays
  // when a field does not read.
  if (UpdateData(TRUE)) UpdateData(FALSE);
}
