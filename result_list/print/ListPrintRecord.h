// The result document of one list row, loaded for printing: the record of
// the model its path names (PT-83 or PT-95 in the PT build, HV-83 or HC-83
// in the KF build), held for one row and dropped with the holder. Also the
// texts the list pages print for a loaded record.
#pragma once

#include <memory>

#include "ListPrintLogic.h"
#include "OrvString.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;
class CTdocHV83TitrData;
class CTdocHC83TitrData;

namespace orv::list {

class PrintRecord {
 public:
  PrintRecord();
  ~PrintRecord();
  PrintRecord(const PrintRecord&) = delete;
  PrintRecord& operator=(const PrintRecord&) = delete;

  // Loads the row's document as the record its path names. False, and
  // nothing held, when the path names no record of the build or the
  // document does not load (missing, damaged, of another kind).
  bool Load(const CString& path, bool kf);
  RecordKind Kind() const { return kind_; }
  const CString& Path() const { return path_; }

  // The one record held; the others are null.
  CTdocPT83TitrData* PT83() const { return pt83_.get(); }
  CTdocPT95TitrData* PT95() const { return pt95_.get(); }
  CTdocHV83TitrData* HV83() const { return hv83_.get(); }
  CTdocHC83TitrData* HC83() const { return hc83_.get(); }
  // The same by class.
  template <class Record>
  Record* Held() const;

 private:
  void Clear();

  RecordKind kind_ = RecordKind::None;
  CString path_;
  std::unique_ptr<CTdocPT83TitrData> pt83_;
  std::unique_ptr<CTdocPT95TitrData> pt95_;
  std::unique_ptr<CTdocHV83TitrData> hv83_;
  std::unique_ptr<CTdocHC83TitrData> hc83_;
};

template <>
inline CTdocPT83TitrData* PrintRecord::Held<CTdocPT83TitrData>() const { return PT83(); }
template <>
inline CTdocPT95TitrData* PrintRecord::Held<CTdocPT95TitrData>() const { return PT95(); }
template <>
inline CTdocHV83TitrData* PrintRecord::Held<CTdocHV83TitrData>() const { return HV83(); }
template <>
inline CTdocHC83TitrData* PrintRecord::Held<CTdocHC83TitrData>() const { return HC83(); }

// Text alignments of the print-job model.
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignRight = 4;

// What a list page prints in one column for a loaded record: its text and
// alignment. False for a column the build does not print.
struct ListCell {
  CString text;
  int align = kAlignLeft;
};
bool ListCellOf(const PrintRecord& record, int column, ListCell& cell);

// The heading of a printed column in the build (PT from its own ids, KF
// the list's column title before the first comma).
CString ListColumnHeading(int column, bool kf);

}  // namespace orv::list
