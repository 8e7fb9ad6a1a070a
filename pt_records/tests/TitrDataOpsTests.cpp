// Operations on a whole PT-83 result: equality and the statistics test, the
// mode and flag tests, the two end-point lists with forced end points,
// candidates, interpolation over the curve, corrected volumes, graph ranges
// and the display texts of the record's own values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "QVariant.h"
#include "TdocPT83TitrData.h"

namespace {

CTdocPT83EPData EP(short type, double volume, double level = 0.0, short enable = 1) {
  CTdocPT83EPData ep;
  ep.SetType(type);
  ep.SetEnable(enable);
  ep.SetVolume(volume);
  ep.SetLevel(level);
  return ep;
}

CTdocPT83CandidateData Candidate(short type) {
  CTdocPT83CandidateData c;
  c.SetType(type);
  return c;
}

struct Point {
  double volume;
  double level;
  double time;
};

void SetCurve(CTdocPT83TitrData& r, const std::vector<Point>& points) {
  for (short i = 0; i < static_cast<short>(points.size()); ++i) {
    r.SetDataListVolume(i, points[i].volume);
    r.SetDataListLevel(i, points[i].level);
    r.SetDataListTime(i, points[i].time);
  }
  r.SetDataListCnt(static_cast<short>(points.size()));
}

std::vector<double> Volumes(const CTdocPT83TitrData& r, bool epList) {
  std::vector<double> out;
  const short count = epList ? r.GetEPDataEPCnt() : r.GetEPDataLvCnt();
  for (short i = 0; i < count; ++i)
    out.push_back(epList ? r.GetEPDataEPVolume(i) : r.GetEPDataLvVolume(i));
  return out;
}

using Volumes_t = std::vector<double>;

// --- Comparisons -------------------------------------------------------------------

CTdocPT83TitrData IdentifiedRecord() {
  CTdocPT83TitrData r;
  r.SetDPUModel("DPU-83");
  r.SetDPUSerial("A1234");
  r.SetUnitModel("PT-83");
  r.SetUnitSerial("U0007");
  r.SetPAmpModel("PA-1");
  r.SetValid(1);
  r.SetTitrDate(COleDateTime(2024, 5, 17, 10, 20, 30));
  r.SetCombGroupNo(2);
  r.SetCombGrIndex(3);
  return r;
}

TEST(TitrDataOps, EqualityComparesTheTitrationNotItsResults) {
  const CTdocPT83TitrData a = IdentifiedRecord();
  CTdocPT83TitrData b = a;
  // Recalculated results, variables, method, sample and the other units do
  // not make another titration.
  b.SetCalcResult(0, 12.5);
  b.SetCalcError(0, 0);
  b.SetFlagRecalc(1);
  b.SetVarlistCalcVarValue(3, 4.5);
  b.SetMethodName("Other");
  b.SetSampleName("Other");
  b.SetNUXSerial("N1");
  b.SetDRUModel("DRU");
  b.SetRecalcDate(COleDateTime(2030, 1, 1, 0, 0, 0));
  EXPECT_EQ(a == b, 1);
  EXPECT_EQ(a != b, 0);

  const struct {
    const char* what;
    std::function<void(CTdocPT83TitrData&)> change;
  } changes[] = {
      {"TitrDate one second later",
       [](CTdocPT83TitrData& r) { r.SetTitrDate(COleDateTime(2024, 5, 17, 10, 20, 31)); }},
      {"TitrDate status", [](CTdocPT83TitrData& r) {
         COleDateTime d = r.GetTitrDate();
         d.SetStatus(COleDateTime::invalid);
         r.SetTitrDate(d);
       }},
      {"Valid", [](CTdocPT83TitrData& r) { r.SetValid(0); }},
      {"CombGroupNo", [](CTdocPT83TitrData& r) { r.SetCombGroupNo(1); }},
      {"CombGrIndex", [](CTdocPT83TitrData& r) { r.SetCombGrIndex(4); }},
      {"DPU serial letter case", [](CTdocPT83TitrData& r) { r.SetDPUSerial("a1234"); }},
      {"unit model", [](CTdocPT83TitrData& r) { r.SetUnitModel("PT-42"); }},
      {"preamplifier version", [](CTdocPT83TitrData& r) { r.SetPAmpVersion("2"); }},
  };
  for (const auto& c : changes) {
    CTdocPT83TitrData changed = a;
    c.change(changed);
    EXPECT_EQ(a == changed, 0) << c.what;
    EXPECT_EQ(a != changed, 1) << c.what;
    EXPECT_EQ(changed == a, 0) << c.what;
  }
}

TEST(TitrDataOps, AgreeStatistics) {
  CTdocPT83TitrData a;
  a.SetMethodName("NaOH 0.1");
  a.SetCalcParaMeasContents(0);
  a.SetSampleName("Vinegar");
  a.SetSampleHighSampleNo(3);
  a.SetSampleID("ID-1");

  const struct {
    const char* what;
    std::function<void(CTdocPT83TitrData&)> change;
    int flags[3];
    int expected;
  } cases[] = {
      {"same method, samples differ, no keys",
       [](CTdocPT83TitrData& r) {
         r.SetSampleName("Other");
         r.SetSampleHighSampleNo(9);
         r.SetSampleID("ID-9");
       },
       {0, 0, 0}, 1},
      {"method name differs in case only", [](CTdocPT83TitrData& r) { r.SetMethodName("naoh 0.1"); },
       {0, 0, 0}, 0},
      {"measured contents differ", [](CTdocPT83TitrData& r) { r.SetCalcParaMeasContents(1); },
       {0, 0, 0}, 0},
      {"by name, same", [](CTdocPT83TitrData&) {}, {1, 0, 0}, 1},
      {"by name, differs", [](CTdocPT83TitrData& r) { r.SetSampleName("vinegar"); }, {1, 0, 0}, 0},
      {"by number, differs", [](CTdocPT83TitrData& r) { r.SetSampleHighSampleNo(4); }, {0, 1, 0}, 0},
      {"by number, low number differs only",
       [](CTdocPT83TitrData& r) { r.SetSampleLowSampleNo(7); }, {0, 1, 0}, 1},
      {"by ID, same", [](CTdocPT83TitrData&) {}, {0, 0, 1}, 1},
      {"by ID, differs", [](CTdocPT83TitrData& r) { r.SetSampleID("ID-2"); }, {1, 1, 1}, 0},
      {"by all, name differs", [](CTdocPT83TitrData& r) { r.SetSampleName("X"); }, {1, 1, 1}, 0},
  };
  for (const auto& c : cases) {
    CTdocPT83TitrData b = a;
    c.change(b);
    EXPECT_EQ(a.IsAgreeStatistics(&b, c.flags[0], c.flags[1], c.flags[2]), c.expected) << c.what;
  }
  EXPECT_EQ(a.IsAgreeStatistics(nullptr, 0, 0, 0), 0);
}

// --- Tests of mode and flags -------------------------------------------------------------

TEST(TitrDataOps, ModeAndFlagTests) {
  CTdocPT83TitrData r;
  const struct {
    short mode, form, target;
    int stat, intersection, epList;
  } cases[] = {
      {6, 0, 0, 1, 0, 1}, {1, 2, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0},
      {1, 4, 0, 0, 0, 1}, {1, 4, 1, 0, 0, 0}, {1, 3, 1, 0, 0, 1}, {5, 0, 1, 0, 0, 1},
  };
  for (const auto& c : cases) {
    r.SetModeParaTitrMode(c.mode);
    r.SetModeParaTitrForm(c.form);
    r.SetCalcParaTargetEP(c.target);
    EXPECT_EQ(r.IsStat(), c.stat) << c.mode;
    EXPECT_EQ(r.IsIntersection(), c.intersection) << c.form;
    EXPECT_EQ(r.IsEPDataEP(), c.epList) << c.form << "/" << c.target;
  }

  // The flags answer 1 only for the value 1.
  for (short v : {short{0}, short{1}, short{2}, short{-1}}) {
    r.SetFlagBeforeWt(v);
    r.SetStopByReset(v);
    r.SetDListOver(v);
    r.SetWaitSkip(v);
    const int expected = v == 1 ? 1 : 0;
    EXPECT_EQ(r.IsBeforeWeight(), expected);
    EXPECT_EQ(r.IsStopByReset(), expected);
    EXPECT_EQ(r.IsDataListOver(), expected);
    EXPECT_EQ(r.IsWaitSkip(), expected);
  }

  r.SetCalcError(2, 1);
  r.SetCalcError(3, 2);
  EXPECT_EQ(r.IsCalcResultError(2), 1);
  EXPECT_EQ(r.IsCalcResultError(3), 0);
}

TEST(TitrDataOps, EndPointListInForce) {
  CTdocPT83TitrData r;
  r.AddEPData(EP(0, 1.5, 150.0));
  r.AddEPData(EP(5, 2.5, 250.0));
  r.AddEPData(EP(1, 7.5, 750.0));
  r.SetEPDataEPTanVol3(1, 3.3);
  r.SetEPDataLvTanLev2(0, 8.8);

  r.SetModeParaTitrForm(0);
  EXPECT_EQ(r.GetEPCount(), 2);
  EXPECT_EQ(r.GetEPVolume(1), 2.5);
  EXPECT_EQ(r.GetEPLevel(0), 150.0);
  EXPECT_EQ(r.GetEPDataType(1), 5);
  EXPECT_EQ(r.GetTanVol3(1), 3.3);
  EXPECT_EQ(r.GetEPCountForcib(), 1);
  EXPECT_EQ(r.IsEPDataForcib(1), 1);
  EXPECT_EQ(r.IsEPDataForcib(0), 0);

  r.SetModeParaTitrForm(1);
  EXPECT_EQ(r.GetEPCount(), 1);
  EXPECT_EQ(r.GetEPVolume(0), 7.5);
  EXPECT_EQ(r.GetEPEnable(0), 1);
  EXPECT_EQ(r.GetTanLev2(0), 8.8);
  EXPECT_EQ(r.GetEPCountForcib(), 0);

  r.SetModeParaTitrForm(4);
  r.SetCalcParaTargetEP(1);
  EXPECT_EQ(r.GetEPVolume(0), 7.5);
  r.SetCalcParaTargetEP(0);
  EXPECT_EQ(r.GetEPVolume(0), 1.5);
}

// --- End-point editing ---------------------------------------------------------------------

TEST(TitrDataOps, AddingEndPointsKeepsTypeAndRoom) {
  CTdocPT83TitrData r;
  r.AddEPDataEP(EP(1, 9.0));  // a level end point does not belong here
  r.AddEPDataLv(EP(0, 9.0));  // nor an automatic one here
  EXPECT_EQ(r.GetEPDataEPCnt(), 0);
  EXPECT_EQ(r.GetEPDataLvCnt(), 0);

  for (int k = 1; k <= 6; ++k) r.AddEPData(EP(0, k));
  EXPECT_EQ(Volumes(r, true), (Volumes_t{1, 2, 3, 4, 5}));
  r.AddForceEPDataEP(EP(5, 0.5));  // full: forced end points find no room either
  EXPECT_EQ(Volumes(r, true), (Volumes_t{1, 2, 3, 4, 5}));

  r.AddEPData(EP(1, 4.0));
  EXPECT_EQ(Volumes(r, false), (Volumes_t{4.0}));

  r.InitEPData();
  EXPECT_EQ(r.GetEPDataEPCnt(), 0);
  EXPECT_EQ(r.GetEPDataLvCnt(), 0);
  EXPECT_EQ(r.GetEPDataEPVolume(0), 0.0);
  EXPECT_EQ(r.GetEPDataLvType(0), 0);
}

TEST(TitrDataOps, ForcedEndPointsGoInVolumeOrder) {
  CTdocPT83TitrData r;
  r.AddForceEPDataEP(EP(5, 3.0, 30.0));
  r.AddForceEPDataEP(EP(6, 1.0, 10.0));
  EXPECT_EQ(Volumes(r, true), (Volumes_t{1.0, 3.0}));
  r.AddForceEPDataEP(EP(5, 3.0, 31.0));  // an equal volume goes behind
  EXPECT_EQ(Volumes(r, true), (Volumes_t{1.0, 3.0, 3.0}));
  EXPECT_EQ(r.GetEPDataEPLevel(1), 30.0);
  EXPECT_EQ(r.GetEPDataEPLevel(2), 31.0);
  r.AddForceEPDataEP(EP(0, 0.5));  // not a forced type
  r.AddForceEPDataEP(EP(5, 2.0, 20.0));
  EXPECT_EQ(Volumes(r, true), (Volumes_t{1.0, 2.0, 3.0, 3.0}));

  // The titration form chooses the list: Level Stop the level list,
  // Level&EP both, every other form the end-point list.
  const struct {
    short form;
    short epCount, lvCount;
  } forms[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 0}, {4, 1, 1}};
  for (const auto& f : forms) {
    CTdocPT83TitrData s;
    s.SetModeParaTitrForm(f.form);
    s.AddForceEPData(EP(6, 2.0));
    EXPECT_EQ(s.GetEPDataEPCnt(), f.epCount) << f.form;
    EXPECT_EQ(s.GetEPDataLvCnt(), f.lvCount) << f.form;
    s.DeleteForceEPData(1);
    EXPECT_EQ(s.GetEPDataEPCnt(), 0) << f.form;
    EXPECT_EQ(s.GetEPDataLvCnt(), 0) << f.form;
  }
}

