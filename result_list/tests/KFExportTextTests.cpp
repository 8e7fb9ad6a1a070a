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

// The database file read back by the sqlite3 program: KF texts cut to their
// columns without splitting a double-byte character (but the HV-83 method
// name), number texts typed by their form, Null where a model has none.
TEST_F(KFExportText, DatabaseHoldsEveryValueWithNullsForMissingOnes) {
  SetACP(932);
  doc::Values hv = folder::Hv83Values();
  hv.FixText("Method.MethodName", std::string(20, 'M'));
  WriteFileBytes(Document("f.tdv"), kf::DocumentBuilder<kf::HV83>(hv).Build().Bytes());
  doc::Values hc = folder::Hc83Values();
  std::string lot = "A";
  for (int k = 0; k < 12; ++k) lot += "\x95\x5c";  // 25 bytes: 19 of them fit in 20
  hc.FixText("Sample.SampleID", lot);
  WriteFileBytes(Document("g.tdc"), kf::DocumentBuilder<kf::HC83>(hc).Build().Bytes());
  Settings("0,1,2,3,7,9,10,11,12,13,27,28,29,30,33", out_);
  ASSERT_EQ(Run(1, {Document("f.tdv"), Document("g.tdc")}), list::ExportOutcome::Finished);
  EXPECT_EQ(messages_, std::vector<std::string>{"It has been finished."});
  const std::string hvRow = std::string(20, 'M') +
                            "|NULL|Normal|1|5|Oil|LOT-HV|2015-03-04 05:06:07|" + folder::kLongOperator.substr(0, 30) +
                            "|2|123.4568|NULL|1899-12-30 00:05:06|NULL|NULL\n";
  const std::string hcRow = "HC Method|2-Comp.|NULL|NULL|9|" + folder::LongJapaneseSample() + "|" + lot.substr(0, 19) +
                            "|2016-08-09 10:11:12|OpHC|1|56.8|12.5|1899-12-30 23:59:58|0.5|0.98765\n";
  EXPECT_EQ(Sqlite3(out_, "SELECT * FROM ResultList"), hvRow + hcRow);
  EXPECT_EQ(Sqlite3(out_, "SELECT typeof(intTitrBuretteNo), typeof(dblMoisture), typeof(bytHiSampleNo) FROM ResultList"),
            "integer|real|integer\nnull|real|integer\n");
}

// Method names longer than their column: the HC-83 writer cuts its own to
// the column, the HV-83 writer hands its own uncut, which the database
// refuses; that row is reported and left out.
TEST_F(KFExportText, AnHV83MethodNameLongerThanItsColumnIsRefused) {
  doc::Values hv = folder::Hv83Values();
  hv.FixText("Method.MethodName", std::string(300, 'V'));
  WriteFileBytes(Document("f.tdv"), kf::DocumentBuilder<kf::HV83>(hv).Build().Bytes());
  doc::Values hc = folder::Hc83Values();
  hc.FixText("Method.MethodName", std::string(300, 'C'));
  WriteFileBytes(Document("g.tdc"), kf::DocumentBuilder<kf::HC83>(hc).Build().Bytes());
  Settings("0,7", out_);
  ASSERT_EQ(Run(1, {Document("f.tdv"), Document("g.tdc")}), list::ExportOutcome::Finished);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[0].find("strMethodName"), std::string::npos) << messages_[0];
  EXPECT_EQ(messages_[1], "It has been finished.");
  EXPECT_EQ(Sqlite3(out_, "SELECT * FROM ResultList"), std::string(255, 'C') + "|9\n");
}

}  // namespace
}  // namespace orv::test
