#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DPUPT83ImportTestSupport.h"
#include "ImpPT95Ext.h"
#include "OverwriteScript.h"
#include "PT95ResultFileBuilder.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace {

using orv::test::OverwriteScript;
using orv::test::TempFolder;
using orv::test::pt83card::ReadBytes;
using orv::test::pt95::Card;
using orv::test::pt95::HexByte;
using orv::test::pt95::ResultFile;

std::string Str(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

// A result of serial SN000095 titrated on 2 May 2012 at 07:21 and the given
// seconds, with its sample name.
ResultFile Result(int seconds, const std::string& sample = "Sample",
                  const std::string& serial = "SN000095") {
  char time[8];
  std::snprintf(time, sizeof time, "0721%02d", seconds);
  ResultFile file(3);
  file.Data(211, 0, serial).Data(26, 0, "20120502").Data(27, 0, time).Data(202, 0, sample);
  return file;
}

std::string Name(int seconds, const std::string& suffix = "") {
  char text[64];
  std::snprintf(text, sizeof text, "PT95SN000095201205020721%02d%s.tda7", seconds, suffix.c_str());
  return text;
}

class PT95Importer : public ::testing::Test {
 protected:
  std::string Root() const { return cardFolder_.Path(); }
  CString Data() const { return CString(dataFolder_.Path().c_str()); }
  std::string DataFile(const std::string& name) const { return dataFolder_.File(name); }
  std::vector<std::string> Documents() const { return dataFolder_.Entries(); }

  // The answers of count calls; m_bNewerData stays 0 after each.
  std::vector<short> Convert(CImpPT95Ext& importer, int count, const char* root = nullptr) {
    std::vector<short> answers;
    for (int i = 0; i < count; ++i) {
      answers.push_back(importer.ConvertTitrData(root ? root : Root().c_str(), Data()));
      EXPECT_EQ(importer.m_bNewerData, 0);
    }
    return answers;
  }

  // Imports the card's results with a fresh importer: the answers until 3.
  std::vector<short> ImportAll() {
    CImpPT95Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    std::vector<short> answers;
    for (int i = 0; i <= importer.GetTitrDataCount(); ++i) {
      answers.push_back(importer.ConvertTitrData(Root().c_str(), Data()));
      if (answers.back() == 3) break;
    }
    return answers;
  }

  std::unique_ptr<CTdocPT95TitrData> Load(const std::string& name) const {
    auto record = std::make_unique<CTdocPT95TitrData>();
    EXPECT_EQ(record->LoadTitrDataFile(DataFile(name).c_str()), 0) << name;
    return record;
  }

  TempFolder cardFolder_;
  TempFolder dataFolder_;
  Card card_{cardFolder_.Path()};
};

TEST_F(PT95Importer, ACardWithoutResultFolderCountsNothingAndARunEndsAtOnce) {
  std::filesystem::remove_all(card_.Folder());
  CImpPT95Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 0);
  EXPECT_EQ(Convert(importer, 3), (std::vector<short>{1, 3, 1}));
  EXPECT_TRUE(Documents().empty());
}

TEST_F(PT95Importer, EachFileInTurnThenTheRunEndsAndStartsOver) {
  card_.Write("A.pdf", Result(1, "first"));
  card_.Write("B.pdf", Result(2, "second"));
  card_.Write("C.PDF", Result(3, "third"), true);
  card_.Write(".D.pdf", Result(4));
  std::filesystem::create_directories(card_.Path("E.pdf"));
  CImpPT95Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 3);
  // The run lists the card GetTitrDataDirInfo named, whatever root it gets.
  EXPECT_EQ(Convert(importer, 4, "/nonexistent-card"), (std::vector<short>{0, 0, 0, 3}));
  EXPECT_EQ(Documents(), (std::vector<std::string>{Name(1), Name(2), Name(3)}));
  for (int s = 1; s <= 3; ++s) {
    const auto record = Load(Name(s));
    EXPECT_EQ(Str(record->GetUnitModel()), "PT-95");
    EXPECT_EQ(Str(record->GetUnitSerial()), "SN000095");
  }

  // A new run starts with the first file again: every document exists now.
  OverwriteScript script;
  script.Then(OverwriteScript::Keep()).Then(OverwriteScript::Keep()).Then(OverwriteScript::Keep());
  EXPECT_EQ(Convert(importer, 4), (std::vector<short>{2, 2, 2, 3}));
  EXPECT_EQ(script.Questions().size(), 3u);
}

TEST_F(PT95Importer, FilesThatAreNoResultsAreSkipped) {
  card_.Write("A.pdf", Result(1).SecondLine("%PDF comment"));
  card_.WriteBytes("B.pdf", "");
  card_.Write("C.pdf", Result(3));
  const std::vector<short> answers = ImportAll();
  EXPECT_EQ(std::multiset<short>(answers.begin(), answers.end()),
            (std::multiset<short>{0, 1, 1, 3}));
  EXPECT_EQ(answers.back(), 3);
  EXPECT_EQ(Documents(), (std::vector<std::string>{Name(3)}));
}

