// Test-side results for the panes and the print flow: a PT-95 result made
// through the record's setters (a curve with one step, one end point, one
// result), and variations of the PT-83 sample.
#pragma once

#include <cmath>

#include "SamplePT.h"
#include "TdocPT95TitrData.h"

namespace orv::test {

// A PT-95 titration of 0.1 mol/L hydrochloric acid with sodium hydroxide:
// 120 points, the end point at 5.0100 mL, one result of 0.1002 mol/L.
inline CTdocPT95TitrData PT95OneEndPoint() {
  CTdocPT95TitrData r;
  r.InitParameter();
  r.SetTitrParaTitrMode(1);  // Auto Titration
  r.SetTitrParaTitrForm(0);  // EP Stop
  r.SetTitrParaDetectMain(1);  // mV
  r.SetTitrParaBuretteNo(2);
  r.SetSampleHighSampleNo(4);
  r.SetSampleLowSampleNo(7);
  r.SetSampleName("Hydrochloric acid 0.1");
  r.SetMethodName("HCl factor");
  const int points = 120;
  r.SetDataListCnt(static_cast<short>(points));
  for (int i = 0; i < points; ++i) {
    const double volume = 0.08 * i;
    r.SetDataListVolume(i, volume);
    r.SetDataListLevel(i, sample::Round(-250.0 + 200.0 * (1.0 + std::tanh((volume - 5.01) / 0.2)), 1));
    r.SetDataListTime(i, 2 * i);
  }
  CTdocPT95EPData ep;
  ep.SetType(0);
  ep.SetEnable(1);
  ep.SetVolume("5.0100");
  ep.SetLevel("-50.0");
  r.AddEPData(ep);
  r.SetCalcParaEpPositionSet(0, 1);
  r.SetCalcParaUnit(0, "mol/L");
  r.SetCalcResult(0, "0.1002");
  r.SetCalcSuccess(0, 1);
  return r;
}

}  // namespace orv::test
