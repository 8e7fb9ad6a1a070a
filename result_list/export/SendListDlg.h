// CSendListDlg ("Send List setup"): the output type, the output columns in
// their order and the output file of the list export, kept in section
// ResultsOutput of the module ini. The list view runs the export when the
// dialog ends with "Send".
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "ExportCatalogue.h"
#include "ModuleState.h"

class CSendListDlg : public CDialog {
 public:
  enum {
    IDC_TYPE_ACCESS = 1001,
    IDC_AVAILABLE = 1002,
    IDC_TYPE_TEXT = 1004,
    IDC_CHOSEN = 1005,
    IDC_ADD = 1006,
    IDC_REMOVE = 1007,
    IDC_FILE_NAME = 1008,
    IDC_SAVE = 1009,
    IDC_BROWSE = 4,
  };

  CSendListDlg();
  // The dialog's template of the build (PT 131, KF 5102) in the module.
  static void RegisterTemplate(orv::ModuleState& program);

  int m_nOutputType = 0;
  CString m_strFileName;
  CListBox m_lstAvailable;
  CListBox m_lstChosen;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  void OnAdd();
  void OnRemove();
  void OnTypeChange();
  void OnBrowse();
  void OnSave();
  void UpdateArrowButtons();
  // 0 when the user declined to overwrite the existing file.
  int SaveSettings(bool confirm);

  const orv::list::ExportFamily& m_family;
};
