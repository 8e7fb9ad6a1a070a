// Test helpers for printed PDF files, through the poppler tools (package
// poppler-utils): the text of a PDF (pdftotext) and its pages as PNG
// pictures (pdftoppm), which also tell its page count.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Process.h"

namespace orv::test {

// Runs a tool found in PATH with its arguments, its output dropped; true
// when it ran and ended with 0.
inline bool RunTool(const std::string& tool, const std::vector<std::string>& args) {
  ProcessOptions options;
  options.wait = true;
  options.hidden = true;
  options.searchPath = true;
  const ProcessResult result = StartProcess(tool, args, options);
  return result.started && result.exitCode == 0;
}

inline bool HavePopplerTools() { return RunTool("pdftotext", {"-v"}) && RunTool("pdftoppm", {"-v"}); }

// The text of a PDF in reading order (pages separated by form feeds), in
// UTF-8; empty when it cannot be read. textFile: where the text is written.
inline std::string PdfText(const std::string& pdf, const std::string& textFile) {
  if (!RunTool("pdftotext", {"-enc", "UTF-8", pdf, textFile})) return std::string();
  std::ifstream in(textFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Renders every page of a PDF at dpi as "<prefix>-<n>.png" (pdftoppm pads n
// with zeros to the width of the page count) and answers the number of
// pages written; -1 when the PDF cannot be rendered.
inline int RenderPdfPages(const std::string& pdf, const std::string& prefix, int dpi) {
  const std::filesystem::path base(prefix);
  const std::filesystem::path folder = base.has_parent_path() ? base.parent_path() : ".";
  const std::string stem = base.filename().string() + "-";
  // "<stem><digits>.png" only: another prefix may begin with this one.
  auto isPage = [&](const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name.rfind(stem, 0) != 0 || path.extension() != ".png") return false;
    const std::string number = name.substr(stem.size(), name.size() - stem.size() - 4);
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
  };
  // Pictures of an earlier run would be counted.
  std::error_code ignored;
  std::vector<std::filesystem::path> old;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (isPage(entry.path())) old.push_back(entry.path());
  for (const auto& path : old) std::filesystem::remove(path, ignored);
  if (!RunTool("pdftoppm", {"-r", std::to_string(dpi), "-png", pdf, prefix})) return -1;
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (isPage(entry.path())) ++pages;
  return pages;
}

}  // namespace orv::test
