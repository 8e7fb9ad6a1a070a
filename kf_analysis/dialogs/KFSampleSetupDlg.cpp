#include "KFSampleSetupDlg.h"

#include "DataExchange.h"
#include "DialogSupport.h"
#include "KFDialogIds.h"

using namespace orv::kf;

template <class Record>
CKFSampleSetupDlg<Record>::CKFSampleSetupDlg(CWnd* parent) : CDialog(IDD_KF_SAMPLE_SETUP, parent) {
  m_Sample.InitParameter();
  AddCommandHandler(IDC_KF_SAMPLE_CALCULATE, BN_CLICKED, [this] { OnCalculate(); });
}

template <class Record>
BOOL CKFSampleSetupDlg<Record>::OnInitDialog() {
  CDialog::OnInitDialog();
  if (Parts::kModel == KFModel::Volumetric) {
    ApplyEnabling();
    UpdateData(FALSE);
  }
  return TRUE;
}

template <class Record>
void CKFSampleSetupDlg<Record>::DoDataExchange(CDataExchange* dx) {
  const bool coulometric = Parts::kModel == KFModel::Coulometric;
  if (!dx->m_bSaveAndValidate) LoadSampleFields(m_Sample, m_nSampDigit, m_nSampMode, m_Fields);
  DDX_Text(dx, IDC_KF_SAMPLE_HIGH_NO, m_Fields.highSampleNo);
  DDX_Text(dx, IDC_KF_SAMPLE_LOW_NO, m_Fields.lowSampleNo);
  DDX_Text(dx, IDC_KF_SAMPLE_NAME, m_Fields.name);
  DDV_MaxChars(dx, m_Fields.name, kSampleNameChars);
  DDX_Text(dx, IDC_KF_SAMPLE_ID, m_Fields.id);
  DDV_MaxChars(dx, m_Fields.id, kSampleNameChars);
  DDX_Text(dx, IDC_KF_SAMPLE_BLANK, m_Fields.blank);
  DDX_Text(dx, IDC_KF_SAMPLE_WT1, m_Fields.wt1);
  DDX_Text(dx, IDC_KF_SAMPLE_WT2, m_Fields.wt2);
  DDX_Text(dx, IDC_KF_SAMPLE_NET, m_Fields.netWeight);
  DDX_Text(dx, IDC_KF_SAMPLE_WT0, m_Fields.wt0);
  DDX_Text(dx, IDC_KF_SAMPLE_B, m_Fields.b);
  DDX_Text(dx, IDC_KF_SAMPLE_A, m_Fields.a);
  DDX_Text(dx, IDC_KF_SAMPLE_V1, m_Fields.v1);
  DDX_Text(dx, IDC_KF_SAMPLE_DENS, m_Fields.dens);
  DDX_Text(dx, IDC_KF_SAMPLE_V2, m_Fields.v2);
  DDX_Text(dx, IDC_KF_SAMPLE_TEMP, m_Fields.temp);
  DDX_Text(dx, IDC_KF_SAMPLE_C1, m_Fields.c1OrD);
  if (coulometric) DDX_Text(dx, IDC_KF_SAMPLE_FA, m_Fields.fa);
  if (dx->m_bSaveAndValidate) {
    SaveSampleFields(m_Fields, m_nSampDigit, m_nSampMode, m_Sample);
    if (coulometric) ApplyEnabling();
  }
}

template <class Record>
void CKFSampleSetupDlg<Record>::OnCalculate() {
  // What the user typed stays when a field does not read.
  if (UpdateData(TRUE)) UpdateData(FALSE);
}

template <class Record>
void CKFSampleSetupDlg<Record>::ApplyEnabling() {
  for (const SampleEnabling& row : SampleEnablingTable(Parts::kModel))
    orv::shell::EnableControl(*this, row.control, SampleFieldEnabled(Parts::kModel, row.control, m_nCalcNo));
}

template class CKFSampleSetupDlg<CTdocHV83TitrData>;
template class CKFSampleSetupDlg<CTdocHC83TitrData>;
