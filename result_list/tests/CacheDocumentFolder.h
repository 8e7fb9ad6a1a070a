// A data folder of result documents of all five kinds, written byte by byte
// by the records' test-side document builders (not by the records
// themselves), so that a refresh is checked against documents the records
// did not make. Both builds' tests refresh the same folder; each takes its
// own kinds and passes over the others.
//
//   a.tda        PT-83
//   b.TDA        PT-42 (a .tda document whose unit model is "PT-42")
//   c.tda7       PT-95
//   d.txt        not a document
//   sub/e.tda    PT-83 in a subfolder
//   f.tdv        HV-83, its result in error, a 35-byte operator name
//   g.tdc        HC-83, a 45-byte sample name in code page 932
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "DocumentFiles.h"
#include "KFDocumentBuilder.h"
#include "OleDateTime.h"
#include "PT95MethodLayouts.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"

namespace orv::test::folder {

using doc::Key;
using doc::Values;

inline double Day(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<double>(COleDateTime(year, month, day, hour, minute, second));
}

// 35 bytes, of which the cache keeps 30.
inline const std::string kLongOperator = "Operator-with-a-long-login-name-123";
// 45 bytes: one letter, then 22 double-byte characters of code page 932 (the
// second byte of each a backslash), of which the cache keeps 39 bytes.
std::string LongJapaneseSample();

// The values of the folder's documents.
Values Pt83Values(const char* sample, double day);
Values Pt42Values();
Values Pt95Values();
Values Hv83Values();
Values Hc83Values();

// Writes the folder's documents under data.
void WriteFiveKinds(const std::string& data);

}  // namespace orv::test::folder
