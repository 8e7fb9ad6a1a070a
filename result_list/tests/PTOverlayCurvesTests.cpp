// The superimposed curves without a window: which results may join the
// overlay (ten at most, one detection mode, one record kind, no stat
// titration beside others, no duplicate), which slot a curve takes, the
// end-point texts of a row, and the printed page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Log.h"
#include "MessageBox.h"
#include "OrvPrintJobQueueData.h"
#include "PTOverlayTestSupport.h"
#include "PdfTestSupport.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "SuperimposeCurves.h"

namespace orv::test::overlay {
namespace {

using orv::overlay::SuperimposeCurves;

std::vector<int> Slots(const SuperimposeCurves& curves) {
  std::vector<int> slots;
  for (int r = 0; r < curves.GetCount(); ++r) slots.push_back(curves.Curve(r).m_nSlot);
  return slots;
}

class OverlayCurvesTest : public ::testing::Test {
 protected:
  // The message shown for the addition ("" for none) and its result.
  std::pair<int, std::string> Add(const std::string& path, int id) {
    ScriptedPrompt prompt({IDOK});
    const int added = curves_.AddTitrData(path.c_str(), id);
    const std::vector<CString> texts = prompt.Texts();
    return {added, texts.empty() ? std::string() : texts.front().str()};
  }

