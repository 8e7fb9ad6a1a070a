// The framework's standard command line of a document program: a document
// path to open, "-p <document>" to print it on the default printer, and
// "-pt <document> <printer> [<driver> [<port>]]" to print it on a named
// printer and end. Switches begin with '-' (a '/' begins a path here) and
// are compared without letter case; unknown switches are ignored, as the
// framework ignores them. For the PDF-file printer the port names the PDF
// file to write. Toolkit-free.
#pragma once

#include "OrvString.h"

class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing = -1 };

  CCommandLineInfo() = default;
  virtual ~CCommandLineInfo() = default;

  // One argument: flag TRUE for a switch (given without its '-'), last TRUE
  // for the final argument.
  virtual void ParseParam(const char* param, BOOL flag, BOOL last);

  int m_nShellCommand = FileNew;
  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;
  BOOL m_bShowSplash = TRUE;

 private:
  void ParseLast(BOOL last);
};

namespace orv {
// Hands each argument behind the program name to info.ParseParam.
void ParseCommandLine(int argc, const char* const* argv, CCommandLineInfo& info);
}  // namespace orv
