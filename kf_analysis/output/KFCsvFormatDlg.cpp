#include "KFCsvFormatDlg.h"

#include <type_traits>
#include <utility>

#include "AnalysisShell.h"
#include "DataExchange.h"
#include "DialogLayout.h"
#include "DialogSupport.h"
#include "KFOutputIds.h"
#include "KFResource.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "WDXFileNameDlg.h"

namespace {

constexpr bool IsVolumetric(const CKVCsvParameter*) { return true; }
constexpr bool IsVolumetric(const CKCCsvParameter*) { return false; }

// The block switches in the settings' stored order with their check boxes.
int BlockControl(int block, bool volumetric) {
  static const int controls[12] = {IDC_KF_CSV_DATE,   IDC_KF_CSV_COM_PORT, IDC_KF_CSV_DATA_FILE, IDC_KF_CSV_METHOD,
                                   IDC_KF_CSV_TIME,   IDC_KF_CSV_SAMPLE,   IDC_KF_CSV_DRIFT,     IDC_KF_CSV_MOISTURE,
                                   0,                 IDC_KF_CSV_CALC,     IDC_KF_CSV_CONST,     IDC_KF_CSV_DATA_LIST};
  if (block == 8) return volumetric ? IDC_HV_CSV_REAGENT_FACTOR : IDC_HC_CSV_REAGENT_LIFE;
  return controls[block];
}

}  // namespace

orv::DialogTemplate KFCsvFormatTemplate(bool volumetric) {
  using orv::shell::Layout;
  using orv::shell::Text;
  Layout l("CSV format", "CSV形式で保存", 250, 150);
  l.Label(IDC_STATIC, Text("Delimiter", "区切り文字"), 10, 10, 60).Combo(IDC_KF_CSV_DELIMITER, 75, 10, 110);
  l.Check(IDC_KF_CSV_DATE, Text("Titration date and time", "滴定日時"), 10, 32, 115);
  l.Check(IDC_KF_CSV_COM_PORT, Text("Connect channel", "接続チャンネル"), 10, 46, 115);
  l.Check(IDC_KF_CSV_DATA_FILE, Text("Data filename", "データファイル名"), 10, 60, 115);
  l.Check(IDC_KF_CSV_METHOD, Text("Method name", "メソッド名"), 10, 74, 115);
  l.Check(IDC_KF_CSV_TIME, Text("Titration time", "滴定時間"), 10, 88, 115);
  l.Check(IDC_KF_CSV_SAMPLE, Text("Sample name, Sample ID", "サンプル名, サンプルID"), 10, 102, 115);
  l.Check(IDC_KF_CSV_DRIFT, Text("Drift", "ドリフト"), 130, 32, 115);
  l.Check(IDC_KF_CSV_MOISTURE,
          volumetric ? Text("Volume, Moisture", "滴定量, 水分量") : Text("Moisture", "水分量"), 130, 46, 115);
  if (volumetric) {
    l.Check(IDC_HV_CSV_REAGENT_FACTOR, Text("Reagent factor", "試薬ファクター"), 130, 60, 115);
  } else {
    l.Check(IDC_HC_CSV_REAGENT_LIFE, Text("Reagent life", "試薬寿命"), 130, 60, 115);
  }
  l.Check(IDC_KF_CSV_CALC, Text("Conc.", "濃度"), 130, 74, 115);
  l.Check(IDC_KF_CSV_CONST, Text("Active Constant", "有効な定数"), 130, 88, 115);
  l.Check(IDC_KF_CSV_DATA_LIST, Text("Data list", "データリスト"), 130, 102, 115);
  l.Button(IDOK, Text("Save", "保存"), 136, 126, 50, BS_DEFPUSHBUTTON);
  l.Button(IDCANCEL, Text("Cancel", "キャンセル"), 192, 126, 50);
  return l.t;
}

template <class Settings>
CKFCsvFormatDlg<Settings>::CKFCsvFormatDlg(CWnd* parent)
    : CDialog(IsVolumetric(static_cast<Settings*>(nullptr)) ? IDD_HV_CSV_FORMAT : IDD_HC_CSV_FORMAT, parent) {}

