#include "CsvExport.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "QCSVFile.h"
#include "QVariant.h"

namespace orv {

CString CsvDelimiterText(int code) {
  switch (code) {
    case 0:
      return "\t";
    case 1:
      return " ";
    case 3:
      return ";";
    default:
      return ",";
  }
}

void SerializeCsvSettings(CArchive& ar, const char* tag, const char* version, const std::array<int*, 2>& numbers,
                          const std::array<int*, 12>& switches) {
  if (ar.IsStoring()) {
    ar << CString(tag) << CString(version) << *numbers[0] << *numbers[1];
    for (int* s : switches) ar << static_cast<BYTE>(*s);
    return;
  }
  CString storedTag;
  CString storedVersion;
  ar >> storedTag >> storedVersion;
  if (storedTag != tag || storedVersion != version) return;
  // Read whole before anything changes.
  int readNumbers[2] = {};
  BYTE readSwitches[12] = {};
  ar >> readNumbers[0] >> readNumbers[1];
  for (BYTE& s : readSwitches) ar >> s;
  for (int i = 0; i < 2; ++i) *numbers[i] = readNumbers[i];
  for (int i = 0; i < 12; ++i) *switches[i] = readSwitches[i];
}

void WriteCsvField(CQCSVFile& file, const char* text, const char* delimiter, const char* suffix) {
  file.Write(CQVariant::STRtoCSV(text, delimiter));
  file.Write(suffix);
}

bool WriteCsvFileWhole(const char* path, const std::function<void(CQCSVFile&)>& write) {
  if (!path || !*path) return false;
  CQCSVFile file;
  if (!file.CreateTempFile("orvcsv", TRUE)) return false;
  const CString temporary = file.GetFilePath();
  bool written = false;
  try {
    write(file);
    written = file.CloseTo(path) != 0;
  } catch (const CException&) {
    written = false;
  }
  if (!written) {
    // A copy that could not be put in place is of no use to anyone.
    file.CloseToDestroy();
    std::error_code ignored;
    std::filesystem::remove(temporary.GetString(), ignored);
  }
  return written;
}

}  // namespace orv
