// Decisions of both result lists without a display: column definitions, the
// stored column layout with its quirks, command enabling, the filter switch,
// the print question, the toolbar mode and the window placement.
#include <gtest/gtest.h>

#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "ListLogic.h"
#include "ListProgramStrings.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ResultListIds.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

class ListLogicTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void WriteIni(const std::string& text) { std::ofstream(ini_) << text; }

  orv::test::TempFolder dir_{"orv-list-logic"};
  std::string ini_ = dir_.File("list.ini");
};

TEST_F(ListLogicTest, ColumnDefinitionTexts) {
  struct Case {
    const char* text;
    const char* header;
    int width;
    int format;
  } const cases[] = {
      {",20", "", 20, 0},
      {"Sample name", "Sample name", 50, 0},
      {"Result1,,RIGHT", "Result1", 50, 1},
      {"Mid,0,CENTER", "Mid", 50, 2},
      {"Wide,120,right", "Wide", 120, 0},  // only "RIGHT" aligns right
      {"X,30,", "X", 30, 0},
  };
  for (const Case& c : cases) {
    const ColumnDefinition d = ParseColumnDefinition(c.text);
    EXPECT_EQ(d.header, c.header) << c.text;
    EXPECT_EQ(d.width, c.width) << c.text;
    EXPECT_EQ(d.format, c.format) << c.text;
  }
}

TEST_F(ListLogicTest, EachBuildHasItsColumnSetUpToTheFirstMissingId) {
  const std::vector<ColumnDefinition> columns = LoadColumnDefinitions(IDS_COLUMN_FIRST);
  if (ThisBuild().kf) {
    ASSERT_EQ(columns.size(), 18u);
    EXPECT_EQ(columns[0].header, "Machine name");
    EXPECT_EQ(columns[6].header, "Titr. contents");
    EXPECT_EQ(columns[17].header, "Factor");
    EXPECT_EQ(columns[17].format, 1);
  } else {
    ASSERT_EQ(columns.size(), 20u);
    EXPECT_EQ(columns[0].header, "");
    EXPECT_EQ(columns[0].width, 20);
    EXPECT_EQ(columns[7].header, "Result1");
    EXPECT_EQ(columns[7].format, 1);
    EXPECT_EQ(columns[19].header, "Machine name");
  }
}

