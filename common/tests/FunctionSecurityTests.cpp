#include "FunctionSecurity.h"

#include <gtest/gtest.h>

#include "UserInfo.h"

namespace {

// A family's list as the PT and KF libraries build theirs: its own
// functions, levels from the flags.
class FamilySecurity : public CFunctionSecurity {
 public:
  FamilySecurity() { Initialize(); }
  void InitializeFunctionInfo() override {
    CFunctionSecurity::InitializeFunctionInfo();
    AddFunctionInfo(CFunctionInfo(100, "Print", 0));
    AddFunctionInfo(CFunctionInfo(200, "Edit method", 0));
  }
  int GetMachineID() const override { return 3; }
  void SetFunctionParameter() override {
    CFunctionSecurity::SetFunctionParameter();
    SetFunctionSecurity(100, 1);
    SetFunctionSecurity(200, GetManagerParameter() != 0 ? 1 : 0);
  }
};

TEST(FunctionSecurity, LevelsAnswerFromTheFirstEntryOrMinusOne) {
  CFunctionSecurity security;
  EXPECT_EQ(security.GetFunctionSecurity(7), -1);  // empty list
  security.AddFunctionInfo(CFunctionInfo(7, "A", 0));
  security.AddFunctionInfo(CFunctionInfo(8, "B", 1));
  security.AddFunctionInfo(CFunctionInfo(7, "A again", 1));
  EXPECT_EQ(security.GetFunctionSecurity(7), 0);
  EXPECT_EQ(security.GetFunctionSecurity(8), 1);
  EXPECT_EQ(security.GetFunctionSecurity(9), -1);
  EXPECT_EQ(security.GetFunctionName(7), "A");
  EXPECT_EQ(security.GetFunctionName(9), "");

  EXPECT_TRUE(security.SetFunctionSecurity(7, 5));
  EXPECT_FALSE(security.SetFunctionSecurity(9, 1));
  EXPECT_EQ(security.GetFunctionSecurity(7), 5);

  EXPECT_EQ(security.GetFunctionIDCount(), 3);
  EXPECT_EQ(security.GetFunctionID(0), 7);
  EXPECT_EQ(security.GetFunctionID(2), 7);
  EXPECT_EQ(security.GetFunctionID(-1), -1);
  EXPECT_EQ(security.GetFunctionID(3), -1);
}

TEST(FunctionSecurity, ManagerAndMakerOpenEveryFunction) {
  for (int maker : {0, 1}) {
    SCOPED_TRACE(maker);
    CFunctionSecurity security;
    security.AddFunctionInfo(CFunctionInfo(7, "A", 0));
    if (maker)
      security.SetMakerParameter(1);
    else
      security.SetManagerParameter(1);
    EXPECT_EQ(security.GetFunctionSecurity(7), 1);
    EXPECT_EQ(security.GetFunctionSecurity(12345), 1);  // not in the list at all
  }
}

TEST(FunctionSecurity, AMakerStaysAManagerAndTheChangeIsNoted) {
  CFunctionSecurity security;
  EXPECT_EQ(security.GetChanged(), 0);
  security.SetManagerParameter(0);
  EXPECT_EQ(security.GetChanged(), 0);
  security.SetMakerParameter(1);
  EXPECT_EQ(security.GetManagerParameter(), 1);
  EXPECT_EQ(security.GetChanged(), 1);
  security.SetMakerParameter(0);
  EXPECT_EQ(security.GetMakerParameter(), 0);
  EXPECT_EQ(security.GetManagerParameter(), 1);

  security.SetShow(0);
  security.Initialize();
  EXPECT_EQ(security.GetManagerParameter(), 0);
  EXPECT_EQ(security.GetMakerParameter(), 0);
  EXPECT_EQ(security.GetChanged(), 0);
  EXPECT_EQ(security.GetShow(), 1);
}

TEST(FunctionSecurity, AFamilyBuildsItsListAndLevelsThroughTheVirtualSteps) {
  FamilySecurity family;
  ASSERT_EQ(family.GetFunctionIDCount(), 2);
  EXPECT_EQ(family.GetFunctionSecurity(100), 0);
  family.SetManagerParameter(0);  // every setter applies the levels
  EXPECT_EQ(family.GetFunctionSecurity(100), 1);
  EXPECT_EQ(family.GetFunctionSecurity(200), 0);
  family.InitializeFunctionInfo();
  EXPECT_EQ(family.GetFunctionIDCount(), 2);  // rebuilt, not doubled

  // The base constructor's Initialize runs the base list step only.
  CFunctionSecurity& base = family;
  EXPECT_EQ(base.GetMachineID(), 3);
  EXPECT_EQ(CFunctionSecurity().GetMachineID(), 0);
  EXPECT_EQ(CFunctionSecurity().GetMachineName(), "");
}

TEST(FunctionSecurity, CopiesCarryListAndAllFlags) {
  CFunctionSecurity source;
  source.AddFunctionInfo(CFunctionInfo(1, "One", 1));
  source.AddFunctionInfo(CFunctionInfo(2, "Two", 0));
  source.SetMakerParameter(1);
  source.SetShow(0);

  CFunctionSecurity target;
  target.AddFunctionInfo(CFunctionInfo(9, "Old", 1));
  target = source;
  const CFunctionSecurity copy(source);
  for (const CFunctionSecurity* s : {static_cast<const CFunctionSecurity*>(&target), &copy}) {
    ASSERT_EQ(s->GetFunctionIDCount(), 2);
    EXPECT_EQ(s->GetFunctionID(0), 1);
    EXPECT_EQ(s->GetFunctionID(1), 2);
    EXPECT_EQ(s->GetMakerParameter(), 1);
    EXPECT_EQ(s->GetManagerParameter(), 1);
    EXPECT_EQ(s->GetChanged(), 1);
    EXPECT_EQ(s->GetShow(), 0);
  }
}

TEST(UserInfo, InitializeKeepsTheIdAndFlagsGoThroughTheRights) {
  CUserInfo user;
  user.SetUserID(42);
  user.SetUsername("kato");
  user.SetUserFullname("Kato Ren");
  user.SetPassword("pw");
  CFunctionSecurity rights;
  rights.AddFunctionInfo(CFunctionInfo(5, "F", 0));
  user.SetSecurity(rights);
  EXPECT_EQ(user.GetFunctionSecurity(5), 0);
  EXPECT_TRUE(user.SetFunctionSecurity(5, 1));
  EXPECT_EQ(user.GetFunctionSecurity(5), 1);
  user.SetMakerFlag(1);
  EXPECT_EQ(user.GetManagerFlag(), 1);

  const CUserInfo copy(user);
  EXPECT_EQ(copy.GetUsername(), "kato");
  EXPECT_EQ(copy.GetMakerFlag(), 1);

  user.Initialize();
  EXPECT_EQ(user.GetUserID(), 42);
  EXPECT_EQ(user.GetUsername(), "");
  EXPECT_EQ(user.GetUserFullname(), "");
  EXPECT_EQ(user.GetPassword(), "");
  EXPECT_EQ(user.GetMakerFlag(), 0);
  EXPECT_EQ(user.GetSecurity().GetFunctionIDCount(), 0);
}

}  // namespace
