// The PT build's list: the cell texts of PT-83, PT-42 and PT-95 rows, the
// numeric order of the result columns, and the PT-95 code texts.
#include "ListCellFixture.h"
#include "TdocPT95TitrData.h"

namespace orv::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST_F(ListCellTest, EveryColumnOfEveryPtModel) {
  ASSERT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  ASSERT_EQ(cache_.Requery(1), 1);
  // Newest first: PT-95, PT-42, PT-83 and the PT-83 of the subfolder.
  const Rows expected = {
      {"(none)", "Sample C", "", "Factor", "06/07/2014 08:09:10", "07-08", "PT-95 Method", "1.2345", "", "-0.50", "",
       "", "c.tda7", "2", "Op95", "Petroleum Titr.", "Intersect", "", "QXR905", "PT-95"},
      {"(none)", "Sample B", "LOT-42", "Sample", "01/02/2013 03:04:05", "01-01", "", "", "", "", "", "", "b.TDA",
       "1", "", "Auto Titration", "EP Stop", "HCl", "STD", "PT-42"},
      {"(none)", "Sample A", "LOT-83", "Factor", "05/02/2012 10:20:30", "03-04", "PT Method", "12.35", "", "", "",
       "", "a.tda", "2", "Op83", "Intermit", "Level Stop", "NaOH", "LUX", "PT-83"},
      {"(none)", "Sample E", "LOT-83", "Factor", "01/01/2011 00:00:00", "03-04", "PT Method", "12.35", "", "", "",
       "", "e.tda", "2", "Op83", "Intermit", "Level Stop", "NaOH", "LUX", "PT-83"},
  };
  EXPECT_EQ(Cells(), expected);

  // Japanese: the date format of the Japanese table.
  SetUILanguage(UILanguage::Japanese);
  SetACP(932);
  EXPECT_EQ(Cells()[0][4], "2014/06/07 08:09:10");
}

TEST_F(ListCellTest, AnUnreadableRowShowsTheEmptyRecord) {
  CString text;
  CResultCacheRecord empty;
  ASSERT_EQ(cache_.ReadRow(0, empty, 5), 0);  // nothing counted: refused
  std::vector<std::string> cells;
  for (int field : {1, 3, 4, 5, 13, 18})
    cells.push_back(list::CellText(empty, field, text) ? text.str() : "(none)");
  EXPECT_EQ(cells, (std::vector<std::string>{"", "Sample", "", "00-00", "0", ""}));
}

// The result columns hold formatted texts: they sort by their numbers, and
// rows without a number (a result in error, none computed) come after the
// numbers in both directions.
TEST_F(ListCellTest, ResultColumnsSortAsNumbersWithBlanksLast) {
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  const char* results[] = {"9.2", "10.5", "", "-3", "100.25"};
  for (int k = 0; k < 5; ++k) {
    folder::Values v = folder::Pt83Values(("S" + std::to_string(k)).c_str(), folder::Day(2012, 1, 1 + k, 0, 0, 0));
    if (*results[k]) {
      v.Fix("Record[0].CalcResult", std::stod(results[k])).Fix("CalcPara[0].Digit", 2);
    } else {
      v.Fix("Record[0].CalcError", 1);
    }
    WriteFileBytes(data_ + "/r" + std::to_string(k) + ".tda", tda::DocumentBuilder(v).Build().Bytes());
  }
  ASSERT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  auto column = [&] {
    EXPECT_EQ(cache_.Requery(1), 1);
    std::vector<std::string> texts;
    for (const auto& row : Cells()) texts.push_back(row[7]);
    return texts;
  };
  cache_.SetSortColumn(7);  // the current direction: descending
  EXPECT_EQ(column(), (std::vector<std::string>{"100.25", "10.50", "9.20", "-3.00", ""}));
  cache_.SetSortColumn(7);
  EXPECT_EQ(column(), (std::vector<std::string>{"-3.00", "9.20", "10.50", "100.25", ""}));
}

// The list shows the codes of PT-95 rows through the PT-83 code tables;
// the PT-95 record's own texts (printed lists) must be the same for every
// code a cache row can hold.
TEST_F(ListCellTest, Pt95CodeTextsMatchThePt95RecordForEveryCode) {
  for (int language = 0; language < 2; ++language) {
    SetUILanguage(language ? UILanguage::Japanese : UILanguage::English);
    SetACP(language ? 932 : 1252);
    for (int code = 0; code <= 255; ++code) {
      CTdocPT95TitrData record;
      record.SetCalcParaCalcType(static_cast<short>(code));
      record.SetTitrParaTitrMode(static_cast<short>(code));
      record.SetTitrParaTitrForm(static_cast<short>(code));
      record.SetPreampCode(static_cast<short>(code));
      CResultCacheRecord row;
      row.Status = row.Mode = row.Form = row.PreampCode = code;
      CString status, mode, form, preamp;
      list::CellText(row, 3, status);
      list::CellText(row, 15, mode);
      list::CellText(row, 16, form);
      list::CellText(row, 18, preamp);
      EXPECT_EQ(status, record.GetStrCalcParaCalcType()) << code;
      EXPECT_EQ(mode, record.GetStrTitrParaTitrMode()) << code;
      EXPECT_EQ(form, record.GetStrTitrParaTitrForm()) << code;
      EXPECT_EQ(preamp, record.GetStrPreamp()) << code;
    }
  }
}

}  // namespace
}  // namespace orv::test