TEST_F(PT95Importer, DocumentNamesCarryTheAfterTitrationSuffixAndASafeSerial) {
  const struct {
    const char* mode;
    const char* number;
    std::string serial;
    std::string name;
  } cases[] = {
      {"01", "00", "SN000095", Name(1, "_00")},
      {"01", "03", "SN000095", Name(1, "_03")},
      {"00", "02", "SN000095", Name(1, "_02")},
      {"00", "00", "SN000095", Name(1)},
      {"00", "0C", "SN000095", Name(1, "_012")},  // beyond one digit: decimal digits
      {"02", "FF", "SN000095", Name(1, "_0255")},
      {"00", "00", "../../x", "PT95______x20120502072101.tda7"},
      {"00", "00", "a/b:c", "PT95a_b_c20120502072101.tda7"},
      {"00", "00", "V1.2", "PT95V1.220120502072101.tda7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(card_.Folder());
    std::filesystem::create_directories(card_.Folder());
    for (const std::string& n : Documents()) std::filesystem::remove(DataFile(n));
    card_.Write("R.pdf", Result(1, "s", c.serial).Data(194, 0, c.mode).Data(57, 0, c.number));
    EXPECT_EQ(ImportAll(), (std::vector<short>{0, 3}));
    EXPECT_EQ(Documents(), (std::vector<std::string>{c.name}));
  }
}

TEST_F(PT95Importer, TheOverwriteQuestionForAnExistingDocument) {
  card_.Write("A.pdf", Result(1, "Acid value"));
  ASSERT_EQ(ImportAll(), (std::vector<short>{0, 3}));
  const std::string original = ReadBytes(DataFile(Name(1)));

  // Keep: answer 2, the document unchanged; the question shows the model,
  // sample name, no sample ID and the titration date in the library's words.
  card_.Write("A.pdf", Result(1, "Changed"));
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep());
    EXPECT_EQ(ImportAll(), (std::vector<short>{2, 3}));
    ASSERT_EQ(script.Questions().size(), 1u);
    const orv::OverwriteQuestion& q = script.Questions()[0];
    EXPECT_EQ(Str(q.model), "PT-95");
    EXPECT_EQ(Str(q.sampleName), "Changed");
    EXPECT_EQ(Str(q.sampleID), "");
    EXPECT_EQ(Str(q.titrDate), "05/02/2012 07:21:01");
    EXPECT_EQ(Str(q.captionFormat), "Check if overwritten (%s)");
    EXPECT_EQ(q.overwrite, 0);
    EXPECT_EQ(ReadBytes(DataFile(Name(1))), original);
  }
  // Overwrite: answer 0, the document holds the card's result.
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Overwrite());
    EXPECT_EQ(ImportAll(), (std::vector<short>{0, 3}));
    EXPECT_EQ(Documents(), (std::vector<std::string>{Name(1)}));
    EXPECT_EQ(Str(Load(Name(1))->GetSampleName()), "Changed");
  }
  // Only a document of exactly this name counts: one with a suffix does not.
  std::filesystem::rename(DataFile(Name(1)), DataFile(Name(1, "_01")));
  EXPECT_EQ(ImportAll(), (std::vector<short>{0, 3}));
  EXPECT_EQ(Documents(), (std::vector<std::string>{Name(1), Name(1, "_01")}));
}

TEST_F(PT95Importer, AllFilesHoldsTheAnswerAndCancelLeavesThePosition) {
  for (int s = 1; s <= 4; ++s)
    card_.Write("R" + std::to_string(s) + ".pdf", Result(s, std::to_string(s)));
  CImpPT95Ext first;
  first.GetTitrDataDirInfo(Root().c_str());
  ASSERT_EQ(first.GetTitrDataCount(), 4);
  // The first two results exist already (taken from a first partial run).
  EXPECT_EQ(Convert(first, 2), (std::vector<short>{0, 0}));

  // "All files" with keep: the later existing document answers 2 without a
  // question; the documents that do not exist yet are written.
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep(true));
    CImpPT95Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    EXPECT_EQ(Convert(importer, 5), (std::vector<short>{2, 2, 0, 0, 3}));
    EXPECT_EQ(script.Questions().size(), 1u);
    EXPECT_EQ(Documents().size(), 4u);
  }
  // Cancel answers 3 and leaves the run where it is: the next call takes the
  // following file, which is asked about again.
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Cancel())
        .Then(OverwriteScript::Overwrite())
        .Then(OverwriteScript::Keep(true));
    CImpPT95Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    EXPECT_EQ(Convert(importer, 5), (std::vector<short>{3, 0, 2, 2, 3}));
    ASSERT_EQ(script.Questions().size(), 3u);
    EXPECT_EQ(script.Questions()[1].overwrite, 0);  // preset to the run's answer
    EXPECT_EQ(script.Questions()[2].overwrite, 1);
    EXPECT_NE(script.Questions()[0].sampleName, script.Questions()[1].sampleName);
  }
  // Importer objects are copied with their run.
  CImpPT95Ext copy(first);
  CImpPT95Ext assigned;
  assigned = first;
  EXPECT_EQ(copy.m_bNewerData, 0);
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep(true)).Then(OverwriteScript::Keep(true));
    EXPECT_EQ(Convert(copy, 3), (std::vector<short>{2, 2, 3}));
    EXPECT_EQ(Convert(assigned, 1), (std::vector<short>{2}));
  }
}

