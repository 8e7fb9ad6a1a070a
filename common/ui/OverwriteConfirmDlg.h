// The overwrite question of the importers as a modal dialog (template 4000):
// the sample name, sample ID and titration date of the result whose document
// was imported before, the choice between keeping that document and
// overwriting it, and "All files", which ends the dialog as OK does and makes
// the answer hold for the rest of the import. The asking library hands in
// its own texts (the caption format and, for the KF family, the text of the
// overwrite choice). A program installs it for the importers at start with
// orv::InstallOverwriteConfirmDialog.
#pragma once

#include "Dialog.h"
#include "OrvString.h"
#include "OverwriteQuestion.h"

class COverwriteConfirmDlg : public CDialog {
 public:
  static constexpr UINT IDD = 4000;
  enum : int {
    IDC_KEEP = 4000,  // first radio button of group 4000
    IDC_OVERWRITE = 4002,
    IDC_SAMPLE_NAME = 4003,
    IDC_SAMPLE_ID = 4004,
    IDC_TITR_DATE = 4005,
    IDC_ALL_FILES = 3,
  };

  explicit COverwriteConfirmDlg(CWnd* parent = nullptr);

  // Runs on the template of the common library, whatever module is in force.
  INT_PTR DoModal() override;

  int m_bAllFiles;
  CString m_strModel;
  int m_nOverwrite;  // radio group 4000: 0 keep, 1 overwrite
  CString m_strSampleName;
  CString m_strSampleID;
  CString m_strTitrDate;
  // The caller's texts: the caption format with one %s for the model (used
  // when a model is given), the text of radio button 4002 (empty: the
  // template's).
  CString m_strCaptionFormat;
  CString m_strOverwriteText;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnAllFiles();
};

namespace orv {

// The question asked with the dialog: preset, shown, and its answer.
OverwriteAnswer AskOverwriteWithDialog(const OverwriteQuestion& question);
// Makes the dialog the importers' overwrite question (SetOverwriteAsker).
void InstallOverwriteConfirmDialog();

}  // namespace orv
