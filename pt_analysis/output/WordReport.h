// The hand-off of a result to the word processor: the result's values go as
// text values into one registry key, which the report template reads, and
// the word processor registered for documents is started with the template.
// It is started with an argument list, never through a shell: the
// registered command with its placeholder argument taken out, the template
// path added as one argument.
#pragma once

#include "OrvString.h"
#include "WordProcessorStart.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

inline constexpr const char* kWordHandOffKey = "HKEY_CURRENT_USER\\Software\\Orvane\\Corla6PT\\DataConvert\\To Word7";

// Writes the values of the result, in their fixed order, into the hand-off
// key; values a record kind does not write keep what an earlier hand-off
// wrote there.
void WriteWordHandOff(const CTdocPT83TitrData& record, const char* documentPath);
void WriteWordHandOff(const CTdocPT95TitrData& record, const char* documentPath);

// The start of the registered word processor, shared by the analysis
// programs.
using shell::kWordCommandKey;
using shell::StartWordProcessor;
using shell::WordProcessorArguments;
using shell::WordStart;

}  // namespace orv::pt
