// The filter condition dialog in the running result list of each build,
// driven with the mouse and the keyboard: its messages, its lists from the
// cache, the list after OK against the same filter written in SQL, and the
// list after a restart. Screenshots in both languages.
#include <wx/datectrl.h>

#include "DaoDatabase.h"
#include "DateTimeCtrl.h"
#include "ListDialogs.h"
#include "ListFilterDialogs.h"
#include "ListLogic.h"
#include "ListProgramTest.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

const char* const kCaption = "Sorting Condition";
constexpr int kMethodCheck = 1008;
constexpr int kMethodCombo = 1009;
constexpr int kLotCheck = 1006;
constexpr int kLotCombo = 1007;
constexpr int kDateFromCheck = 1012;
constexpr int kDateFrom = 1014;

class FilterDialogTest : public ListProgramTest {
 protected:
  // The file names of the rows a hand-written statement selects, newest first.
  std::vector<std::string> SqlFileNames(const std::string& where) {
    CDaoDatabase db;
    db.Open(dir_.File(kKf ? "Corla6KF.mdb" : "Corla6PT.mdb").c_str());
    std::vector<std::string> names;
    for (const auto& row : TableRows(db, (std::string("SELECT ResultFilename FROM ") +
                                          (kKf ? "tblKFResultCache" : "tblResultCache") + " WHERE " + where +
                                          " ORDER BY TitrStartTime DESC")
                                             .c_str()))
      names.push_back(row[0]);
    db.Close();
    return names;
  }
  // The entry the list shows; empty without a selection.
  static CString Selected(CWnd& dialog, int id) {
    CString text;
    CComboBox& combo = Combo(dialog, id);
    if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
    return text;
  }
  // Steps down the list with the arrow key until it shows wanted.
  static void PickWithKeys(CWnd& dialog, int id, const CString& wanted) {
    Focus(dialog.GetDlgItem(id)->GetWx());
    for (int k = 0; k < Combo(dialog, id).GetCount() + 1 && Selected(dialog, id) != wanted; ++k) {
      PressKey(WXK_DOWN);
      Pump(30);
    }
  }
  static std::string Quoted(const CString& text) {
    CString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled.str() + "'";
  }
};

