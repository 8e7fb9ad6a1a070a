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
    Focus(dialog.GetDlgItem(kMethodCombo)->GetWx());
    CComboBox& combo = Combo(dialog, kMethodCombo);
    for (int k = 0; k < combo.GetCount() + 1; ++k) {
      CString text;
      if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
      if (text == method) break;
      PressKey(WXK_DOWN);
      Pump(30);
    }
    CString picked;
    if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), picked);
    EXPECT_EQ(picked, method);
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