TEST(TitrDataOps, DeletingEndPointsByPosition) {
  CTdocPT83TitrData r;
  r.AddEPDataEP(EP(0, 1.0, 10.0));
  r.AddEPDataEP(EP(2, 2.0, 20.0));
  for (short n : {short{0}, short{3}, short{-1}}) {
    r.DeleteEPDataEP(n);
    EXPECT_EQ(Volumes(r, true), (Volumes_t{1.0, 2.0})) << n;
  }
  r.DeleteEPDataEP(1);
  EXPECT_EQ(r.GetEPDataEPCnt(), 1);
  EXPECT_EQ(r.GetEPDataEPVolume(0), 2.0);
  EXPECT_EQ(r.GetEPDataEPType(0), 2);
  // The freed place holds the defaults again.
  EXPECT_EQ(r.GetEPDataEPVolume(1), 0.0);
  EXPECT_EQ(r.GetEPDataEPLevel(1), 0.0);
  EXPECT_EQ(r.GetEPDataEPType(1), 0);

  // Forced end points are counted among themselves, from 1.
  CTdocPT83TitrData f;
  f.AddEPDataEP(EP(0, 1.0));
  f.AddEPDataEP(EP(5, 2.0));
  f.AddEPDataEP(EP(0, 3.0));
  f.AddEPDataEP(EP(6, 4.0));
  f.DeleteForceEPDataEP(3);
  f.DeleteForceEPDataEP(0);
  EXPECT_EQ(Volumes(f, true), (Volumes_t{1.0, 2.0, 3.0, 4.0}));
  f.DeleteForceEPDataEP(2);
  EXPECT_EQ(Volumes(f, true), (Volumes_t{1.0, 2.0, 3.0}));
  f.DeleteForceEPDataEP(1);
  EXPECT_EQ(Volumes(f, true), (Volumes_t{1.0, 3.0}));
  f.DeleteForceEPDataEP(1);
  EXPECT_EQ(Volumes(f, true), (Volumes_t{1.0, 3.0}));

  // DeleteEPData follows the titration form like the additions.
  CTdocPT83TitrData d;
  d.AddEPData(EP(0, 1.0));
  d.AddEPData(EP(1, 2.0));
  d.SetModeParaTitrForm(1);
  d.DeleteEPData(1);
  EXPECT_EQ(d.GetEPDataEPCnt(), 1);
  EXPECT_EQ(d.GetEPDataLvCnt(), 0);
  d.AddEPData(EP(1, 2.0));
  d.SetModeParaTitrForm(4);
  d.DeleteEPData(1);
  EXPECT_EQ(d.GetEPDataEPCnt(), 0);
  EXPECT_EQ(d.GetEPDataLvCnt(), 0);
}

