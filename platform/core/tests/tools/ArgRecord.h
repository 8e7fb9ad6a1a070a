// Reading the records that the test program orv_arg_recorder leaves: one
// record per start of it, in the order the starts wrote them.
#pragma once

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orv::test {

struct ArgRecord {
  std::vector<std::string> args;  // argv, the program path first
  std::string cwd;
  std::vector<int> fds;              // open descriptors above 2
  std::vector<std::string> streams;  // targets of descriptors 0, 1 and 2
};

// Arguments may hold anything but a zero byte: line breaks and backslashes
// are escaped so that one line holds one text.
inline std::string EscapeRecordText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

inline std::string UnescapeRecordText(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[i + 1] == 'n' ? '\n' : text[i + 1];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The complete records of the file (a record still being written is left out).
inline std::vector<ArgRecord> ReadArgRecords(const std::string& path) {
  std::vector<ArgRecord> records;
  std::ifstream in(path);
  std::string line;
  ArgRecord current;
  while (std::getline(in, line)) {
    const std::string_view l(line);
    if (l == "run") {
      current = ArgRecord();
    } else if (l == "end") {
      records.push_back(current);
    } else if (l.substr(0, 4) == "arg ") {
      current.args.push_back(UnescapeRecordText(l.substr(4)));
    } else if (l.substr(0, 4) == "cwd ") {
      current.cwd = UnescapeRecordText(l.substr(4));
    } else if (l.substr(0, 4) == "std ") {
      current.streams.push_back(UnescapeRecordText(l.substr(4)));
    } else if (l.substr(0, 4) == "fds ") {
      std::istringstream list{std::string(l.substr(4))};
      std::string fd;
      while (std::getline(list, fd, ','))
        if (!fd.empty()) current.fds.push_back(std::stoi(fd));
    }
  }
  return records;
}

// Waits up to timeout for at least count records, for programs started
// without waiting; answers what is there then.
inline std::vector<ArgRecord> WaitForArgRecords(
    const std::string& path, size_t count,
    std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto records = ReadArgRecords(path);
    if (records.size() >= count || std::chrono::steady_clock::now() >= until) return records;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace orv::test