  ProgramStrings strings_;
  OverlayDocuments docs_;
  SuperimposeCurves curves_;
};

// One addition after the other: what each adds or refuses, and the slot
// each accepted curve takes.
TEST_F(OverlayCurvesTest, AdditionRules) {
  const std::string pH = docs_.Series(20, [](CTdocPT83TitrData& r) { r.SetTitrParaDetectMain(2); });
  const std::string stat = docs_.Series(21, [](CTdocPT83TitrData& r) { r.SetModeParaTitrMode(6); });
  const std::string damaged = docs_.Bytes("damaged.tda", std::string("ORV\0\x01garbage", 12));

  const std::string already = "This data is already added.";
  const std::string different = "Resulting data of different condition cannot be added.";
  const std::string unreadable = "Reading titration results file has failed.";
  struct Case {
    std::string path;
    int added;
    std::string message;
  };
  std::vector<Case> cases = {
      {SamplePT83(), 1, ""},
      {SamplePT83(), 0, already},
      {FullPT95(), 0, different},
      {pH, 0, different},
      {stat, 0, "Stat titration cannot be added."},
      {docs_.File("missing.tda"), 0, unreadable},
      {damaged, 0, unreadable},
      {SamplePT42(), 1, ""},
  };
  for (int day = 1; day <= 8; ++day) cases.push_back({docs_.Series(day), 1, ""});
  cases.push_back({docs_.Series(9), 0, "No more data can be added."});

  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto [added, message] = Add(c.path, ++id);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(message, c.message);
  }
  EXPECT_EQ(Slots(curves_), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(curves_.Curve(0).m_nID, 101);
  EXPECT_EQ(curves_.Curve(1).m_nID, 108);
  EXPECT_EQ(curves_.IsDataExist(108), 1);
  EXPECT_EQ(curves_.IsDataExist(102), 0);
}

// A freed slot is taken again by the next curve, the lowest first; the
// rows keep their order.
TEST_F(OverlayCurvesTest, FreedSlotsAreTakenAgainLowestFirst) {
  for (int day = 1; day <= 5; ++day) ASSERT_EQ(Add(docs_.Series(day), day).first, 1);
  curves_.Remove({false, true, false, true, false});
  EXPECT_EQ(Slots(curves_), (std::vector<int>{0, 2, 4}));
  ASSERT_EQ(Add(docs_.Series(6), 6).first, 1);
  ASSERT_EQ(Add(docs_.Series(7), 7).first, 1);
  ASSERT_EQ(Add(docs_.Series(8), 8).first, 1);
  EXPECT_EQ(Slots(curves_), (std::vector<int>{0, 2, 4, 1, 3, 5}));
  curves_.RemoveAll();
  EXPECT_EQ(curves_.GetCount(), 0);
  ASSERT_EQ(Add(docs_.Series(9), 9).first, 1);
  EXPECT_EQ(Slots(curves_), (std::vector<int>{0}));
}

// A stat titration may only be alone: it is accepted as the first curve,
// and then no curve against volume joins it (its axis is time).
TEST_F(OverlayCurvesTest, AStatTitrationStaysAlone) {
  const std::string stat = docs_.Series(21, [](CTdocPT83TitrData& r) { r.SetModeParaTitrMode(6); });
  EXPECT_EQ(Add(stat, 1), std::make_pair(1, std::string()));
  EXPECT_EQ(Add(SamplePT83(), 2), std::make_pair(0, std::string("Resulting data of different condition cannot be added.")));
  EXPECT_EQ(curves_.GetCount(), 1);
}

// PT-95 results overlay each other; a PT-83 result does not join them.
TEST_F(OverlayCurvesTest, PT95ResultsKeepToTheirKind) {
  const std::string other = docs_.PT95("other.tda7", [](CTdocPT95TitrData& r) { r.SetTitrDate(COleDateTime(2024, 5, 6, 7, 8, 9)); });
  EXPECT_EQ(Add(FullPT95(), 1).first, 1);
  EXPECT_EQ(Add(other, 2).first, 1);
  EXPECT_EQ(Add(FullPT95(), 3).second, "This data is already added.");
  EXPECT_EQ(Add(SamplePT83(), 4).second, "Resulting data of different condition cannot be added.");
  EXPECT_EQ(curves_.Curve(0).m_nKind, 1);
  EXPECT_EQ(Slots(curves_), (std::vector<int>{0, 1}));
}

// Refusals are logged with the document's path.
TEST_F(OverlayCurvesTest, RefusalsAreLogged) {
  const std::string log = docs_.File("list.log");
  CLog::SetLogFile(log.c_str());
  CLog::SetLogLevel(2);
  Add(SamplePT83(), 1);
  Add(SamplePT83(), 2);
  CLog::SetLogFile(nullptr);
  CLog::SetLogLevel(0);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Load Titration data successed : " + SamplePT83()), std::string::npos);
  EXPECT_NE(text.str().find("Titration data cannot add to graph : " + SamplePT83()), std::string::npos);
}

// The texts of columns 1 to 3 for each kind: one line per end point with
// the volume in mL and the level in the detection's unit; "EP not found"
// and dashes without end points.
TEST_F(OverlayCurvesTest, EndPointTextsOfEachKind) {
  ASSERT_EQ(Add(SamplePT83(), 1).first, 1);
  ASSERT_EQ(Add(SamplePT42(), 2).first, 1);
  orv::overlay::EndPointTexts pt83 = curves_.EndPoints(0);
  EXPECT_EQ(pt83.names, "EP1\nEP2\n");
  EXPECT_EQ(pt83.volumes, "7.3900 mL\n10.3700 mL\n");
  EXPECT_EQ(pt83.levels, "-179.6 mV\n71.5 mV\n");
  const orv::overlay::EndPointTexts pt42 = curves_.EndPoints(1);
  EXPECT_EQ(pt42.names, "EP1\n");
  EXPECT_EQ(pt42.volumes, "7.4300 mL\n");

  SuperimposeCurves none;
  ScriptedPrompt prompt;
  ASSERT_EQ(none.AddTitrData(Testdata("pt83/default.tda").c_str(), 1), 1);
  const orv::overlay::EndPointTexts empty = none.EndPoints(0);
  EXPECT_EQ(std::vector<std::string>({empty.names.str(), empty.volumes.str(), empty.levels.str()}),
            (std::vector<std::string>{"EP not found", "-", "-"}));

  SuperimposeCurves pt95;
  ASSERT_EQ(pt95.AddTitrData(FullPT95().c_str(), 1), 1);
  const orv::overlay::EndPointTexts p95 = pt95.EndPoints(0);
  // The fixture's four end points carry no measured value: the record's
  // dashes.
  EXPECT_EQ(p95.names, "EP1\nEP2\nEP3\nEP4\n");
  EXPECT_EQ(p95.volumes, "----.---- mL\n----.---- mL\n----.---- mL\n----.---- mL\n");
  EXPECT_EQ(p95.levels, "----- mV\n----- mV\n----- mV\n----- mV\n");
}

}  // namespace
}  // namespace orv::test::overlay
