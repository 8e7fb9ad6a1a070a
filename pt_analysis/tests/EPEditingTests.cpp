// The end-point commands without a window: the re-detection drivers on
// synthetic curves whose end points are known, the conditions the EP
// conditions dialog writes, the command rules, the delete list, where a
// pin-point lies on the curve, the two-point fit and the compulsive
// intersection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "EPDetector.h"
#include "EPEditing.h"
#include "EPRedetection.h"
#include "QVariant.h"
#include "TdocPT83Common.h"
#include "TdocPT83Method.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95EPData.h"
#include "TdocPT95Method.h"
#include "TdocPT95TitrData.h"

using namespace orv::pt;

namespace {

// A titration in mV with a large jump at 5.0 mL and a small one at
// 12.0 mL, 161 points 0.1 mL apart.
double TwoJumps(double v) { return 200.0 + 200.0 * std::tanh((v - 5.0) / 0.3) + 60.0 * std::tanh((v - 12.0) / 0.3); }

template <class Record>
void SetCurve(Record& r, int count, double step, const std::function<double(double)>& level) {
  for (short i = 0; i < count; ++i) {
    r.SetDataListVolume(i, i * step);
    r.SetDataListLevel(i, level(i * step));
    r.SetDataListTime(i, i);
    r.SetDataListDiff(i, -1.0);
    r.SetDataListStatus(i, 9);
  }
  r.SetDataListCnt(static_cast<short>(count));
}

// Only the large jump passes ESenceDiff 400 on the first run.
CTdocPT83TitrData PT83TwoJumps(short form, short autoSimu) {
  CTdocPT83TitrData r;
  r.SetModeParaTitrMode(1);
  r.SetModeParaTitrForm(form);
  r.SetTitrParaDetectMain(1);
  r.SetTitrParaDirection(0);
  r.SetTitrParaDoseMode(0);
  r.SetTitrParaWaitTime(0);
  r.SetDoseParaWaitTime(0);
  r.SetCtrlParaEPCount(2);
  r.SetCtrlParaESenceMode(1);
  r.SetCtrlParaESence(10.0);
  r.SetCtrlParaESenceDiff(400.0);
  r.SetCtrlParaESenceDeg(30.0);
  r.SetCtrlParaAutoSimu(autoSimu);
  r.SetCtrlParaGain(1);
  r.SetCtrlParaSeparation(0);
  r.SetCtrlParaEPArea(0);
  r.SetCtrlParaEndLev1st(100.0);
  r.SetCtrlParaEndLev2nd(300.0);
  r.SetCheck80ParaEPLoop(8);
  r.SetCheck80ParaDeleteLoop(4);
  r.SetCheck80ParaDelete(10.0);
  SetCurve(r, 161, 0.1, TwoJumps);
  return r;
}

CTdocPT95TitrData PT95TwoJumps(short form, short autoSimu) {
  CTdocPT95TitrData r;
  r.SetTitrParaTitrMode(1);
  r.SetTitrParaTitrForm(form);
  r.SetTitrParaDetectMain(1);
  r.SetCtrlParaEPCount(2);
  r.SetCtrlParaGain(1);
  r.SetCtrlParaESence("10.0");
  r.SetCtrlParaESenceDiff("400.0");
  r.SetCtrlParaESenceDeg("30.0");
  r.SetCtrlParaAutoSimu(autoSimu);
  r.SetCtrlParaEndLev1st("100.0");
  r.SetCtrlParaEndLev2nd("300.0");
  SetCurve(r, 161, 0.1, TwoJumps);
  return r;
}

// --- Drivers -------------------------------------------------------------------------------

TEST(EPRedetection, EPStopWritesCandidatesEndPointsDiffAndStatusAndRetriesOnlyWithAutoSimulation) {
  const struct {
    short autoSimu;
    std::vector<double> volumes;  // the jumps the detection finds
  } cases[] = {{0, {5.0}}, {1, {5.0, 12.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoSimu);
    CTdocPT83TitrData r = PT83TwoJumps(kFormEPStop, c.autoSimu);
    RedetectEndPoints(r);
    const CEPDetector& engine = CEPDetector::Instance();
    ASSERT_EQ(r.GetEPCount(), static_cast<short>(c.volumes.size()));
    for (size_t i = 0; i < c.volumes.size(); ++i) {
      const int k = static_cast<int>(i);
      EXPECT_NEAR(r.GetEPVolume(k), c.volumes[i], 0.02);
      EXPECT_NEAR(r.GetEPLevel(k), TwoJumps(r.GetEPVolume(k)), 1.0);
      EXPECT_EQ(r.GetEPDataType(k), 0);
      EXPECT_EQ(r.GetEPEnable(k), 1);
      EXPECT_EQ(r.GetTanVol1(k), 0.0);
    }
    // Both jumps are candidates either way, as the engine found them.
    ASSERT_EQ(r.GetCandidateCnt(), engine.GetCandidateCount());
    ASSERT_GE(r.GetCandidateCnt(), 2);
    for (short i = 0; i < r.GetCandidateCnt(); ++i) {
      const EPDETECT_CANDIDATE e = engine.GetCandidate(i);
      EXPECT_EQ(r.GetCandidateDLNo(i), e.Point);
      EXPECT_EQ(r.GetCandidateDLNo2(i), e.Point2);
      EXPECT_EQ(r.GetCandidateType(i), e.Type);
      EXPECT_EQ(r.GetCandidateStatus(i), e.Status);
      EXPECT_EQ(r.GetCandidateE6Val(i), e.Deviation);
      EXPECT_EQ(r.GetCandidateE7Val(i), e.Height);
    }
    // Per point: derivative and status up to the points the engine answers
    // for; the others keep what they held.
    const short written = engine.GetResultPointCount();
    ASSERT_GT(written, 140);
    for (short i = 0; i < written; ++i) {
      EXPECT_EQ(r.GetDataListDiff(i), engine.GetPoint(i).Diff) << i;
      EXPECT_EQ(r.GetDataListStatus(i), engine.GetPoint(i).Status) << i;
    }
    for (short i = written; i < 161; ++i) EXPECT_EQ(r.GetDataListDiff(i), -1.0) << i;
    // The steepest point of the large jump carries the end-point status.
    EXPECT_EQ(r.GetDataListStatus(50), CEPDetector::kStatusEndPoint);
  }
}

TEST(EPRedetection, FullAsksForFiveEndPointsAndIntersectWritesAnglesOnly) {
  // Full: EPCount 2 in the method, but five are wanted: the small jump is
  // found by the re-try although the method asked for two.
  CTdocPT83TitrData full = PT83TwoJumps(kFormFull, 1);
  full.SetCtrlParaEPCount(1);
  RedetectEndPoints(full);
  EXPECT_EQ(CEPDetector::Instance().GetParameters().EPCount, 5);
  EXPECT_EQ(full.GetEPCount(), 2);

  CTdocPT83TitrData r = PT83TwoJumps(kFormIntersect, 0);
  RedetectEndPoints(r);
  const CEPDetector& engine = CEPDetector::Instance();
  for (short i = 0; i < engine.GetResultPointCount(); ++i) {
    EXPECT_EQ(r.GetDataListDegVal(i), engine.GetPoint(i).Angle) << i;
    EXPECT_EQ(r.GetDataListDiff(i), -1.0) << i;
    EXPECT_EQ(r.GetDataListStatus(i), 9) << i;
  }
  ASSERT_EQ(r.GetCandidateCnt(), engine.GetCandidateCount());
  for (short i = 0; i < r.GetCandidateCnt(); ++i) EXPECT_EQ(r.GetCandidateDegVal(i), engine.GetCandidate(i).Angle);
  ASSERT_EQ(r.GetEPCount(), engine.GetEPCount());
  ASSERT_GE(r.GetEPCount(), 1);
  const EPDETECT_EP ep = engine.GetEP(0);
  EXPECT_EQ(r.GetEPVolume(0), ep.Volume);
  EXPECT_EQ(r.GetTanVol1(0), ep.TanVol1);
  EXPECT_EQ(r.GetTanLev4(0), ep.TanLev4);
}

TEST(EPRedetection, LevelStopAddsOnlyLevelEndPointsAtTheEndLevels) {
  CTdocPT83TitrData r = PT83TwoJumps(kFormLevelStop, 1);
  r.AddCandidateData(CTdocPT83CandidateData());
  RedetectEndPoints(r);
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetEPDataEPCnt(), 0);
  ASSERT_EQ(r.GetEPDataLvCnt(), 2);
  ASSERT_EQ(r.GetEPCount(), 2);  // the level list is the list in force
  const double levels[] = {100.0, 300.0};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(r.GetEPDataType(i), 1);
    // The curve passes the end level at the volume found.
    double level = 0.0;
    ASSERT_TRUE(r.GetDataListLevelfromVolume(r.GetEPVolume(i), &level));
    EXPECT_NEAR(level, levels[i], 0.5) << i;
  }
  // Level Stop writes no point values.
  EXPECT_EQ(r.GetDataListDiff(50), -1.0);
}

