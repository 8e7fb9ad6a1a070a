// The library's file-name dialog behind CPTXFileName: template 148 (the
// name) or 1276 (the name and a comment), run with the library's resources
// in force. Private to the library.
#pragma once

#include "FileNameDialog.h"

class CPTXFileNameDlg : public orv::FileNameDialog {
 public:
  static constexpr UINT kFileNameTemplate = 148;
  static constexpr UINT kFileNameCommentTemplate = 1276;
  static constexpr int kPrompt = 1011;
  static constexpr int kNameEdit = 1030;
  static constexpr int kCommentEdit = 1031;

  // templateId: 148 or 1276. Registers the library's templates on first use.
  explicit CPTXFileNameDlg(UINT templateId);
};
