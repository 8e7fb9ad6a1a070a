#include "CommandLineInfo.h"

#include <strings.h>

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
  if (!param) return;
  if (flag) {
    if (strcasecmp(param, "p") == 0) {
      m_nShellCommand = FilePrint;
    } else if (strcasecmp(param, "pt") == 0) {
      m_nShellCommand = FilePrintTo;
    } else if (strcasecmp(param, "nologo") == 0) {
      m_bShowSplash = FALSE;
    }
  } else if (m_nShellCommand == FilePrintTo && !m_strFileName.IsEmpty()) {
    // The document first, then the printer, its driver and its port.
    if (m_strPrinterName.IsEmpty())
      m_strPrinterName = param;
    else if (m_strDriverName.IsEmpty())
      m_strDriverName = param;
    else if (m_strPortName.IsEmpty())
      m_strPortName = param;
  } else if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
  }
  ParseLast(last);
}

void CCommandLineInfo::ParseLast(BOOL last) {
  if (!last) return;
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  // Printing needs a document, and printing to a printer needs its name.
  if ((m_nShellCommand == FilePrint || m_nShellCommand == FilePrintTo) && m_strFileName.IsEmpty())
    m_nShellCommand = FileNothing;
  if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) m_nShellCommand = FileNothing;
  m_bShowSplash = m_bShowSplash && m_nShellCommand != FilePrint && m_nShellCommand != FilePrintTo;
}

namespace orv {

void ParseCommandLine(int argc, const char* const* argv, CCommandLineInfo& info) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i] ? argv[i] : "";
    const bool flag = arg[0] == '-' && arg[1] != '\0';
    info.ParseParam(flag ? arg + 1 : arg, flag ? TRUE : FALSE, i + 1 == argc ? TRUE : FALSE);
  }
}

}  // namespace orv
