// The PT-42 importer's run over a card: the listing and count, order, ends
// and restarts, unreadable, too-new and unconvertible files, document names,
// the overwrite question and the documents imported before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ImpPT42Ext.h"
#include "NumText.h"
#include "OverwriteScript.h"
#include "PT42CardBuilder.h"
#include "TdocPT83TitrData.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::pt42card;
using orv::test::OverwriteScript;
using orv::test::TempFolder;
using Answers = std::vector<short>;
using Names = std::vector<std::string>;

// A result of its own titration time (2 May 2012 07:21 and the given
// seconds) and sample ID.
ResultFile Result(int seconds, const std::string& sampleID = "") {
  ResultFile r;
  r.Text(4853, 16, orv::FormatC("2012/5/2 7:21:%02d", seconds));
  r.Text(978, 11, sampleID);
  return r;
}

std::string Name(int seconds, const std::string& serial = "SN000042") {
  return orv::FormatC("PT42%s201205020721%02d.tda", serial.c_str(), seconds);
}

void WriteBytes(const std::string& path, const std::string& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

std::string ReadBytes(const std::string& path) {
  std::string data;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
    std::fclose(f);
  }
  return data;
}

class PT42Importer : public ::testing::Test {
 protected:
  PT42Importer() { card_.WriteDirInfo("SN000042"); }

  std::string Root() const { return cardFolder_.Path(); }
  CString Data() const { return CString(dataFolder_.Path().c_str()); }
  std::string DataFile(const std::string& name) const { return dataFolder_.File(name); }
  Names Documents() const { return dataFolder_.Entries(); }

  // Result files 001.OMD, 002.OMD ... in that order.
  void Results(const std::vector<ResultFile>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
      card_.WriteResult(orv::FormatC("%03zu.OMD", i + 1), results[i]);
    }
  }
  Answers Convert(CImpPT42Ext& importer, int count) {
    Answers answers;
    for (int i = 0; i < count; ++i) {
      answers.push_back(importer.ConvertTitrData(Root().c_str(), Data()));
    }
    return answers;
  }
  // The sample IDs of the documents in the data folder, sorted.
  Names SampleIDs() const {
    Names ids;
    for (const std::string& name : Documents()) {
      CTdocPT83TitrData document;
      EXPECT_EQ(document.LoadTitrDataFile(DataFile(name).c_str()), 0) << name;
      ids.push_back(document.GetSampleID().GetString());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  TempFolder cardFolder_;
  TempFolder dataFolder_;
  Card card_{cardFolder_.Path()};
};

TEST_F(PT42Importer, CountsTheResultFilesOfTheCard) {
  {
    TempFolder empty;
    CImpPT42Ext importer;
    importer.GetTitrDataDirInfo(empty.Path().c_str());
    EXPECT_EQ(importer.GetTitrDataCount(), 0);
    EXPECT_EQ(Convert(importer, 3), (Answers{1, 3, 1}));
    EXPECT_TRUE(Documents().empty());
  }
  Results({Result(1), Result(2)});
  card_.WriteResult("readme.txt", Result(3));
  card_.WriteResult(".hidden.OMD", Result(4));
  std::filesystem::create_directories(card_.MeasData() + "/SUB.OMD");
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 2);
  EXPECT_EQ(CImpPT42Ext().GetTitrDataCount(), 2);  // kept for the process

  // DIRINFO of another model: nothing to count.
  card_.WriteDirInfo("SN000042", "PT-95");
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 0);
  EXPECT_EQ(Convert(importer, 2), (Answers{1, 3}));
  EXPECT_TRUE(Documents().empty());
}

