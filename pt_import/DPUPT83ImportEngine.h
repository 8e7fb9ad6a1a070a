// The engine behind CImpDPUPT83Ext: one object for the process, shared by
// every importer object. It holds the card reader with its field table, the
// card's folder listing and the file listing of one folder, the native
// result record each result file is read into, and the PT-83 record each
// result is mapped onto and written from.
#pragma once

#include <memory>

#include "DPUDirInfo.h"
#include "DPUFieldTable.h"
#include "DPUFileReader.h"
#include "DPUResultRecord.h"
#include "DPUTextTable.h"
#include "PTImportEngine.h"
#include "TdocPT83TitrData.h"

class CDPUPT83ImportEngine : public CPTImportEngine {
 public:
  CDPUPT83ImportEngine();
  ~CDPUPT83ImportEngine() override;

  // The card's folder listing under root; a listing that cannot be read
  // stays cleared, with no folder.
  void ScanFolders(const char* root);
  // The file listing of a folder of the folder listing; cleared, with no
  // result, when it cannot be read.
  void ScanFolderFiles(short folder);

  // orv::ImportListing
  void ScanListing(const char* root) override { ScanFolders(root); }
  short GetFolderCount() const override { return m_DirInfo.GetFolderCount(); }
  void ScanFolder(short folder) override { ScanFolderFiles(folder); }
  short GetFileCount() const override { return m_FileInfo.GetFileCount(); }

  // Result file number `file` of the folder into the native record: 0 read,
  // 1 the file does not open, -3 another model or a checksum mismatch, -4 a
  // file of the wrong length, -5 newer than the importer can read.
  int ReadResult(short folder, short file) override;
  // Maps the native record onto the PT-83 record (DPUPT83ResultMapping.cpp).
  void MapNativeResult();
  // "PT83", the unit serial, the titration date, and for a combined result
  // "_", its group number and its index within the group.
  CString MakeDocumentName() override;
  int WriteDocument(const char* path) override;

  const CTdocPT83TitrData& GetRecord() const { return m_Record; }
  const CDPUResultRecord& GetNativeResult() const { return *m_pResult; }

 protected:
  bool MapResult() override {
    MapNativeResult();
    return true;
  }
  orv::ImportTarget DocumentRule() override;
  orv::OverwriteQuestion MakeQuestion() override;

 private:
  CDPUFieldTable m_FieldTable;
  CDPUTextTable m_TextTable;
  std::unique_ptr<CDPUResultRecord> m_pResult;
  // Built after the result record, whose fields it groups.
  std::unique_ptr<CDPUFileReader> m_pReader;
  CDPUDirInfo m_DirInfo;
  CDPUFileInfo m_FileInfo;
  CTdocPT83TitrData m_Record;
};

// The library's one engine.
CDPUPT83ImportEngine& DPUPT83ImportEngine();
