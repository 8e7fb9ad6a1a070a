// The operator library stand-in's store: the current operator and the names
// chosen before, in the settings store every program of the suite reads.
#include <gtest/gtest.h>

#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace {

class OperatorStoreTest : public ::testing::Test {
 protected:
  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_{"ORV_REGISTRY_DIR", dir_.File("registry")};
};

}  // namespace

TEST_F(OperatorStoreTest, TheCurrentOperatorIsSharedThroughTheStore) {
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "");
  EXPECT_EQ(COperatorCtrl().GetStartUpView(), 0);
  EXPECT_EQ(COperatorCtrl().SetOperator("  Tanaka "), 1);
  // Another object (another program) sees the same operator.
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "Tanaka");
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\Orvane\\Corla6USR10", 1);
  EXPECT_EQ(store.Get(nullptr, "NowOperator", ""), "Tanaka");
  EXPECT_EQ(COperatorCtrl().SetOperator(""), 1);
  EXPECT_EQ(COperatorCtrl().GetNowOperator(), "");
  EXPECT_EQ(COperatorCtrl().SetStartUpView(5), 1);
  EXPECT_EQ(COperatorCtrl().GetStartUpView(), 1);
  // A name of more than 64 bytes is cut.
  COperatorCtrl().SetOperator(std::string(80, 'a').c_str());
  EXPECT_EQ(COperatorCtrl().GetNowOperator().GetLength(), COperatorCtrl::kMaxNameLength);
}

TEST_F(OperatorStoreTest, TheListKeepsTheNamesNewestFirstWithoutRepeats) {
  COperatorCtrl op;
  for (int i = 1; i <= 22; ++i) {
    CString name;
    name.Format("Operator %02d", i);
    op.SetOperator(name);
  }
  op.SetOperator("Operator 10");
  op.SetOperator("");
  const std::vector<CString> names = op.GetOperatorList();
  ASSERT_EQ(names.size(), static_cast<size_t>(COperatorCtrl::kMaxOperators));
  EXPECT_EQ(names[0], "Operator 10");
  EXPECT_EQ(names[1], "Operator 22");
  EXPECT_EQ(names[2], "Operator 21");
  EXPECT_EQ(names.back(), "Operator 03");
}
