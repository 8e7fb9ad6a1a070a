// File-name input of the PT family: asks in the library's dialog for the
// name of a new file in a folder, checks it, completes its extension and
// refuses a name that exists there. One variant also asks for a comment.
#pragma once

#include "Object.h"
#include "OrvString.h"

class CPTXFileName : public CObject {
 public:
  CPTXFileName();
  ~CPTXFileName() override;

  // Each answers the accepted name (without the folder) after OK, an empty
  // text after Cancel. The proposed name is shown without its extension; an
  // empty (or null) title or message keeps the dialog's own.
  // Method files: extension "mc1" for kind 1, "ms1" for any other kind.
  CString MethodFileNameInput(int kind, const CString& folder, const CString& name, const char* title,
                              const char* message);
  CString CSVFileNameInput(const CString& folder, const CString& name, const char* title, const char* message);
  // Extension "pt1".
  CString MeasDataNameInput(const CString& folder, const CString& name, const char* title, const char* message);
  // As MethodFileNameInput, also asking for a comment (required), which OK
  // keeps in this object.
  CString MethodFileNameCommentInput(int kind, const CString& folder, const CString& name, const char* title,
                                     const char* message);

  const CString& GetComment() const { return m_strComment; }
  void SetComment(const CString& comment) { m_strComment = comment; }

 private:
  CString Input(UINT templateId, const char* extension, const CString& folder, const CString& name,
                const char* title, const char* message);

  CString m_strComment;
};
