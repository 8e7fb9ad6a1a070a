// The .tda document of a PT-83 result: its bytes against the hand-built
// layout, the versions it reads, damaged and foreign files (file access and
// the crash-safe save: DocumentFileTests.cpp). The fixtures in
// testdata/pt83/ are this builder's output; ORV_WRITE_TESTDATA=1 rewrites
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentFiles.h"
#include "File.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TestSupport.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using orv::test::tda::DefaultValues;
using orv::test::tda::DocumentBuilder;
using orv::test::tda::FillRecord;
using orv::test::tda::FullValues;
using orv::test::tda::Values;
using Bytes = std::vector<uint8_t>;

constexpr double kFixedDay = 45429.5;  // 17 May 2024 12:00

using orv::test::ReadFileBytes;
using orv::test::TempFolder;
using orv::test::WriteFileBytes;

Bytes Build(const Values& values, const std::string& version = "2.00", bool waitSkip = true) {
  DocumentBuilder builder(values);
  return builder.Build(version, waitSkip).Bytes();
}

CTdocPT83TitrData FullRecord() {
  CTdocPT83TitrData r;
  FillRecord(r, FullValues());
  return r;
}

// The document of a full record, cut inside curve point 101.
Bytes CutInsideCurvePoints() {
  DocumentBuilder builder(FullValues());
  const Bytes full = builder.Build().Bytes();
  return Bytes(full.begin(), full.begin() + static_cast<long>(builder.PointOffset(101) + 40));
}

Bytes ForeignTag() {
  return ByteBuilder().Header("CTdocPT95TitrData", "1.00").I32(1).I32(2).Bytes();
}

TEST(TdaDocument, DefaultRecordSavesAsTheLayoutSays) {
  TempFolder folder;
  const std::string path = folder.File("default.tda");
  CTdocPT83TitrData r;
  r.SetTitrDate(COleDateTime(kFixedDay));
  r.SetRecalcDate(COleDateTime(kFixedDay));
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);

  const Bytes stored = ReadFileBytes(path);
  EXPECT_EQ(stored, Build(DefaultValues(kFixedDay)));
  const std::string head = "\x1C" "FileHeader CTdocPT83TitrData" "\x04" "2.00";
  ASSERT_GE(stored.size(), head.size());
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + static_cast<long>(head.size())), head);

  CTdocPT83TitrData loaded;
  loaded.SetWaitSkip(1);
  ASSERT_EQ(loaded.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(StoreBytes(loaded), stored);
}

// Every member with a distinct value: the flat setters reach the fields the
// layout puts them in, and a load puts every stored value back.
TEST(TdaDocument, FullRecordSavesAndLoadsEveryMember) {
  TempFolder folder;
  const std::string path = folder.File("full.tda");
  const Values values = FullValues();
  const Bytes expected = Build(values);

  CTdocPT83TitrData r = FullRecord();
  CTdocPT83TitrData loaded;
  ASSERT_NO_FATAL_FAILURE(orv::test::ExpectSavedAndLoaded(r, path, expected, loaded));
  EXPECT_EQ(loaded.GetWaitSkip(), 1);
  EXPECT_EQ(loaded.GetDataListCnt(), 300);
  EXPECT_EQ(loaded.GetCMethodName().GetLength(), 300);
  EXPECT_EQ(std::string(loaded.GetSampleName().GetString()),
            orv::test::tda::kCp932Prefix + "Sample.Name");
  EXPECT_EQ(loaded.GetDataListLevel(511), values.Number('d', "DataList[511].Level", 0));
  EXPECT_EQ(loaded.GetVarlistCalcVar42Flag(99), values.Number('b', "Varlist[99].42Flag", 0));
  EXPECT_EQ(loaded.GetMEditInfoEditDate(), values.Number('T', "MEditInfo.EditDate", 0));
  EXPECT_EQ(loaded.GetGraphLColorTang(), values.Number('u', "Graph.LColorTang", 0));
}

// "1.00" documents have no WaitSkip; some carry one after the edit
// information anyway, which stays unread.
TEST(TdaDocument, Version100LoadsWithoutWaitSkip) {
  Values stored = FullValues();
  stored.Fix("Record.WaitSkip", 0);
  const Bytes asVersion200 = Build(stored);
  for (bool trailing : {false, true}) {
    SCOPED_TRACE(trailing);
    const Bytes document = Build(FullValues(), "1.00", trailing);
    CTdocPT83TitrData r;
    r.SetWaitSkip(1);
    EXPECT_EQ(LoadBytes(r, document), document.size() - (trailing ? 4 : 0));
    EXPECT_EQ(r.GetWaitSkip(), 0);
    EXPECT_EQ(StoreBytes(r), asVersion200);
  }
}

