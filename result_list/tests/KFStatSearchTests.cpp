// The statistics walk of the KF build: the reference's kind from its
// extension, candidates of the other kind passed over, and a start document
// of neither kind that gathers nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListStatDocuments.h"
#include "ListStatHost.h"
#include "StatisticsSearch.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

using orv::test::stat::StatDoc;

class KFStatSearchTest : public orv::test::stat::StatTest {
 protected:
  std::string Doc(const std::string& name, double value) {
    StatDoc d;
    d.results[0] = value;
    d.second = ++second_;
    const std::string path = dir_ / name;
    if (name.ends_with(".tdc")) {
      orv::test::stat::WriteKf<CTdocHC83TitrData>(path, d);
    } else {
      orv::test::stat::WriteKf<CTdocHV83TitrData>(path, d);
    }
    return path;
  }
  void Walk(StatisticsSearch& s) {
    for (int k = 0; host_.timer && k < 50; ++k) s.Tick(StatisticsControls{{}, "4", 1});
  }

  orv::test::stat::FakeStatisticsHost host_;
  int second_ = 0;
};

TEST_F(KFStatSearchTest, KindFollowsTheExtension) {
  const std::string ref = Doc("ref.TDV", 10.00);
  host_.paths = {Doc("b.tdv", 10.10), Doc("c.tdc", 10.20), ref, Doc("d.tdv", 10.20)};
  StatisticsSearch s(host_, true);
  s.SetStartFile(ref.c_str(), 0);
  s.Open(StatisticsControls{{}, "4", 1});
  Walk(s);
  ASSERT_EQ(s.Rows().size(), 3u);
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_STREQ(s.Lines()[0].label, "Result");
  EXPECT_STREQ(s.Lines()[0].texts.mean, "10.1000");
  EXPECT_STREQ(s.Lines()[0].texts.rsd, "0.9901");
}

TEST_F(KFStatSearchTest, StartDocumentOfNeitherKindGathersNothing) {
  const std::string other = dir_ / "notes.txt";
  std::ofstream(other) << "not a result";
  host_.paths = {Doc("b.tdv", 10.10), other};
  StatisticsSearch s(host_, true);
  s.SetStartFile(other.c_str(), 1);
  s.Open(StatisticsControls{{}, "4", 1});
  EXPECT_TRUE(host_.timer);
  Walk(s);
  EXPECT_EQ(s.Status(), StatisticsStatus::kFinished);
  EXPECT_TRUE(s.Rows().empty());
  EXPECT_TRUE(s.Lines().empty());
  EXPECT_FALSE(host_.timer);
}

}  // namespace
}  // namespace orv::list