TEST(TitrDataOps, CandidatesByKind) {
  CTdocPT83TitrData r;
  const short types[] = {0, 3, 6, 1, 2, 5};
  for (int k = 0; k < 21; ++k) r.AddCandidateData(Candidate(types[k % 6]));
  EXPECT_EQ(r.GetCandidateCnt(), 20);
  // 20 of the cycle: types 3 and 6 occur 4 and 3 times.
  EXPECT_EQ(r.GetIntersecCandidateCount(), 7);
  EXPECT_EQ(r.GetAutoEPCandidateCount(), 13);
  EXPECT_EQ(r.IsIntersecCandidate(1), 1);
  EXPECT_EQ(r.IsIntersecCandidate(2), 1);
  EXPECT_EQ(r.IsAutoEPCandidate(5), 1);
  EXPECT_EQ(r.IsAutoEPCandidate(2), 0);

  r.InitCandidateData();
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetIntersecCandidateCount(), 0);
  EXPECT_EQ(r.GetCandidateType(19), -1);
}

// --- Interpolation -------------------------------------------------------------------------------

TEST(TitrDataOps, LevelFromVolumeOnAKnownCurve) {
  CTdocPT83TitrData r;
  SetCurve(r, {{0.0, 100.0, 0}, {1.0, 200.0, 0}, {2.0, 300.0, 0}});
  const struct {
    double volume;
    double level;
  } cases[] = {
      {1.5, 250.0},    {2.0, 300.0},  {2.5, 0.0},  {-0.1, 0.0},
      {0.0, 100.0},    {1.0, 200.0},  {0.5, 150.0},
      {0.00125, 100.13},  // 100.125: kept to two decimals, half up
      {1.0 / 3.0, 133.33},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
      {std::numeric_limits<double>::infinity(), 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(r.GetLevelFromVolume(c.volume), c.level) << c.volume;

  // With fewer than two points nothing lies above the origin.
  CTdocPT83TitrData one;
  SetCurve(one, {{0.5, 7.0, 0}});
  EXPECT_EQ(one.GetLevelFromVolume(1.0), 0.0);
  CTdocPT83TitrData none;
  EXPECT_EQ(none.GetLevelFromVolume(0.5), 0.0);
}

TEST(TitrDataOps, VolumeAtATime) {
  CTdocPT83TitrData r;
  SetCurve(r, {{1.0, 0, 10.0}, {3.0, 0, 20.0}, {4.0, 0, 30.9}});
  const struct {
    int time;
    double volume;
  } cases[] = {
      {5, 0.5},                      // from the start of the titration to the first point
      {10, 1.0},                     // the point at 10 s is not later than 10 s
      {15, 2.0},
      {29, 3.0 + 9.0 / 10.9},
      {30, 0.0},                     // 30.9 s counts as 30 s in the search
      {31, 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(r.GetVTFromDataList(c.time), c.volume, 1e-12) << c.time;

  // A first point at time 0 and a negative time give no slope; the answer
  // stays a number.
  CTdocPT83TitrData z;
  SetCurve(z, {{0.25, 0, 0.0}, {1.0, 0, 5.0}});
  EXPECT_EQ(z.GetVTFromDataList(-1), 0.25);
}

TEST(TitrDataOps, LevelByVolumeWithTheMeasurementsRounding) {
  CTdocPT83TitrData r;
  r.SetTitrParaDetectMain(2);  // pH: 2 decimals
  SetCurve(r, {{0.0, 4.004, 0}, {1.0, 5.006, 0}, {2.0, 7.0, 0}, {3.0, 9.0, 0}});
  double level = -5.0;
  // The rounded levels 4.00 and 5.01 give 4.505, shown as 4.51.
  EXPECT_EQ(r.GetDataListLevelfromVolume(0.5, &level), 1);
  EXPECT_DOUBLE_EQ(level, 4.51);
  EXPECT_EQ(r.GetDataListLevelfromVolume(3.0, &level), 1);
  EXPECT_DOUBLE_EQ(level, 9.0);
  level = -5.0;
  EXPECT_EQ(r.GetDataListLevelfromVolume(3.5, &level), 0);
  EXPECT_EQ(level, -5.0);

  // A curve that runs back in volume brackets the other way round.
  CTdocPT83TitrData back;
  back.SetTitrParaDetectMain(1);  // mV: 1 decimal
  SetCurve(back, {{3.0, 30.0, 0}, {2.0, 20.0, 0}, {1.0, 10.0, 0}});
  EXPECT_EQ(back.GetDataListLevelfromVolume(1.25, &level), 1);
  EXPECT_DOUBLE_EQ(level, 12.5);

  // Two points of one volume answer the first point's level.
  CTdocPT83TitrData flat;
  SetCurve(flat, {{1.0, 10.0, 0}, {1.0, 20.0, 0}, {2.0, 30.0, 0}});
  EXPECT_EQ(flat.GetDataListLevelfromVolume(1.0, &level), 1);
  EXPECT_DOUBLE_EQ(level, 10.0);

  // Fewer than three points: nothing.
  CTdocPT83TitrData two;
  SetCurve(two, {{0.0, 1.0, 0}, {1.0, 2.0, 0}});
  level = -5.0;
  EXPECT_EQ(two.GetDataListLevelfromVolume(0.5, &level), 0);
  EXPECT_EQ(level, -5.0);
}

TEST(TitrDataOps, VolumeIncrements) {
  CTdocPT83TitrData r;
  SetCurve(r, {{0.5, 0, 0}, {0.75, 0, 0}, {1.5, 0, 0}});
  EXPECT_EQ(r.GetDataListUnitVol(0), 0.5);
  EXPECT_EQ(r.GetDataListUnitVol(1), 0.25);
  EXPECT_EQ(r.GetDataListUnitVol(2), 0.75);
  EXPECT_EQ(r.GetDataListUnitVol(3), 0.0);
  EXPECT_EQ(r.GetDataListUnitVol(-1), 0.0);
  EXPECT_EQ(r.GetFormattedDataListUnitVol(2), "0.7500");
  EXPECT_EQ(r.GetFormattedDataListUnitVol(3), "----.----");
}

// --- Result checks and end-point positions ----------------------------------------------

TEST(TitrDataOps, ResultRangeCheck) {
  CTdocPT83TitrData r;
  r.SetCalcParaStdValue(1, 10.0);
  r.SetCalcParaPermit(1, 0.5);
  r.SetCalcError(1, 0);
  const struct {
    short check;
    double result;
    short error;
    int passes;
  } cases[] = {
      {0, 10.0, 0, 0},  // the check is off
      {1, 10.0, 0, 1},  {1, 9.5, 0, 1},  {1, 10.5, 0, 1},
      {1, 9.49, 0, 0},  {1, 10.51, 0, 0}, {1, 10.0, 1, 0},  // no valid result
      {2, 10.2, 0, 1},
  };
  for (const auto& c : cases) {
    r.SetCalcParaCalcCheck(1, c.check);
    r.SetCalcResult(1, c.result);
    r.SetCalcError(1, c.error);
    EXPECT_EQ(r.IsPassCalcResultCheck(1), c.passes) << c.check << " " << c.result;
  }
  EXPECT_EQ(r.GetFormattedCalcCheckLow(1), "9.50000");
  r.SetCalcParaDigit(1, 1);
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(1), "10.5");
}

TEST(TitrDataOps, EndPointPositionEnable) {
  CTdocPT83TitrData r;
  r.AddEPData(EP(0, 1.0, 0.0, 1));
  r.AddEPData(EP(0, 2.0, 0.0, 0));
  // An element behind the count that claims to be enabled (a damaged file).
  r.SetEPDataEPEnable(3, 1);
  const struct {
    short position;
    int enabled;
  } cases[] = {{0, 1}, {1, 0}, {3, 0}, {-1, 0}, {5, 0}, {7, 0}, {SHRT_MIN, 0}, {SHRT_MAX, 0}};
  for (const auto& c : cases) {
    r.SetCalcParaEPPosition(2, c.position);
    EXPECT_EQ(r.IsEPPositionEnable(2), c.enabled) << c.position;
  }
  // An index outside the formulas stands for formula 1.
  r.SetCalcParaEPPosition(0, 0);
  EXPECT_EQ(r.IsEPPositionEnable(9), 1);
  r.SetCalcParaEPPosition(0, 1);
  EXPECT_EQ(r.IsEPPositionEnable(-1), 0);
  // A stat titration needs no end point.
  r.SetModeParaTitrMode(6);
  r.SetCalcParaEPPosition(2, 7);
  EXPECT_EQ(r.IsEPPositionEnable(2), 1);
}

// --- Temperatures and corrected volumes ----------------------------------------------------

TEST(TitrDataOps, CorrectedEndPointVolume) {
  CTdocPT83TitrData r;
  r.AddEPData(EP(0, 10.0));
  r.AddEPData(EP(0, 4.0, 0.0, 0));
  r.SetReagentTempCoefA(1.2);
  r.SetReagentTempCoefB(0.5);
  r.SetCalcParaLiquTemp(25.0);
  r.SetCalcParaCompTemp(25.0);

  r.SetCalcParaLiquComp(0);
  EXPECT_EQ(r.GetCorrectedEPVolume(0), 10.0);
  EXPECT_EQ(r.GetFormattedLiquTemp(), "---.-");

  r.SetCalcParaLiquComp(1);
  EXPECT_EQ(r.GetCorrectedEPVolume(0), 10.0);  // no temperature difference
  r.SetCalcParaCompTemp(20.0);
  // d = -5: 10 * (1 - 0.006 + 0.0000125)
  EXPECT_NEAR(r.GetCorrectedEPVolume(0), 9.940125, 1e-12);
  EXPECT_EQ(r.GetFormattedCorrectedEPDataVolume(0), "9.9401");
  EXPECT_EQ(r.GetCorrectedEPVolume(1), 4.0);  // not enabled
  EXPECT_EQ(r.GetFormattedCorrectedEPDataVolume(1), "----.----");
  EXPECT_EQ(r.GetFormattedLiquTemp(), "25.0");

  // Automatic compensation takes the burette's temperature once measured.
  r.SetCalcParaLiquComp(2);
  r.SetBuretTemp(30.0);
  EXPECT_EQ(r.GetTitrLiquTemp(), 25.0);
  r.SetBuretTempFlag(1);
  EXPECT_EQ(r.GetTitrLiquTemp(), 30.0);
  // d = -10: 10 * (1 - 0.012 + 0.00005)
  EXPECT_NEAR(r.GetCorrectedEPVolume(0), 9.8805, 1e-12);

  // A corrected volume below 0 is not shown.
  r.SetReagentTempCoefA(200.0);
  EXPECT_LT(r.GetCorrectedEPVolume(0), 0.0);
  EXPECT_EQ(r.GetFormattedCorrectedEPDataVolume(0), "----.----");
}

TEST(TitrDataOps, GraphRangesFollowTheDetectionUnit) {
  CTdocPT83TitrData r;
  r.SetGraphMinLevMV(-1);
  r.SetGraphMaxLevMV(1);
  r.SetGraphMinLevPH(-2);
  r.SetGraphMaxLevPH(2);
  r.SetGraphMinLevPT(-3);
  r.SetGraphMaxLevPT(3);
  r.SetGraphMinLevABS(-4);
  r.SetGraphMaxLevABS(4);
  r.SetGraphMinLevUA(-5);
  r.SetGraphMaxLevUA(5);
  r.SetGraphMinLevUS(-6);
  r.SetGraphMaxLevUS(6);
  r.SetGraphMinTemp(-9);
  r.SetGraphMaxTemp(9);
  const struct {
    int mode;
    double range;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5},
               {9, 6}, {10, 6}, {11, 6}, {12, 9}, {13, 1}, {-1, 1}, {65538, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.GraphMinLevFromDetectMode(c.mode), -c.range) << c.mode;
    EXPECT_EQ(r.GraphMaxLevFromDetectMode(c.mode), c.range) << c.mode;
  }
  r.SetTitrParaDetectMain(7);
  r.SetTitrParaDetectSub(12);
  EXPECT_EQ(r.GraphMinLevMain(), -4);
  EXPECT_EQ(r.GraphMaxLevMain(), 4);
  EXPECT_EQ(r.GraphMinLevSub(), -9);
  EXPECT_EQ(r.GraphMaxLevSub(), 9);
}

// --- Display texts -----------------------------------------------------------------------------

TEST(TitrDataOps, DisplayTextsOfTheRecordsValues) {
  CTdocPT83TitrData r;
  r.SetCalcResult(0, 12.3456);
  r.SetCalcError(0, 0);
  r.SetCalcParaDigit(0, 2);
  r.SetCalcParaFraction(0, 1);  // round up
  EXPECT_EQ(r.GetFormattedCalcResult(0), "12.35");
  r.SetCalcParaFraction(0, -1);  // cut
  EXPECT_EQ(r.GetFormattedCalcResult(0), "12.34");
  EXPECT_EQ(r.GetFormattedCalcResult(1), "-----");  // a new result is in error
  EXPECT_EQ(r.GetFormattedCalcResult(5), "");
  EXPECT_EQ(r.GetFormattedCalcResult(-1), "");

  r.SetCalcParaStdValue(0, 5.0);
  r.SetCalcParaPermit(0, 0.25);
  EXPECT_EQ(r.GetFormattedCalcCheckLow(5), r.GetFormattedCalcCheckLow(0));
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(5), "5.25");
  EXPECT_EQ(r.GetFormattedCalcCheckLow(6), "");
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(-1), "");

  const struct {
    short mode;
    const char* channel;
  } channels[] = {{0, "-"}, {2, "1"}, {3, "2"}, {11, "3"}, {12, "-"}};
  for (const auto& c : channels) {
    r.SetTitrParaDetectMain(c.mode);
    EXPECT_EQ(r.GetStrTitrParaDetectMainCh(), c.channel) << c.mode;
  }

  // Levels take the decimals of the main detection mode.
  r.SetTitrParaDetectMain(2);
  r.SetInitLevel(7.005);
  r.SetFinalLevel(-3.14159);
  r.SetDoseParaStopLev(8.5);
  r.SetCtrlParaP2ChangLev(1.0);
  EXPECT_EQ(r.GetFormattedInitLevel(), "7.01");
  EXPECT_EQ(r.GetFormattedFinalLevel(), "-3.14");
  EXPECT_EQ(r.GetFormattedDoseParaStopLev(), "8.50");
  EXPECT_EQ(r.GetFormattedCtrlParaP2ChangLev(), "1.00");
  r.SetTitrParaDetectMain(10);  // no decimals
  EXPECT_EQ(r.GetFormattedDoseParaStopLev(), "9");

  r.SetInitTemp(24.96);
  EXPECT_EQ(r.GetFormattedInitTemp(), "---.-");
  r.SetInitTempFlag(1);
  EXPECT_EQ(r.GetFormattedInitTemp(), "25.0");
  r.SetFinalVolume(12.34565);
  r.SetDoseVolume(0.5);
  EXPECT_EQ(r.GetFormattedFinalVolume(), "12.3457");
  EXPECT_EQ(r.GetFormattedDoseVolume(), "0.5000");

  r.SetSampleSize1(1.23456);
  r.SetSampleSize2(0.00056);
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  EXPECT_EQ(r.GetFormattedSampleSize(), "1.2340");

  // End points of the list in force, with the main mode's decimals.
  r.SetTitrParaDetectMain(2);
  r.AddEPData(EP(0, 2.34567, 6.789));
  r.AddEPData(EP(0, 3.0, 7.0, 0));
  EXPECT_EQ(r.GetFormattedEPDataVolume(0), "2.3457");
  EXPECT_EQ(r.GetFormattedEPDataLevel(0), "6.79");
  EXPECT_EQ(r.GetFormattedEPDataVolume(1), "----.----");
  EXPECT_EQ(r.GetFormattedEPDataLevel(1), "-----");
}

