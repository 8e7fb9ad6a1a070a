// Runs the second computation of the statistics (ListStatReference.py, on
// Python's decimal module and doubles) over random groups and compares its
// texts with the program's, to the last printed digit.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "StatisticsCompute.h"
#include "TestSupport.h"

extern char** environ;

namespace orv::test::stat {

// One random group: rows of the pool's items, their ticks, and the setting.
struct RandomGroup {
  std::vector<int> members;  // indices into the pool
  std::vector<bool> ticks;
  list::StatisticsRounding rounding;
};

inline std::vector<RandomGroup> RandomGroups(std::mt19937& random, int poolSize, int groups) {
  std::vector<RandomGroup> out;
  for (int g = 0; g < groups; ++g) {
    RandomGroup group;
    const int rows = std::uniform_int_distribution<int>(1, 9)(random);
    for (int k = 0; k < rows; ++k) {
      group.members.push_back(std::uniform_int_distribution<int>(0, poolSize - 1)(random));
      group.ticks.push_back(std::uniform_int_distribution<int>(0, 9)(random) != 0);
    }
    group.rounding.digits = std::uniform_int_distribution<int>(0, 8)(random);
    group.rounding.mode = std::uniform_int_distribution<int>(-1, 1)(random);
    out.push_back(group);
  }
  return out;
}

inline int RunPython(const std::string& script, const std::string& in, const std::string& out) {
  std::vector<std::string> args{"python3", script, in, out};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// raw(item, n) gives the value text of result n as the script reads it;
// digit(item) and fraction(item) the record's first result's rounding.
template <typename Raw, typename Rounding>
void ExpectAgreesWithReference(const char* model, const std::vector<const CStatisticsItem*>& pool,
                               const std::vector<RandomGroup>& groups, list::StatisticsModel kind, Raw raw,
                               Rounding recordRounding) {
  TempFolder folder("orv-stat-ref");
  const std::string in = folder / "groups.txt";
  const std::string out = folder / "texts.txt";
  std::vector<std::string> ours;
  {
    std::ofstream f(in);
    for (const RandomGroup& g : groups) {
      f << "G " << model << ' ' << g.rounding.digits << ' ' << g.rounding.mode << '\n';
      std::vector<list::StatisticsRow> rows;
      for (std::size_t k = 0; k < g.members.size(); ++k) {
        const CStatisticsItem* item = pool[static_cast<std::size_t>(g.members[k])];
        rows.push_back({item, g.ticks[k]});
        const auto [digit, fraction] = recordRounding(*item);
        f << "R " << (g.ticks[k] ? 1 : 0) << ' ' << digit << ' ' << fraction;
        for (int n = 0; n < item->ResultCount(); ++n) f << ' ' << item->IsCalcResultError(n) << ' ' << raw(*item, n);
        f << '\n';
      }
      f << "E\n";
      list::StatisticsAccumulators sums;
      sums.model = kind;
      list::ComputeStatistics(rows, g.rounding, sums);
      for (const auto& t : list::FormatStatistics(sums, g.rounding)) {
        std::ostringstream line;
        line << t.index << ' ' << t.count.GetString() << ' ' << t.mean.GetString() << ' ' << t.sd.GetString()
             << ' ' << t.rsd.GetString();
        ours.push_back(line.str());
      }
      ours.push_back("E");
    }
  }
  ASSERT_EQ(RunPython(std::string(ORV_SOURCE_DIR) + "/result_list/tests/ListStatReference.py", in, out), 0);
  std::ifstream f(out);
  std::vector<std::string> theirs;
  for (std::string line; std::getline(f, line);) theirs.push_back(line);
  ASSERT_EQ(theirs.size(), ours.size());
  int group = 0, mismatches = 0;
  for (std::size_t k = 0; k < ours.size(); ++k) {
    if (ours[k] != theirs[k] && ++mismatches <= 10) ADD_FAILURE() << "group " << group << ": ours " << ours[k] << ", second computation " << theirs[k];
    if (ours[k] == "E") ++group;
  }
  EXPECT_EQ(group, static_cast<int>(groups.size()));
}

inline std::string HexDouble(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", v);
  return buffer;
}

}  // namespace orv::test::stat