// Two files: two documents, then the run ends; the next call starts again
// from the first file, whose document now exists.
TEST_F(PT42Importer, TakesEveryFileThenStartsAgain) {
  Results({Result(30, "first"), Result(31, "second")});
  CImpPT42Ext importer;
  EXPECT_EQ(importer.m_bNewerData, 0);
  importer.GetTitrDataDirInfo(Root().c_str());
  ASSERT_EQ(importer.GetTitrDataCount(), 2);
  // The root of a conversion call is not used: the run reads the card listed.
  EXPECT_EQ(importer.ConvertTitrData("/nonexistent", Data()), 0);
  EXPECT_EQ(importer.ConvertTitrData(nullptr, Data()), 0);
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 3);
  EXPECT_EQ(Documents(), (Names{Name(30), Name(31)}));
  EXPECT_EQ(SampleIDs(), (Names{"first", "second"}));

  OverwriteScript script;
  script.Then(OverwriteScript::Keep());
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 2);
  ASSERT_EQ(script.Questions().size(), 1U);
  const orv::OverwriteQuestion& q = script.Questions()[0];
  EXPECT_EQ(q.model, "PT-42");
  EXPECT_TRUE(q.sampleID == "first" || q.sampleID == "second");
  EXPECT_EQ(q.sampleName, "");
  EXPECT_TRUE(q.titrDate == "05/02/2012 07:21:30" || q.titrDate == "05/02/2012 07:21:31");
  EXPECT_EQ(q.captionFormat, "Check if overwritten (%s)");
  EXPECT_EQ(q.overwrite, 0);
}

// The document name: model word, DIRINFO serial, titration date; no suffix.
TEST_F(PT42Importer, NamesTheDocumentAfterSerialAndDate) {
  Results({Result(30)});
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  ASSERT_EQ(importer.ConvertTitrData(Root().c_str(), Data() + "/"), 0);
  EXPECT_EQ(Documents(), (Names{"PT42SN00004220120502072130.tda"}));
  CTdocPT83TitrData document;
  ASSERT_EQ(document.LoadTitrDataFile(DataFile(Documents()[0]).c_str()), 0);
  EXPECT_EQ(document.GetUnitModel(), CString("PT-42"));
  EXPECT_EQ(document.GetUnitSerial(), CString("SN000042"));
}

// A result without a valid date is named after its result file, so no two
// share a document; only the very file counts as imported before (_001 must
// not meet _0010).
TEST_F(PT42Importer, UndatedResultsKeepDocumentsOfTheirOwn) {
  Results({Result(30, "a").Text(4853, 16, "ERROR"), Result(31, "b").Text(4853, 16, "")});
  WriteBytes(DataFile("PT42SN000042_0010.tda"), "other");
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  EXPECT_EQ(Convert(importer, 3), (Answers{0, 0, 3}));
  EXPECT_EQ(Documents(),
            (Names{"PT42SN000042_001.tda", "PT42SN000042_0010.tda", "PT42SN000042_002.tda"}));
  EXPECT_EQ(ReadBytes(DataFile("PT42SN000042_0010.tda")), "other");

  // A second import meets each result's own document.
  OverwriteScript script;
  script.Then(OverwriteScript::Keep()).Then(OverwriteScript::Keep());
  EXPECT_EQ(Convert(importer, 3), (Answers{2, 2, 3}));
  ASSERT_EQ(script.Questions().size(), 2U);
  EXPECT_NE(script.Questions()[0].sampleID, script.Questions()[1].sampleID);
}

// A serial from the card cannot lead the document out of the data folder.
TEST_F(PT42Importer, SerialsMadeSafeForTheDocumentName) {
  card_.WriteDirInfo("../a/b:c");
  Results({Result(30)});
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  ASSERT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 0);
  EXPECT_EQ(Documents(), (Names{Name(30, "___a_b_c")}));
  EXPECT_FALSE(std::filesystem::exists(dataFolder_.Path() + "/../a"));
}