TEST(TitrDataOps, CurvePointAndCandidateTextsOutsideTheCounts) {
  CTdocPT83TitrData r;
  r.SetTitrParaDetectMain(2);
  r.SetTitrParaDetectSub(12);
  SetCurve(r, {{1.5, 6.789, 75.0}});
  r.SetDataListSubVal(0, 23.456);
  r.SetDataListStatus(0, 3);
  r.SetDataListDegVal(0, 45.25);
  r.SetDataListDiff(0, 1234.5);
  EXPECT_EQ(r.GetFormattedDataListVolume(0), "1.5000");
  EXPECT_EQ(r.GetFormattedDataListLevel(0), "6.79");
  EXPECT_EQ(r.GetFormattedDataListSubVal(0), "23.5");  // temperature: 1 decimal
  EXPECT_EQ(r.GetFormattedDataListStatus(0), "3");
  EXPECT_EQ(r.GetFormattedDataListDegVal(0), "45.3");
  EXPECT_EQ(r.GetFormattedDataListTime(0), CQVariant::DoubleToTimeStr(75.0));
  EXPECT_EQ(r.GetFormattedDataListDiff(0), CQVariant::ExponentialDigit3to2(1234.5));

  for (int i : {1, -1, 511, 512, INT_MAX, INT_MIN}) {
    EXPECT_EQ(r.GetFormattedDataListVolume(i), "----.----") << i;
    EXPECT_EQ(r.GetFormattedDataListLevel(i), "-----") << i;
    EXPECT_EQ(r.GetFormattedDataListDiff(i), "-----") << i;
    EXPECT_EQ(r.GetFormattedDataListDegVal(i), "---.-") << i;
    EXPECT_EQ(r.GetFormattedDataListTime(i), "--:--:--") << i;
    EXPECT_EQ(r.GetFormattedDataListSubVal(i), "-----") << i;
    EXPECT_EQ(r.GetFormattedDataListStatus(i), "-") << i;
    EXPECT_EQ(r.GetFormattedDataListUnitVol(i), "----.----") << i;
    EXPECT_EQ(r.GetFormattedCandidateE6Val(i), "-----") << i;
    EXPECT_EQ(r.GetFormattedCandidateE7Val(i), "-----") << i;
    EXPECT_EQ(r.GetFormattedCandidateDegVal(i), "---.-") << i;
  }

  CTdocPT83CandidateData c = Candidate(0);
  c.SetDegVal(12.34);
  c.SetE6Val(0.5);
  r.AddCandidateData(c);
  EXPECT_EQ(r.GetFormattedCandidateDegVal(0), "12.3");
  EXPECT_EQ(r.GetFormattedCandidateE6Val(0), CQVariant::ExponentialDigit3to2(0.5));
}

