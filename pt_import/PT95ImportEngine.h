// The engine behind CImpPT95Ext: one object for the process, shared by every
// importer object. It holds the reader of the card's result files with their
// listing, the result image of the file being converted and the PT-95
// record each result is mapped onto and written from. The card's result
// files form one plain list, which the run walks as a single folder.
#pragma once

#include <memory>

#include "PT95ResultFileReader.h"
#include "PT95ResultImage.h"
#include "PTImportEngine.h"
#include "TdocPT95TitrData.h"

class CPT95ImportEngine : public CPTImportEngine {
 public:
  CPT95ImportEngine();
  ~CPT95ImportEngine() override;

  // Lists the result files again under the stored data root.
  void ScanResultFiles();

  // orv::ImportListing. A null root keeps the data root stored by the last
  // listing with one: a run lists the card that GetTitrDataDirInfo named.
  void ScanListing(const char* root) override;
  short GetFolderCount() const override { return 1; }
  void ScanFolder(short) override {}
  short GetFileCount() const override { return m_nListed; }

  // The listed file at position into the image: 0 read, 1 the file does not
  // open, -1 not a PT-95 result file.
  int ReadResult(short folder, short position) override;
  // "PT95", the unit serial, the titration date, and for a result of an
  // after-titration "_00" or "_0" and its number.
  CString MakeDocumentName() override;
  int WriteDocument(const char* path) override;

  const CTdocPT95TitrData& GetRecord() const { return m_Record; }
  const PT95_RESULT_IMAGE& GetImage() const { return *m_pImage; }
  const CPT95ResultFileReader& GetReader() const { return *m_pReader; }

 protected:
  // PT95ResultMapping.cpp; always succeeds.
  bool MapResult() override;
  orv::ImportTarget DocumentRule() override;
  orv::OverwriteQuestion MakeQuestion() override;

 private:
  std::unique_ptr<CPT95ResultFileReader> m_pReader;
  short m_nListed = 0;
  std::unique_ptr<PT95_RESULT_IMAGE> m_pImage;
  CTdocPT95TitrData m_Record;
};

// The library's one PT-95 engine.
CPT95ImportEngine& PT95ImportEngine();
