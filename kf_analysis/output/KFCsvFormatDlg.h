// CKFCsvFormatDlg: the CSV format dialog of a KF analysis program: the
// delimiter and the twelve blocks of the export. "Save" asks for the file
// name in the CSV folder and closes only with a name; with no block chosen
// it says so and stays.
#pragma once

#include "Dialog.h"
#include "DialogTemplate.h"
#include "KCCsvParameter.h"
#include "KVCsvParameter.h"

template <class Settings>
class CKFCsvFormatDlg : public CDialog {
 public:
  explicit CKFCsvFormatDlg(CWnd* parent = nullptr);

  Settings m_Settings;
  // The chosen file's full path after IDOK.
  CString m_strPath;
  int m_nDelimiter = -1;
  // The twelve blocks in the settings' order.
  int m_bBlocks[12] = {};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The dialog of the volumetric (1282) or the coulometric program (131).
orv::DialogTemplate KFCsvFormatTemplate(bool volumetric);

extern template class CKFCsvFormatDlg<CKVCsvParameter>;
extern template class CKFCsvFormatDlg<CKCCsvParameter>;
