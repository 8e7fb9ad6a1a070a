// The .tda7 document of a PT-95 result: its bytes against the hand-built
// layout, damaged and foreign files, counts held to their arrays (file
// access and the crash-safe save: DocumentFileTests.cpp). The fixtures in
// testdata/pt95/ are this builder's output; ORV_WRITE_TESTDATA=1 rewrites
// them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentFiles.h"
#include "File.h"
#include "Tda7DocumentBuilder.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::ReadFileBytes;
using orv::test::StoreBytes;
using orv::test::TempFolder;
using orv::test::WriteFileBytes;
using orv::test::tda::Key;
using orv::test::tda::Values;
using orv::test::tda7::DefaultValues;
using orv::test::tda7::DocumentBuilder;
using orv::test::tda7::FillRecord;
using orv::test::tda7::FullValues;
using Bytes = std::vector<uint8_t>;

constexpr double kFixedDay = 45429.5;  // 17 May 2024 12:00

Bytes Build(const Values& values, const std::string& graphVersion = "1.10") {
  DocumentBuilder builder(values);
  return builder.Build(graphVersion).Bytes();
}

CTdocPT95TitrData FullRecord() {
  CTdocPT95TitrData r;
  FillRecord(r, FullValues());
  return r;
}

CTdocPT95TitrData NewRecordAt(double day) {
  CTdocPT95TitrData r;
  r.SetTitrDate(COleDateTime(day));
  r.SetMeasTime(COleDateTime(day));
  r.SetRecalcDate(COleDateTime(day));
  return r;
}

// The document of a full record, cut inside curve point 101.
Bytes CutInsideCurvePoints() {
  DocumentBuilder builder(FullValues());
  const Bytes full = builder.Build().Bytes();
  return Bytes(full.begin(), full.begin() + static_cast<long>(builder.PointOffset(101) + 40));
}

// A PT-83 document's header and a few bytes.
Bytes ForeignTag() {
  return ByteBuilder().Header("CTdocPT83TitrData", "2.00").I32(1).I32(2).Bytes();
}

bool Contains(const Bytes& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
         haystack.end();
}

TEST(Tda7Document, DefaultRecordSavesAsTheLayoutSays) {
  TempFolder folder;
  const std::string path = folder.File("default.tda7");
  CTdocPT95TitrData r = NewRecordAt(kFixedDay);
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);

  const Bytes stored = ReadFileBytes(path);
  EXPECT_EQ(stored, Build(DefaultValues(kFixedDay)));
  // Added up by hand: header 34, unit infos 12 x 45, start values 24,
  // results 5 x 9, end-point count 4 and end points 5 x 117, dates and final
  // values 44, curve points 256 x 70, candidate count 4 and candidates
  // 20 x 79, constants 42 x 4, stop and after-titration 8, the method 1838,
  // sample 58, decimals 49, graph settings 335, variables 43 + 76 x 45,
  // recalculation mark, date and preamplifier 20, edit information 67.
  EXPECT_EQ(stored.size(), 26786u);
  // The record's header, then the titrator's unit information with its
  // three empty texts.
  static const char kHead[] = "\x1C" "FileHeader CTdocPT95TitrData" "\x04" "1.00"
                              "\x24" "FileHeader CTdocPT95TitrDataUnitInfo" "\x04" "1.00"
                              "\x00\x00\x00";
  const std::string head(kHead, sizeof kHead - 1);
  ASSERT_GE(stored.size(), head.size());
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + static_cast<long>(head.size())), head);

  // Loaded into another record, every field comes back, the empty result
  // units and the three date-times included.
  CTdocPT95TitrData loaded;
  ASSERT_EQ(loaded.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(StoreBytes(loaded), stored);
  EXPECT_EQ(loaded.GetCalcUnit(4), "");
  EXPECT_EQ(loaded.GetCalcResult(4), "0.0");
  EXPECT_EQ(loaded.GetMeasTime(), COleDateTime(kFixedDay));
  EXPECT_EQ(loaded.GetRecalcDate(), COleDateTime(kFixedDay));
  EXPECT_EQ(loaded.GetDataListStatus(255), -1);
}

