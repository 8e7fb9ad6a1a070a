// The start of the word processor registered for documents with a report
// template, as the analysis programs' Word hand-off does it: an argument
// list, never a shell line — the registered command with its placeholder
// argument taken out and the template path added as one argument.
#pragma once

#include <string>
#include <vector>

#include "OrvString.h"

namespace orv::shell {

inline constexpr const char* kWordCommandKey = "HKEY_CLASSES_ROOT\\Word.Document.8\\shell\\open\\command";

// The program and its arguments from the registered command: every "%1"
// placeholder (quoted or not) taken out, the template path appended as the
// last argument. Empty when the command names no program.
std::vector<std::string> WordProcessorArguments(const CString& command, const CString& templatePath);

enum class WordStart { NotRegistered, Failed, Started };
// Reads the registered command and starts it with the template, without
// waiting for it.
WordStart StartWordProcessor(const CString& templatePath);

}  // namespace orv::shell
