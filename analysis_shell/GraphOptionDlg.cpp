#include "GraphOptionDlg.h"

#include "DataExchange.h"
#include "ShellIds.h"

CGraphOptionDlg::CGraphOptionDlg(CWnd* parent) : CDialog(IDD_GRAPH_OPTION, parent) {}

void CGraphOptionDlg::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_OPTION_WHITE, m_bWhite); }
