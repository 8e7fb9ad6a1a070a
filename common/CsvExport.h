// What the families' CSV exports of one result share: the delimiter codes,
// the stored form of their settings, the quoting of a field and the
// crash-safe writing of the file.
#pragma once

#include <array>
#include <functional>

#include "Archive.h"
#include "OrvString.h"

class CQCSVFile;

namespace orv {

// The delimiter of a settings code: 0 tab, 1 blank, 3 semicolon, any other
// value a comma.
CString CsvDelimiterText(int code);

// The stored form of export settings: the tag and version texts, the first
// two fields as 32-bit integers and the twelve block switches as one byte
// each (the low byte; a loaded switch is 0-255). Loading reads the rest only
// after the same tag and version; with other texts, or an archive that ends
// inside the rest, every field keeps its value.
void SerializeCsvSettings(CArchive& ar, const char* tag, const char* version, const std::array<int*, 2>& numbers,
                          const std::array<int*, 12>& switches);

// One field: the text, quoted when it holds a comma, a double quote, an
// asterisk, a slash, a line break or the delimiter in use (the quotes in it
// doubled), then the suffix (the delimiter or the line end).
void WriteCsvField(CQCSVFile& file, const char* text, const char* delimiter, const char* suffix);

// Runs write on a temporary file and puts the whole file at path once it
// has run through. False when the temporary file cannot be made, write
// throws, or the file cannot be put in place: path is then as it was and no
// temporary file stays behind.
bool WriteCsvFileWhole(const char* path, const std::function<void(CQCSVFile&)>& write);

}  // namespace orv
