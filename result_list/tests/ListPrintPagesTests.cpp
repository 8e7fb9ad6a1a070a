// The print of both builds without a window: the preparation's page count
// and the pages built for it, the list pages (35 lines a page, numbered by
// list position, the title on the first page, "n / m" on every page, the
// columns as the screen shows them) and every result layout through the
// build's report builder.
#include "ListPrintTestSupport.h"

namespace orv::test {
namespace {

using list::PreparedPrint;
using list::PrintSettings;

class ListPrintPagesTest : public ListPrintTest {
 protected:
  // A document of each model of the build.
  std::string First() const { return Doc(kf_ ? "f.tdv" : "a.tda"); }
  std::string Second() const { return Doc(kf_ ? "g.tdc" : "c.tda7"); }
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) rows_.paths.push_back(i % 2 ? Second() : First());
  }
  std::string PageNumber(int page, int pages) const {
    return std::to_string(page) + (kf_ ? " / " : "/") + std::to_string(pages);
  }
  // Prepares and builds a print of the stored layout; the preparation.
  PreparedPrint Print(int layout, int printAll = 1, PrintSettings settings = {}) {
    settings.layout = layout;
    CountingProgress progress;
    const PreparedPrint prepared = list::PreparePrint(rows_, *builder_, settings, printAll, kf_, progress);
    list::BuildPrintPages(rows_, *builder_, prepared, printAll, kf_, ini_.c_str(), &printer_.dc, &printer_.info,
                          progress);
    return prepared;
  }
  int Blocks() { return builder_->Builder().GetBlockCount(); }
  std::vector<PageCmd> Page(int index) { return PageCommands(*builder_, index); }
  // The row numbers printed on a page, top to bottom.
  std::vector<std::string> Numbers(const std::vector<PageCmd>& page) {
    std::vector<std::string> numbers;
    for (int line = 0; line < list::kListRowsPerPage; ++line)
      for (const PageCmd& c : LineAt(page, list::ListLineTop(line)))
        if (c.left == 0) numbers.push_back(c.text);
    return numbers;
  }

  FakeRows rows_;
  std::unique_ptr<list::ListReportBuilder> builder_ = list::MakeListReportBuilder(list::ThisBuild().kf);
  RecordedPrinter printer_{true};
};

TEST_F(ListPrintPagesTest, SeventyRowsMakeTwoListPagesAndSeventyOneThree) {
  rows_.columns = {{kf_ ? 0 : 1, 0, 100}};
  AddRows(70);
  PreparedPrint prepared = Print(0);
  EXPECT_EQ(prepared.printable, 70);
  EXPECT_EQ(prepared.pages, 2);
  EXPECT_EQ(Blocks(), 2);

  rows_.paths.push_back(First());
  prepared = Print(0);
  EXPECT_EQ(prepared.pages, 3);
  ASSERT_EQ(Blocks(), 3);
  const std::vector<PageCmd> first = Page(0);
  const std::vector<PageCmd> second = Page(1);
  const std::vector<PageCmd> last = Page(2);
  // The title on the first page only; the headings and the number on every
  // one.
  EXPECT_EQ(first.front(), Text(0, 0, 600, 40, "<< Titration results list >>", 1));
  EXPECT_FALSE(HasText(second, "<< Titration results list >>"));
  for (const auto* page : {&first, &second, &last}) {
    EXPECT_TRUE(HasText(*page, "No."));
    EXPECT_NE(std::find(page->begin(), page->end(), PageCmd{'L', 0, 117, 2350, 117, "", 0}), page->end());
  }
  EXPECT_NE(std::find(first.begin(), first.end(), Text(100, 1560, 2480, 1600, PageNumber(1, 3), 2)), first.end());
  EXPECT_TRUE(HasText(last, PageNumber(3, 3)));
  EXPECT_EQ(Numbers(first).size(), 35u);
  EXPECT_EQ(Numbers(second).front(), "36");
  EXPECT_EQ(Numbers(last), std::vector<std::string>{"71"});
  // The number of a line in its box, right-aligned.
  EXPECT_EQ(LineAt(last, 120).front(), Text(0, 120, 100, 160, "71", 4));
}

TEST_F(ListPrintPagesTest, SelectedRowsKeepTheirListPositions) {
  rows_.columns = {{kf_ ? 0 : 1, 0, 100}};
  AddRows(10);
  rows_.selected = {1, 4, 8};
  const PreparedPrint prepared = Print(0, 0);
  EXPECT_EQ(prepared.printable, 3);
  EXPECT_EQ(prepared.pages, 1);
  ASSERT_EQ(Blocks(), 1);
  EXPECT_EQ(Numbers(Page(0)), (std::vector<std::string>{"2", "5", "9"}));
  // Every row when all print.
  Print(0, 1);
  EXPECT_EQ(Numbers(Page(0)).size(), 10u);
}

