// CCsvFormatDlg: the CSV format dialog: the delimiter and the sections of
// the export. "Save" asks for the file name in the CSV folder and closes the
// dialog only with a name; without a section chosen it says so and stays.
#pragma once

#include "CsvParameter.h"
#include "Dialog.h"

class CCsvFormatDlg : public CDialog {
 public:
  // kind: the current record (1: PT-95, which has no reagent section);
  // folder: where the file goes.
  CCsvFormatDlg(const CCsvParameter& param, int kind, const CString& folder, CWnd* parent = nullptr);

  CCsvParameter m_Param;
  int m_nTitrDataKind;
  CString m_strFolder;
  // The chosen file's full path after OK.
  CString m_strPath;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
