// The engine behind the PT-42 importer: the card's listing, the unpacked
// result of the current file and the PT-83 record that each result is mapped
// onto (PT-42 results are stored, shown and recalculated as PT-83 results)
// and written from. The run itself is the one all PT importers share.
//
// Sources:
//   PT42ImportEngine.cpp          listing, reading, code translations,
//                                 document name, question and file
//   PT42ImportEngineMethod.cpp    mapping, first half: header, method,
//                                 reagent, sample, decimals, graph settings
//   PT42ImportEngineMeasured.cpp  mapping, second half: variables, measured
//                                 values, results, curve, candidates, end
//                                 points, edit information
#pragma once

#include <memory>
#include <string>

#include "OleDateTime.h"
#include "OrvString.h"
#include "PT42ResultFileReader.h"
#include "PTImportEngine.h"
#include "TdocPT83TitrData.h"

// The titration date text of a result: three to six numbers, whatever
// stands between them, the date first (year, month and day in the order the
// instrument is set to), then hour, minute and second (0 when missing), so
// that a card gives the same dates on every machine. A year of three or four
// digits places the order: first (year, month, day) or last (month first,
// or day first when the month could not be a month or the date is dotted).
// Two-digit years (1930-2029) are read year first, then month first, then
// day first, the first order that makes a valid date. An invalid date-time
// when the text holds fewer than three numbers or more than six, a number of
// more than four digits, or no valid date.
COleDateTime PT42TextToDate(const char* text);

class CPT42ImportEngine : public CPTImportEngine {
 public:
  CPT42ImportEngine();
  ~CPT42ImportEngine() override;

  // Lists the card's result files under the reader's data root; the listed
  // count and the unit serial follow the listing (0 and empty when it
  // failed).
  void ScanResultFiles();
  // Reads listed file `position` into the image: 0 read, nonzero as
  // CPT42ResultFileReader::ReadResultFile answers (-5 too new).
  int ReadResult(short position);
  // Fills the record from the image: false when the file does not declare
  // exactly one record or the result's titration kind (4) cannot be
  // imported.
  bool MapResult() override;
  // "PT42", the unit serial, the titration date; no suffix. A result
  // without a valid date: "PT42", the serial, "_" and the name of its result
  // file without the extension.
  CString MakeDocumentName() override;
  // The record as a .tda document: 0 written, -1 not created or not stored.
  int WriteDocument(const char* path) override;
  CString GetCardSerial() const { return m_unitSerial; }

  // orv::ImportListing: the card is one plain list of results. A null root
  // keeps the root of the last listing (a run lists under the root that
  // GetTitrDataDirInfo was given).
  void ScanListing(const char* root) override;
  short GetFolderCount() const override { return 1; }
  void ScanFolder(short) override {}
  short GetFileCount() const override { return m_listedCount; }
  int ReadResult(short, short file) override { return ReadResult(file); }

  CPT42ResultFileReader& GetReader() { return *m_reader; }
  short GetListedCount() const { return m_listedCount; }
  // The number of records the last file read declares.
  int GetRecordCount() const { return m_recordCount; }
  PT42_RESULT_IMAGE& GetImage() { return *m_image; }
  const CTdocPT83TitrData& GetRecord() const { return m_record; }
  CTdocPT83TitrData& GetRecord() { return m_record; }

  // Code translations from the PT-42's bytes to the PT-83 record's codes.
  static short MapTitrMode(int kind, int form);
  static short MapTitrForm(int form);
  static short MapDetect(int a, int b, int c);
  static short MapSwap12(int x);
  static short MapPrintFormat(int x);
  static short MapPreamp(int x);

 protected:
  orv::ImportTarget DocumentRule() override;
  orv::OverwriteQuestion MakeQuestion() override;

 private:
  // The two halves of the mapping; MapMethod answers 0 for kind 4.
  int MapMethod();
  void MapMeasured();
  bool IsDated() const;

  std::unique_ptr<CPT42ResultFileReader> m_reader;
  short m_listedCount = 0;
  CString m_unitSerial;
  std::unique_ptr<PT42_RESULT_IMAGE> m_image;
  int m_recordCount = 0;
  std::string m_fileName;  // listed name of the last file read
  CTdocPT83TitrData m_record;
};

// The library's one engine, shared by every CImpPT42Ext.
CPT42ImportEngine& PT42ImportEngine();
