// What the KF method views show without a window: every row's value from
// the record (numbers as integers, the record's formatted and code texts),
// and the enabling tables of both models.
#include <gtest/gtest.h>

#include "KFMethodViewContent.h"
#include "MethodViewIds.h"
#include "TdocHC83Common.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83Common.h"
#include "TdocHV83TitrData.h"

using namespace orv::kf;

TEST(MethodViewContent, TheVolumetricPagesShowTheMethod) {
  CTdocHV83TitrData r;
  r.InitParameter();
  r.SetTitrParaTitrMode(1);
  r.SetTitrParaTstir(30);
  r.SetTitrParaTwait(0);
  r.SetTitrParaTmax(600);
  r.SetTitrParaTinterval(12);
  r.SetTitrParaMaxVolume(12.5);
  r.SetDecimalVolumeDigit(3);
  r.SetDecimalVolumeFraction(0);
  r.SetTitrParaTitrBuretNo(2);
  r.SetTitrParaDoseMode(1);
  r.SetTitrParaDoseBuretNo(1);
  r.SetCtrlParaEndTime(45);
  r.SetCtrlParaTitrSpeed(4);
  r.SetCtrlParaDetectorMode(2);
  r.SetCtrlParaLagTime(7);
  r.SetCtrlParaStirrerSpd(5);
  const MethodViewContent titr = HVTitrParaContent(r);
  const MethodViewContent ctrl = HVCtrlParaContent(r);
  const struct {
    const MethodViewContent* content;
    int id;
    CString text;
  } cases[] = {
      {&titr, IDC_HV_TITR_MODE, CTdocHV83Common::ItoaMethodTitrParaTitrMode(1)},
      {&titr, IDC_HV_TSTIR, "30"},
      {&titr, IDC_HV_TWAIT, "0"},
      {&titr, IDC_HV_TMAX, "600"},
      {&titr, IDC_HV_TINTERVAL, "12"},
      {&titr, IDC_HV_MAX_VOLUME, "12.500"},  // with the record's volume decimals
      {&titr, IDC_HV_TITR_BURET, "2"},
      {&titr, IDC_HV_DOSE_MODE, CTdocHV83Common::ItoaMethodTitrParaDoseMode(1)},
      {&titr, IDC_HV_DOSE_BURET, "1"},
      {&titr, IDC_HV_DOSE_VOLUME, r.GetFormattedTitrParaDoseVolume()},
      {&ctrl, IDC_HV_END_TIME, "45"},
      {&ctrl, IDC_HV_FINAL_VOLUME, r.GetFormattedCtrlParaFinalVolume()},
      {&ctrl, IDC_HV_TITR_SPEED, "4"},
      {&ctrl, IDC_HV_DETECTOR_MODE, "2"},
      {&ctrl, IDC_HV_DRIFT_TITR, r.GetStrCtrlParaDriftTitr()},
      {&ctrl, IDC_HV_START, r.GetStrCtrlParaStart()},
      {&ctrl, IDC_HV_END_LEVEL, r.GetFormattedCtrlParaEndLevel()},
      {&ctrl, IDC_HV_LAG_TIME, "7"},
      {&ctrl, IDC_HV_STIRRER, "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.content->Value(c.id), c.text) << c.id;
  EXPECT_EQ(titr.values.size(), 10u);
  EXPECT_EQ(ctrl.values.size(), 9u);
}

TEST(MethodViewContent, VolumetricRowsAreEnabledByTheMethod) {
  // t(wait) greys t(interval); the dose mode decides the dose rows.
  const struct {
    int twait;
    short doseMode;
    short driftTitr;
    bool interval, buret, volume, start;
  } cases[] = {
      {0, 0, 1, true, false, false, true},  {5, 1, 0, false, true, true, false},
      {0, 2, 2, true, false, true, false},  {0, 3, 0, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doseMode);
    CTdocHV83TitrData r;
    r.InitParameter();
    r.SetTitrParaTwait(c.twait);
    r.SetTitrParaDoseMode(c.doseMode);
    r.SetCtrlParaDriftTitr(c.driftTitr);
    const MethodViewContent titr = HVTitrParaContent(r);
    const MethodViewContent ctrl = HVCtrlParaContent(r);
    for (int id : {IDC_HV_TINTERVAL_LABEL, IDC_HV_TINTERVAL, IDC_HV_TINTERVAL_UNIT}) EXPECT_EQ(titr.IsEnabled(id), c.interval);
    for (int id : {IDC_HV_DOSE_BURET_LABEL, IDC_HV_DOSE_BURET}) EXPECT_EQ(titr.IsEnabled(id), c.buret);
    for (int id : {IDC_HV_DOSE_VOLUME_LABEL, IDC_HV_DOSE_VOLUME, IDC_HV_DOSE_VOLUME_UNIT})
      EXPECT_EQ(titr.IsEnabled(id), c.volume);
    for (int id : {IDC_HV_START_LABEL, IDC_HV_START}) EXPECT_EQ(ctrl.IsEnabled(id), c.start);
    // Rows no rule names stay enabled.
    EXPECT_TRUE(titr.IsEnabled(IDC_HV_TSTIR));
    EXPECT_TRUE(ctrl.IsEnabled(IDC_HV_END_LEVEL));
  }
}

TEST(MethodViewContent, TheCoulometricDialogShowsTheMethodWithItsEnabling) {
  CTdocHC83TitrData r;
  r.InitParameter();
  r.SetMethodName("Oil 2");
  r.SetTitrParaTstir(20);
  r.SetTitrParaTwait(15);
  r.SetTitrParaTmax(900);
  r.SetCtrlParaLagTime(6);
  r.SetCtrlParaStirrerSpd(2);
  const MethodViewContent content = HCMethodContent(r);
  EXPECT_EQ(content.Value(IDC_HC_METHOD_NAME), "Oil 2");
  EXPECT_EQ(content.Value(IDC_HC_TITR_MODE), r.GetStrTitrParaTitrMode());
  EXPECT_EQ(content.Value(IDC_HC_TSTIR), "20");
  EXPECT_EQ(content.Value(IDC_HC_TWAIT), "15");
  EXPECT_EQ(content.Value(IDC_HC_TMAX), "900");
  EXPECT_EQ(content.Value(IDC_HC_DRIFT_STOP), r.GetStrTitrParaDriftStop());
  EXPECT_EQ(content.Value(IDC_HC_REL), r.GetFormattedTitrParaRel());
  EXPECT_EQ(content.Value(IDC_HC_CELL_TYPE), r.GetStrCtrlParaCellType());
  EXPECT_EQ(content.Value(IDC_HC_STABLE), r.GetFormattedCtrlParaStable());
  EXPECT_EQ(content.Value(IDC_HC_CTRL_GAIN), r.GetFormattedCtrlParaCtrlGain());
  EXPECT_EQ(content.Value(IDC_HC_ELEC_MODE), r.GetStrCtrlParElecModa());
  EXPECT_EQ(content.Value(IDC_HC_START), r.GetStrCtrlParaStart());
  EXPECT_EQ(content.Value(IDC_HC_END_LEVEL), r.GetFormattedCtrlParaEndLevel());
  EXPECT_EQ(content.Value(IDC_HC_LAG_TIME), "6");
  EXPECT_EQ(content.Value(IDC_HC_STIRRER), "2");
  EXPECT_EQ(content.values.size(), 16u);

  const struct {
    short driftStop;
    short titrMode;
    bool rel, abs, cell;
  } cases[] = {{0, 0, false, false, true}, {1, 1, true, false, false}, {2, 0, false, true, true}, {3, 2, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driftStop);
    r.SetTitrParaDriftStop(c.driftStop);
    r.SetTitrParaTitrMode(c.titrMode);
    const MethodViewContent e = HCMethodContent(r);
    for (int id : {IDC_HC_REL_LABEL, IDC_HC_REL, IDC_HC_REL_UNIT}) EXPECT_EQ(e.IsEnabled(id), c.rel);
    for (int id : {IDC_HC_ABS_LABEL, IDC_HC_ABS, IDC_HC_ABS_UNIT}) EXPECT_EQ(e.IsEnabled(id), c.abs);
    for (int id : {IDC_HC_CELL_TYPE_LABEL, IDC_HC_CELL_TYPE}) EXPECT_EQ(e.IsEnabled(id), c.cell);
  }
}
