// The data-entry commands without a window: reading a data list from a text
// file into the PT-83 record, the record made ready for it with its variable
// names, the clamping of the first derivative around the zoomed range, the
// pre-titration step list, the re-detection drivers the zoom runs, and the
// New command, which asks before it drops changes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "AnalysisTestSupport.h"
#include "CorlaRecalcPTDoc.h"
#include "DataEntry.h"
#include "EPDetector.h"
#include "EPRedetection.h"
#include "MainFrameIds.h"
#include "PT83VariableNames.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

using orv::test::AnalysisTest;
using orv::test::ProgramText;

namespace {

class DataEntryTest : public AnalysisTest {
 protected:
  // A record with content that a data list must replace.
  static CTdocPT83TitrData Used() {
    CTdocPT83TitrData r;
    EXPECT_EQ(r.LoadTitrDataFile(orv::test::SamplePT83().c_str()), 0);
    return r;
  }
  std::string File(const std::string& text) {
    const std::string path = dir_.File("list.csv");
    orv::test::WriteBytes(path, text);
    return path;
  }
};

}  // namespace

TEST_F(DataEntryTest, ADataListFileGivesOnePointPerLine) {
  CTdocPT83TitrData r = Used();
  orv::pt::ResetForDataList(r);
  ASSERT_EQ(orv::pt::ReadDataListFile(r, File("0.00,120.5\n0.10,125.0\n").c_str()), 2);
  EXPECT_EQ(r.GetDataListCnt(), 2);
  EXPECT_EQ(r.GetDataListVolume(0), 0.0);
  EXPECT_EQ(r.GetDataListLevel(0), 120.5);
  EXPECT_EQ(r.GetDataListVolume(1), 0.1);
  EXPECT_EQ(r.GetDataListLevel(1), 125.0);
  for (short i = 0; i < 2; ++i) {
    EXPECT_EQ(r.GetDataListTime(i), 0.0);
    EXPECT_EQ(r.GetDataListSubVal(i), 0.0);
  }

  // A volume alone, an empty line, CR LF ends, a third field, a last line
  // without its end.
  ASSERT_EQ(orv::pt::ReadDataListFile(r, File("1.5\r\n\r\n2.25,-30.5,9\r\n3,40").c_str()), 4);
  const double expected[][2] = {{1.5, 0.0}, {0.0, 0.0}, {2.25, -30.5}, {3.0, 40.0}};
  for (short i = 0; i < 4; ++i) {
    EXPECT_EQ(r.GetDataListVolume(i), expected[i][0]) << i;
    EXPECT_EQ(r.GetDataListLevel(i), expected[i][1]) << i;
  }
}

TEST_F(DataEntryTest, NumbersBeyondADoubleReadAsTextThatIsNoNumber) {
  CTdocPT83TitrData r;
  ASSERT_EQ(orv::pt::ReadDataListFile(r, File("1e400,5\n-1e400,-1e400\nnan,inf\n-inf,-nan\nabc,2\n1e308,-1e-400\n").c_str()), 6);
  const double expected[][2] = {{0.0, 5.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 2.0}, {1e308, 0.0}};
  for (short i = 0; i < 6; ++i) {
    EXPECT_EQ(r.GetDataListVolume(i), expected[i][0]) << i;
    EXPECT_EQ(r.GetDataListLevel(i), expected[i][1]) << i;
  }
}

TEST_F(DataEntryTest, SixHundredLinesKeep512AndAFileThatDoesNotOpenReadsNothing) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += std::to_string(i) + ".0," + std::to_string(i * 2) + "\n";
  CTdocPT83TitrData r;
  EXPECT_EQ(orv::pt::ReadDataListFile(r, File(text).c_str()), 512);
  EXPECT_EQ(r.GetDataListCnt(), 512);
  EXPECT_EQ(r.GetDataListVolume(511), 511.0);
  EXPECT_EQ(r.GetDataListLevel(511), 1022.0);

  // A line far longer than any number is read as its start.
  CTdocPT83TitrData wide;
  EXPECT_EQ(orv::pt::ReadDataListFile(wide, File("7.5," + std::string(100000, '8') + "\n1,2\n").c_str()), 2);
  EXPECT_EQ(wide.GetDataListVolume(0), 7.5);
  EXPECT_EQ(wide.GetDataListVolume(1), 1.0);

  CTdocPT83TitrData none = Used();
  orv::pt::ResetForDataList(none);
  EXPECT_EQ(orv::pt::ReadDataListFile(none, dir_.File("missing.csv").c_str()), -1);
  EXPECT_EQ(orv::pt::ReadDataListFile(none, ""), -1);
  EXPECT_EQ(orv::pt::ReadDataListFile(none, dir_.Path().c_str()), -1);
  EXPECT_EQ(none.GetDataListCnt(), 0);
}