// Unreadable, too-new, unconvertible and short files answer 1 or 2, write
// nothing, and the run goes on; the too-new flag stays set.
TEST_F(PT42Importer, FilesThatAreNotConverted) {
  Results({Result(1).Version("1.20"), Result(2, "v100").Version("1.00"), Result(3).Records(2),
           Result(4).Byte(39, 4), Result(5).Truncate(kHeader + 100), Result(6).Records(0),
           Result(7, "v090").Version("0.90"), Result(8)});
  std::filesystem::resize_file(card_.MeasData() + "/008.OMD", 70000);  // beyond the buffer
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  ASSERT_EQ(importer.GetTitrDataCount(), 8);

  // The card's order is whatever its folder gives: answers are matched to
  // the files through what they leave behind.
  Answers answers = Convert(importer, 8);
  EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 3);
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (Answers{0, 0, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(importer.m_bNewerData, 1);
  EXPECT_EQ(SampleIDs(), (Names{"v090", "v100"}));

  // A new importer starts with the flag clear; a copy keeps it.
  EXPECT_EQ(CImpPT42Ext().m_bNewerData, 0);
  EXPECT_EQ(CImpPT42Ext(importer).m_bNewerData, 1);
}

// A document whose name has any text between the result's name and ".tda"
// counts as imported before; overwriting replaces it under its own name.
TEST_F(PT42Importer, DocumentsImportedBefore) {
  Results({Result(30, "new")});
  WriteBytes(DataFile("PT42SN00004220120502072130_1.tda"), "old");
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep());
    EXPECT_EQ(Convert(importer, 2), (Answers{2, 3}));
    EXPECT_EQ(ReadBytes(DataFile("PT42SN00004220120502072130_1.tda")), "old");
  }
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Overwrite());
    EXPECT_EQ(Convert(importer, 2), (Answers{0, 3}));
    EXPECT_EQ(script.Questions().at(0).sampleID, "new");
  }
  EXPECT_EQ(Documents(), (Names{"PT42SN00004220120502072130_1.tda"}));
  EXPECT_EQ(SampleIDs(), (Names{"new"}));
}

// "All files": the first answer holds for the rest of the run; results
// without a document are written either way.
TEST_F(PT42Importer, AllFilesAnswersTheRestOfTheRun) {
  Results({Result(10, "n10"), Result(11, "n11"), Result(12, "n12"), Result(13, "n13")});
  for (bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite);
    TempFolder data;
    for (int s : {10, 11, 13}) WriteBytes(data.File(Name(s)), "old");
    CImpPT42Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    OverwriteScript script;
    script.Then(overwrite ? OverwriteScript::Overwrite(true) : OverwriteScript::Keep(true));
    Answers answers;
    for (int i = 0; i < 5; ++i) {
      answers.push_back(importer.ConvertTitrData(Root().c_str(), CString(data.Path().c_str())));
    }
    EXPECT_EQ(script.Questions().size(), 1U);
    EXPECT_EQ(answers.back(), 3);
    answers.pop_back();
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, overwrite ? (Answers{0, 0, 0, 0}) : (Answers{0, 2, 2, 2}));
    EXPECT_EQ(data.Entries(), (Names{Name(10), Name(11), Name(12), Name(13)}));
    for (int s : {10, 11, 13}) {
      EXPECT_EQ(ReadBytes(data.File(Name(s))) == "old", !overwrite) << s;
    }

    // The next run of the same importer forgets both: it asks again, preset
    // to keep.
    script.Then(OverwriteScript::Keep());
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), CString(data.Path().c_str())), 2);
    ASSERT_EQ(script.Questions().size(), 2U);
    EXPECT_EQ(script.Questions()[1].overwrite, 0);
  }
}

// Cancel answers 3 and leaves the run where it is: the next call goes on
// with the next file.
TEST_F(PT42Importer, CancelEndsTheCallAndKeepsThePlace) {
  Results({Result(20, "a"), Result(21, "b")});
  WriteBytes(DataFile(Name(20)), "old");
  WriteBytes(DataFile(Name(21)), "old");
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(Root().c_str());
  OverwriteScript script;
  script.Then(OverwriteScript::Cancel()).Then(OverwriteScript::Overwrite());
  EXPECT_EQ(Convert(importer, 3), (Answers{3, 0, 3}));
  ASSERT_EQ(script.Questions().size(), 2U);
  EXPECT_NE(script.Questions()[0].sampleID, script.Questions()[1].sampleID);
  // The answer of the run so far is the preset of its next question.
  EXPECT_EQ(script.Questions()[1].overwrite, 0);
  EXPECT_EQ(ReadBytes(DataFile(Name(20))) == "old", script.Questions()[1].sampleID == "b");
}

}  // namespace
