// The KF build's list: the cell texts of HV-83 and HC-83 rows, the
// titration contents through the code table of the row's machine name.
#include "ListCellFixture.h"

namespace orv::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST_F(ListCellTest, EveryColumnOfEveryKfModel) {
  const CodePageScope codePage(932);
  ASSERT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  ASSERT_EQ(cache_.Requery(1), 1);
  const std::string sample = folder::LongJapaneseSample().substr(0, 39);
  // Newest first: HC-83 (2016), then HV-83 (2015). HV-83 code 1 is
  // "Blank" in its table; HC-83 code 2 is "Check" in its own (the HV-83
  // table would say "Factor").
  const Rows expected = {
      {"HC-83", "08/09/2016 10:11:12", "OpHC", "g.tdc", "HC Method", "1", "Check", "09-10", sample, "LOT-HC",
       "5.0000", "56.8", "12.50", "23:59:58", "0.50", "", "", "0.98765"},
      {"HV-83", "03/04/2015 05:06:07", folder::kLongOperator.substr(0, 30), "f.tdv", "HV Method", "2", "Blank",
       "05-06", "Oil", "LOT-HV", "5.0000", "123.4568", "-----", "00:05:06", "-----", "2.5000", "0.0000", ""},
  };
  EXPECT_EQ(Cells(), expected);
}

TEST_F(ListCellTest, TitrationContentsFollowTheMachineName) {
  CResultCacheRecord row;
  row.MeasContents = 2;
  struct Case {
    const char* machine;
    const char* text;
  } const cases[] = {{"HC-83", "Check"}, {"HV-83", "Factor"}, {"HV-83  ", "Factor"}, {"PT-83", ""}, {"", ""}};
  for (const Case& c : cases) {
    row.MachineName = c.machine;
    CString text("unchanged");
    EXPECT_TRUE(list::CellText(row, 6, text));
    EXPECT_EQ(text, c.text) << c.machine;
  }
}

}  // namespace
}  // namespace orv::test
