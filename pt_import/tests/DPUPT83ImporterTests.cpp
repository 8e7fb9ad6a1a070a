// The DPU-83 importer's run over a card: order, ends and restarts, empty
// folders, unreadable and too-new results, the overwrite question and the
// documents imported before, and what a card or a data folder cannot make
// it do.
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "DPUPT83ImportTestSupport.h"
#include "EmptyRootCount.h"
#include "OverwriteScript.h"
#include "ProcessTestSupport.h"

namespace {

using namespace orv::test::pt83card;
using orv::test::OverwriteScript;
using Answers = std::vector<short>;
using Names = std::vector<std::string>;

class DPUPT83Importer : public ImportTest {};

// 2 + 3 results: five documents, folder after folder, each by file index;
// the sixth call ends the run, the seventh starts it again.
TEST_F(DPUPT83Importer, TakesFolderAfterFolderThenStartsAgain) {
  card_.WriteDirInfo({u"F1", u"F2"});
  card_.WriteFileInfo("F1", 2);
  card_.WriteFileInfo("F2", 3);
  const char* folders[] = {"F1", "F1", "F2", "F2", "F2"};
  for (int n = 0; n < 5; ++n) {
    const std::u16string sample = u"S" + std::u16string(1, u'1' + n);
    card_.WriteResult(folders[n], n < 2 ? n : n - 2, Result(u"SN000083", kMay2 + n, sample));
  }

  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 5);
  EXPECT_EQ(CImpDPUPT83Ext().GetTitrDataCount(), 5);  // kept for the process

  for (int n = 0; n < 5; ++n) {
    ASSERT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 0) << n;
    // The document just written is the result's own.
    ASSERT_EQ(Documents().size(), static_cast<std::size_t>(n + 1));
    CTdocPT83TitrData document;
    ASSERT_EQ(document.LoadTitrDataFile(DataFile(Name("SN000083", n)).c_str()), 0) << n;
    EXPECT_EQ(document.GetSampleName(), CString("S") + static_cast<char>('1' + n));
  }
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 3);
  EXPECT_EQ(importer.m_bNewerData, 0);

  // A new run meets the first result's document.
  OverwriteScript script;
  script.Then(OverwriteScript::Keep());
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 2);
  ASSERT_EQ(script.Questions().size(), 1u);
  const orv::OverwriteQuestion& q = script.Questions()[0];
  EXPECT_EQ(q.model, "PT-83");
  EXPECT_EQ(q.sampleName, "S1");
  EXPECT_EQ(q.sampleID, "");
  EXPECT_EQ(q.titrDate, "05/02/2012 07:21:30");
  EXPECT_EQ(q.captionFormat, "Check if overwritten (%s)");
  EXPECT_EQ(q.overwrite, 0);
}

TEST_F(DPUPT83Importer, AFolderWithoutResultsCostsOneAnswer) {
  const struct {
    std::vector<int> counts;  // per folder; -1: no FILEINFO
    Answers answers;
  } cases[] = {
      {{1, -1, 1}, {0, 1, 0, 3}},
      {{1, 0, 1}, {0, 1, 0, 3}},
      {{0, 1}, {1, 0, 3}},
      {{}, {1, 3}},
  };
  int seconds = 0;
  for (const auto& c : cases) {
    orv::test::TempFolder card;
    Card builder(card.Path());
    std::vector<std::u16string> names;
    for (std::size_t f = 0; f < c.counts.size(); ++f) names.push_back(u"F" + std::u16string(1, u'0' + f));
    builder.WriteDirInfo(names);
    int total = 0;
    for (std::size_t f = 0; f < c.counts.size(); ++f) {
      const std::string folder = "F" + std::to_string(f);
      if (c.counts[f] >= 0) builder.WriteFileInfo(folder, c.counts[f]);
      for (int i = 0; i < c.counts[f]; ++i, ++total)
        builder.WriteResult(folder, i, Result(u"E", kMay2 + seconds++, u"x"));
    }
    CImpDPUPT83Ext importer;
    importer.GetTitrDataDirInfo(card.Path().c_str());
    EXPECT_EQ(importer.GetTitrDataCount(), total);
    Answers answers;
    for (std::size_t i = 0; i < c.answers.size(); ++i)
      answers.push_back(importer.ConvertTitrData(card.Path().c_str(), Data()));
    EXPECT_EQ(answers, c.answers);
  }
}

// No card tree at all: nothing to count; a run answers 1, then 3.
TEST_F(DPUPT83Importer, WithoutACardNothingIsCounted) {
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 0);
  EXPECT_EQ(Convert(importer, 3), (Answers{1, 3, 1}));
  EXPECT_TRUE(Documents().empty());
}

// An empty root names no card: nothing is counted, not even a card tree at
// the file system's own root (a child process that sees the card's folder
// as its root shows it).
TEST_F(DPUPT83Importer, AnEmptyRootNamesNoCard) {
  OneFolder({Result(u"A", kMay2, u"x"), Result(u"A", kMay2 + 1, u"y")});
  const int status = orv::test::CountsUnderNoRoot<CImpDPUPT83Ext>(Root(), 2);
  if (status == orv::test::kNoChroot) GTEST_SKIP() << "no chroot in this environment";
  EXPECT_EQ(status, 0) << "counts under an empty root (tens) and no root (units)";
}

