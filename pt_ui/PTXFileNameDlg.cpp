#include "PTXFileNameDlg.h"

#include <mutex>

#include "Corla6PT10.h"

namespace {

constexpr UINT IDS_NAME_EMPTY = 9813;
constexpr UINT IDS_NAME_CHARACTERS = 9810;
constexpr UINT IDS_FILE_EXISTS = 20001;
constexpr UINT IDS_ERROR = 20018;

orv::FileNameDialogSetup Setup(UINT templateId) {
  const bool comment = templateId == CPTXFileNameDlg::kFileNameCommentTemplate;
  return {comment ? CPTXFileNameDlg::kFileNameCommentTemplate : CPTXFileNameDlg::kFileNameTemplate,
          CPTXFileNameDlg::kPrompt,
          CPTXFileNameDlg::kNameEdit,
          comment ? CPTXFileNameDlg::kCommentEdit : 0,
          IDS_NAME_EMPTY,
          IDS_NAME_CHARACTERS,
          IDS_FILE_EXISTS,
          IDS_ERROR,
          false};
}

void RegisterTemplates() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    orv::RegisterDialogTemplate(orv::Corla6Pt10ModuleState(), CPTXFileNameDlg::kFileNameTemplate, [] {
      return orv::FileNameDialogTemplate(CPTXFileNameDlg::kPrompt, CPTXFileNameDlg::kNameEdit, 0);
    });
    orv::RegisterDialogTemplate(orv::Corla6Pt10ModuleState(), CPTXFileNameDlg::kFileNameCommentTemplate, [] {
      return orv::FileNameDialogTemplate(CPTXFileNameDlg::kPrompt, CPTXFileNameDlg::kNameEdit,
                                         CPTXFileNameDlg::kCommentEdit);
    });
  });
}

}  // namespace

CPTXFileNameDlg::CPTXFileNameDlg(UINT templateId) : orv::FileNameDialog(Setup(templateId)) { RegisterTemplates(); }