template <class Settings>
BOOL CKFCsvFormatDlg<Settings>::OnInitDialog() {
  using orv::shell::Text;
  orv::shell::FillCombo(*this, IDC_KF_CSV_DELIMITER,
                        {Text("Tab", "タブ").c_str(), Text("Space", "スペース").c_str(),
                         Text("Comma [ , ]", "カンマ [ , ]").c_str(),
                         Text("Semi-Colon [ ; ]", "セミコロン [ ; ]").c_str()});
  return CDialog::OnInitDialog();
}

template <class Settings>
void CKFCsvFormatDlg<Settings>::DoDataExchange(CDataExchange* dx) {
  const bool volumetric = IsVolumetric(static_cast<Settings*>(nullptr));
  using Get = const int& (orv::kf::CsvParameter::*)() const;
  using Set = void (orv::kf::CsvParameter::*)(const int&);
  static const std::pair<Get, Set> shared[12] = {
      {&Settings::GetDateCsv, &Settings::SetDateCsv},         {&Settings::GetComPortCsv, &Settings::SetComPortCsv},
      {&Settings::GetDataFileCsv, &Settings::SetDataFileCsv}, {&Settings::GetMethodCsv, &Settings::SetMethodCsv},
      {&Settings::GetTimeCsv, &Settings::SetTimeCsv},         {&Settings::GetSampleCsv, &Settings::SetSampleCsv},
      {&Settings::GetDriftCsv, &Settings::SetDriftCsv},       {&Settings::GetMoistureCsv, &Settings::SetMoistureCsv},
      {nullptr, nullptr},                                     {&Settings::GetCalcCsv, &Settings::SetCalcCsv},
      {&Settings::GetConstCsv, &Settings::SetConstCsv},       {&Settings::GetDataListCsv, &Settings::SetDataListCsv},
  };
  if (!dx->m_bSaveAndValidate) {
    m_nDelimiter = m_Settings.GetDelimiterCsv();
    for (int i = 0; i < 12; ++i) m_bBlocks[i] = shared[i].first ? (m_Settings.*shared[i].first)() : 0;
    if constexpr (std::is_same_v<Settings, CKVCsvParameter>) {
      m_bBlocks[8] = m_Settings.GetRFactorCsv();
    } else {
      m_bBlocks[8] = m_Settings.GetRLifeCsv();
    }
  }
  DDX_CBIndex(dx, IDC_KF_CSV_DELIMITER, m_nDelimiter);
  for (int i = 0; i < 12; ++i) DDX_Check(dx, BlockControl(i, volumetric), m_bBlocks[i]);
  if (dx->m_bSaveAndValidate) {
    m_Settings.SetDelimiterCsv(m_nDelimiter);
    for (int i = 0; i < 12; ++i)
      if (shared[i].second) (m_Settings.*shared[i].second)(m_bBlocks[i]);
    if constexpr (std::is_same_v<Settings, CKVCsvParameter>) {
      m_Settings.SetRFactorCsv(m_bBlocks[8]);
    } else {
      m_Settings.SetRLifeCsv(m_bBlocks[8]);
    }
  }
}

template <class Settings>
void CKFCsvFormatDlg<Settings>::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_Settings.IsNoneSelect()) {
    AfxMessageBox(IDS_KF_CSV_NOTHING_CHOSEN, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const CString ini = orv::shell::ProgramIniPath();
  const CString folder = CPrivateProfile(ini, 0).Get(
      "Folder", "CsvFile", CQFile::BuildFilePath(CQFile::GetFolderFromPath(ini), "CsvFile"));
  CWDXFileNameDlg input;
  input.SetFolder(folder);
  input.SetFileExt("csv");
  input.SetTitle(CKFResource::LoadStringA(IDS_KF_CSV_TITLE));
  input.SetMessage(CKFResource::LoadStringA(IDS_KF_CSV_NAME_PROMPT));
  if (input.DoModal() != IDOK || input.GetFilename().IsEmpty()) return;
  m_strPath = CQFile::BuildFilePath(folder, CQFile::BuildFileName(input.GetFilename(), "csv"));
  EndDialog(IDOK);
}

template class CKFCsvFormatDlg<CKVCsvParameter>;
template class CKFCsvFormatDlg<CKCCsvParameter>;
