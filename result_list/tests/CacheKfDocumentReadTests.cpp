// The KF cache reads its documents without their curves: every KF document
// of the test data gives the row of a full load, and damaged ones fail, or
// read, as the full load does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CacheDocumentRead.h"
#include "KfCacheRow.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

namespace read = orv::test::read;

const std::string kData = ORV_TESTDATA_DIR;

std::string Hc83Statement(const CTdocHC83TitrData& record, const std::string& path) {
  return orv::cache::BuildHC83InsertStatement(orv::cache::KfRowFromHC83(record, path.c_str())).str();
}

std::string Hv83Statement(const CTdocHV83TitrData& record, const std::string& path) {
  return orv::cache::BuildHV83InsertStatement(orv::cache::KfRowFromHV83(record, path.c_str())).str();
}

class KfDocumentReadTest : public read::ReadFixture {};

TEST_F(KfDocumentReadTest, EveryKfDocumentGivesTheRowOfAFullLoad) {
  auto hc = std::make_unique<CTdocHC83TitrData>();
  ASSERT_EQ(hc->LoadTitrDataFile((kData + "/kf/default.tdc").c_str()), 0);
  for (const char* name : {"sample/hc83-transformer-oil.tdc", "kf/full.tdc", "kf/version100.tdc"})
    read::ExpectSameAsNewRecord(*hc, kData + "/" + name, Hc83Statement);
  auto hv = std::make_unique<CTdocHV83TitrData>();
  ASSERT_EQ(hv->LoadTitrDataFile((kData + "/kf/default.tdv").c_str()), 0);
  for (const char* name : {"sample/hv83-toluene.tdv", "kf/full.tdv", "kf/version100.tdv"})
    read::ExpectSameAsNewRecord(*hv, kData + "/" + name, Hv83Statement);
}

TEST_F(KfDocumentReadTest, DocumentsTheRecordDoesNotReadFailAlike) {
  auto hc = std::make_unique<CTdocHC83TitrData>();
  auto hv = std::make_unique<CTdocHV83TitrData>();
  for (const char* name : {"kf/full.tdv", "kf/cut-in-curve.tdc", "sample/pt83-two-endpoints.tda"})
    read::ExpectSameRead(*hc, kData + "/" + name, Hc83Statement, "HC-83 record");
  for (const char* name : {"kf/full.tdc", "kf/cut-in-curve.tdv"})
    read::ExpectSameRead(*hv, kData + "/" + name, Hv83Statement, "HV-83 record");
  EXPECT_EQ(read::Name(read::LightRead(*hc, kData + "/kf/full.tdv")),
            std::string(read::Name(read::Outcome::NotTheRecords)));
  EXPECT_EQ(read::Name(read::LightRead(*hv, kData + "/kf/cut-in-curve.tdv")),
            std::string(read::Name(read::Outcome::Threw)));
}

TEST_F(KfDocumentReadTest, DamagedHc83DocumentsReadAsTheFullLoad) {
  const auto before = read::Holding<CTdocHC83TitrData>(kData + "/sample/hc83-transformer-oil.tdc");
  read::ExpectDamagedReadAlike(*before, kData + "/kf/full.tdc", folder_.Path(), "tdc", Hc83Statement);
}

TEST_F(KfDocumentReadTest, DamagedHv83DocumentsReadAsTheFullLoad) {
  const auto before = read::Holding<CTdocHV83TitrData>(kData + "/sample/hv83-toluene.tdv");
  read::ExpectDamagedReadAlike(*before, kData + "/kf/full.tdv", folder_.Path(), "tdv", Hv83Statement);
}

}  // namespace