// Every member with a distinct value: the accessors reach the fields the
// layout puts them in, and a load puts every stored value back.
TEST(Tda7Document, FullRecordSavesAndLoadsEveryMember) {
  TempFolder folder;
  const std::string path = folder.File("full.tda7");
  const Values values = FullValues();
  const Bytes expected = Build(values);

  CTdocPT95TitrData r = FullRecord();
  CTdocPT95TitrData loaded;
  ASSERT_NO_FATAL_FAILURE(orv::test::ExpectSavedAndLoaded(r, path, expected, loaded));
  EXPECT_EQ(loaded.GetDataListCnt(), 200);
  EXPECT_EQ(loaded.GetEPDataEPCnt(), 4);
  EXPECT_EQ(loaded.GetCandidateCnt(), 13);
  // 300 bytes: the prefix FF 2C 01 and the text.
  EXPECT_EQ(loaded.GetSampleName().GetLength(), 300);
  Bytes longText = {0xFF, 0x2C, 0x01};
  for (int k = 0; k < 150; ++k) longText.insert(longText.end(), {0x83, 0x41});
  EXPECT_TRUE(Contains(expected, longText));
  EXPECT_EQ(std::string(loaded.GetInitTemp().GetString()),
            orv::test::tda::kCp932Prefix + "Record.InitTemp");
  EXPECT_EQ(std::string(loaded.GetEPDataCVolume(3).GetString()),
            orv::test::tda::kCp932Prefix + "EPDataEP[3].CVolume");
  EXPECT_EQ(std::string(loaded.GetConstTF(9).GetString()),
            orv::test::tda::kCp932Prefix + "Record[9].ConstTF");
  EXPECT_EQ(loaded.GetDataListTime(255), values.Number('i', "DataList[255].Time", 0));
  EXPECT_EQ(loaded.GetVarlistCalcVarMode(75), values.Number('i', "Varlist[75].Mode", 0));
  EXPECT_EQ(loaded.GetVarlistCalcVar42Flag(75), values.Number('b', "Varlist[75].42Flag", 0));
  EXPECT_EQ(loaded.GetMEditInfoEditDate(), values.Number('T', "MEditInfo.EditDate", 0));
  EXPECT_EQ(loaded.GetGraphPLOTMode(), values.Number('s', "Graph.PLOTMode", 0));
  EXPECT_EQ(std::string(loaded.GetPreParaStopLev(4).GetString()),
            orv::test::tda::kCp932Prefix + "PrePara[4].Step[4].StopLev");
}

// A graph part written by an earlier version holds no plot mode: it loads
// with plot mode 0 and the rest of the document in step.
TEST(Tda7Document, GraphPartOfTheEarlierVersionLoadsWithoutThePlotMode) {
  const Bytes document = Build(FullValues(), "1.00");
  Values asStored = FullValues();
  asStored.Fix("Graph.PLOTMode", 0);
  CTdocPT95TitrData r;
  r.SetGraphPLOTMode(7);
  EXPECT_EQ(LoadBytes(r, document), document.size());
  EXPECT_EQ(r.GetGraphPLOTMode(), 0);
  EXPECT_EQ(StoreBytes(r), Build(asStored));
}

TEST(Tda7Document, ForeignTagOrVersionLeavesTheRecordUnchanged) {
  const struct {
    std::string tag, version;
  } headers[] = {
      {"FileHeader CTdocPT83TitrData", "1.00"}, {"FileHeader CTdocPT83TitrData", "2.00"},
      {"FileHeader CTdocPT95TitrData", "1.10"}, {"FileHeader CTdocPT95TitrData", "1.0"},
      {"fileheader CTdocPT95TitrData", "1.00"}, {"FileHeader CTdocPT95TitrDat", "1.00"},
  };
  TempFolder folder;
  const std::string path = folder.File("foreign.tda7");
  const Bytes body = Build(FullValues());
  const size_t headerSize = ByteBuilder().Header("CTdocPT95TitrData", "1.00").Size();
  for (const auto& h : headers) {
    SCOPED_TRACE(h.tag + " " + h.version);
    Bytes document = ByteBuilder().Text(h.tag).Text(h.version).Bytes();
    document.insert(document.end(), body.begin() + static_cast<long>(headerSize), body.end());
    WriteFileBytes(path, document);

    CTdocPT95TitrData r = NewRecordAt(kFixedDay);
    EXPECT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
    EXPECT_EQ(StoreBytes(r), Build(DefaultValues(kFixedDay)));
  }
}

