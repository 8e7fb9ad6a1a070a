// Test-side PT-95 result files: text files shaped like the instrument's PDF
// reports (line 1 "%PDF-1.3", line 2 "%" and the four marker bytes, PDF
// lines with the data comment lines "%<group>-<index>=<value>" among them,
// the "%ORV%" line and the rest of the PDF after it), written into a card
// folder <root>/PT-95.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orv::test::pt95 {

inline std::string Hex(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lX", value);
  return text;
}

// The bytes of a number least significant first in hexadecimal, as the
// instrument writes its byte strings.
template <typename T>
std::string HexBytes(T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  std::string text;
  for (unsigned char b : bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", b);
    text += pair;
  }
  return text;
}
inline std::string HexByte(int value) { return HexBytes(static_cast<std::uint8_t>(value)); }

inline std::string DataLine(int group, int index, const std::string& value) {
  return "%" + Hex(group) + "-" + Hex(index) + "=" + value;
}

// Line 2 of a result file.
inline std::string MarkerLine() { return "%\xB5\xD9\xCA\xDE"; }

class ResultFile {
 public:
  // The version line (group 0) comes first unless version is negative.
  explicit ResultFile(int version = 3) {
    if (version >= 0) Data(0, 0, Hex(version));
  }

  ResultFile& Data(int group, int index, const std::string& value) {
    return Line(DataLine(group, index, value));
  }
  // Any line of the data part.
  ResultFile& Line(const std::string& line) {
    m_lines.push_back(line);
    return *this;
  }
  // Without "%ORV%" the file ends after the data lines.
  ResultFile& WithoutEndOfData() {
    m_endOfData = false;
    return *this;
  }
  // Lines after "%ORV%".
  ResultFile& After(const std::string& line) {
    m_after.push_back(line);
    return *this;
  }
  ResultFile& SecondLine(const std::string& line) {
    m_second = line;
    return *this;
  }

  std::string Text(bool crlf = false) const {
    const std::string nl = crlf ? "\r\n" : "\n";
    std::string text = "%PDF-1.3" + nl + m_second + nl;
    // PDF lines of the report interleaved with the data comments.
    text += "1 0 obj" + nl + "<< /Type /Catalog /Pages 2 0 R >>" + nl + "endobj" + nl;
    for (const std::string& line : m_lines) text += line + nl;
    if (m_endOfData) {
      text += "%ORV%" + nl;
      text += "2 0 obj" + nl + "<< /Type /Pages /Kids [3 0 R] /Count 1 >>" + nl + "endobj" + nl;
      for (const std::string& line : m_after) text += line + nl;
      text += "%%EOF" + nl;
    }
    return text;
  }

 private:
  std::string m_second = MarkerLine();
  std::vector<std::string> m_lines;
  std::vector<std::string> m_after;
  bool m_endOfData = true;
};

// The card's result folder below root.
class Card {
 public:
  explicit Card(const std::string& root, const std::string& folder = "PT-95")
      : m_folder(root + "/" + folder) {
    std::filesystem::create_directories(m_folder);
  }
  const std::string& Folder() const { return m_folder; }
  std::string Path(const std::string& name) const { return m_folder + "/" + name; }

  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  void Write(const std::string& name, const ResultFile& file, bool crlf = false) const {
    WriteBytes(name, file.Text(crlf));
  }

 private:
  std::string m_folder;
};

}  // namespace orv::test::pt95
