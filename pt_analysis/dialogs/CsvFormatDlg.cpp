#include "CsvFormatDlg.h"

#include "CodePage.h"
#include "Controls.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "PTXFileName.h"
#include "ProgramResources.h"
#include "QFile.h"
#include "ResultOutputIds.h"

namespace {

orv::DialogTemplate CsvFormatTemplate() {
  using orv::ByLanguage;
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = ByLanguage("CSV format", "CSV形式で保存");
  t.cx = 250;
  t.cy = 150;
  const DWORD check = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  t.items = {
      {ControlKind::Static, IDC_STATIC, ByLanguage("Delimiter", "区切り文字"), 10, 12, 60, 10, WS_VISIBLE},
      {ControlKind::ComboBox, IDC_CSV_DELIMITER, "", 75, 10, 110, 60, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {ControlKind::Button, IDC_CSV_TITR_DATE, ByLanguage("Titration date and time", "滴定日時"), 10, 32, 115, 12, check},
      {ControlKind::Button, IDC_CSV_DEVICE_NO, ByLanguage("Connect channel", "接続チャンネル"), 10, 46, 115, 12, check},
      {ControlKind::Button, IDC_CSV_DATA_NAME, ByLanguage("Data filename", "データファイル名"), 10, 60, 115, 12, check},
      {ControlKind::Button, IDC_CSV_METHOD_NAME, ByLanguage("Method name", "メソッド名"), 10, 74, 115, 12, check},
      {ControlKind::Button, IDC_CSV_TITR_TIME, ByLanguage("Titration time", "滴定時間"), 10, 88, 115, 12, check},
      {ControlKind::Button, IDC_CSV_SAMPLE_NAME, ByLanguage("Sample name", "サンプル名"), 10, 102, 115, 12, check},
      {ControlKind::Button, IDC_CSV_SAMPLE_SIZE, ByLanguage("Sample size", "サンプル量"), 130, 32, 115, 12, check},
      {ControlKind::Button, IDC_CSV_REAGENT, ByLanguage("Reagent name", "試薬名"), 130, 46, 115, 12, check},
      {ControlKind::Button, IDC_CSV_END_POINT, ByLanguage("EP", "終点"), 130, 60, 115, 12, check},
      {ControlKind::Button, IDC_CSV_CALC_RESULT, ByLanguage("Conc.", "濃度"), 130, 74, 115, 12, check},
      {ControlKind::Button, IDC_CSV_CALC_CONST, ByLanguage("Active Constant", "有効な定数"), 130, 88, 115, 12, check},
      {ControlKind::Button, IDC_CSV_DATA_LIST, ByLanguage("Data list", "データリスト"), 130, 102, 115, 12, check},
      {ControlKind::Button, IDOK, ByLanguage("Save", "保存"), 136, 126, 50, 14,
       WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, ByLanguage("Cancel", "キャンセル"), 192, 126, 50, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

}  // namespace

CCsvFormatDlg::CCsvFormatDlg(const CCsvParameter& param, int kind, const CString& folder, CWnd* parent)
    : CDialog(IDD_CSV_FORMAT, parent), m_Param(param), m_nTitrDataKind(kind), m_strFolder(folder) {
  static const bool registered = [] {
    orv::RegisterDialogTemplate(orv::pt::ProgramModuleState(), IDD_CSV_FORMAT, CsvFormatTemplate);
    return true;
  }();
  (void)registered;
}

BOOL CCsvFormatDlg::OnInitDialog() {
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CSV_DELIMITER))) {
    const char* const items[][2] = {
        {"Tab", "タブ"}, {"Space", "スペース"}, {"Comma [ , ]", "カンマ [ , ]"}, {"Semi-Colon [ ; ]", "セミコロン [ ; ]"}};
    for (const auto& item : items) combo->AddString(orv::FromUtf8(orv::ByLanguage(item[0], item[1])).c_str());
  }
  const BOOL result = CDialog::OnInitDialog();
  if (m_nTitrDataKind == 1) {
    // The PT-95 record names no reagent.
    if (auto* reagent = dynamic_cast<CButton*>(GetDlgItem(IDC_CSV_REAGENT))) reagent->SetCheck(BST_UNCHECKED);
    GetDlgItem(IDC_CSV_REAGENT)->EnableWindow(FALSE);
  }
  return result;
}

void CCsvFormatDlg::DoDataExchange(CDataExchange* dx) {
  DDX_CBIndex(dx, IDC_CSV_DELIMITER, m_Param.m_nDelimiter);
  DDX_Check(dx, IDC_CSV_TITR_DATE, m_Param.m_bTitrDate);
  DDX_Check(dx, IDC_CSV_DEVICE_NO, m_Param.m_bDeviceNo);
  DDX_Check(dx, IDC_CSV_DATA_NAME, m_Param.m_bDataName);
  DDX_Check(dx, IDC_CSV_METHOD_NAME, m_Param.m_bMethodName);
  DDX_Check(dx, IDC_CSV_TITR_TIME, m_Param.m_bTitrTime);
  DDX_Check(dx, IDC_CSV_SAMPLE_NAME, m_Param.m_bSampleName);
  DDX_Check(dx, IDC_CSV_SAMPLE_SIZE, m_Param.m_bSampleSize);
  DDX_Check(dx, IDC_CSV_REAGENT, m_Param.m_bTitrReagent);
  DDX_Check(dx, IDC_CSV_END_POINT, m_Param.m_bEndPoint);
  DDX_Check(dx, IDC_CSV_CALC_RESULT, m_Param.m_bCalcResult);
  DDX_Check(dx, IDC_CSV_CALC_CONST, m_Param.m_bCalcConst);
  DDX_Check(dx, IDC_CSV_DATA_LIST, m_Param.m_bDataList);
}

void CCsvFormatDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_Param.IsNoneSelect()) {
    AfxMessageBox(IDS_CSV_NOTHING_CHOSEN, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CString title;
  CString message;
  title.LoadString(IDS_CSV_TITLE);
  message.LoadString(IDS_CSV_NAME_PROMPT);
  CPTXFileName input;
  const CString name = input.CSVFileNameInput(m_strFolder, CString(), title, message);
  if (name.IsEmpty()) return;
  m_strPath = CQFile::BuildFilePath(m_strFolder, name);
  EndDialog(IDOK);
}
