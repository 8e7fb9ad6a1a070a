#include "WDXFunctionSecurity.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

// The functions in table order and the four kept for managers.
const std::vector<int> kIds = {10000, 10101, 10201, 10301, 10302, 10303,
                               10304, 20000, 20101, 20102, 20201};
const std::set<int> kManagerOnly = {10301, 10302, 20101, 20201};

std::vector<int> IdsInOrder(const CFunctionSecurity& rights) {
  std::vector<int> ids;
  for (int i = 0; i < rights.GetFunctionIDCount(); ++i) ids.push_back(rights.GetFunctionID(i));
  return ids;
}

// The stored levels, read past the flags that would answer 1 for every
// function: a plain copy of the list without them.
std::map<int, int> Levels(const CFunctionSecurity& rights) {
  CFunctionSecurity plain(rights);
  plain.SetMakerParameter(0);
  plain.SetManagerParameter(0);
  std::map<int, int> levels;
  for (int id : IdsInOrder(plain)) levels[id] = plain.GetFunctionSecurity(id);
  return levels;
}

TEST(WDXFunctionSecurityTest, AfterConstructionEveryFunctionIsClosed) {
  CWDXFunctionSecurity rights;
  EXPECT_EQ(IdsInOrder(rights), kIds);
  for (int id : kIds) EXPECT_EQ(rights.GetFunctionSecurity(id), 0) << id;
  EXPECT_EQ(rights.GetManagerParameter(), 0);
  EXPECT_EQ(rights.GetMakerParameter(), 0);
  EXPECT_EQ(rights.GetMachineID(), 2);
  EXPECT_EQ(rights.GetMachineName(), "Corla6");
  const std::map<int, const char*> names = {
      {10000, "Permission to use titration program"},
      {10201, "Measuring procedure (Start, Pre-Titr etc.)"},
      {10303, "Reagent factor, factor and Reagent life setup"},
      {10304, "Periodic factor measurement and check measurement"},
      {20201, "Operate re-computation"}};
  for (const auto& [id, name] : names) EXPECT_EQ(rights.GetFunctionName(id), name) << id;
  // A copy is the same list.
  CWDXFunctionSecurity copy(rights);
  EXPECT_EQ(IdsInOrder(copy), kIds);
  EXPECT_EQ(copy.GetFunctionName(20102), "Print analysis program");
}

TEST(WDXFunctionSecurityTest, AMakerIsAManagerWithEveryFunction) {
  CWDXFunctionSecurity rights;
  rights.SetMakerParameter(1);
  EXPECT_EQ(rights.GetManagerParameter(), 1);
  for (const auto& [id, level] : Levels(rights)) EXPECT_EQ(level, 1) << id;
}

TEST(WDXFunctionSecurityTest, WithNeitherFlagTheManagersFunctionsStayClosed) {
  CWDXFunctionSecurity rights;
  rights.SetFunctionParameter();
  for (const auto& [id, level] : Levels(rights))
    EXPECT_EQ(level, kManagerOnly.count(id) ? 0 : 1) << id;
}

}  // namespace