TEST(EPRedetection, PT95EndPointsAsTextsAndTheRetryWithAutoSimulation) {
  for (short autoSimu : {0, 1}) {
    SCOPED_TRACE(autoSimu);
    CTdocPT95TitrData r = PT95TwoJumps(kFormEPStop, autoSimu);
    RedetectEndPoints(r);
    const CEPDetector& engine = CEPDetector::Instance();
    ASSERT_EQ(r.GetEPCount(), autoSimu == 1 ? 2 : 1);
    ASSERT_EQ(engine.GetEPCount(), r.GetEPCount());
    for (int i = 0; i < r.GetEPCount(); ++i) {
      EXPECT_EQ(r.GetEPVolume(i), CQVariant::DoubleToStr(engine.GetEP(static_cast<short>(i)).Volume, 4, 0));
      EXPECT_EQ(r.GetEPLevel(i), CQVariant::DoubleToStr(engine.GetEP(static_cast<short>(i)).Level, 1, 0));
      EXPECT_EQ(r.GetTanVol1(i), "0.0");
    }
    EXPECT_NEAR(CQVariant::StrToDouble(r.GetEPVolume(0)), 5.0, 0.02);
    EXPECT_EQ(r.GetDataListStatus(50), CEPDetector::kStatusEndPoint);
  }
  // A pH detector: levels to its own decimals.
  CTdocPT95TitrData ph = PT95TwoJumps(kFormEPStop, 1);
  ph.SetTitrParaDetectMain(2);
  for (short i = 0; i < 161; ++i) ph.SetDataListLevel(i, 7.0 + TwoJumps(i * 0.1) / 100.0);
  RedetectEndPoints(ph);
  ASSERT_GE(ph.GetEPCount(), 1);
  EXPECT_EQ(ph.GetEPLevel(0), CQVariant::DoubleToStr(CEPDetector::Instance().GetEP(0).Level,
                                                     CTdocPT83Common::GetDecimalFromDetectMode(2), 0));
}