// A missing file, another model and a file newer than the importer reads
// answer 1 and write nothing; the run goes on; the too-new flag stays set.
TEST_F(DPUPT83Importer, UnreadableResultsAreSkipped) {
  card_.WriteDirInfo({u"F1"});
  card_.WriteFileInfo("F1", 4);
  Result(u"A", kMay2, u"x").Build("2.00", "HV-83   ").Write(card_.ResultPath("F1", 1));
  card_.WriteResult("F1", 2, Result(u"A", kMay2 + 1, u"x"), "2.01");
  card_.WriteResult("F1", 3, Result(u"A", kMay2 + 2, u"x"), "1.00");

  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 1);  // 000.OMD missing
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 1);  // another model
  EXPECT_EQ(importer.m_bNewerData, 0);
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 1);  // version 2.01
  EXPECT_EQ(importer.m_bNewerData, 1);
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 0);  // version 1.00
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 3);
  EXPECT_EQ(importer.m_bNewerData, 1);
  EXPECT_EQ(Documents(), Names{Name("A", 2)});
}

// "All files": the first answer holds for the rest of the run; results
// without a document are written either way.
TEST_F(DPUPT83Importer, AllFilesAnswersTheRestOfTheRun) {
  for (bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite);
    orv::test::TempFolder data;
    OneFolder({Result(u"A", kMay2, u"new0"), Result(u"A", kMay2 + 1, u"new1"), Result(u"A", kMay2 + 2, u"new2")});
    WriteBytes(data.File(Name("A", 0)), "old0");
    WriteBytes(data.File(Name("A", 2)), "old2");
    OverwriteScript script;
    script.Then(overwrite ? OverwriteScript::Overwrite(true) : OverwriteScript::Keep(true));

    CImpDPUPT83Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    Answers answers;
    for (int i = 0; i < 4; ++i) answers.push_back(importer.ConvertTitrData(Root().c_str(), data.Path().c_str()));
    EXPECT_EQ(answers, overwrite ? (Answers{0, 0, 0, 3}) : (Answers{2, 0, 2, 3}));
    EXPECT_EQ(script.Questions().size(), 1u);
    EXPECT_EQ(data.Entries(), (Names{Name("A", 0), Name("A", 1), Name("A", 2)}));
    EXPECT_EQ(ReadBytes(data.File(Name("A", 0))) == "old0", !overwrite);
    EXPECT_EQ(ReadBytes(data.File(Name("A", 2))) == "old2", !overwrite);
  }
}

// Each question starts at the run's last answer; without "All files" every
// document imported before is asked about.
TEST_F(DPUPT83Importer, TheQuestionStartsAtTheLastAnswer) {
  OneFolder({Result(u"A", kMay2, u"a"), Result(u"A", kMay2 + 1, u"b"), Result(u"A", kMay2 + 2, u"c")});
  for (int n = 0; n < 3; ++n) WriteBytes(DataFile(Name("A", n)), "old");
  OverwriteScript script;
  script.Then(OverwriteScript::Overwrite()).Then(OverwriteScript::Keep()).Then(OverwriteScript::Keep());
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(Convert(importer, 4), (Answers{0, 2, 2, 3}));
  ASSERT_EQ(script.Questions().size(), 3u);
  EXPECT_EQ(script.Questions()[0].overwrite, 0);
  EXPECT_EQ(script.Questions()[1].overwrite, 1);
  EXPECT_EQ(script.Questions()[2].overwrite, 0);
  EXPECT_EQ(script.Questions()[1].sampleName, "b");
}

// Cancel answers 3 and changes nothing; the run stays where it was, so the
// next call takes the next result.
TEST_F(DPUPT83Importer, CancelKeepsThePosition) {
  OneFolder({Result(u"A", kMay2, u"a"), Result(u"A", kMay2 + 1, u"b")});
  WriteBytes(DataFile(Name("A", 0)), "old");
  OverwriteScript script;
  script.Then(OverwriteScript::Cancel());
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(Convert(importer, 3), (Answers{3, 0, 3}));
  EXPECT_EQ(ReadBytes(DataFile(Name("A", 0))), "old");
  EXPECT_EQ(Documents(), (Names{Name("A", 0), Name("A", 1)}));
}

TEST_F(DPUPT83Importer, DocumentNames) {
  ResultFile plain = Result(u"SN000083", kMay2, u"x");
  ResultFile combined = plain;
  combined.Set("Result.FlagCombine", 1).Set("Result.CombGroupNo", 2).Set("Result.CombGrIndex", 3);
  ResultFile twelve = combined;
  twelve.Set("Result.CombGroupNo", 12);
  ResultFile clockStart = Result(u"SN1", 0, u"x");
  OneFolder({plain, combined, twelve, clockStart});
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(Convert(importer, 5), (Answers{0, 0, 0, 0, 3}));
  EXPECT_EQ(Documents(), (Names{"PT83SN00008320120502072130.tda", "PT83SN00008320120502072130_123.tda",
                                "PT83SN00008320120502072130_23.tda", "PT83SN120010101000000.tda"}));
}