TEST_F(DataEntryTest, TheRecordIsResetWithTheHundredVariableNames) {
  CTdocPT83TitrData r = Used();
  r.SetVarlistRoundUpFlag(0);
  r.SetVarlistRoundUpDigit(3);
  orv::pt::ResetForDataList(r);
  EXPECT_EQ(r.GetDataListCnt(), 0);
  EXPECT_EQ(r.GetEPCount(), 0);
  EXPECT_EQ(r.GetSampleName(), CTdocPT83TitrData().GetSampleName());
  EXPECT_EQ(r.GetDPUSerial(), "");
  EXPECT_EQ(r.GetVarlistRoundUpFlag(), 1);
  EXPECT_EQ(r.GetVarlistRoundUpDigit(), 8);
  const std::vector<std::string> names = orv::test::PT83VariableNames();
  ASSERT_EQ(names.size(), 100u);
  for (short i = 0; i < 100; ++i) {
    EXPECT_EQ(r.GetVarlistCalcVarName(i), names[static_cast<size_t>(i)].c_str()) << i;
    EXPECT_EQ(orv::pt::DefaultVariableName(i), names[static_cast<size_t>(i)].c_str()) << i;
  }
  EXPECT_EQ(orv::pt::DefaultVariableName(100), "");
  EXPECT_EQ(orv::pt::DefaultVariableName(-1), "");
}

TEST_F(DataEntryTest, TheZoomClampsTheDerivativeOutsideTheRange) {
  CTdocPT83TitrData r;
  for (short i = 0; i < 80; ++i) r.SetDataListDiff(i, 1000.0 + i);
  r.SetDataListCnt(80);
  orv::pt::ClampFirstDerivative(r, 10, 50);
  for (short i = 0; i < 80; ++i) {
    // Points 1 to 9 take point 10's, points 50 to 80 point 50's.
    const double expected = i < 9 ? 1009.0 : i >= 49 ? 1049.0 : 1000.0 + i;
    EXPECT_EQ(r.GetDataListDiff(i), expected) << i + 1;
  }
  // The whole range changes nothing.
  CTdocPT83TitrData whole;
  for (short i = 0; i < 5; ++i) whole.SetDataListDiff(i, i);
  whole.SetDataListCnt(5);
  orv::pt::ClampFirstDerivative(whole, 1, 5);
  for (short i = 0; i < 5; ++i) EXPECT_EQ(whole.GetDataListDiff(i), i);
}

TEST_F(DataEntryTest, PreTitrationStepCells) {
  CTdocPT83TitrData r;
  r.SetBefoParaCutOffTime(2, 15);
  r.SetBefoParaDispSpeed(2, 7);
  r.SetBefoParaWaitTime(2, 30);
  r.SetBefoParaStirSpeed(2, 4);
  const std::vector<CString> cells = orv::pt::PreTitrationStepCells(r, 2);
  ASSERT_EQ(cells.size(), 14u);
  EXPECT_EQ(cells[0], "3");
  EXPECT_EQ(cells[1], r.GetStrBefoParaDoseMode(2));
  EXPECT_EQ(cells[2], r.GetFormattedBefoParaBuretteNo(2));
  EXPECT_EQ(cells[7], "15");
  EXPECT_EQ(cells[9], "7");
  EXPECT_EQ(cells[11], "30");
  EXPECT_EQ(cells[12], "4");
  for (int column : {3, 4, 5, 6, 8, 10}) EXPECT_EQ(cells[static_cast<size_t>(column)], "xxxxxxxx") << column;
  EXPECT_EQ(cells[13], "");
}