TEST_F(ListLogicTest, StoredLayoutQuirks) {
  // No section: definition widths, natural order.
  ColumnLayout layout = ReadColumnLayout(ini_.c_str(), 4);
  EXPECT_EQ(layout.widths, (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(layout.order, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(layout.applyOrder);

  // Widths of the first columns only: those are set, the order is not
  // applied even though it was read.
  WriteIni("[ViewColumns]\nWidth0=11\nOrder0=1\nWidth1=12\nOrder1=0\n");
  layout = ReadColumnLayout(ini_.c_str(), 4);
  EXPECT_EQ(layout.widths, (std::vector<int>{11, 12, -1, -1}));
  EXPECT_FALSE(layout.applyOrder);

  // Every width: the order is applied; a position of 99 is ignored.
  WriteIni("[ViewColumns]\nWidth0=10\nOrder0=2\nWidth1=20\nOrder1=99\nWidth2=30\nOrder2=0\nWidth3=40\nOrder3=3\n");
  layout = ReadColumnLayout(ini_.c_str(), 4);
  EXPECT_EQ(layout.widths, (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(layout.order, (std::vector<int>{2, 1, 0, 3}));
  EXPECT_TRUE(layout.applyOrder);

  // A position equal to the column count is outside the columns as well.
  WriteIni("[ViewColumns]\nWidth0=10\nOrder0=1\nWidth1=20\nOrder1=4\nWidth2=30\nOrder2=0\nWidth3=40\nOrder3=3\n");
  layout = ReadColumnLayout(ini_.c_str(), 4);
  EXPECT_EQ(layout.order, (std::vector<int>{2, 0, 2, 3}));
  EXPECT_FALSE(layout.applyOrder);

  // The first column without a width does not end the reading.
  WriteIni("[ViewColumns]\nWidth1=21\nWidth2=22\nWidth3=23\nOrder3=0\nOrder0=3\n");
  layout = ReadColumnLayout(ini_.c_str(), 4);
  EXPECT_EQ(layout.widths, (std::vector<int>{-1, 21, 22, 23}));
  EXPECT_EQ(layout.order, (std::vector<int>{3, 1, 2, 0}));
  EXPECT_TRUE(layout.applyOrder);
}

TEST_F(ListLogicTest, WrittenLayoutIsTheIniTextOfTheKeys) {
  WriteColumnLayout(ini_.c_str(), {15, 25}, {1, 0});
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("ViewColumns", "Width0", -1), 15);
  EXPECT_EQ(ini.Get("ViewColumns", "Order0", -1), 1);
  EXPECT_EQ(ini.Get("ViewColumns", "Width1", -1), 25);
  EXPECT_EQ(ini.Get("ViewColumns", "Order1", -1), 0);
}

TEST_F(ListLogicTest, CommandEnablingAndTheFilterSwitch) {
  CResultFindCondition none;
  CResultFindCondition edited;
  edited.m_bSampleName = 1;
  edited.m_strSampleName = "Oil";
  for (UINT id : {ID_FILE_OPEN, ID_DATA_SUPERIMPOSE, ID_DATA_STATISTICS}) {
    EXPECT_FALSE(CommandEnabled(id, 0, edited)) << id;
    EXPECT_TRUE(CommandEnabled(id, 2, none)) << id;
  }
  for (UINT id : {ID_FILE_PRINT, ID_VIEW_REFRESH, ID_EDIT_SELECT_ALL, ID_SETUP_OPTION})
    EXPECT_TRUE(CommandEnabled(id, 0, none)) << id;
  EXPECT_FALSE(CommandEnabled(ID_DATA_EXECUTE_FILTER, 5, none));
  EXPECT_TRUE(CommandEnabled(ID_DATA_EXECUTE_FILTER, 0, edited));

  EXPECT_EQ(FilterAfterSwitch(false, edited), &edited);
  EXPECT_EQ(FilterAfterSwitch(true, edited), nullptr);
  EXPECT_EQ(FilterAfterSwitch(false, none), nullptr);
}

TEST_F(ListLogicTest, PrintQuestionOnlyWithSelectedRows) {
  struct Case {
    int selected;
    int answer;
    bool goesOn;
    int printAll;
    size_t asked;
  } const cases[] = {
      {0, IDYES, true, 1, 0}, {2, IDYES, true, 0, 1}, {2, IDNO, true, 1, 1}, {2, IDCANCEL, false, 1, 1}};
  for (const Case& c : cases) {
    ScriptedPrompt prompt({c.answer});
    int printAll = 7;
    EXPECT_EQ(AskPrintScope(c.selected, printAll), c.goesOn);
    EXPECT_EQ(printAll, c.printAll);
    ASSERT_EQ(prompt.Requests().size(), c.asked);
    if (c.asked) {
      EXPECT_EQ(prompt.Texts()[0],
                "Do you want to print selected data only?\nIf No, all data are printed out.");
      EXPECT_EQ(prompt.Requests()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    }
  }
}

TEST_F(ListLogicTest, ToolbarModesAndPlacement) {
  EXPECT_EQ(ToolbarCommandForMode(0), ID_VIEW_TOOLBAR_NONE);
  EXPECT_EQ(ToolbarCommandForMode(2), ID_VIEW_TOOLBAR_STANDARD);
  EXPECT_EQ(ToolbarCommandForMode(5), ID_VIEW_TOOLBAR_SMALL);
  // A toolbar closed by its own box makes the mode none.
  const ToolbarChecks hidden = CheckToolbarMode(2, false);
  EXPECT_EQ(hidden.mode, 0);
  EXPECT_TRUE(hidden.none);
  EXPECT_FALSE(hidden.standard);
  EXPECT_TRUE(CheckToolbarMode(2, true).standard);

  EXPECT_EQ(ReadToolbarMode(ini_.c_str()), 2);
  EXPECT_EQ(ReadPlacement(ini_.c_str()).showCmd, 0u);
  WINDOWPLACEMENT p{};
  p.showCmd = SW_SHOWNORMAL;
  p.rcNormalPosition = RECT{10, 20, 610, 420};
  EXPECT_TRUE(WritePlacement(ini_.c_str(), p));
  // Minimised: the last normal placement stays.
  WINDOWPLACEMENT minimised = p;
  minimised.showCmd = SW_SHOWMINIMIZED;
  minimised.rcNormalPosition = RECT{0, 0, 5, 5};
  EXPECT_FALSE(WritePlacement(ini_.c_str(), minimised));
  const WINDOWPLACEMENT read = ReadPlacement(ini_.c_str());
  EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
  EXPECT_EQ(read.rcNormalPosition.left, 10);
  EXPECT_EQ(read.rcNormalPosition.bottom, 420);
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("WindowPlacement", "rcNormalPosition.right", 0), 610);
  EXPECT_EQ(ini.Get("WindowPlacement", "wp.showCmd", 0), 1);
}

}  // namespace
}  // namespace orv::list