TEST(Tda7Document, FileCutInsideTheCurvePointsThrowsAndKeepsWhatWasRead) {
  TempFolder folder;
  const std::string path = folder.File("cut.tda7");
  WriteFileBytes(path, CutInsideCurvePoints());
  const Values values = FullValues();

  CTdocPT95TitrData r;
  EXPECT_THROW(r.LoadTitrDataFile(path.c_str()), CArchiveException);
  for (short i : {0, 57, 100}) {
    EXPECT_EQ(r.GetDataListVolume(i), values.Number('d', Key("DataList", i, "Volume"), 0));
    EXPECT_EQ(r.GetDataListTime(i), values.Number('i', Key("DataList", i, "Time"), 0));
  }
  EXPECT_EQ(r.GetDataListVolume(101), -1.0);
  EXPECT_EQ(r.GetDataListCnt(), 200);
  EXPECT_EQ(std::string(r.GetFinalVolume().GetString()),
            orv::test::tda::kCp932Prefix + "Record.FinalVolume");
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetSampleName(), "");
  EXPECT_EQ(r.GetEditInfoEditCount(), -1);

  // The failed load let the file go.
  CFile again;
  EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
}

// A damaged document cannot take a count outside its array.
TEST(Tda7Document, CountsFromADocumentAreHeldToTheirArrays) {
  using Get = short (CTdocPT95TitrData::*)() const;
  const struct {
    const char* key;
    double stored;
    Get get;
    short loaded;
  } cases[] = {
      {"Record.DataListCnt", 30000, &CTdocPT95TitrData::GetDataListCnt, 256},
      {"Record.DataListCnt", 257, &CTdocPT95TitrData::GetDataListCnt, 256},
      {"Record.DataListCnt", 256, &CTdocPT95TitrData::GetDataListCnt, 256},
      {"Record.DataListCnt", -1, &CTdocPT95TitrData::GetDataListCnt, 0},
      {"Record.CandidateCnt", 21, &CTdocPT95TitrData::GetCandidateCnt, 20},
      {"Record.EPDataEPCnt", 6, &CTdocPT95TitrData::GetEPDataEPCnt, 5},
      {"Record.EPDataEPCnt", -32768, &CTdocPT95TitrData::GetEPDataEPCnt, 0},
      // Only the low 16 bits of a stored 16-bit member count.
      {"Record.EPDataEPCnt", 0x10003, &CTdocPT95TitrData::GetEPDataEPCnt, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Values values = FullValues();
    values.Fix(c.key, c.stored);
    CTdocPT95TitrData r;
    LoadBytes(r, Build(values));
    EXPECT_EQ((r.*c.get)(), c.loaded);
  }
}

// The fixtures that the importers, the analysis program and the result
// list read.
TEST(Tda7Document, FixturesInTestdataAreTheBuildersDocuments) {
  const struct {
    const char* name;
    Bytes bytes;
  } fixtures[] = {
      {"default.tda7", Build(DefaultValues(kFixedDay))},
      {"full.tda7", Build(FullValues())},
      {"graph-version100.tda7", Build(FullValues(), "1.00")},
      {"foreign-tag.tda7", ForeignTag()},
      {"cut-in-curve.tda7", CutInsideCurvePoints()},
  };
  const std::string folder = std::string(ORV_TESTDATA_DIR) + "/pt95/";
  for (const auto& f : fixtures) orv::test::ExpectFixture(std::string("pt95/") + f.name, f.bytes);

  // Each loads as the document says.
  CTdocPT95TitrData r;
  EXPECT_EQ(r.LoadTitrDataFile((folder + "full.tda7").c_str()), 0);
  EXPECT_EQ(StoreBytes(r), fixtures[1].bytes);
  EXPECT_EQ(r.LoadTitrDataFile((folder + "graph-version100.tda7").c_str()), 0);
  EXPECT_EQ(r.GetGraphPLOTMode(), 0);
  EXPECT_EQ(r.LoadTitrDataFile((folder + "foreign-tag.tda7").c_str()), 0);
  EXPECT_EQ(r.GetGraphPLOTMode(), 0);
  EXPECT_THROW(r.LoadTitrDataFile((folder + "cut-in-curve.tda7").c_str()), CArchiveException);
  EXPECT_EQ(r.LoadTitrDataFile((folder + "default.tda7").c_str()), 0);
  EXPECT_EQ(r.GetTitrDate(), COleDateTime(kFixedDay));
}

}  // namespace
