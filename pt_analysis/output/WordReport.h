// The hand-off of a result to the word processor: the result's values go as
// text values into one registry key, which the report template reads, and
// the word processor registered for documents is started with the template.
// It is started with an argument list, never through a shell: the
// registered command with its placeholder argument taken out, the template
// path added as one argument.
#pragma once

#include <string>
#include <vector>

#include "OrvString.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

inline constexpr const char* kWordHandOffKey = "HKEY_CURRENT_USER\\Software\\Orvane\\Corla6PT\\DataConvert\\To Word7";
inline constexpr const char* kWordCommandKey = "HKEY_CLASSES_ROOT\\Word.Document.8\\shell\\open\\command";

// Writes the values of the result, in their fixed order, into the hand-off
// key; values a record kind does not write keep what an earlier hand-off
// wrote there.
void WriteWordHandOff(const CTdocPT83TitrData& record, const char* documentPath);
void WriteWordHandOff(const CTdocPT95TitrData& record, const char* documentPath);

// The program and its arguments from the registered command: every "%1"
// placeholder (quoted or not) taken out, the template path appended as the
// last argument. Empty when the command names no program.
std::vector<std::string> WordProcessorArguments(const CString& command, const CString& templatePath);

enum class WordStart { NotRegistered, Failed, Started };
// Reads the registered command and starts it with the template, without
// waiting for it.
WordStart StartWordProcessor(const CString& templatePath);

}  // namespace orv::pt
