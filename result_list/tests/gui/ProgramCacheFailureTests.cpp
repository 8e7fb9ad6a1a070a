// Both result lists when the cache database fails them: a refresh that cannot
// write the cache and a list query the database refuses are told to the
// user with the cache file and the reason, and the list stays as it was.
#include <filesystem>

#include "DaoDatabase.h"
#include "DbConnection.h"
#include "ListProgramTest.h"
#include "MessageBoxAnswerer.h"
#include "MessageDialog.h"
#include "ResultListDoc.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

const int kFileField = list::ThisBuild().fileNameField;

class ListCacheFailureTest : public ListProgramTest {
 protected:
  std::string Database() const { return dir_.File(kKf ? "Corla6KF.mdb" : "Corla6PT.mdb"); }
  int InitMdb() const { return CPrivateProfile(ini_.c_str(), 0).Get("Files", "InitMDB", -1); }
};

// Another process writes the cache while the user refreshes: the refresh
// waits once, then says why it failed; the list keeps its rows; the next
// start refreshes again and then goes through.
TEST_F(ListCacheFailureTest, RefreshOfALockedCacheTellsWhyAndTheNextStartRefreshes) {
  ASSERT_NE(Start(), nullptr);
  const std::vector<std::string> before = Column(kFileField);
  std::filesystem::remove(data_ + (kKf ? "/f.tdv" : "/a.tda"));
  CDaoDatabase other;
  other.Open(Database().c_str());
  other.BeginTrans();

  ScriptedPrompt prompt;
  Focus(List().GetWx());
  PressKey(WXK_F5);
  Pump(100);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  const std::string text = prompt.Texts()[0].str();
  EXPECT_EQ(text, "Updating titration results list has failed.\n\nCache file: " + Database() +
                      "\nReason: database is locked");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(Column(kFileField), before);
  EXPECT_FALSE(Document()->IsBusy());
  EXPECT_EQ(InitMdb(), 1);

  Stop();
  other.Rollback();
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(List().GetItemCount(), static_cast<int>(before.size()) - 1);
  EXPECT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(InitMdb(), 0);
}

// The filter switch while another process holds the cache past the wait: the
// query is refused, the user is told why, and the list with its condition
// stays as it was; once the cache is free the switch works.
TEST_F(ListCacheFailureTest, RefusedListQueryTellsWhyAndKeepsTheList) {
  UseLanguage(UILanguage::Japanese);
  ASSERT_NE(Start(), nullptr);
  const std::vector<std::string> before = Column(kFileField);
  CResultFindCondition& edited = View()->EditedFilter();
  edited.m_bSampleName = 1;
  edited.m_strSampleName = kKf ? "Oil" : "Sample A";

  CDaoDatabase other;
  other.Open(Database().c_str());
  other.GetConnection().ExecuteNative("BEGIN EXCLUSIVE");
  std::vector<std::string> texts;
  // The user reads the message; meanwhile the other process lets go.
  const Prompt previous = SetPrompt([&](const MessageBoxRequest& request) {
    texts.push_back(request.text.str());
    other.GetConnection().ExecuteNative("ROLLBACK");
    return IDOK;
  });
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump();
  SetPrompt(previous);
  ASSERT_EQ(texts.size(), 1u);
  CString expected;
  expected.LoadString(list::IDS_QUERY_FAILED);
  CString detail;
  detail.Format(list::IDS_CACHE_FAILURE_DETAIL, Database().c_str(), "database is locked");
  EXPECT_EQ(texts[0], (expected + "\n\n" + detail).str());
  EXPECT_FALSE(Document()->IsConditionApplied());
  EXPECT_EQ(Column(kFileField), before);

  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump();
  EXPECT_TRUE(Document()->IsConditionApplied());
  EXPECT_EQ(List().GetItemCount(), 1);
}

// The message of a failed refresh as a Japanese user sees it, with the cache
// file and the reason; the picture is written beside the test program.
TEST_F(ListCacheFailureTest, RefreshFailureMessageAsTheUserSeesIt) {
  UseLanguage(UILanguage::Japanese);
  ASSERT_NE(Start(), nullptr);
  CDaoDatabase other;
  other.Open(Database().c_str());
  other.BeginTrans();
  InstallMessageDialogPrompt();
  MessageBoxAnswerer box(wxID_OK, Picture(std::string("result-list-refresh-failed-") + (kKf ? "kf" : "pt") + "-ja"));
  Frame()->RouteCommand(ID_VIEW_REFRESH);
  Pump(100);
  SetPrompt(nullptr);
  EXPECT_TRUE(box.pictureSaved);
  EXPECT_EQ(box.text, "滴定結果一覧の更新に失敗しました。\n\nキャッシュファイル: " + Database() +
                              "\n原因: database is locked");
}

}  // namespace
}  // namespace orv::test