TEST_F(PT95Importer, ADocumentThatCannotBeWrittenIsReportedAsNotWritten) {
  card_.Write("A.pdf", Result(1));
  CImpPT95Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(
      importer.ConvertTitrData(Root().c_str(), CString((dataFolder_.Path() + "/missing").c_str())),
      2);
  EXPECT_TRUE(Documents().empty());
}

// A result as the titrator reports it: one end point, a blank, a factor, a
// titrant factor, the sample size, two formulas (the second over the first
// one's result) and the results the titrator computed, with 4 decimals.
ResultFile AcidValueResult(const std::string& formula0, int tempComp) {
  ResultFile file(3);
  file.Data(211, 0, "SN000095").Data(26, 0, "20120502").Data(27, 0, "072130").Data(25, 0, "000512");
  file.Data(11, 0, "01").Data(12, 0, "01").Data(13, 0, "01");
  file.Data(14, 0, "10.00000").Data(15, 0, "245.30").Data(16, 0, "10.00000");
  file.Data(53, 0, "0.10000").Data(48, 0, "2.00000").Data(54, 0, "1.00500").Data(200, 0, "1.50000");
  file.Data(62, 0, "00").Data(63, 0, "00").Data(66, 0, "01");
  for (int i = 0; i < 2; ++i)
    file.Data(135, i, "01").Data(138, i, "00").Data(140, i, "00").Data(141, i, "00");
  file.Data(136, 0, formula0).Data(137, 0, "mgKOH/g").Data(136, 1, "CO1*2").Data(137, 1, "%");
  file.Data(145, 0, HexByte(tempComp)).Data(147, 0, "25.00").Data(148, 0, "20.00");
  file.Data(149, 0, "0.100000").Data(150, 0, "0.000000");
  return file;
}

TEST_F(PT95Importer, DocumentsRecalculateToTheResultsTheFileCarries) {
  // (10.0000 - 0.1000) x 2.0000 x 1.0050 / 1.5000 = 13.2660; twice that
  // 26.5320. With temperature compensation 1 (A 0.1, 20.00 against 25.00)
  // the corrected volume is 9.9950: 13.2593, 26.5186.
  const struct {
    const char* formula;
    int tempComp;
    const char* result0;
    const char* result1;
    std::set<std::string> used;
  } cases[] = {
      {"(EP1-BL1)*FCO1*TF1/S", 0, "13.2660", "26.5320", {"EP1", "BL1", "FCO1", "TF1", "S", "CO1"}},
      {"(CEP1-BL1)*FCO1*TF1/S",
       1,
       "13.2593",
       "26.5186",
       {"CEP1", "BL1", "FCO1", "TF1", "S", "CO1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    for (const std::string& n : Documents()) std::filesystem::remove(DataFile(n));
    ResultFile file = AcidValueResult(c.formula, c.tempComp);
    // The titrator's own results, as its lines carry them (one more digit,
    // which the tidying drops), and their success flags.
    file.Data(8, 0, std::string(c.result0) + "0").Data(8, 1, std::string(c.result1) + "0");
    file.Data(10, 0, "01").Data(10, 1, "01").Data(9, 0, "mgKOH/g").Data(9, 1, "%");
    card_.Write("R.pdf", file);
    ASSERT_EQ(ImportAll(), (std::vector<short>{0, 3}));
    const auto record = Load(Name(30));
    EXPECT_EQ(Str(record->GetCalcResult(0)), c.result0);
    EXPECT_EQ(Str(record->GetCalcResult(1)), c.result1);
    // The import marked the variables the formulas use.
    std::set<std::string> used;
    for (short k = 0; k < 76; ++k)
      if (record->GetVarlistCalcVarUseFlag(k)) used.insert(Str(record->GetVarlistCalcVarName(k)));
    EXPECT_EQ(used, c.used);
    EXPECT_EQ(record->GetFlagRecalc(), 0);

    // Recalculated from the document's own data: the same results.
    record->ConcCalculation(0);
    EXPECT_EQ(Str(record->GetCalcResult(0)), c.result0);
    EXPECT_EQ(Str(record->GetCalcResult(1)), c.result1);
    EXPECT_EQ(record->GetCalcSuccess(0), 1);
    EXPECT_EQ(record->GetCalcSuccess(1), 1);
    EXPECT_EQ(Str(record->GetVarlistCalcVarValue(67)), "312");  // TM of 0:05:12
    EXPECT_EQ(record->GetFlagRecalc(), 0);
  }
}

}  // namespace