TEST_F(FilterDialogTest, MessagesListsAndTheFilteredList) {
  // The sample ID list switched off: it stays empty.
  CPrivateProfile(ini_.c_str(), 0).Set("FindListup", "LotNo", 0);
  ASSERT_NE(Start(), nullptr);
  const int fileField = list::ThisBuild().fileNameField;
  const std::vector<std::string> all = Column(fileField);
  ASSERT_GE(all.size(), 2u);
  // The method of the newest row, as its cell shows it.
  const CString method = Column(kKf ? 4 : 6).front().c_str();

  ScriptedPrompt prompt;
  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    ScreenshotOf(dialog, std::string("CorlaAnalyze") + kBuild + "-condition-en");
    // The lists offer the cache's values.
    const std::vector<std::string> methods = ComboTexts(dialog, kMethodCombo);
    EXPECT_NE(std::find(methods.begin(), methods.end(), method.str()), methods.end());
    EXPECT_TRUE(ComboTexts(dialog, kLotCombo).empty());

    // OK with nothing checked.
    ClickOn(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    ASSERT_EQ(prompt.Texts(), (std::vector<CString>{"Check more than one item."}));
    EXPECT_EQ(prompt.Requests()[0].type & MB_ICONMASK, MB_ICONSTOP);

    // Sample ID checked with its list empty: the focus goes to that list.
    ClickOn(dialog, kLotCheck);
    EXPECT_TRUE(Checked(dialog, kLotCheck));
    ClickOn(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    ASSERT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(prompt.Texts()[1], "You must select the item you have checked.");
    EXPECT_TRUE(HasFocus(dialog, kLotCombo));
    ClickOn(dialog, kLotCheck);
    EXPECT_FALSE(Checked(dialog, kLotCheck));

    // The method of the newest row, picked with the keyboard.
    ClickOn(dialog, kMethodCheck);
    PickWithKeys(dialog, kMethodCombo, method);
    EXPECT_EQ(Selected(dialog, kMethodCombo), method);
    ClickOn(dialog, IDOK);
    EXPECT_FALSE(IsOpen(dialog));
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  EXPECT_EQ(prompt.Texts().size(), 2u);
  const std::vector<std::string> filtered = Column(fileField);
  EXPECT_EQ(filtered, SqlFileNames("MethodName = " + Quoted(method)));
  EXPECT_LT(filtered.size(), all.size());
  EXPECT_TRUE(Document()->IsConditionApplied());
  EXPECT_EQ(View()->EditedFilter().m_strMethodName, method);

  // Opened again: the condition shows, and Cancel changes nothing.
  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    EXPECT_TRUE(Checked(dialog, kMethodCheck));
    EXPECT_FALSE(Checked(dialog, kLotCheck));
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  EXPECT_EQ(Column(fileField), filtered);

  // The switch removes the filter and applies it again.
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  EXPECT_EQ(Column(fileField), all);
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  EXPECT_EQ(Column(fileField), filtered);

  // The condition lives as long as the program: the next start lists
  // every row, with nothing to switch on and nothing checked.
  Stop();
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(Column(fileField), all);
  EXPECT_FALSE(Document()->IsConditionApplied());
  EXPECT_FALSE(list::CommandEnabled(ID_DATA_EXECUTE_FILTER, 0, View()->EditedFilter()));
  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    EXPECT_FALSE(Checked(dialog, kMethodCheck));
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
}

// Values that begin alike ("Sample 1" and "Sample 10", channel 3 and 30):
// the dialog opened again shows exactly the values in force, and OK without
// a change keeps the list as it is.
TEST_F(FilterDialogTest, ReopenedShowsExactlyTheValuesInForce) {
  // h1 is read first, so its values come first in the lists.
  if (kKf) {
    WriteFileBytes(data_ + "/h1.tdv", kf::DocumentBuilder<kf::HV83>(folder::Hv83Values()
                                                                        .FixText("Sample.SampleName", "Sample 10")
                                                                        .Fix("Record.ConnectCh", 30))
                                          .Build()
                                          .Bytes());
    WriteFileBytes(data_ + "/h2.tdv", kf::DocumentBuilder<kf::HV83>(folder::Hv83Values()
                                                                        .FixText("Sample.SampleName", "Sample 1")
                                                                        .Fix("Record.ConnectCh", 3))
                                          .Build()
                                          .Bytes());
  } else {
    const double day = folder::Day(2017, 1, 2, 3, 4, 5);
    WriteFileBytes(data_ + "/h1.tda",
                   tda::DocumentBuilder(folder::Pt83Values("Sample 10", day).Fix("Record.ConnectCh", 30)).Build().Bytes());
    WriteFileBytes(data_ + "/h2.tda",
                   tda::DocumentBuilder(folder::Pt83Values("Sample 1", day).Fix("Record.ConnectCh", 3)).Build().Bytes());
  }
  ASSERT_NE(Start(), nullptr);
  const int fileField = list::ThisBuild().fileNameField;
  const std::vector<std::string> only{kKf ? "h2.tdv" : "h2.tda"};
  struct Box {
    int check, combo;
    const char* value;
    const char* alike;  // begins with value, offered before it
  };
  const Box boxes[] = {{1004, 1005, "Sample 1", "Sample 10"}, {1000, 1001, "3", "30"}};

  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    for (const Box& box : boxes) {
      const std::vector<std::string> offered = ComboTexts(dialog, box.combo);
      const auto value = std::find(offered.begin(), offered.end(), box.value);
      ASSERT_NE(value, offered.end());
      ASSERT_LT(std::find(offered.begin(), offered.end(), box.alike), value) << box.value;
      ClickOn(dialog, box.check);
      PickWithKeys(dialog, box.combo, box.value);
    }
    ClickOn(dialog, IDOK);
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  ASSERT_EQ(Column(fileField), only);
  const CResultFindCondition applied = View()->EditedFilter();

  ScriptedPrompt prompt;
  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    for (const Box& box : boxes) {
      EXPECT_TRUE(Checked(dialog, box.check));
      EXPECT_EQ(Selected(dialog, box.combo), box.value);
    }
    ClickOn(dialog, IDOK);
    EXPECT_FALSE(IsOpen(dialog));
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(Column(fileField), only);
  EXPECT_EQ(View()->EditedFilter().m_strSampleName, applied.m_strSampleName);
  EXPECT_EQ(View()->EditedFilter().m_nComPort, 3);
}

TEST_F(FilterDialogTest, TitrationDayFromTypedInThePicker) {
  ASSERT_NE(Start(), nullptr);
  const int fileField = list::ThisBuild().fileNameField;
  // The day of the newest row: it and any of the same day remain.
  CResultCacheRecord first;
  ASSERT_EQ(Document()->ReadRow(0, first, -1), 1);
  const COleDateTime day(first.TitrStartTime.GetYear(), first.TitrStartTime.GetMonth(), first.TitrStartTime.GetDay(),
                         0, 0, 0);
  WhenDialogShows(kCaption, [&](CWnd& dialog) {
    // Both pickers start at today.
    COleDateTime shown;
    ASSERT_TRUE(dynamic_cast<CDateTimeCtrl*>(dialog.GetDlgItem(kDateFrom))->GetTime(shown));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(shown, COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0));
    ClickOn(dialog, kDateFromCheck);
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(dialog.GetDlgItem(kDateFrom)->GetWx());
    Focus(picker);
    // Typed as the picker shows its day, month/day/year.
    const CString typed = day.Format("%m/%d/%Y");
    PressKey(WXK_END);
    for (int k = 0; k < 12; ++k) PressKey(WXK_BACK);
    TypeText(typed);
    PressKey(WXK_TAB);
    Pump(50);
    COleDateTime got;
    ASSERT_TRUE(dynamic_cast<CDateTimeCtrl*>(dialog.GetDlgItem(kDateFrom))->GetTime(got));
    EXPECT_EQ(got, day);
    ClickOn(dialog, IDOK);
  });
  Frame()->RouteCommand(ID_DATA_CONDITION);
  const std::vector<std::string> filtered = Column(fileField);
  EXPECT_EQ(filtered, SqlFileNames("TitrStartTime >= '" + day.Format("%Y-%m-%d").str() + "'"));
  EXPECT_FALSE(filtered.empty());
}

}  // namespace
}  // namespace orv::test
