// The KF list pages' lines: every column of an HV-83 and an HC-83 row with
// its text and alignment (each model leaves the other's columns empty),
// the headings from the list's column titles, and rows of documents that
// are neither .tdv nor .tdc left out; the page's style name and font in
// both languages.
#include "ListPrintTestSupport.h"

namespace orv::test {
namespace {

class KFPrintListTest : public ListPrintTest {
 protected:
  // The first page with every KF column (0 to 17) 30 pixels wide (98 =
  // 0.1 mm), in the natural order.
  std::unique_ptr<list::ListReportBuilder> BuildPages(const std::vector<std::string>& paths, int* pages = nullptr) {
    FakeRows rows;
    for (int c = 0; c <= 17; ++c) rows.columns.push_back({c, c, 30});
    rows.paths = paths;
    auto builder = list::MakeListReportBuilder(true);
    RecordedPrinter printer(true);
    CountingProgress progress;
    const list::PreparedPrint prepared = list::PreparePrint(rows, *builder, {}, 1, true, progress);
    list::BuildPrintPages(rows, *builder, prepared, 1, true, ini_.c_str(), &printer.dc, &printer.info, progress);
    if (pages) *pages = prepared.pages;
    return builder;
  }
  std::vector<PageCmd> FirstPage(const std::vector<std::string>& paths, int* pages = nullptr) {
    return PageCommands(*BuildPages(paths, pages), 0);
  }
  std::vector<PageCmd> FirstLine(const std::string& path) {
    std::vector<PageCmd> line = LineAt(FirstPage({path}), 120);
    return std::vector<PageCmd>(line.begin() + 1, line.end());
  }
  static PageCmd Cell(int column, const std::string& text, int align) {
    const int x = 100 + 98 * column;
    return Text(x + 10, 120, x + 88, 160, text, align);
  }
  static std::vector<PageCmd> Cells(const std::vector<std::pair<std::string, int>>& texts) {
    std::vector<PageCmd> cells;
    for (size_t i = 0; i < texts.size(); ++i) cells.push_back(Cell(static_cast<int>(i), texts[i].first, texts[i].second));
    return cells;
  }
};

constexpr int L = 1, C = 2, R = 4;
// A file name is drawn as the file system writes it.
constexpr int File = L | orv::kPrintTextFileName;

// The records' own formats: the sample number "05 - 06", a result in
// error as hyphens.
TEST_F(KFPrintListTest, AnHV83RowPrintsEveryColumnButTheFactor) {
  EXPECT_EQ(FirstLine(Doc("f.tdv")),
            Cells({{"HV-83", C}, {"03/04/2015 05:06:07", C}, {folder::kLongOperator, L}, {"f.tdv", File},
                   {"HV Method", L}, {"2", C}, {"Blank", C}, {"05 - 06", C}, {"Oil", L}, {"LOT-HV", L},
                   {"5.0000", R}, {"123.4568", R}, {"-----", R}, {"00:05:06", C}, {"-----", R}, {"2.5000", R},
                   {"0.0000", R}, {"", R}}));
}

TEST_F(KFPrintListTest, AnHC83RowLeavesTheBuretteVolumesEmpty) {
  EXPECT_EQ(FirstLine(Doc("g.tdc")),
            Cells({{"HC-83", C}, {"08/09/2016 10:11:12", C}, {"OpHC", L}, {"g.tdc", File}, {"HC Method", L},
                   {"1", C}, {"Check", C}, {"09 - 10", C}, {ToUtf8(folder::LongJapaneseSample()), L},
                   {"LOT-HC", L}, {"5.0000", R}, {"56.8", R}, {"12.50", R}, {"23:59:58", C}, {"0.50", R}, {"", R},
                   {"", R}, {"0.98765", R}}));
}

TEST_F(KFPrintListTest, HeadingsAreTheListTitlesAndOtherDocumentsAreLeftOut) {
  int pages = 0;
  const std::vector<PageCmd> page = FirstPage({Doc("a.tda"), Doc("f.tdv"), Doc("c.tda7"), Doc("g.tdc")}, &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(HasText(page, "1 / 1"));
  EXPECT_EQ(LineAt(page, 120).front(), Text(0, 120, 100, 160, "2", 4));
  EXPECT_EQ(LineAt(page, 160).front(), Text(0, 160, 100, 200, "4", 4));
  EXPECT_TRUE(LineAt(page, 200).empty());
  // "Channel,,RIGHT" gives "Channel".
  EXPECT_EQ(LineAt(page, 80)[6], Text(100 + 98 * 5, 80, 100 + 98 * 6, 120, "Channel", 2));
  EXPECT_EQ(LineAt(page, 80)[1], Text(100, 80, 198, 120, "Machine name", 2));
}

// The page style's name and the default font are the KF library's texts in
// the program's language.
TEST_F(KFPrintListTest, StyleNameAndFontInBothLanguages) {
  struct Case {
    UILanguage language;
    const char* style;
    const char* font;
  };
  for (const Case& c : {Case{UILanguage::English, "ORV Corla6KF Result Print", "Times New Roman"},
                        Case{UILanguage::Japanese, "ORV Corla6KF 結果印刷", "ＭＳ Ｐ明朝"}}) {
    ProgramStrings::Use(c.language);
    const auto builder = BuildPages({Doc("f.tdv")});
    const COrvPrintJobDocumentData& document = builder->Builder().GetPrintJobDocument();
    EXPECT_EQ(ToUtf8(document.GetPageStyle().GetStyleName().GetString()), c.style);
    ASSERT_NE(document.GetBlock(0), nullptr);
    COrvPrintJobBlockData block = *document.GetBlock(0);
    COrvPrintJobCommand command;
    while (block.GetNextCommand(command) && command.Kind != kPrintJobText) {
    }
    EXPECT_EQ(ToUtf8(command.Font.lfFaceName), c.font);
  }
}

}  // namespace
}  // namespace orv::test
