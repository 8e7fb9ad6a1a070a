// What the HV-83 and HC-83 import libraries share behind their importer
// fronts: the engine over the KF card file reader, the folder and result
// listings, the native result record and the document record it is mapped
// onto, the document's name and write, the overwrite question and the unit
// text in the library's words; and the front's public state. Each library
// instantiates it with its Traits:
//   Native, Document          the native and the document record classes
//   State()                   the library's module state
//   TextTable()               the instrument text table it carries
//   kUnitFolder, kModelText   its card folder and result-file model text
//   kModelWord, kModel        the document name's word, the question's model
//   kExtension                the document's extension
// and adds its mapping (MapResult).
#pragma once

#include <memory>

#include "CardImportEngine.h"
#include "DPUCardReader.h"
#include "DPUDirInfo.h"
#include "DPUFieldTable.h"
#include "DPUFileInfo.h"
#include "DPUTextTable.h"
#include "ImportRun.h"
#include "ModuleState.h"
#include "OrvString.h"

namespace orv::kf {

template <class Traits>
class ImportEngine : public CardImportEngine {
 public:
  using Native = typename Traits::Native;
  using Document = typename Traits::Document;

  // Unit texts: string 13000 + the unit code.
  static constexpr UINT kUnitTextBase = 13000;

  ImportEngine()
      : m_TextTable(Traits::TextTable(), CDPUTextTable::kJapanese),
        m_DirInfo(&m_TextTable, 0),
        m_FileInfo(&m_TextTable, 0, CDPUFileInfo::kKFEntries) {
    m_pResult = std::make_unique<Native>(&m_TextTable, &m_FieldTable, 1, 0, 0);
    // Built last: it groups the fields the record registered.
    m_pReader =
        std::make_unique<CDPUKFFileReader>(m_FieldTable, Traits::kUnitFolder, Traits::kModelText);
  }
  ~ImportEngine() override {
    m_pReader.reset();
    m_pResult.reset();
  }

  // The card's folder listing under root; cleared, with no folder, when it
  // cannot be read.
  void ReadDirInfo(const char* root) {
    m_DirInfo.Clear();
    m_pReader->SetRootPath(root);
    // No card named: nothing to list (not the file system's own root).
    if (m_pReader->GetDataRoot().empty()) return;
    if (m_pReader->ReadDirInfo(CDPUCardReader::kMeasData, m_DirInfo) != DPU_READ_OK)
      m_DirInfo.Clear();
  }
  // The result listing of a folder; cleared, with no result, when it cannot
  // be read.
  void ReadFileInfo(short folder) {
    m_FileInfo.Clear();
    if (m_pReader->ReadFileInfo(m_DirInfo.GetFolderName(folder), m_FileInfo) != DPU_READ_OK)
      m_FileInfo.Clear();
  }

  // ImportListing
  void ScanListing(const char* root) override { ReadDirInfo(root); }
  short GetFolderCount() const override { return m_DirInfo.GetFolderCount(); }
  void ScanFolder(short folder) override { ReadFileInfo(folder); }
  short GetFileCount() const override { return m_FileInfo.GetFileCount(); }

  // Result file number `file` of the folder into the native record: 0 read,
  // 1 the file does not open, -3 another model or a checksum mismatch, -4 a
  // file of the wrong length, -5 newer than the importer can read.
  int ReadResult(short folder, short file) override {
    return m_pReader->ReadResultFile(m_DirInfo.GetFolderName(folder), file);
  }

  // The model word, the unit serial (made fit for a file name) and the
  // titration date.
  CString MakeDocumentName() override {
    return ImportDocumentStem(Traits::kModelWord, m_Record.GetUnitSerial(), m_Record.GetTitrDate());
  }
  int WriteDocument(const char* path) override {
    return WriteImportedDocument([this](const char* p) { return m_Record.SaveTitrDataFile(p); },
                                 path);
  }

  CString GetSampleName() const { return m_Record.GetSampleName(); }
  CString GetSampleID() const { return m_Record.GetSampleID(); }
  // The text of the native calculation block's unit code from the library's
  // string table; empty for a code without one.
  CString GetUnitText() const {
    ORV_MANAGE_STATE(Traits::State());
    CString text;
    const int code = m_pResult->m_Method.m_CalcPara.GetUnit();
    if (code >= 0) text.LoadString(kUnitTextBase + static_cast<UINT>(code));
    return text;
  }

  const Document& GetRecord() const { return m_Record; }
  const Native& GetNativeResult() const { return *m_pResult; }
  Native& GetNativeResult() { return *m_pResult; }
  const CDPUDirInfo& GetDirInfo() const { return m_DirInfo; }
  const CDPUFileInfo& GetFileInfo() const { return m_FileInfo; }
  const CDPUFieldTable& GetFieldTable() const { return m_FieldTable; }

 protected:
  ImportTarget DocumentRule() override {
    ImportTarget target;
    target.extension = Traits::kExtension;
    target.anyInfix = true;
    target.replaceFound = true;
    return target;
  }
  OverwriteQuestion MakeQuestion() override {
    ORV_MANAGE_STATE(Traits::State());
    return LibraryOverwriteQuestion(Traits::kModel, m_Record.GetSampleName(),
                                    m_Record.GetSampleID(), m_Record.GetTitrDate());
  }

  CDPUFieldTable m_FieldTable;
  CDPUTextTable m_TextTable;
  CDPUDirInfo m_DirInfo;
  CDPUFileInfo m_FileInfo;
  Document m_Record;
  std::unique_ptr<Native> m_pResult;
  std::unique_ptr<CDPUKFFileReader> m_pReader;
};

// The public state of a KF importer front, from its construction (all
// clear) to its end. ConvertTitrData answers (orv::IMPORT_*): 0 written; 1
// the result cannot be read, or the folder reached holds no result (nothing
// written; the next call moves on); 2 nothing written (the document imported
// before is kept, or the document could not be created or stored); 3 the
// user cancelled the question (the position stays) or no result is left
// (the scan starts afresh at the next call).
struct ImporterState {
  int ScanStarted = 0;
  short FolderIndex = 0;
  short FileIndex = 0;
  short SequenceNo = 0;
  CString OutputPath;
  int OverwriteAnswer = 0;
  int AllFiles = 0;
  // 1 once a result file was newer than the importer reads; never cleared.
  int NewerVersion = 0;

  // One ConvertTitrData over the engine with this state.
  short Convert(CardImportEngine& engine, const char* root, const CString& outputFolder) {
    ImportRun run;
    run.running = ScanStarted;
    run.folder = FolderIndex;
    run.file = FileIndex;
    run.path = OutputPath;
    run.overwrite = OverwriteAnswer;
    run.allFiles = AllFiles;
    SequenceNo = ScanStarted ? static_cast<short>(SequenceNo + 1) : short{1};
    const short answer = engine.ConvertTitrData(run, NewerVersion, root, outputFolder);
    ScanStarted = run.running;
    FolderIndex = run.folder;
    FileIndex = run.file;
    OutputPath = run.path;
    OverwriteAnswer = run.overwrite;
    AllFiles = run.allFiles;
    if (!ScanStarted) SequenceNo = 1;
    return answer;
  }
};

}  // namespace orv::kf
