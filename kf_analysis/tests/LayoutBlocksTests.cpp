// The KF print layout's rules without a window: at least one block, and the
// two block switches kept in section RecalMode of the module ini where the
// document's page count reads them.
#include <gtest/gtest.h>

#include "KFTestSupport.h"
#include "PrintLayoutBlocks.h"
#include "PrivateProfile.h"

using namespace orv::kf;

TEST(LayoutBlocks, AtLeastOneBlockIsPrinted) {
  const struct {
    int result, dataList;
    bool allowed;
  } cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, true}, {0, 0, false}};
  for (const auto& c : cases) EXPECT_EQ(HasPrintBlock({c.result, c.dataList}), c.allowed) << c.result << c.dataList;
}

class LayoutBlocksIni : public orv::test::KFTest {};

TEST_F(LayoutBlocksIni, BothSwitchesAreWrittenWhereThePageCountReadsThem) {
  // Absent keys: the result page alone.
  const PrintSwitches absent = ReadPrintSwitches(Ini().c_str());
  EXPECT_EQ(absent.resultBlock, 1);
  EXPECT_EQ(absent.dataListBlock, 0);

  CPrivateProfile(Ini().c_str(), 0).Set("RecalMode", "Other", 7);
  WritePrintSwitches(Ini().c_str(), {0, 1});
  const std::string text = orv::test::ReadBytes(Ini());
  EXPECT_NE(text.find("Print1ResultResultBlock=0"), std::string::npos) << text;
  EXPECT_NE(text.find("Print1ResultDataListBlock=1"), std::string::npos) << text;
  EXPECT_NE(text.find("Other=7"), std::string::npos) << text;
  const PrintSwitches read = ReadPrintSwitches(Ini().c_str());
  EXPECT_EQ(read.resultBlock, 0);
  EXPECT_EQ(read.dataListBlock, 1);
}