// A document deleted after the refresh is not counted by the preparation;
// its row must take no line either, or the last page passes the counted
// maximum ("2/1").
TEST_F(ListPrintPagesTest, ADocumentGoneAfterTheRefreshKeepsCountAndPagesTogether) {
  rows_.columns = {{kf_ ? 0 : 1, 0, 100}};
  AddRows(36);
  rows_.paths[2] = Doc("deleted-after-refresh.tda");
  const PreparedPrint prepared = Print(0);
  EXPECT_EQ(prepared.printable, 35);
  EXPECT_EQ(prepared.pages, 1);
  ASSERT_EQ(Blocks(), 1);
  const std::vector<PageCmd> page = Page(0);
  const std::vector<std::string> numbers = Numbers(page);
  ASSERT_EQ(numbers.size(), 35u);
  EXPECT_EQ(numbers[1], "2");
  EXPECT_EQ(numbers[2], "4");
  EXPECT_EQ(numbers.back(), "36");
  EXPECT_TRUE(HasText(page, PageNumber(1, 1)));
}

TEST_F(ListPrintPagesTest, HeadingsAndCellsFollowTheScreenColumns) {
  // The file name column 100 pixels wide shown first, then the sample
  // name at 50 pixels, then a column too wide for the page.
  const int fileColumn = list::ThisBuild().fileNameField;
  const int sampleColumn = kf_ ? 8 : 1;
  const int other = kf_ ? 4 : 6;
  rows_.columns = {{sampleColumn, 1, 50}, {fileColumn, 0, 100}, {other, 2, 900}};
  rows_.paths = {First()};
  Print(0);
  const std::vector<PageCmd> page = Page(0);
  const std::string fileHeading = "Data filename";
  EXPECT_NE(std::find(page.begin(), page.end(), Text(0, 80, 100, 120, "No.", 2)), page.end());
  EXPECT_NE(std::find(page.begin(), page.end(), Text(100, 80, 380, 120, fileHeading, 2)), page.end());
  EXPECT_NE(std::find(page.begin(), page.end(), Text(380, 80, 530, 120, "Sample name", 2)), page.end());
  const std::string sample = kf_ ? "Oil" : "Sample A";
  const std::string file = kf_ ? "f.tdv" : "a.tda";
  EXPECT_EQ(LineAt(page, 120), (std::vector<PageCmd>{Text(0, 120, 100, 160, "1", 4),
                                                     Text(110, 120, 370, 160, file, 1 | orv::kPrintTextFileName),
                                                     Text(390, 120, 520, 160, sample, 1)}));
}

TEST_F(ListPrintPagesTest, FiveResultsMakeThreeSheetsOfTwoAndTwoOfFour) {
  AddRows(5);
  PreparedPrint prepared = Print(2);
  EXPECT_EQ(prepared.layout, list::kLayoutTwo);
  EXPECT_EQ(prepared.pages, 3);
  EXPECT_EQ(Blocks(), 5);
  prepared = Print(3);
  EXPECT_EQ(prepared.pages, 2);
  EXPECT_EQ(Blocks(), 5);
  // Only the selected results, and a row of an unloadable document, are
  // left out of the count.
  rows_.paths[0] = Doc("missing.tda");
  rows_.selected = {0, 1, 2};
  prepared = Print(2, 0);
  EXPECT_EQ(prepared.printable, 2);
  EXPECT_EQ(prepared.pages, 1);
  EXPECT_EQ(Blocks(), 2);
}

TEST_F(ListPrintPagesTest, OneResultLayoutsSumTheBuildersCounts) {
  AddRows(3);
  PrintSettings settings;
  settings.result1 = 1;
  settings.dataList1 = 1;
  settings.result2 = 1;
  settings.dataList2 = 1;
  // The builder reads its block switches from the module ini too.
  list::WritePrintSettings(ini_.c_str(), settings, kf_);
  builder_->Builder().SetIniFileName(ini_.c_str());
  builder_->Builder().SetIniSection(list::kBlockSection);
  for (int layout : kf_ ? std::vector<int>{1} : std::vector<int>{1, 4}) {
    SCOPED_TRACE(layout);
    int sum = 0;
    for (const std::string& path : rows_.paths) {
      list::PrintRecord record;
      ASSERT_TRUE(record.Load(path.c_str(), kf_));
      sum += builder_->Layout1PageCount(record, settings, layout);
    }
    const PreparedPrint prepared = Print(layout, 1, list::ReadPrintSettings(ini_.c_str(), kf_));
    EXPECT_EQ(prepared.layout, layout);
    EXPECT_GT(sum, 3);  // the data list adds pages
    EXPECT_EQ(prepared.pages, sum);
    // Every counted page was built.
    EXPECT_EQ(Blocks(), sum);
  }
}

TEST_F(ListPrintPagesTest, ACancelledPreparationPrintsNothing) {
  AddRows(4);
  CountingProgress progress;
  progress.cancelAfter = 2;
  const PreparedPrint prepared = list::PreparePrint(rows_, *builder_, PrintSettings{}, 1, kf_, progress);
  EXPECT_TRUE(prepared.cancelled);
  EXPECT_EQ(progress.steps, 2);
}

}  // namespace
}  // namespace orv::test