TEST(EPRedetection, StartOffsetWhenTheTitrationDosesOrWaitsFirst) {
  const struct {
    int doseMode, doseWait, titrWait;
    short offset;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 5, 0, 1}, {0, 0, 3, 1}, {2, 5, 3, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(StartOffsetFor(c.doseMode, c.doseWait, c.titrWait), c.offset)
        << c.doseMode << " " << c.doseWait << " " << c.titrWait;
}

TEST(EPRedetection, ARecordWithoutPointsGetsNoEndPoints) {
  CTdocPT83TitrData r = PT83TwoJumps(kFormEPStop, 1);
  r.SetDataListCnt(0);
  RedetectEndPoints(r);
  EXPECT_EQ(r.GetEPCount(), 0);
  EXPECT_EQ(r.GetCandidateCnt(), 0);
}

TEST(EPRedetection, HandSetEndPointsOfAPT95ResultAreTexts) {
  const double vol[4] = {1.23456, 2.0, 3.5, 4.99999};
  const double lev[4] = {7.123456, 8.0, -1.5, 10.0};
  const CTdocPT95EPData ep = PT95EndPoint(kEPTypeCompulsive, 1, 3.333333, 7.456789, 2, vol, lev);
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(2);
  EXPECT_EQ(ep.GetType(), 6);
  EXPECT_EQ(ep.GetEnable(), 1);
  EXPECT_EQ(ep.GetVolume(), "3.3333");
  EXPECT_EQ(ep.GetLevel(), CQVariant::DoubleToStr(7.456789, decimals, 0));
  EXPECT_EQ(ep.GetTanVol1(), "1.2346");
  EXPECT_EQ(ep.GetTanVol4(), "5.0000");
  EXPECT_EQ(ep.GetTanLev3(), CQVariant::DoubleToStr(-1.5, decimals, 0));
  const CTdocPT95EPData pin = PT95EndPoint(kEPTypePinPoint, 1, 2.5, 123.45, 1);
  EXPECT_EQ(pin.GetLevel(), "123.5");
  EXPECT_EQ(pin.GetTanVol2(), "0.0");
  EXPECT_EQ(pin.GetTanLev4(), "0.0");
}

// --- Conditions dialog -------------------------------------------------------------------

TEST(EPConditions, AutoModeWritesTheAutomaticValuesWhateverTheEditsShow) {
  EPConditionFields f;
  f.form = kFormIntersect;
  f.direction = 2;
  f.epCount = 3;
  f.esenceMode = 0;
  f.autoSimu = 0;
  f.direcDeg = 2;
  f.esence = {7.5, "7.5"};
  f.esenceDiff = {8.5, "8.5"};
  f.esenceDeg = {9.5, "9.5"};
  f.endLev1st = {120.0, "120.0"};
  f.endLev2nd = {240.5, "240.5"};

  CTdocPT83Method m83;
  SaveEPConditionFields(f, m83);
  EXPECT_EQ(m83.GetModeParaTitrForm(), kFormIntersect);
  EXPECT_EQ(m83.GetTitrParaDirection(), 2);
  EXPECT_EQ(m83.GetCtrlParaEPCount(), 3);
  EXPECT_EQ(m83.GetCtrlParaESenceMode(), 0);
  EXPECT_EQ(m83.GetCtrlParaAutoSimu(), 1);
  EXPECT_EQ(m83.GetCtrlParaESence(), 50.0);
  EXPECT_EQ(m83.GetCtrlParaESenceDiff(), 100.0);
  EXPECT_EQ(m83.GetCtrlParaDirecDeg(), 0);
  EXPECT_EQ(m83.GetCtrlParaESenceDeg(), 30.0);
  EXPECT_EQ(m83.GetCtrlParaEndLev1st(), 120.0);
  EXPECT_EQ(m83.GetCtrlParaEndLev2nd(), 240.5);

  CTdocPT95Method m95;
  SaveEPConditionFields(f, m95);
  EXPECT_EQ(m95.GetTitrParaTitrForm(), kFormIntersect);
  EXPECT_EQ(m95.GetCtrlParaAutoSimu(), 1);
  EXPECT_EQ(m95.GetCtrlParaESence(), "50.0");
  EXPECT_EQ(m95.GetCtrlParaESenceDiff(), "100.0");
  EXPECT_EQ(m95.GetCtrlParaESenceDeg(), "30.0");
  EXPECT_EQ(m95.GetCtrlParaDirecDeg(), 0);
  EXPECT_EQ(m95.GetCtrlParaEndLev1st(), "120.0");

  // Set: the edits as they stand (PT-95 as typed), and they load back.
  f.esenceMode = 1;
  SaveEPConditionFields(f, m83);
  SaveEPConditionFields(f, m95);
  EXPECT_EQ(m83.GetCtrlParaAutoSimu(), 0);
  EXPECT_EQ(m83.GetCtrlParaESence(), 7.5);
  EXPECT_EQ(m83.GetCtrlParaDirecDeg(), 2);
  EXPECT_EQ(m95.GetCtrlParaESenceFlag(), 1);
  EXPECT_EQ(m95.GetCtrlParaESenceDiff(), "8.5");
  EXPECT_EQ(m95.GetCtrlParaESenceDeg(), "9.5");
  EPConditionFields back;
  LoadEPConditionFields(m95, back);
  EXPECT_EQ(back.esenceDeg.text, "9.5");
  EXPECT_EQ(back.esenceDeg.value, 9.5);
  EXPECT_EQ(back.direcDeg, 2);
  LoadEPConditionFields(m83, back);
  EXPECT_EQ(back.esenceDiff.value, 8.5);
  EXPECT_EQ(back.epCount, 3);
}

TEST(EPConditions, EnablingByFormAndEndSenseMode) {
  // epCount, esenceMode, autoSimu, esence, angle, endLevels
  const struct {
    int form, mode;
    EPConditionEnabling e;
  } cases[] = {
      {kFormEPStop, 0, {true, true, false, false, false, false}},
      {kFormEPStop, 1, {true, true, true, true, false, false}},
      {kFormLevelStop, 1, {true, false, false, false, false, true}},
      {kFormIntersect, 0, {true, true, false, false, false, false}},
      {kFormIntersect, 1, {true, true, true, false, true, false}},
      {kFormFull, 1, {false, true, true, true, false, false}},
      {kFormLevelAndEP, 0, {true, false, false, true, false, true}},
      {kFormLevelAndEP, 1, {true, false, false, true, false, true}},
      {7, 0, {false, true, false, false, false, false}},
  };
  for (const auto& c : cases) {
    const EPConditionEnabling e = EPConditionEnablingOf(c.form, c.mode);
    SCOPED_TRACE(testing::Message() << "form " << c.form << " mode " << c.mode);
    EXPECT_EQ(e.epCount, c.e.epCount);
    EXPECT_EQ(e.esenceMode, c.e.esenceMode);
    EXPECT_EQ(e.autoSimu, c.e.autoSimu);
    EXPECT_EQ(e.esence, c.e.esence);
    EXPECT_EQ(e.angle, c.e.angle);
    EXPECT_EQ(e.endLevels, c.e.endLevels);
  }
  const struct {
    int form;
    bool ranged;
    int upper;
  } ranges[] = {{kFormEPStop, true, 5}, {kFormLevelStop, true, 2}, {kFormIntersect, true, 3},
                {kFormFull, false, 0},  {kFormLevelAndEP, true, 2}};
  for (const auto& r : ranges) {
    int lower = 0;
    int upper = 0;
    EXPECT_EQ(EPCountRange(r.form, lower, upper), r.ranged) << r.form;
    if (r.ranged) {
      EXPECT_EQ(lower, 1) << r.form;
      EXPECT_EQ(upper, r.upper) << r.form;
    }
  }
}

// --- Command rules ---------------------------------------------------------------------

TEST(EPCommands, EnabledByFormCountPathAndThePinPointDialog) {
  for (int form = 0; form <= 7; ++form) {
    const bool codOrStat = form == kFormCOD || form == kFormStat;
    EXPECT_EQ(CanChangeEPConditions(form, false), !codOrStat) << form;
    EXPECT_FALSE(CanChangeEPConditions(form, true)) << form;
    EXPECT_EQ(CanAddEP(form, 4, false), !codOrStat) << form;
  }
  // Five end points leave no room for a hand-set one.
  EXPECT_FALSE(CanAddEP(kFormEPStop, 5, false));
  EXPECT_TRUE(CanAddEP(kFormEPStop, 0, false));
  EXPECT_FALSE(CanAddEP(kFormEPStop, 0, true));
  EXPECT_TRUE(CanDeleteEP(true, 5, false));
  EXPECT_FALSE(CanDeleteEP(true, 0, false));
  EXPECT_FALSE(CanDeleteEP(false, 2, false));
  EXPECT_FALSE(CanDeleteEP(true, 2, true));
}

// --- Delete list -----------------------------------------------------------------------------

TEST(EPDeleteList, OnlyEnabledEndPointsAndTheEntryNamesItsEndPoint) {
  CTdocPT83TitrData r;
  const double volumes[] = {1.5, 2.5, 3.5};
  for (int i = 0; i < 3; ++i) {
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(i == 1 ? 0 : 1);
    ep.SetVolume(volumes[i]);
    r.AddEPData(ep);
  }
  const std::vector<int> entries = DeletableEPs(r);
  EXPECT_EQ(entries, (std::vector<int>{0, 2}));
  // The second entry is end point 3.
  r.DeleteEPData(static_cast<short>(entries[1] + 1));
  ASSERT_EQ(r.GetEPCount(), 2);
  EXPECT_EQ(r.GetEPVolume(0), 1.5);
  EXPECT_EQ(r.GetEPVolume(1), 2.5);

  CTdocPT95TitrData r95;
  for (int i = 0; i < 3; ++i) {
    CTdocPT95EPData ep;
    ep.SetType(0);
    ep.SetEnable(i == 1 ? 0 : 1);
    ep.SetVolume(CQVariant::DoubleToStr(volumes[i], 4, 0));
    r95.AddEPData(ep);
  }
  EXPECT_EQ(DeletableEPs(r95), (std::vector<int>{0, 2}));

  // An enabled entry beyond the list's count (a damaged document) is no end
  // point and is not offered.
  CTdocPT83EPData stale;
  stale.SetType(0);
  stale.SetEnable(1);
  stale.SetVolume(9.5);
  r.SetEPDataEP(3, stale);
  EXPECT_EQ(DeletableEPs(r), (std::vector<int>{0}));
}

// --- Pin-point -------------------------------------------------------------------------------

// A pH curve: 30 points 0.1 mL apart starting at 0.5 mL, the jump centred
// between points 13 and 14 (1.75 mL).
double PHJump(double v) { return 7.0 + 3.0 * std::tanh((v - 1.75) / 0.15); }

CTdocPT83TitrData PHRecord() {
  CTdocPT83TitrData r;
  r.SetTitrParaDetectMain(2);
  r.SetCtrlParaGain(1);
  for (short i = 0; i < 30; ++i) {
    r.SetDataListVolume(i, 0.5 + i * 0.1);
    r.SetDataListLevel(i, PHJump(0.5 + i * 0.1));
  }
  r.SetDataListCnt(30);
  return r;
}

TEST(PinPoint, LookUpBeforeTheFirstInsideAndAfterTheLastPoint) {
  const CTdocPT83TitrData r = PHRecord();
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(2);
  CurveLookup inside = LookUpVolume(r, 0.55);
  ASSERT_EQ(inside.where, OnCurve::Found);
  const double r0 = CQVariant::fround(PHJump(0.5), decimals, 0);
  const double r1 = CQVariant::fround(PHJump(0.6), decimals, 0);
  EXPECT_NEAR(inside.point.level, CQVariant::fround((r0 + r1) / 2.0, decimals, 0), 1e-12);
  const CurveLookup before = LookUpVolume(r, 0.2);
  EXPECT_EQ(before.where, OnCurve::BeforeFirst);
  EXPECT_EQ(before.point.volume, 0.5);
  const CurveLookup after = LookUpVolume(r, 3.5);
  EXPECT_EQ(after.where, OnCurve::BeyondLast);
  EXPECT_DOUBLE_EQ(after.point.volume, 0.5 + 29 * 0.1);

  // A click: inside to four decimals, outside the nearer end.
  EXPECT_DOUBLE_EQ(PinPointFromClick(r, 1.234567).volume, 1.2346);
  EXPECT_EQ(PinPointFromClick(r, 0.1).volume, 0.5);
  EXPECT_EQ(PinPointFromClick(r, 0.1).level, PHJump(0.5));
  EXPECT_DOUBLE_EQ(PinPointFromClick(r, 9.0).volume, 3.4);
}

TEST(PinPoint, TwoPointFitOverTheChosenPointsAndTheMeanOfTheMiddlePair) {
  CTdocPT83TitrData r = PHRecord();
  // Points outside 10..17 that would pull any wider fit away.
  r.SetDataListLevel(8, 13.5);
  r.SetDataListLevel(17, 0.5);
  // The symmetric jump between points 13 and 14: the fit finds its centre.
  for (auto [p, q] : {std::pair{10, 17}, std::pair{17, 10}}) {
    const CurvePoint ep = TwoPointEP(r, p, q);
    EXPECT_NEAR(ep.volume, 1.75, 1e-9) << p << "-" << q;
    EXPECT_NEAR(ep.level, 7.0, 1e-9) << p << "-" << q;
  }
  // Three points: the mean of points 10 and 11.
  const CurvePoint mean = TwoPointEP(r, 10, 12);
  EXPECT_DOUBLE_EQ(mean.volume, (1.4 + 1.5) / 2.0);
  EXPECT_DOUBLE_EQ(mean.level, (PHJump(1.4) + PHJump(1.5)) / 2.0);

  // PT-95: the same numbers on the same curve.
  CTdocPT95TitrData r95;
  r95.SetTitrParaDetectMain(2);
  r95.SetCtrlParaGain(1);
  for (short i = 0; i < 30; ++i) {
    r95.SetDataListVolume(i, r.GetDataListVolume(i));
    r95.SetDataListLevel(i, r.GetDataListLevel(i));
  }
  r95.SetDataListCnt(30);
  EXPECT_EQ(TwoPointEP(r95, 10, 17).volume, TwoPointEP(r, 10, 17).volume);
}

TEST(PinPoint, TheFitDoesNotDependOnTheGain) {
  CTdocPT83TitrData r = PHRecord();
  const CurvePoint one = TwoPointEP(r, 10, 17);
  for (short gain : {2, 0}) {
    r.SetCtrlParaGain(gain);
    const CurvePoint other = TwoPointEP(r, 10, 17);
    EXPECT_NEAR(other.volume, one.volume, 1e-9) << gain;
    EXPECT_NEAR(other.level, one.level, 1e-9) << gain;
  }
}

// --- Compulsive intersection -----------------------------------------------------------

TEST(CompulsiveIntersection, AddOnlyWithTwoPointsPerTangentAndSeparateRanges) {
  const struct {
    TangentNumbers n;
    bool can;
  } cases[] = {
      {{{1, 5}, {5, 9}}, false},  // the ranges touch
      {{{1, 5}, {6, 9}}, true},   {{{9, 6}, {5, 1}}, true}, {{{1, 5}, {3, 9}}, false},
      {{{1, 9}, {3, 5}}, false},  {{{1, 1}, {6, 9}}, false}, {{{1, 5}, {7, 7}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CanAddIntersection(c.n), c.can) << c.n.first[0] << "-" << c.n.first[1] << " " << c.n.second[0] << "-"
                                              << c.n.second[1];
  const struct {
    short mode;
    double s;
  } scales[] = {{1, 20.0}, {2, 14.0}, {3, 20.0}, {5, 14.0}, {6, 20.0}, {12, 20.0}};
  for (const auto& s : scales) EXPECT_EQ(IntersectionScale(s.mode), s.s) << s.mode;
}

// Two straight lines: 100 + 20·v up to point 5, 300 - 40·v from point 6;
// points 0.5 mL apart. They cross at 10/3 mL and 166.67 mV.
CTdocPT83TitrData TwoLines(short detect) {
  CTdocPT83TitrData r;
  r.SetTitrParaDetectMain(detect);
  r.SetCtrlParaGain(1);
  for (short i = 0; i < 10; ++i) {
    const double v = 0.5 * (i + 1);
    r.SetDataListVolume(i, v);
    r.SetDataListLevel(i, i < 5 ? 100.0 + 20.0 * v : 300.0 - 40.0 * v);
  }
  r.SetDataListCnt(10);
  return r;
}

TEST(CompulsiveIntersection, TheLinesCrossWhereTheyCrossAndTheTangentsReachBeyond) {
  for (short detect : {1, 2, 7}) {
    SCOPED_TRACE(detect);
    const CTdocPT83TitrData r = TwoLines(detect);
    IntersectionEP ep;
    ASSERT_TRUE(FindIntersection(r, {{2, 4}, {9, 7}}, ep));
    const double xv = 10.0 / 3.0;
    const double xl = 100.0 + 20.0 * xv;
    EXPECT_NEAR(ep.volume, xv, 1e-9);
    EXPECT_NEAR(ep.level, xl, 1e-9);
    // P = point 2 (1.0 mL, 120), Q = point 9 (4.5 mL, 120).
    EXPECT_NEAR(ep.tanVol[0], 1.0 - (xv - 1.0) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanLev[0], 120.0 - (xl - 120.0) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanVol[1], xv + (xv - 1.0) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanLev[1], xl + (xl - 120.0) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanVol[2], 4.5 - (xv - 4.5) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanVol[3], xv + (xv - 4.5) / 2.0, 1e-9);
    EXPECT_NEAR(ep.tanLev[3], xl + (xl - 120.0) / 2.0, 1e-9);
    // The tangents given the other way round: the same end point.
    IntersectionEP swapped;
    ASSERT_TRUE(FindIntersection(r, {{9, 7}, {4, 2}}, swapped));
    EXPECT_NEAR(swapped.volume, xv, 1e-9);
    EXPECT_NEAR(swapped.tanVol[0], ep.tanVol[0], 1e-9);
  }
}

TEST(CompulsiveIntersection, ParallelTangentsAndTouchingRangesAreRefused) {
  const CTdocPT83TitrData r = TwoLines(1);
  IntersectionEP ep;
  ep.volume = -7.0;
  // Points 1-2 and 4-5 lie on one line.
  EXPECT_FALSE(FindIntersection(r, {{1, 2}, {4, 5}}, ep));
  EXPECT_FALSE(FindIntersection(r, {{1, 5}, {5, 9}}, ep));
  EXPECT_EQ(ep.volume, -7.0);
  // Two points of one volume give no tangent.
  CTdocPT83TitrData flat = TwoLines(1);
  flat.SetDataListVolume(1, flat.GetDataListVolume(0));
  EXPECT_FALSE(FindIntersection(flat, {{1, 2}, {7, 9}}, ep));
}

}  // namespace
