#include "PTXFunctionSecurity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "CodePage.h"
#include "FunctionSecurity.h"

namespace {

// The functions in table order and the six open to every user.
const std::vector<int> kIds = {10000, 10101, 10201, 10202, 10203, 10301, 10302, 10303, 10304,
                               10305, 10306, 10307, 20000, 20101, 20102, 20201, 20202};
const std::vector<int> kOpenToAll = {10000, 10101, 10201, 10202, 20000, 20102};

bool OpenToAll(int id) { return std::find(kOpenToAll.begin(), kOpenToAll.end(), id) != kOpenToAll.end(); }

// The stored levels, read past the flags that would answer 1 for every
// function: a plain copy of the list without them.
std::map<int, int> Levels(const CFunctionSecurity& rights) {
  CFunctionSecurity plain(rights);
  plain.SetMakerParameter(0);
  plain.SetManagerParameter(0);
  std::map<int, int> levels;
  for (int i = 0; i < plain.GetFunctionIDCount(); ++i)
    levels[plain.GetFunctionID(i)] = plain.GetFunctionSecurity(plain.GetFunctionID(i));
  return levels;
}

std::vector<int> IdsInOrder(const CFunctionSecurity& rights) {
  std::vector<int> ids;
  for (int i = 0; i < rights.GetFunctionIDCount(); ++i) ids.push_back(rights.GetFunctionID(i));
  return ids;
}

TEST(PTXFunctionSecurityTest, AfterConstructionEveryFunctionIsClosed) {
  CPTXFunctionSecurity rights;
  EXPECT_EQ(IdsInOrder(rights), kIds);
  for (int id : kIds) EXPECT_EQ(rights.GetFunctionSecurity(id), 0) << id;
  EXPECT_EQ(rights.GetFunctionSecurity(12345), -1);
  EXPECT_EQ(rights.GetManagerParameter(), 0);
  EXPECT_EQ(rights.GetMakerParameter(), 0);
  EXPECT_EQ(rights.GetChanged(), 0);
  EXPECT_EQ(rights.GetShow(), 1);
  EXPECT_EQ(rights.GetMachineID(), 3);
  EXPECT_EQ(rights.GetMachineName(), "Corla6");
  EXPECT_EQ(rights.GetFunctionName(10000), "Permission to use titration program");
  EXPECT_EQ(rights.GetFunctionName(10305), "Set sampler activation time and edit sequence file");
  EXPECT_EQ(rights.GetFunctionName(20202), "Operate EP re-detection");
}

TEST(PTXFunctionSecurityTest, WithNeitherFlagOnlyTheSixOpenFunctionsAreOpen) {
  CPTXFunctionSecurity rights;
  rights.SetManagerParameter(0);
  EXPECT_EQ(rights.GetChanged(), 0);
  for (int id : kIds) EXPECT_EQ(rights.GetFunctionSecurity(id), OpenToAll(id) ? 1 : 0) << id;
  EXPECT_EQ(rights.GetFunctionSecurity(12345), -1);
}

TEST(PTXFunctionSecurityTest, AManagerGetsTheManagersFunctions) {
  CPTXFunctionSecurity rights;
  rights.SetManagerParameter(1);
  EXPECT_EQ(rights.GetChanged(), 1);
  for (const auto& [id, level] : Levels(rights)) EXPECT_EQ(level, 1) << id;
  rights.SetManagerParameter(0);
  for (const auto& [id, level] : Levels(rights)) EXPECT_EQ(level, OpenToAll(id) ? 1 : 0) << id;
}

TEST(PTXFunctionSecurityTest, AMakerIsAManagerForGood) {
  CPTXFunctionSecurity rights;
  rights.SetMakerParameter(1);
  EXPECT_EQ(rights.GetManagerParameter(), 1);
  for (int id : kIds) EXPECT_EQ(rights.GetFunctionSecurity(id), 1) << id;
  EXPECT_EQ(rights.GetFunctionSecurity(12345), 1);
  for (const auto& [id, level] : Levels(rights)) EXPECT_EQ(level, 1) << id;
  rights.SetMakerParameter(0);
  EXPECT_EQ(rights.GetManagerParameter(), 1);
  EXPECT_EQ(rights.GetFunctionSecurity(10203), 1);
}

TEST(PTXFunctionSecurityTest, RebuildingAndCopyingKeepOneList) {
  CPTXFunctionSecurity rights;
  rights.SetManagerParameter(1);
  rights.InitializeFunctionInfo();
  EXPECT_EQ(IdsInOrder(rights), kIds);
  for (const auto& [id, level] : Levels(rights)) EXPECT_EQ(level, 0) << id;

  rights.SetManagerParameter(0);
  CPTXFunctionSecurity copy(rights);
  EXPECT_EQ(IdsInOrder(copy), kIds);
  EXPECT_EQ(Levels(copy), Levels(rights));
  CPTXFunctionSecurity assigned;
  assigned = rights;
  EXPECT_EQ(Levels(assigned), Levels(rights));
  EXPECT_EQ(assigned.GetChanged(), rights.GetChanged());
}

TEST(PTXFunctionSecurityTest, NamesFollowTheLanguage) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  orv::SetACP(932);
  CPTXFunctionSecurity rights;
  const CString name = rights.GetFunctionName(10201);
  const CString family = rights.GetMachineName();
  orv::ResetLocaleSettings();
  EXPECT_EQ(orv::ToUtf8(name.GetString(), 932), "測定操作（滴定開始、一時停止）");
  EXPECT_EQ(family, "Corla6");
}

}  // namespace
