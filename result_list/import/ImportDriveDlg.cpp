#include "ImportDriveDlg.h"

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "DrivePictures.h"
#include "FolderBrowser.h"
#include "MessageBox.h"

namespace {

using orv::list::DriveItem;

std::function<std::vector<DriveItem>()>& VolumeSource() {
  static std::function<std::vector<DriveItem>()> source;
  return source;
}

std::function<bool(CString&, CWnd*)>& FolderChooser() {
  static std::function<bool(CString&, CWnd*)> chooser;
  return chooser;
}

orv::DialogTemplate DriveTemplate(bool kf) {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Import measured data", "結果データのインポート");
  t.cx = 230;
  t.cy = 78;
  const std::string prompt = kf ? orv::ByLanguage("Select the drive for a CF card", "CFカードのドライブを選択してください")
                                : orv::ByLanguage("Select the drive for a memory", "メモリのドライブを選択してください");
  t.items = {
      {ControlKind::Static, CImportDriveDlg::IDC_PROMPT, prompt, 10, 9, 210, 10, WS_VISIBLE},
      {ControlKind::ComboBoxEx, CImportDriveDlg::IDC_DRIVE, "", 10, 24, 210, 120,
       WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {ControlKind::Button, IDOK, "OK", 116, 56, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, orv::ByLanguage("Cancel", "キャンセル"), 170, 56, 50, 14,
       WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

CImportDriveDlg::CImportDriveDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportDriveDlg::RegisterResources(orv::ModuleState& program, bool kf) {
  orv::RegisterDialogTemplate(program, IDD, [kf] { return DriveTemplate(kf); });
  orv::list::RegisterDrivePictures(program);
}

void CImportDriveDlg::SetVolumeSource(std::function<std::vector<DriveItem>()> source) {
  VolumeSource() = std::move(source);
}

void CImportDriveDlg::SetFolderChooser(std::function<bool(CString&, CWnd*)> chooser) {
  FolderChooser() = std::move(chooser);
}

void CImportDriveDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DRIVE, m_ctlDrive);
}

BOOL CImportDriveDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_ctlDrive.ResetContent();
  const std::vector<DriveItem> volumes = VolumeSource() ? VolumeSource()() : orv::list::MountedDrives();
  if (m_imageList.GetImageCount() == 0) {
    m_imageList.Create(orv::list::IDB_DRIVES, orv::list::kDrivePictureSize, 8, RGB(255, 255, 255));
  }
  m_ctlDrive.SetImageList(&m_imageList);
  m_items = orv::list::DriveDialogItems(volumes, m_strSelText);
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT;
    item.iItem = static_cast<INT_PTR>(i);
    CString text = m_items[i].text;
    item.pszText = text.GetBuffer();
    item.iImage = item.iSelectedImage = item.iOverlay = m_items[i].image;
    item.iIndent = 0;
    // The item's text carries the drive's folder, a file-system name.
    m_ctlDrive.InsertItem(&item, {m_items[i].root});
  }
  // The text chosen last time, letter case ignored; nothing when it is gone.
  const int found = m_strSelText.IsEmpty() ? CB_ERR : m_ctlDrive.FindStringExact(-1, m_strSelText);
  m_ctlDrive.SetCurSel(found == CB_ERR ? -1 : found);
  return TRUE;
}

void CImportDriveDlg::OnOK() {
  const int position = m_ctlDrive.GetCurSel();
  if (position < 0 || static_cast<std::size_t>(position) >= m_items.size()) {
    m_nSelPos = -1;
    m_strDriveRoot.Empty();
    EndDialog(IDOK);
    return;
  }
  const DriveItem& item = m_items[static_cast<std::size_t>(position)];
  if (item.root.IsEmpty()) {
    // The browse entry: the dialog stays open when the browser is cancelled.
    CString folder = orv::list::DriveRootFromText(m_strSelText);
    CString title;
    if (CWnd* prompt = GetDlgItem(IDC_PROMPT)) prompt->GetWindowText(title);
    const bool chosen =
        FolderChooser() ? FolderChooser()(folder, this) : orv::ShowFolderBrowser(folder, title, this);
    if (!chosen || folder.IsEmpty()) return;
    const DriveItem picked = orv::list::FolderItem(folder);
    m_nSelPos = position;
    m_strSelText = picked.text;
    m_strDriveRoot = picked.root;
    EndDialog(IDOK);
    return;
  }
  m_nSelPos = position;
  m_ctlDrive.GetLBText(position, m_strSelText);
  m_strDriveRoot = orv::list::DriveRootFromText(m_strSelText);
  EndDialog(IDOK);
}
