// The PT build's text export: every field of a PT-83 and a PT-95 result
// against lines written by hand from the records' values and the catalogue.
#include "ListExportSupport.h"
#include "TdocPT95TitrData.h"

namespace orv::test {
namespace {

using folder::Day;

// A PT-83 result with two end points of five, its second result in error,
// an initial temperature, and a sample name holding a tab, a line break and
// a byte of code page 1252.
doc::Values TwoEndPoints() {
  doc::Values v = folder::Pt83Values("Sample\t\xB5g\r\nA", Day(2012, 5, 2, 10, 20, 30));
  v.Fix("ModePara.TitrForm", 2)
      .Fix("Record.EPDataEPCnt", 2)
      .Fix("EPDataEP[0].Enable", 1)
      .Fix("EPDataEP[0].Volume", 1.23456)
      .Fix("EPDataEP[0].Level", 100.5)
      .Fix("EPDataEP[1].Enable", 1)
      .Fix("EPDataEP[1].Volume", 2.5)
      .Fix("EPDataEP[1].Level", -20.25)
      .Fix("Record[1].CalcError", 1)
      .Fix("Record[1].CalcResult", 5.0)
      .Fix("Record[2].CalcError", 0)
      .Fix("Record[2].CalcResult", 3.14159)
      .Fix("CalcPara[2].Digit", 3)
      .Fix("Record.InitTempFlag", 1)
      .Fix("Record.InitTemp", 25.34)
      .Fix("Record.MeasTime", Day(1899, 12, 30, 0, 5, 6));
  return v;
}

doc::Values Pt95() {
  doc::Values v = folder::Pt95Values();
  v.Fix("Record.MeasTime", Day(1899, 12, 30, 1, 2, 3));
  return v;
}

class PTExportText : public ListExportTest {
 protected:
  void SetUp() override {
    ListExportTest::SetUp();
    WriteFileBytes(Document("a.tda"), tda::DocumentBuilder(TwoEndPoints()).Build().Bytes());
    WriteFileBytes(Document("c.tda7"), tda7::DocumentBuilder(Pt95()).Build().Bytes());
  }
};

TEST_F(PTExportText, EveryKindOfColumnOfBothModels) {
  // Names and numbers, dates, end points 1 to 3, results 1 to 3, the
  // initial temperature, PT-95's empty columns, a number outside the catalogue.
  Settings("0,15,18,16,17,9,19,20,21,30,31,32,33,34,35,40,41,42,29,1,4,7,8,25,26,99", out_);
  ASSERT_EQ(Run(0, {Document("a.tda"), Document("c.tda7")}), list::ExportOutcome::Finished);
  const std::string expected =
      "PT Method\tSample \xB5g  A\tLOT-83\t3\t4\t2\t05/02/2012\t10:20:30\t00:05:06\t"
      "1.2346\t100.5\t2.5000\t-20.3\t\t\t12.35\t\t3.142\t25.3\t\tLUX\tNaOH\t1.00000\t0.00000\t0.00000\t\r\n"
      "PT-95 Method\tSample C\t\t7\t8\t0\t06/07/2014\t08:09:10\t01:02:03\t"
      "\t\t\t\t\t\t1.2345\t\t-0.50\t\t\t\t\t\t\t\t\r\n";
  EXPECT_EQ(FileText(out_), expected);
  EXPECT_EQ(messages_, std::vector<std::string>{"It has been finished"});
  EXPECT_EQ(progress_.range, 2);
  EXPECT_EQ(progress_.steps, 2);
  EXPECT_EQ(progress_.statuses, (std::vector<UINT>{143, 144}));
}

TEST_F(PTExportText, JapaneseDatesFollowTheStringTable) {
  SetUILanguage(UILanguage::Japanese);
  SetACP(932);
  Settings("19,20", out_);
  ASSERT_EQ(Run(0, {Document("a.tda")}), list::ExportOutcome::Finished);
  const std::string expected = "2012/05/02\t10:20:30\r\n";
  EXPECT_EQ(FileText(out_), expected);
}

}  // namespace
}  // namespace orv::test
