// What the HV-83 and HC-83 CSV writers share (KVCsvConvert.h,
// KCCsvConvert.h): the vertical file of one result, one item a line, the
// label first, in the blocks the settings choose. Fields are quoted when
// they hold the delimiter in use, a comma, a double quote, an asterisk, a
// slash or a line break; lines end with the family's line end (CR LF).
#pragma once


namespace orv::kf {

class CsvConvert {
 public:
  virtual ~CsvConvert() = default;

 protected:
  CsvConvert() = default;
  CsvConvert(const CsvConvert&) {}
  CsvConvert& operator=(const CsvConvert&) { return *this; }

  // 1 when written, or when no block is chosen (no file is made or
  // touched); 0 when the file cannot be written, after message 11812 with
  // the path. The file replaces an earlier one only once written whole.
  template <class Record, class Settings>
  static int CreateFile(const char* csvPath, const Record* record, const Settings* settings,
                        const char* documentPath);
};

}  // namespace orv::kf