TEST(TdaDocument, ForeignTagOrVersionLeavesTheRecordUnchanged) {
  const struct {
    std::string tag, version;
  } headers[] = {
      {"FileHeader CTdocPT95TitrData", "1.00"}, {"FileHeader CTdocPT83TitrData", "3.00"},
      {"FileHeader CTdocPT83TitrData", "2.0"},  {"fileheader CTdocPT83TitrData", "2.00"},
      {"FileHeader CTdocPT83TitrDat", "2.00"},
  };
  TempFolder folder;
  const std::string path = folder.File("foreign.tda");
  for (const auto& h : headers) {
    SCOPED_TRACE(h.tag + " " + h.version);
    Bytes document = ByteBuilder().Text(h.tag).Text(h.version).Bytes();
    const Bytes body = Build(FullValues());
    const size_t headerSize = ByteBuilder().Header("CTdocPT83TitrData", "2.00").Size();
    document.insert(document.end(), body.begin() + static_cast<long>(headerSize), body.end());
    WriteFileBytes(path, document);

    CTdocPT83TitrData r;
    r.SetTitrDate(COleDateTime(kFixedDay));
    r.SetRecalcDate(COleDateTime(kFixedDay));
    EXPECT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
    EXPECT_EQ(StoreBytes(r), Build(DefaultValues(kFixedDay)));
  }
}

TEST(TdaDocument, FileCutInsideTheCurvePointsThrowsAndKeepsWhatWasRead) {
  TempFolder folder;
  const std::string path = folder.File("cut.tda");
  WriteFileBytes(path, CutInsideCurvePoints());
  const Values values = FullValues();

  CTdocPT83TitrData r;
  EXPECT_THROW(r.LoadTitrDataFile(path.c_str()), CArchiveException);
  for (short i : {0, 57, 100}) {
    EXPECT_EQ(r.GetDataListVolume(i), values.Number('d', orv::test::tda::Key("DataList", i, "Volume"), 0));
    EXPECT_EQ(r.GetDataListStatus(i), values.Number('s', orv::test::tda::Key("DataList", i, "Status"), 0));
  }
  EXPECT_EQ(r.GetDataListVolume(101), -1.0);
  EXPECT_EQ(r.GetDataListCnt(), 300);
  EXPECT_EQ(r.GetSampleName().GetString(), orv::test::tda::kCp932Prefix + "Sample.Name");
  EXPECT_EQ(r.GetEditInfoEditCount(), -1);

  // The failed load let the file go.
  CFile again;
  EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
}

// A damaged document cannot take a count outside its array.
TEST(TdaDocument, CountsFromADocumentAreHeldToTheirArrays) {
  using Get = short (CTdocPT83TitrData::*)() const;
  const struct {
    const char* key;
    double stored;
    Get get;
    short loaded;
  } cases[] = {
      {"Record.DataListCnt", 30000, &CTdocPT83TitrData::GetDataListCnt, 512},
      {"Record.DataListCnt", -1, &CTdocPT83TitrData::GetDataListCnt, 0},
      {"Record.DataListCnt", 513, &CTdocPT83TitrData::GetDataListCnt, 512},
      {"Record.CandidateCnt", 21, &CTdocPT83TitrData::GetCandidateCnt, 20},
      {"Record.EPDataEPCnt", 6, &CTdocPT83TitrData::GetEPDataEPCnt, 5},
      {"Record.EPDataEPCnt", -32768, &CTdocPT83TitrData::GetEPDataEPCnt, 0},
      {"Record.EPDataLvCnt", 100, &CTdocPT83TitrData::GetEPDataLvCnt, 5},
      {"Record.BefoRsltCnt", 11, &CTdocPT83TitrData::GetBefoRsltCnt, 10},
      {"Record.CalcResultCnt", -5, &CTdocPT83TitrData::GetCalcResultCnt, 0},
      // Only the low 16 bits of a stored 16-bit member count.
      {"Record.CalcResultCnt", 0x10003, &CTdocPT83TitrData::GetCalcResultCnt, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Values values = FullValues();
    values.Fix(c.key, c.stored);
    CTdocPT83TitrData r;
    LoadBytes(r, Build(values));
    EXPECT_EQ((r.*c.get)(), c.loaded);
  }
}

// The fixtures that later importers, programs and result lists read.
TEST(TdaDocument, FixturesInTestdataAreTheBuildersDocuments) {
  const struct {
    const char* name;
    Bytes bytes;
  } fixtures[] = {
      {"default.tda", Build(DefaultValues(kFixedDay))},
      {"full.tda", Build(FullValues())},
      {"version100.tda", Build(FullValues(), "1.00", false)},
      {"version100-waitskip.tda", Build(FullValues(), "1.00", true)},
      {"foreign-tag.tda", ForeignTag()},
      {"cut-in-curve.tda", CutInsideCurvePoints()},
  };
  const std::string folder = std::string(ORV_TESTDATA_DIR) + "/pt83/";
  for (const auto& f : fixtures) orv::test::ExpectFixture(std::string("pt83/") + f.name, f.bytes);

  // Each loads as stored.
  CTdocPT83TitrData r;
  EXPECT_EQ(r.LoadTitrDataFile((folder + "full.tda").c_str()), 0);
  EXPECT_EQ(StoreBytes(r), fixtures[1].bytes);
  EXPECT_EQ(r.LoadTitrDataFile((folder + "version100-waitskip.tda").c_str()), 0);
  EXPECT_EQ(r.GetWaitSkip(), 0);
  EXPECT_EQ(r.LoadTitrDataFile((folder + "foreign-tag.tda").c_str()), 0);
  EXPECT_EQ(r.GetWaitSkip(), 0);
  EXPECT_THROW(r.LoadTitrDataFile((folder + "cut-in-curve.tda").c_str()), CArchiveException);
}

}  // namespace
