// The dialog that asks for the name of a new file: a prompt, the name and,
// on the layout with a comment, a required comment. On OK the name is
// checked (FileNameCheck.h) and each refusal shown in the family's words;
// the dialog stays open until a name passes or the user cancels. The PT and
// KF family libraries each run it on their own template, control ids and
// texts, with their own resources in force.
#pragma once

#include "Dialog.h"
#include "DialogTemplate.h"
#include "OrvString.h"

namespace orv {

struct FileNameDialogSetup {
  UINT templateId;
  int promptId;       // static text of the prompt
  int nameEditId;
  int commentEditId;  // 0: no comment
  // Texts of the string table in force while the dialog runs.
  UINT emptyMessageId;
  UINT characterMessageId;
  UINT existsMessageId;
  UINT commentCaptionId;  // caption of the message that asks for the comment
  // Blanks around the typed name are dropped before the checks.
  bool trimName;
};

// Caption, prompt, name edit, the comment below it when commentEditId is
// not 0, and OK and Cancel at the bottom; in the user-interface language.
DialogTemplate FileNameDialogTemplate(int promptId, int nameEditId, int commentEditId);

class FileNameDialog : public CDialog {
 public:
  static constexpr int kMaxName = 255;
  static constexpr int kMaxComment = 512;

  explicit FileNameDialog(const FileNameDialogSetup& setup);

  CString m_strExtension;  // lower case, without the dot
  CString m_strFolder;     // where the name must not exist yet
  CString m_strTitle;      // empty keeps the template's caption
  CString m_strMessage;    // empty keeps the template's prompt
  CString m_strInitialName;
  CString m_strFileName;   // on OK the accepted name
  CString m_strComment;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  // What the dialog keeps of a name that passed: the completed name here.
  virtual CString AcceptedName(const CString& completedName);

 private:
  FileNameDialogSetup m_setup;
};

}  // namespace orv
