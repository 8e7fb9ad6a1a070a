// Stand-in analysis programs for the tests of opening results: small shell
// scripts under the programs' names, each start writing its argument list
// (its own path first) into a record file of its own.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"

namespace orv::test {

class StandInPrograms {
 public:
  explicit StandInPrograms(const std::vector<std::string>& names = {"CorlaRecalcPT", "CorlaRecalcHV", "CorlaRecalcHC"}) {
    std::filesystem::create_directories(Bin());
    std::filesystem::create_directories(Records());
    for (const std::string& name : names) Write(Bin() + "/" + name);
  }
  std::string Bin() const { return folder_.File("bin"); }
  std::string Records() const { return folder_.File("records"); }
  // A stand-in at path, runnable.
  void Write(const std::string& path) const {
    std::ofstream(path) << "#!/bin/sh\nf=\"" << Records() << "/$$\"\nprintf '%s\\0' \"$0\" \"$@\" > \"$f.tmp\" && mv \"$f.tmp\" \"$f\"\n";
    ::chmod(path.c_str(), 0755);
  }
  // The argument lists recorded so far, in name order of their first
  // argument behind the program.
  std::vector<std::vector<std::string>> Recorded() const {
    std::vector<std::vector<std::string>> lists;
    for (const auto& entry : std::filesystem::directory_iterator(Records())) {
      if (entry.path().extension() == ".tmp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::vector<std::string> args;
      std::string::size_type start = 0;
      for (std::string::size_type end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        args.push_back(text.substr(start, end - start));
      lists.push_back(args);
    }
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a.size() > 1 && b.size() > 1 ? a[1] < b[1] : a < b; });
    return lists;
  }
  // Waits until count starts have been recorded (ms at most).
  std::vector<std::vector<std::string>> WaitForRecords(std::size_t count, int ms = 10000) const {
    for (int waited = 0; Recorded().size() < count && waited < ms; waited += 20) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Recorded();
  }

 private:
  TempFolder folder_{"orv-stand-in"};
};

}  // namespace orv::test
