#include "DPUPT83ImportEngine.h"

namespace {

// The record set and level the engine's records register with.
constexpr short kRecordSet = 1;
constexpr short kLevel = 0;

}  // namespace

CDPUPT83ImportEngine::CDPUPT83ImportEngine()
    : m_TextTable(DPUInstrumentTextTable(), CDPUTextTable::kJapanese),
      m_DirInfo(&m_TextTable, 0),
      m_FileInfo(&m_TextTable, 0) {
  m_pResult = std::make_unique<CDPUResultRecord>(&m_TextTable, &m_FieldTable, kRecordSet, kLevel, 0);
  m_pReader = std::make_unique<CDPUFileReader>(m_FieldTable);
}

CDPUPT83ImportEngine::~CDPUPT83ImportEngine() {
  m_pReader.reset();
  m_pResult.reset();
}

void CDPUPT83ImportEngine::ScanFolders(const char* root) {
  m_DirInfo.Clear();
  m_pReader->SetDataRoot(root);
  // No card named: nothing to list (not the file system's own root).
  if (m_pReader->GetDataRoot().empty()) return;
  if (m_pReader->ReadDirInfo(CDPUFileReader::kMeasData, m_DirInfo) != DPU_READ_OK) m_DirInfo.Clear();
}

void CDPUPT83ImportEngine::ScanFolderFiles(short folder) {
  m_FileInfo.Clear();
  if (m_pReader->ReadFileInfo(m_DirInfo.GetFolderName(folder), m_FileInfo) != DPU_READ_OK)
    m_FileInfo.Clear();
}

int CDPUPT83ImportEngine::ReadResult(short folder, short file) {
  return m_pReader->ReadResultFile(m_DirInfo.GetFolderName(folder), file);
}

CString CDPUPT83ImportEngine::MakeDocumentName() {
  CString name = orv::ImportDocumentStem("PT83", m_Record.GetUnitSerial(), m_Record.GetTitrDate());
  if (m_Record.GetFlagCombine() == 1)
    name.AppendFormat("_%1d%1d", m_Record.GetCombGroupNo(), m_Record.GetCombGrIndex());
  return name;
}

orv::ImportTarget CDPUPT83ImportEngine::DocumentRule() {
  orv::ImportTarget target;
  target.extension = ".tda";
  target.anyInfix = true;
  // A combined result keeps its own name: the document found may be that of
  // another result of the group.
  target.replaceFound = m_Record.GetFlagCombine() == 0;
  return target;
}

orv::OverwriteQuestion CDPUPT83ImportEngine::MakeQuestion() {
  return LibraryQuestion("PT-83", m_Record.GetSampleName(), m_Record.GetSampleID(),
                         m_Record.GetTitrDate());
}

int CDPUPT83ImportEngine::WriteDocument(const char* path) {
  return orv::WriteImportedDocument([this](const char* p) { return m_Record.SaveTitrDataFile(p); },
                                    path);
}

CDPUPT83ImportEngine& DPUPT83ImportEngine() {
  static CDPUPT83ImportEngine engine;
  return engine;
}