// Any document whose name begins with the result's name and ends with .tda
// was imported before; overwriting replaces it under its own name, except
// for a combined result, which gets its own document.
TEST_F(DPUPT83Importer, DocumentsImportedBeforeAreFoundByTheirNameStem) {
  ResultFile combined = Result(u"SN000083", kMay2, u"new");
  combined.Set("Result.FlagCombine", 1).Set("Result.CombGroupNo", 2).Set("Result.CombGrIndex", 3);
  const struct {
    ResultFile result;
    Names before;  // "old" documents
    Names after;
    std::string replaced;  // the document holding the new result
  } cases[] = {
      {Result(u"SN000083", kMay2, u"new"), {Name("SN000083", 0, "_23"), Name("SN000083", 0, "_9")},
       {Name("SN000083", 0, "_23"), Name("SN000083", 0, "_9")}, Name("SN000083", 0, "_23")},
      {combined, {Name("SN000083", 0, "_23_copy")},
       {Name("SN000083", 0, "_23"), Name("SN000083", 0, "_23_copy")}, Name("SN000083", 0, "_23")},
  };
  for (const auto& c : cases) {
    orv::test::TempFolder data;
    for (const std::string& name : c.before) WriteBytes(data.File(name), "old");
    // Neither a folder nor another extension counts.
    std::filesystem::create_directory(data.File(Name("SN000083", 0, "_dir")));
    WriteBytes(data.File(Name("SN000083", 0, "_x") + ".bak"), "other");
    OneFolder({c.result});
    OverwriteScript script;
    script.Then(OverwriteScript::Overwrite());
    CImpDPUPT83Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    // The output folder given with a final separator gives the same paths.
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), (data.Path() + "/").c_str()), 0);
    EXPECT_EQ(script.Questions().size(), 1u);
    Names expected = c.after;
    expected.push_back(Name("SN000083", 0, "_dir"));
    expected.push_back(Name("SN000083", 0, "_x") + ".bak");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(data.Entries(), expected);
    CTdocPT83TitrData document;
    ASSERT_EQ(document.LoadTitrDataFile(data.File(c.replaced).c_str()), 0);
    EXPECT_EQ(document.GetSampleName(), "new");
    for (const std::string& name : c.after) {
      if (name != c.replaced) {
        EXPECT_EQ(ReadBytes(data.File(name)), "old") << name;
      }
    }
  }
}

// A document that cannot be created, or whose store fails, is not answered
// as written: answer 2, and no part of it is left in the data folder.
TEST_F(DPUPT83Importer, ADocumentThatCannotBeWrittenIsNotAnsweredAsWritten) {
  OneFolder({Result(u"A", kMay2, u"a"), Result(u"A", kMay2 + 1, u"b")});
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  // A data folder that is not there.
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data() + "/missing"), 2);

  // A read-only data folder (its permissions bind all but the superuser).
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(dataFolder_.Path().c_str(), 0555), 0);
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 2);
    ::chmod(dataFolder_.Path().c_str(), 0755);
    EXPECT_TRUE(Documents().empty());
  }

  // A store that fails part way (a file-size limit, as a full disk would):
  // the document it was to replace stays as it was.
  WriteBytes(DataFile(Name("A", 0)), "old");
  OverwriteScript script;
  script.Then(OverwriteScript::Overwrite());
  CImpDPUPT83Ext again;
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const short answer = again.ConvertTitrData(Root().c_str(), Data());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(Documents(), Names{Name("A", 0)});
  EXPECT_EQ(ReadBytes(DataFile(Name("A", 0))), "old");

  // The next result is written as usual.
  EXPECT_EQ(again.ConvertTitrData(Root().c_str(), Data()), 0);
  EXPECT_EQ(Documents(), (Names{Name("A", 0), Name("A", 1)}));
}

// The unit serial comes from the card: no serial leads a document out of the
// data folder; ordinary serials keep their names.
TEST_F(DPUPT83Importer, ASerialCannotLeadOutOfTheDataFolder) {
  orv::test::TempFolder parent;
  const std::string data = parent.File("data");
  std::filesystem::create_directory(data);
  OneFolder({Result(u"../../x", kMay2, u"a"), Result(u"..\\y", kMay2, u"b"), Result(u"a/b:c", kMay2, u"c"),
             Result(u"V1.2", kMay2, u"d"), Result(u"..", kMay2, u"e")});
  CImpDPUPT83Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  std::vector<short> answers;
  for (int i = 0; i < 6; ++i) answers.push_back(importer.ConvertTitrData(Root().c_str(), data.c_str()));
  EXPECT_EQ(answers, (Answers{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(parent.Entries(), Names{"data"});
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  Names expected{Name("______x", 0), Name("___y", 0), Name("a_b_c", 0), Name("V1.2", 0), Name("__", 0)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
