// The program's decisions without a window: the record of a path, the
// document headers it opens, the toolbar modes and the About box's texts.
#include <gtest/gtest.h>

#include "AnalysisLogic.h"
#include "AnalysisTestSupport.h"
#include "ByteBuilder.h"
#include "MainFrameIds.h"

using orv::test::AnalysisTest;

TEST(AnalysisLogic, TheRecordFollowsTheExactEnding) {
  const struct {
    const char* path;
    int kind;
  } cases[] = {
      {"/data/result.tda7", 1}, {"result.tda7", 1},    {".tda7", 1},
      {"/data/result.TDA7", 0}, {"/data/result.Tda7", 0}, {"/data/result.tda", 0},
      {"/data/result", 0},      {"/data/result.tda7.bak", 0}, {"tda7", 0},
      {"", 0},                  {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::pt::TitrDataKindFromPath(c.path), c.kind) << (c.path ? c.path : "null");
}

TEST_F(AnalysisTest, OnlyTheRecordsOwnHeaderWithAKnownVersionOpens) {
  const struct {
    const char* tag;
    const char* version;
    bool readable;    // by the PT-83 record
    bool readable95;  // by the PT-95 record
  } cases[] = {
      {"CTdocPT83TitrData", "2.00", true, false},  {"CTdocPT83TitrData", "1.00", true, false},
      {"CTdocPT83TitrData", "3.00", false, false}, {"CTdocPT83TitrData", "2.0", false, false},
      {"CTdocPT95TitrData", "1.00", false, true},  {"CTdocPT95TitrData", "2.00", false, false},
      {"CTdocHV83TitrData", "1.00", false, false}, {"CTdocPT83TitrDatA", "2.00", false, false},
  };
  for (const auto& c : cases) {
    orv::test::ByteBuilder bytes;
    bytes.Header(c.tag, c.version);
    bytes.Double(1.0);
    const std::string path = dir_.File("probe.tda");
    orv::test::WriteBytes(path, bytes.Bytes());
    orv::pt::DocumentHeader header;
    ASSERT_EQ(orv::pt::ReadDocumentHeader(path.c_str(), header), 1) << c.tag;
    EXPECT_EQ(orv::pt::IsReadableHeader(0, header), c.readable) << c.tag << " " << c.version;
    EXPECT_EQ(orv::pt::IsReadableHeader(1, header), c.readable95) << c.tag << " " << c.version;
  }
  // A file too short for its texts, an empty one, and none at all.
  orv::pt::DocumentHeader header;
  orv::test::WriteBytes(dir_.File("short.tda"), std::string("\x1c" "FileHeader CTdoc", 17));
  EXPECT_EQ(orv::pt::ReadDocumentHeader(dir_.File("short.tda").c_str(), header), 0);
  orv::test::WriteBytes(dir_.File("empty.tda"), std::string());
  EXPECT_EQ(orv::pt::ReadDocumentHeader(dir_.File("empty.tda").c_str(), header), 0);
  EXPECT_EQ(orv::pt::ReadDocumentHeader(dir_.File("none.tda").c_str(), header), -1);
}

TEST(AnalysisLogic, ToolbarModesAndTheirChecks) {
  EXPECT_EQ(orv::pt::ToolbarCommandForMode(0), ID_VIEW_TOOLBAR_NONE);
  EXPECT_EQ(orv::pt::ToolbarCommandForMode(1), ID_VIEW_TOOLBAR_SMALL);
  EXPECT_EQ(orv::pt::ToolbarCommandForMode(2), ID_VIEW_TOOLBAR_STANDARD);
  for (int other : {-1, 3, 7, 1000}) EXPECT_EQ(orv::pt::ToolbarCommandForMode(other), ID_VIEW_TOOLBAR_SMALL);

  const struct {
    int mode;
    bool smallShown, standardShown;
    bool none, small, standard;
    int modeAfter;
  } cases[] = {
      {0, false, false, true, false, false, 0}, {1, true, false, false, true, false, 1},
      {2, false, true, false, false, true, 2},  {1, false, true, false, false, false, 1},
      {2, false, false, true, false, false, 0},  // neither shows: None, and the mode follows
      {0, true, false, true, false, false, 0},
  };
  for (const auto& c : cases) {
    const orv::pt::ToolbarChecks checks = orv::pt::CheckToolbarMode(c.mode, c.smallShown, c.standardShown);
    EXPECT_EQ(checks.none, c.none) << c.mode;
    EXPECT_EQ(checks.small, c.small) << c.mode;
    EXPECT_EQ(checks.standard, c.standard) << c.mode;
    EXPECT_EQ(checks.mode, c.modeAfter) << c.mode;
  }
}

TEST(AnalysisLogic, ViewAllAndTheAboutTexts) {
  EXPECT_EQ(orv::pt::ViewAllSize(1000), 600);
  EXPECT_EQ(orv::pt::ViewAllSize(801), 480);  // 480.6 cut
  EXPECT_EQ(orv::pt::ViewAllSize(0), 0);
  EXPECT_EQ(orv::pt::FileVersionText(false, false, ""), "Version ");
  EXPECT_EQ(orv::pt::FileVersionText(true, true, "2.00"), "Version 2.00");
  EXPECT_EQ(orv::pt::FileVersionText(true, false, ""), "");
  EXPECT_EQ(orv::pt::SuiteVersionText(""), "Version x.xx");
  EXPECT_EQ(orv::pt::SuiteVersionText("6.10"), "Version 6.10");
}
