// The mapping of a PT-95 result image onto the PT-95 result record: the
// instrument's number texts tidied, small codes turned into the record's
// codes, dates built, the display settings the file does not carry fixed,
// the 76 calculation variables named and the edit information stamped.
#pragma once

#include "OrvString.h"
#include "PT95ResultImage.h"

class CTdocPT95TitrData;

namespace orv::pt95 {

// The instrument's number text as the record keeps it: a text of fewer than
// 3 characters stays; otherwise a leading blank goes, the text is cut before
// its last inner blank and its last character is dropped (" 25.3 C" gives
// "25.", "-12.345" gives "-12.34").
CString TidyValueText(const char* text);

// Fills record from image, starting from the record's defaults. Counts taken
// from the image are held to the record's capacities. Always 1.
int MapResult(const PT95_RESULT_IMAGE& image, CTdocPT95TitrData& record);

}  // namespace orv::pt95
