#include "PTXFileName.h"

#include "Corla6PT10.h"
#include "MessageBox.h"
#include "PTXFileNameDlg.h"
#include "QFile.h"

namespace {

const char* MethodExtension(int kind) { return kind == 1 ? "mc1" : "ms1"; }

}  // namespace

CPTXFileName::CPTXFileName() = default;

CPTXFileName::~CPTXFileName() = default;

CString CPTXFileName::Input(UINT templateId, const char* extension, const CString& folder, const CString& name,
                            const char* title, const char* message) {
  CORLA6PT10_MANAGE_STATE();
  CPTXFileNameDlg dialog(templateId);
  dialog.m_strExtension = extension;
  dialog.m_strFolder = folder;
  dialog.m_strTitle = title ? title : "";
  dialog.m_strMessage = message ? message : "";
  dialog.m_strInitialName = CQFile::DeleteFileExt(name);
  if (dialog.DoModal() != IDOK) return CString();
  if (templateId == CPTXFileNameDlg::kFileNameCommentTemplate) m_strComment = dialog.m_strComment;
  return dialog.m_strFileName;
}

CString CPTXFileName::MethodFileNameInput(int kind, const CString& folder, const CString& name, const char* title,
                                          const char* message) {
  return Input(CPTXFileNameDlg::kFileNameTemplate, MethodExtension(kind), folder, name, title, message);
}

CString CPTXFileName::CSVFileNameInput(const CString& folder, const CString& name, const char* title,
                                       const char* message) {
  return Input(CPTXFileNameDlg::kFileNameTemplate, "csv", folder, name, title, message);
}

CString CPTXFileName::MeasDataNameInput(const CString& folder, const CString& name, const char* title,
                                        const char* message) {
  return Input(CPTXFileNameDlg::kFileNameTemplate, "pt1", folder, name, title, message);
}

CString CPTXFileName::MethodFileNameCommentInput(int kind, const CString& folder, const CString& name,
                                                 const char* title, const char* message) {
  return Input(CPTXFileNameDlg::kFileNameCommentTemplate, MethodExtension(kind), folder, name, title, message);
}