// Indexes far outside the lists read element 0 (or nothing) and never reach
// outside the record.
TEST(TitrDataOps, StrayIndexesStayInsideTheRecord) {
  CTdocPT83TitrData r;
  r.AddEPData(EP(5, 1.25, 3.5));
  r.SetEPDataEPTanVol4(0, 4.5);
  r.AddCandidateData(Candidate(3));
  r.SetCalcError(0, 0);
  for (int i : {-1, 5, 20, 512, 65536, INT_MAX, INT_MIN}) {
    EXPECT_EQ(r.GetEPVolume(i), 1.25) << i;
    EXPECT_EQ(r.GetEPLevel(i), 3.5) << i;
    EXPECT_EQ(r.GetTanVol4(i), 4.5) << i;
    EXPECT_EQ(r.GetEPDataType(i), 5) << i;
    EXPECT_EQ(r.IsEPDataForcib(i), 1) << i;
    if (i < 0 || i >= 20) {
      EXPECT_EQ(r.IsIntersecCandidate(i), 1) << i;
    }
    EXPECT_EQ(r.IsCalcResultError(i), 0) << i;
    EXPECT_EQ(r.GetFormattedEPDataVolume(i), "1.2500") << i;
    EXPECT_EQ(r.GetCorrectedEPVolume(i), 1.25) << i;
    EXPECT_EQ(r.GetDataListUnitVol(i), 0.0) << i;
  }
}

}  // namespace
