// The KF build's text export: HV-83 and HC-83 results against lines written
// by hand from the records' values and the catalogue.
#include "ListExportSupport.h"

namespace orv::test {
namespace {

class KFExportText : public ListExportTest {
 protected:
  void SetUp() override {
    ListExportTest::SetUp();
    WriteFileBytes(Document("f.tdv"), kf::DocumentBuilder<kf::HV83>(folder::Hv83Values()).Build().Bytes());
    doc::Values hc = folder::Hc83Values();
    hc.FixText("Sample.SampleName", "Oil\tB\nC");
    WriteFileBytes(Document("g.TDC"), kf::DocumentBuilder<kf::HC83>(hc).Build().Bytes());
    std::ofstream(Document("h.tda")) << "not of this build";
  }
};

TEST_F(KFExportText, BothModelsWithTheirEmptyColumns) {
  Settings("0,1,2,7,8,9,10,11,12,13,27,28,29,30,33,34", out_);
  ASSERT_EQ(Run(0, {Document("f.tdv"), Document("h.tda"), Document("g.TDC")}), list::ExportOutcome::Finished);
  const std::string expected =
      "HV Method\t\tNormal\t5\t6\tOil\tLOT-HV\t03/04/2015 05:06:07\t" + folder::kLongOperator +
      "\t2\t123.4568\t-----\t00:05:06\t-----\t\t\r\n"
      "HC Method\t2-Comp.\t\t9\t10\tOil B C\tLOT-HC\t08/09/2016 10:11:12\tOpHC\t1\t56.8\t12.50\t23:59:58\t0.50\t0.98765\t\r\n";
  EXPECT_EQ(FileText(out_), expected);
  EXPECT_EQ(messages_, std::vector<std::string>{"It has been finished."});
  EXPECT_EQ(progress_.statuses, (std::vector<UINT>{9004, 9005}));
}

}  // namespace
}  // namespace orv::test
