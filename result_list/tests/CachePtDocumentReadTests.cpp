// The PT cache reads its documents without their curves: every PT document
// of the test data gives the row of a full load, and damaged ones fail, or
// read, as the full load does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CacheDocumentRead.h"
#include "PtCacheRow.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

namespace read = orv::test::read;

const std::string kData = ORV_TESTDATA_DIR;

std::string Pt83Statement(const CTdocPT83TitrData& record, const std::string& path) {
  return orv::cache::BuildPtInsertStatement(orv::cache::PtRowFromPT83(record, path.c_str())).str();
}

std::string Pt95Statement(const CTdocPT95TitrData& record, const std::string& path) {
  return orv::cache::BuildPtInsertStatement(orv::cache::PtRowFromPT95(record, path.c_str())).str();
}

class PtDocumentReadTest : public read::ReadFixture {};

TEST_F(PtDocumentReadTest, EveryPt83DocumentGivesTheRowOfAFullLoad) {
  auto before = std::make_unique<CTdocPT83TitrData>();
  ASSERT_EQ(before->LoadTitrDataFile((kData + "/sample/pt42-one-endpoint.tda").c_str()), 0);
  for (const char* name : {"sample/pt83-two-endpoints.tda", "pt83/default.tda", "pt83/full.tda",
                           "pt83/version100.tda", "pt83/version100-waitskip.tda"})
    read::ExpectSameAsNewRecord(*before, kData + "/" + name, Pt83Statement);
  auto other = std::make_unique<CTdocPT83TitrData>();
  ASSERT_EQ(other->LoadTitrDataFile((kData + "/pt83/full.tda").c_str()), 0);
  read::ExpectSameAsNewRecord(*other, kData + "/sample/pt42-one-endpoint.tda", Pt83Statement);
}

TEST_F(PtDocumentReadTest, EveryPt95DocumentGivesTheRowOfAFullLoad) {
  auto before = std::make_unique<CTdocPT95TitrData>();
  ASSERT_EQ(before->LoadTitrDataFile((kData + "/pt95/default.tda7").c_str()), 0);
  for (const char* name : {"pt95/full.tda7", "pt95/graph-version100.tda7"})
    read::ExpectSameAsNewRecord(*before, kData + "/" + name, Pt95Statement);
}

// A document of another record (a foreign tag, the other PT record's
// document), of a version the record does not read, cut inside its curve,
// or no document at all: the same outcome both ways, and no row.
TEST_F(PtDocumentReadTest, DocumentsTheRecordDoesNotReadFailAlike) {
  const std::string badVersion = folder_.File("version.tda");
  std::vector<std::uint8_t> bytes = orv::test::ReadFileBytes(kData + "/pt83/full.tda");
  const std::string tag = "FileHeader CTdocPT83TitrData";
  ASSERT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 1 + tag.size()), tag);
  bytes[1 + tag.size() + 1] = '9';  // "2.00" -> "9.00"
  orv::test::WriteFileBytes(badVersion, bytes);

  auto pt83 = std::make_unique<CTdocPT83TitrData>();
  auto pt95 = std::make_unique<CTdocPT95TitrData>();
  const struct {
    std::string path;
    read::Outcome outcome;
  } cases[] = {{kData + "/pt83/foreign-tag.tda", read::Outcome::NotTheRecords},
               {kData + "/pt95/full.tda7", read::Outcome::NotTheRecords},
               {badVersion, read::Outcome::NotTheRecords},
               {kData + "/pt83/cut-in-curve.tda", read::Outcome::Threw},
               {folder_.File("missing.tda"), read::Outcome::NotOpened},
               {folder_.Path(), read::Outcome::NotOpened}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    read::ExpectSameRead(*pt83, c.path, Pt83Statement, "PT-83 record");
    EXPECT_EQ(read::Name(read::LightRead(*pt83, c.path)), std::string(read::Name(c.outcome)));
    orv::cache::PtRowValues row;
    EXPECT_FALSE(orv::cache::ReadRecordRow(*pt83, c.path.c_str(), row, orv::cache::PtRowFromPT83));
  }
  for (const char* name : {"pt83/full.tda", "pt95/foreign-tag.tda7", "pt95/cut-in-curve.tda7"})
    read::ExpectSameRead(*pt95, kData + "/" + name, Pt95Statement, "PT-95 record");
}

TEST_F(PtDocumentReadTest, DamagedPt83DocumentsReadAsTheFullLoad) {
  const auto before = read::Holding<CTdocPT83TitrData>(kData + "/sample/pt42-one-endpoint.tda");
  read::ExpectDamagedReadAlike(*before, kData + "/pt83/full.tda", folder_.Path(), "tda", Pt83Statement);
}

TEST_F(PtDocumentReadTest, DamagedPt95DocumentsReadAsTheFullLoad) {
  const auto before = read::Holding<CTdocPT95TitrData>(kData + "/pt95/graph-version100.tda7");
  read::ExpectDamagedReadAlike(*before, kData + "/pt95/full.tda7", folder_.Path(), "tda7", Pt95Statement);
}

}  // namespace
