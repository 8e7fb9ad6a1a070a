// The list export of both builds: the column list, the statement, the KF
// number rule, and the runs that fail or are cancelled, which must leave the
// file chosen as it was and say nothing of a finished export.
#include <sys/stat.h>

#include "ListExportSupport.h"
#include "ProcessTestSupport.h"
#include "ResultListOutput.h"

namespace orv::test {
namespace {

TEST(ListExportColumns, ColumnListAndStatement) {
  EXPECT_EQ(list::ParseOutputColumns("3,0,40"), (std::vector<int>{3, 0, 40}));
  // An empty entry counts as 0; a trailing comma adds nothing.
  EXPECT_EQ(list::ParseOutputColumns("3,,40,"), (std::vector<int>{3, 0, 40}));
  EXPECT_EQ(list::ParseOutputColumns(""), std::vector<int>{});
  EXPECT_EQ(list::JoinOutputColumns({3, 0, 40}), "3,0,40");
  EXPECT_EQ(list::PtExportFamily().columns.size(), 45u);
  EXPECT_EQ(list::KfExportFamily().columns.size(), 34u);
  // A number outside the catalogue as the last entry: the statement loses
  // its trailing comma.
  EXPECT_EQ(list::BuildCreateTableSQL(list::PtExportFamily(), {44, 45}),
            "CREATE TABLE ResultList(dblCalcResult5 double)");
  EXPECT_EQ(list::BuildCreateTableSQL(list::KfExportFamily(), {1, 33, -1}),
            "CREATE TABLE ResultList(strCellType varchar(15),dblFactor double)");
  EXPECT_EQ(list::BuildCreateTableSQL(list::KfExportFamily(), {}), "CREATE TABLE ResultList()");
}

TEST(ListExportColumns, KfNumberTexts) {
  using list::CResultListOutput;
  struct Case {
    const char* text;
    VARTYPE type;
    double value;
  };
  const Case cases[] = {{"12.5", VT_R8, 12.5}, {"-3", VT_I4, -3},      {"", VT_I4, 0},        {"-", VT_EMPTY, 0},
                        {"1.2.3", VT_EMPTY, 0}, {"+4", VT_EMPTY, 0},   {"5-", VT_EMPTY, 0},   {"1e5", VT_EMPTY, 0},
                        {" 1", VT_EMPTY, 0},    {"-----", VT_EMPTY, 0}, {"-0.25", VT_R8, -0.25}, {"007", VT_I4, 7},
                        {"-2147483648", VT_I4, -2147483648.0}, {"2147483647", VT_I4, 2147483647.0}};
  for (const Case& c : cases) {
    const COleVariant v = CResultListOutput::TextToVariant(c.text);
    EXPECT_EQ(v.Type(), c.type) << c.text;
    if (c.type == VT_R8) {
      EXPECT_EQ(v.dblVal, c.value) << c.text;
    } else if (c.type == VT_I4) {
      EXPECT_EQ(v.intVal, static_cast<long>(c.value)) << c.text;
    }
  }
  // Tabs and line breaks become blanks; every other byte stays.
  EXPECT_EQ(CResultListOutput::FieldText("a\tb\r\nc\x81\x40|\""), "a b  c\x81\x40|\"");
}

// The build's two results of the shared data folder.
class ListExportRuns : public ListExportTest {
 protected:
  void SetUp() override {
    ListExportTest::SetUp();
    folder::WriteFiveKinds(data_);
    if (list::ThisBuild().kf) {
      documents_ = {Document("f.tdv"), Document("g.tdc")};
    } else {
      documents_ = {Document("a.tda"), Document("c.tda7")};
    }
    WriteFileBytes(out_, old_);
  }
  // The chosen file as it was, and no temporary file left beside it.
  void ExpectOldFileKept() {
    EXPECT_EQ(ReadFileBytes(out_), old_);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"data", "list.ini", "out"}));
  }
  bool Finished() const {
    for (const std::string& m : messages_)
      if (m.rfind("It has been finished", 0) == 0) return true;
    return false;
  }
  std::string SaveFailed() const { return "Saving files has failed."; }

  std::vector<std::string> documents_;
  std::vector<std::uint8_t> old_{'o', 'l', 'd', '\n'};
};

TEST_F(ListExportRuns, BothTypesReplaceTheOldFileOnSuccess) {
  for (int type : {0, 1}) {
    WriteFileBytes(out_, old_);
    Settings("0,9", out_);
    ASSERT_EQ(Run(type, documents_), list::ExportOutcome::Finished) << type;
    EXPECT_NE(ReadFileBytes(out_), old_);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"data", "list.ini", "out"}));
  }
  EXPECT_EQ(Sqlite3(out_, "SELECT count(*) FROM ResultList"), "2\n");
}

