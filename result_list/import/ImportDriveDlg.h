// The dialog in which the user picks where the instrument's memory card is
// before an import: the mounted volumes, each with the picture of its kind,
// the folder chosen last time and an entry that opens the folder browser for
// any folder holding a card copy. The item chosen last time (by its text) is
// preselected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Dialog.h"
#include "DriveList.h"
#include "ImageList.h"
#include "ModuleState.h"

class CImportDriveDlg : public CDialog {
 public:
  static constexpr UINT IDD = 147;
  static constexpr int IDC_DRIVE = 1047;
  static constexpr int IDC_PROMPT = 1048;

  explicit CImportDriveDlg(CWnd* parent = nullptr);

  // The template of this build's prompt and the drive pictures, in the
  // program's module.
  static void RegisterResources(orv::ModuleState& program, bool kf);
  // Where the volumes come from (the running system's mounts unless a test
  // sets a source; null resets).
  static void SetVolumeSource(std::function<std::vector<orv::list::DriveItem>()> source);
  // The folder browser the browse entry opens (ShowFolderBrowser unless a
  // test sets one; null resets): true with the chosen folder.
  static void SetFolderChooser(std::function<bool(CString& folder, CWnd* owner)> chooser);

  // The outputs on IDOK: the root (a folder; empty without a choice), the
  // item's position (-1 without a choice) and its text (left as preset
  // without a choice).
  CString m_strDriveRoot;
  int m_nSelPos = -1;
  CString m_strSelText;

  CImageList m_imageList;
  CComboBoxEx m_ctlDrive;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<orv::list::DriveItem> m_items;
};
