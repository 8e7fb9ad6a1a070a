#include "KFOutputCommands.h"

#include "AnalysisShell.h"
#include "FileDialog.h"
#include "KCCsvConvert.h"
#include "KFAnalysisDoc.h"
#include "KFCsvFormatDlg.h"
#include "KFCsvSettings.h"
#include "KFOutputIds.h"
#include "KFWordHandOff.h"
#include "KVCsvConvert.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "WordProcessorStart.h"

namespace orv::kf {
namespace {

template <class Record>
struct CsvOf;
template <>
struct CsvOf<CTdocHV83TitrData> {
  using Settings = CKVCsvParameter;
  using Convert = CKVCsvConvert;
  static constexpr UINT kTemplateFilter = IDS_HV_WORD_TEMPLATE_FILTER;
};
template <>
struct CsvOf<CTdocHC83TitrData> {
  using Settings = CKCCsvParameter;
  using Convert = CKCCsvConvert;
  static constexpr UINT kTemplateFilter = IDS_HC_WORD_TEMPLATE_FILTER;
};

CString IniFolderJoined(const char* name) {
  return CQFile::BuildFilePath(CQFile::GetFolderFromPath(shell::ProgramIniPath()), name);
}

template <class Record>
void ExportCsv(CKFAnalysisDoc<Record>& document) {
  using Settings = typename CsvOf<Record>::Settings;
  const CString ini = shell::ProgramIniPath();
  Settings settings;
  ReadCsvSettings(ini, settings);
  CKFCsvFormatDlg<Settings> dialog;
  dialog.m_Settings = settings;
  if (dialog.DoModal() != IDOK) return;
  WriteCsvSettings(ini, dialog.m_Settings);
  // The writer reports its own failures.
  CsvOf<Record>::Convert::CreateCSVFile(dialog.m_strPath, document.GetTitrData(), &dialog.m_Settings,
                                        document.GetPathName());
}

template <class Record>
void HandOffToWord(CKFAnalysisDoc<Record>& document) {
  const CString ini = shell::ProgramIniPath();
  const CString extension = CPrivateProfile(ini, 0).Get("WordReport", "TemplateExt", "dot");
  CFileDialog dialog(TRUE, extension, nullptr, OFN_HIDEREADONLY,
                     shell::LoadProgramString(CsvOf<Record>::kTemplateFilter));
  dialog.m_strTitle = shell::LoadProgramString(IDS_KF_WORD_TEMPLATE_TITLE);
  dialog.m_strInitialDir = IniFolderJoined("Word");
  if (dialog.DoModal() != IDOK) return;
  const CString templatePath = dialog.GetPathName();
  document.CopyGraphToClipboard();
  WriteWordHandOff(*document.GetTitrData(), document.GetPathName());
  // A registered program that cannot be started is said as clearly as a
  // missing one.
  if (shell::StartWordProcessor(templatePath) != shell::WordStart::Started)
    AfxMessageBox(IDS_KF_WORD_NOT_FOUND, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

template <class Record>
void RegisterOutputCommands(const KFProgram& program) {
  const bool volumetric = std::is_same_v<Record, CTdocHV83TitrData>;
  RegisterDialogTemplate(program.module(), volumetric ? IDD_HV_CSV_FORMAT : IDD_HC_CSV_FORMAT,
                         [volumetric] { return KFCsvFormatTemplate(volumetric); });
  RecordDialogs<Record>& dialogs = CKFAnalysisDoc<Record>::Dialogs();
  dialogs.csv = ExportCsv<Record>;
  dialogs.word = HandOffToWord<Record>;
}

template void RegisterOutputCommands<CTdocHV83TitrData>(const KFProgram&);
template void RegisterOutputCommands<CTdocHC83TitrData>(const KFProgram&);

}  // namespace orv::kf