// An empty list still makes its output: an empty file, or an empty table.
TEST_F(ListExportRuns, AnEmptyListGivesAnEmptyOutput) {
  Settings("0", out_);
  ASSERT_EQ(Run(0, {}), list::ExportOutcome::Finished);
  EXPECT_TRUE(ReadFileBytes(out_).empty());
  EXPECT_EQ(progress_.range, 0);
  ASSERT_EQ(Run(1, {}), list::ExportOutcome::Finished);
  EXPECT_EQ(Sqlite3(out_, "SELECT count(*) FROM ResultList"), "0\n");
}

TEST_F(ListExportRuns, CancelMidwayKeepsTheOldFile) {
  for (int type : {0, 1}) {
    Settings("0,9", out_);
    progress_ = RecordingExportProgress();
    progress_.cancelAfter = 1;  // after the first row
    EXPECT_EQ(Run(type, documents_), list::ExportOutcome::Cancelled) << type;
    EXPECT_EQ(progress_.steps, 1);
    EXPECT_FALSE(Finished()) << type;
    EXPECT_TRUE(messages_.empty());
    ExpectOldFileKept();
  }
}

// Duplicate or misplaced numbers make a statement the database refuses:
// its report, and nothing written.
TEST_F(ListExportRuns, ATableTheDatabaseRefusesKeepsTheOldFile) {
  for (const char* columns : {"0,9,0", "99,0", "0,99,9", ""}) {
    Settings(columns, out_);
    EXPECT_EQ(Run(1, documents_), list::ExportOutcome::Failed) << columns;
    ASSERT_EQ(messages_.size(), 1u) << columns;
    EXPECT_FALSE(Finished());
    ExpectOldFileKept();
  }
}

TEST_F(ListExportRuns, AnOutputThatCannotBeMadeIsReported) {
  const std::string missing = dir_.File("no-such-folder/out.txt");
  for (const std::string& path : {missing, std::string(), data_}) {
    Settings("0", path);
    EXPECT_EQ(Run(0, documents_), list::ExportOutcome::Failed) << path;
    EXPECT_EQ(messages_, std::vector<std::string>{SaveFailed()}) << path;
    EXPECT_EQ(Run(1, documents_), list::ExportOutcome::Failed) << path;
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(Finished());
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  ExpectOldFileKept();
}

// A folder the user may not write to; root, whom no permission stops, runs
// the export in a child process as an ordinary user.
TEST_F(ListExportRuns, AReadOnlyFolderKeepsTheOldFile) {
  Settings("0", out_);
  ASSERT_EQ(::chmod(dir_.Path().c_str(), 0555), 0);
  for (const std::string& path : {ini_, data_, out_}) ::chmod(path.c_str(), 0755);
  for (const std::string& path : documents_) ::chmod(path.c_str(), 0644);
  for (int type : {0, 1}) {
    const int code = WaitChild(ForkChild([&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
      const bool failed = Run(type, documents_) == list::ExportOutcome::Failed;
      return failed && !Finished() && messages_.size() == 1 ? 0 : 1;
    }));
    EXPECT_EQ(code, 0) << type;
  }
  ::chmod(dir_.Path().c_str(), 0755);
  ExpectOldFileKept();
}

// A disk that fills up while the output is written: the failure is shown,
// no finished message follows, the old file stays.
TEST_F(ListExportRuns, AFullDiskKeepsTheOldFile) {
  std::vector<std::string> many;
  for (int k = 0; k < 200; ++k) many.push_back(documents_[static_cast<size_t>(k % 2)]);
  const std::string all = list::ThisBuild().kf ? "0,5,7,9,10,11,12,14,15,16,27,28,29,30"
                                               : "0,2,3,5,10,11,12,15,19,20,21,22,23,24,40,41,42";
  Settings(all, out_);
  for (int type : {0, 1}) {
    list::ExportOutcome outcome{};
    // The export reports the failure itself; nothing is thrown.
    EXPECT_FALSE(SaveFailsPartWay([&] { outcome = Run(type, many); }, 4096));
    EXPECT_EQ(outcome, list::ExportOutcome::Failed) << type;
    EXPECT_FALSE(Finished()) << type;
    ASSERT_FALSE(messages_.empty());
    if (type == 0) {
      EXPECT_EQ(messages_, std::vector<std::string>{SaveFailed()});
    }
    ExpectOldFileKept();
  }
}

// A document that does not load is left out without a message.
TEST_F(ListExportRuns, ADamagedDocumentIsLeftOut) {
  const std::string damaged = Document(list::ThisBuild().kf ? "x.tdv" : "x.tda");
  std::vector<std::uint8_t> bytes = ReadFileBytes(documents_[0]);
  bytes.resize(bytes.size() / 2);
  WriteFileBytes(damaged, bytes);
  Settings("0", out_);
  ASSERT_EQ(Run(0, {damaged, Document("missing.tda"), documents_[1]}), list::ExportOutcome::Finished);
  EXPECT_EQ(messages_.size(), 1u);
  const std::string text = FileText(out_);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
}  // namespace orv::test
