// The question an importer asks before it replaces a document imported
// before: keep that document or overwrite it with the card's data, and
// whether the answer holds for the rest of the import. The importers ask
// through this toolkit-free interface; a program installs the real dialog
// (COverwriteConfirmDlg) at start, tests install scripted answers.
#pragma once

#include <functional>

#include "OrvString.h"

namespace orv {

struct OverwriteQuestion {
  CString model;  // the instrument's model word, shown in the caption ("PT-83")
  CString sampleName;
  CString sampleID;
  CString titrDate;   // formatted by the asking library
  int overwrite = 0;  // the choice preset: 0 keep, 1 overwrite
  // Texts of the asking library: the caption format with one %s for the
  // model, and the text of the overwrite choice (empty: the dialog's own).
  CString captionFormat;
  CString overwriteText;
};

struct OverwriteAnswer {
  bool ok = false;    // false: the user cancelled; nothing else counts then
  int overwrite = 0;  // 0 keep the document imported before, 1 overwrite it
  int allFiles = 0;   // 1: the answer holds for every later document of the run
};

using OverwriteAsker = std::function<OverwriteAnswer(const OverwriteQuestion&)>;

// Installs the asker and answers the one it replaced. With none installed a
// question is answered as cancelled, so nothing is replaced unasked.
OverwriteAsker SetOverwriteAsker(OverwriteAsker asker);
OverwriteAnswer AskOverwrite(const OverwriteQuestion& question);

}  // namespace orv
