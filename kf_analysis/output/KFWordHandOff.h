// The values of a KF result handed to the word processor's report
// template: text values written straight under the program's WordConvert
// key, in a fixed order (44 of a volumetric result, 43 of a coulometric
// one).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "OrvString.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

inline constexpr const char* kHVWordConvertKey = "HKEY_CURRENT_USER\\Software\\Orvane\\Corla6HV\\WordConvert";
inline constexpr const char* kHCWordConvertKey = "HKEY_CURRENT_USER\\Software\\Orvane\\Corla6HC\\WordConvert";

using WordValues = std::vector<std::pair<std::string, CString>>;

// Name and text of every value in the key's order; the data file name is
// the last component of the document's path.
WordValues WordHandOffValues(const CTdocHV83TitrData& record, const char* documentPath);
WordValues WordHandOffValues(const CTdocHC83TitrData& record, const char* documentPath);

// Writes the values into the program's key.
void WriteWordHandOff(const CTdocHV83TitrData& record, const char* documentPath);
void WriteWordHandOff(const CTdocHC83TitrData& record, const char* documentPath);

}  // namespace orv::kf
