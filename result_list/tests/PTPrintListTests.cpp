// The PT list pages' lines: every column of a PT-83 and a PT-95 row with
// its text and alignment, and a failed result shown as "-" centred.
#include "ListPrintTestSupport.h"

namespace orv::test {
namespace {

class PTPrintListTest : public ListPrintTest {
 protected:
  // The texts of the first line with every PT column (1 to 19) 30 pixels
  // wide (98 = 0.1 mm), in the natural order.
  std::vector<PageCmd> FirstLine(const std::string& path) {
    FakeRows rows;
    for (int c = 1; c <= 19; ++c) rows.columns.push_back({c, c, 30});
    rows.paths = {path};
    auto builder = list::MakeListReportBuilder(false);
    RecordedPrinter printer(true);
    CountingProgress progress;
    list::BuildListPages(rows, *builder, 1, false, ini_.c_str(), 1, &printer.dc, &printer.info, progress);
    std::vector<PageCmd> line = LineAt(PageCommands(*builder, 0), 120);
    return std::vector<PageCmd>(line.begin() + 1, line.end());  // without the row number
  }
  // Column c's cell in its box: from x = 100 + 98 (c - 1) + 10, 78 wide.
  static PageCmd Cell(int column, const std::string& text, int align) {
    const int x = 100 + 98 * (column - 1);
    return Text(x + 10, 120, x + 88, 160, text, align);
  }
  static std::vector<PageCmd> Cells(const std::vector<std::pair<std::string, int>>& texts) {
    std::vector<PageCmd> cells;
    for (size_t i = 0; i < texts.size(); ++i)
      cells.push_back(Cell(static_cast<int>(i) + 1, texts[i].first, texts[i].second));
    return cells;
  }
};

constexpr int L = 1, C = 2, R = 4;
// A file name is drawn as the file system writes it.
constexpr int File = L | orv::kPrintTextFileName;

// The record's own texts: its sample number "03 - 04", and the four results
// the document leaves in error.
TEST_F(PTPrintListTest, APT83RowPrintsEveryColumn) {
  EXPECT_EQ(FirstLine(Doc("a.tda")),
            Cells({{"Sample A", L}, {"LOT-83", L}, {"Factor", C}, {"05/02/2012 10:20", C}, {"03 - 04", C},
                   {"PT Method", L}, {"12.35", R}, {"-", C}, {"-", C}, {"-", C}, {"-", C}, {"a.tda", File}, {"2", C},
                   {"Op83", L}, {"Intermit", L}, {"Level Stop", L}, {"NaOH", L}, {"LUX", C}, {"PT-83 ", C}}));
}

TEST_F(PTPrintListTest, APT95RowHasNoSampleIdNoReagentAndItsModelName) {
  // Results 2, 4 and 5 were not calculated: "-" centred.
  EXPECT_EQ(FirstLine(Doc("c.tda7")),
            Cells({{"Sample C", L}, {"", L}, {"Factor", C}, {"06/07/2014 08:09", C}, {"07 - 08", C},
                   {"PT-95 Method", L}, {"1.2345", R}, {"-", C}, {"-0.50", R}, {"-", C}, {"-", C}, {"c.tda7", File},
                   {"2", C}, {"Op95", L}, {"Petroleum Titr.", L}, {"Intersect", L}, {"", L}, {"QXR905", C},
                   {"PT-95", C}}));
}

TEST_F(PTPrintListTest, AFailedPT83ResultPrintsADashCentred) {
  folder::Values values = folder::Pt83Values("Sample F", folder::Day(2012, 5, 2, 10, 20, 30));
  values.Fix("Record[1].CalcError", 1).Fix("Record[1].CalcResult", 99.0);
  const std::string path = Doc("failed.tda");
  WriteFileBytes(path, tda::DocumentBuilder(values).Build().Bytes());
  const std::vector<PageCmd> line = FirstLine(path);
  ASSERT_GE(line.size(), 8u);
  EXPECT_EQ(line[7], Cell(8, "-", C));
  EXPECT_EQ(line[6], Cell(7, "12.35", R));
}

}  // namespace
}  // namespace orv::test
