#include "WDXFileNameDlg.h"

#include <mutex>

#include "Corla6KF10.h"
#include "FileNameDialog.h"
#include "QFile.h"

namespace {

constexpr UINT kTemplate = 148;
constexpr int kPrompt = 1011;
constexpr int kNameEdit = 6000;
constexpr UINT IDS_NAME_CHARACTERS = 10810;
constexpr UINT IDS_NAME_EMPTY = 10813;
constexpr UINT IDS_FILE_EXISTS = 20001;

void RegisterTemplate() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    orv::RegisterDialogTemplate(orv::Corla6Kf10ModuleState(), kTemplate,
                                [] { return orv::FileNameDialogTemplate(kPrompt, kNameEdit, 0); });
  });
}

// The library's dialog on template 148: blanks around the name are
// dropped, and the name that passes is kept without its extension.
class CFileNameInputDlg : public orv::FileNameDialog {
 public:
  CFileNameInputDlg()
      : orv::FileNameDialog({kTemplate, kPrompt, kNameEdit, 0, IDS_NAME_EMPTY, IDS_NAME_CHARACTERS, IDS_FILE_EXISTS,
                             0, true}) {
    RegisterTemplate();
  }

 protected:
  CString AcceptedName(const CString& completedName) override { return CQFile::DeleteFileExt(completedName); }
};

}  // namespace

CWDXFileNameDlg::CWDXFileNameDlg() = default;

CWDXFileNameDlg::~CWDXFileNameDlg() = default;

int CWDXFileNameDlg::DoModal() {
  CORLA6KF10_MANAGE_STATE();
  CFileNameInputDlg dialog;
  dialog.m_strFolder = m_Folder;
  dialog.m_strInitialName = m_Filename;
  dialog.m_strFileName = m_Filename;
  dialog.m_strExtension = m_FileExt;
  dialog.m_strTitle = m_Title;
  dialog.m_strMessage = m_Message;
  dialog.m_strComment = m_Comment;
  const int result = static_cast<int>(dialog.DoModal());
  m_Folder = dialog.m_strFolder;
  m_Filename = dialog.m_strFileName;
  m_FileExt = dialog.m_strExtension;
  m_Title = dialog.m_strTitle;
  m_Message = dialog.m_strMessage;
  m_Comment = dialog.m_strComment;
  return result;
}