TEST_F(DataEntryTest, TheDriversFindTheSamplesEndPointsAgainAlikeOnBothRecords) {
  CTdocPT83TitrData pt83 = Used();
  const short stored = pt83.GetEPCount();
  ASSERT_EQ(stored, 2);
  const double volumes[] = {pt83.GetEPVolume(0), pt83.GetEPVolume(1)};
  pt83.InitEPData();
  pt83.InitCandidateData();
  orv::pt::RedetectEndPoints(pt83);
  ASSERT_EQ(pt83.GetEPCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(pt83.GetEPVolume(i), volumes[i], 0.05) << i;
  EXPECT_GE(pt83.GetAutoEPCandidateCount(), 2);
  // The curve's steepest points carry the end-point status.
  EXPECT_NE(pt83.GetDataListDiff(10), -1.0);

  // The same curve and method in a PT-95 record: the same end points, as
  // texts of 4 decimals and of the unit's decimals.
  CTdocPT95TitrData pt95;
  pt95.SetTitrParaTitrMode(pt83.GetModeParaTitrMode());
  pt95.SetTitrParaTitrForm(pt83.GetModeParaTitrForm());
  pt95.SetTitrParaDetectMain(pt83.GetTitrParaDetectMain());
  pt95.SetTitrParaDirection(pt83.GetTitrParaDirection());
  pt95.SetCtrlParaEPCount(pt83.GetCtrlParaEPCount());
  pt95.SetCtrlParaGain(pt83.GetCtrlParaGain());
  pt95.SetCtrlParaAutoSimu(pt83.GetCtrlParaAutoSimu());
  pt95.SetCtrlParaESence(CQVariant::DoubleToStr(pt83.GetCtrlParaESence(), 1, 0));
  pt95.SetCtrlParaESenceDiff(CQVariant::DoubleToStr(pt83.GetCtrlParaESenceDiff(), 1, 0));
  pt95.SetCtrlParaVolLower(CQVariant::DoubleToStr(pt83.GetCtrlParaVolLower(), 4, 0));
  pt95.SetCtrlParaVolUpper(CQVariant::DoubleToStr(pt83.GetCtrlParaVolUpper(), 4, 0));
  pt95.SetCtrlParaLevLower(CQVariant::DoubleToStr(pt83.GetCtrlParaLevLower(), 1, 0));
  pt95.SetCtrlParaLevUpper(CQVariant::DoubleToStr(pt83.GetCtrlParaLevUpper(), 1, 0));
  pt95.SetPreampCode(pt83.GetPreampCode());
  pt95.SetDoseParaWaitTime(pt83.GetDoseParaWaitTime());
  const short count = std::min<short>(pt83.GetDataListCnt(), CTdocPT95TitrData::kDataListCount);
  for (short i = 0; i < count; ++i) {
    pt95.SetDataListVolume(i, pt83.GetDataListVolume(i));
    pt95.SetDataListLevel(i, pt83.GetDataListLevel(i));
    pt95.SetDataListTime(i, static_cast<int>(pt83.GetDataListTime(i)));
  }
  pt95.SetDataListCnt(count);
  ASSERT_EQ(count, pt83.GetDataListCnt()) << "the sample fits the PT-95 curve";
  orv::pt::RedetectEndPoints(pt95);
  ASSERT_EQ(pt95.GetEPCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(pt95.GetEPVolume(i), CQVariant::DoubleToStr(pt83.GetEPVolume(i), 4, 0)) << i;
    EXPECT_EQ(pt95.GetEPLevel(i), CQVariant::DoubleToStr(pt83.GetEPLevel(i), 1, 0)) << i;
    EXPECT_EQ(pt95.GetTanVol1(i), "0.0") << i;
  }
  // The points the engine answers for (the last ones it cannot evaluate).
  const short written = CEPDetector::Instance().GetResultPointCount();
  EXPECT_GT(written, count - 10);
  for (short i = 0; i < written; ++i) EXPECT_EQ(pt95.GetDataListDiff(i), pt83.GetDataListDiff(i)) << i;
}

// --- New --------------------------------------------------------------------------------

TEST_F(DataEntryTest, NewAsksBeforeItDropsChangesAndEmptiesBothRecords) {
  COperatorCtrl().SetOperator("Sato");
  CCorlaRecalcPTDoc document;
  document.m_bAutoDelete = FALSE;
  ASSERT_TRUE(document.OnNewDocument());
  const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
  ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
  document.SetPathName(path.c_str(), FALSE);
  EXPECT_TRUE(orv::QueryCommand(document, ID_DATA_NEW).enabled);
  EXPECT_TRUE(orv::QueryCommand(document, ID_DATA_ZOOM_DIFF).enabled);

  // Changed: No, No keeps everything.
  document.GetPT83TitrData()->SetSampleName("changed");
  document.CommitEdit(HINT_REDRAW, false);
  {
    orv::ScriptedPrompt prompt({IDNO, IDNO});
    document.RouteCommand(ID_DATA_NEW);
    ASSERT_EQ(prompt.Texts().size(), 2u);
    CString question;
    question.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), "Sato");
    EXPECT_EQ(prompt.Texts()[0], question);
    EXPECT_EQ(prompt.Texts()[1], ProgramText(IDS_DISCARD_QUESTION));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetPT83TitrData()->GetSampleName(), "changed");
    EXPECT_EQ(document.GetPathName(), CString(path.c_str()));
  }
  // Yes saves first, then the document is new.
  {
    orv::ScriptedPrompt prompt({IDYES});
    document.RouteCommand(ID_DATA_NEW);
    EXPECT_EQ(prompt.Texts().size(), 1u);
    CTdocPT83TitrData saved;
    ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
    EXPECT_EQ(saved.GetSampleName(), "changed");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPathName(), "");
    EXPECT_EQ(document.GetPT83TitrData()->GetDataListCnt(), 0);
    EXPECT_FALSE(orv::QueryCommand(document, ID_DATA_ZOOM_DIFF).enabled);
  }
  // No, then Yes drops the changes; the file stays as it was.
  ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
  document.SetPathName(path.c_str(), FALSE);
  const std::string saved = orv::test::ReadBytes(path);
  document.GetPT83TitrData()->SetSampleName("dropped");
  document.CommitEdit(HINT_REDRAW, false);
  {
    orv::ScriptedPrompt prompt({IDNO, IDYES});
    document.RouteCommand(ID_DATA_NEW);
    EXPECT_EQ(prompt.Texts().size(), 2u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetPT83TitrData()->GetSampleName(), CTdocPT83TitrData().GetSampleName());
    EXPECT_EQ(orv::test::ReadBytes(path), saved);
  }
  // Unchanged: no question at all.
  orv::ScriptedPrompt prompt;
  document.RouteCommand(ID_DATA_NEW);
  EXPECT_TRUE(prompt.Texts().empty());
}
