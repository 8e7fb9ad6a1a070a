// Test-side builders of the KF sample results in testdata/sample/: water
// determinations synthesised from a titration's course (the accumulated
// moisture rising to the sample's water plus the drift, sampled as the
// instrument samples it), set into the HV-83 and HC-83 records through
// their own setters as the import would, with the results computed by the
// record's recalculation. The sample tests check that the stored documents
// are still these builders' output (ORV_WRITE_TESTDATA=1 rewrites them).
#pragma once

#include <cmath>
#include <vector>

#include "OleDateTime.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::test::sample {

inline double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

// The course of a titration: every interval seconds up to the end, the
// accumulated moisture water * (1 - exp(-t / tau)) plus the drift's share
// (per minute); the first point is the start (t = 0, nothing yet).
template <class Record>
void SetCourse(Record& r, double water, double tau, double driftPerMinute, int interval, int end, int decimals) {
  int n = 0;
  double before = 0.0;
  for (int t = 0; t <= end && n < 512; t += interval, ++n) {
    const double total = Round(water * (1.0 - std::exp(-t / tau)) + driftPerMinute * t / 60.0, decimals);
    r.SetDataListTime(static_cast<short>(n), t);
    r.SetDataListTotalMois(static_cast<short>(n), total);
    r.SetDataListUnitMois(static_cast<short>(n), Round(total - before, decimals));
    before = total;
  }
  r.SetDataListCnt(static_cast<short>(n));
}

template <class Record>
void NameVariables(Record& r, const std::vector<const char*>& names) {
  for (size_t i = 0; i < names.size(); ++i) r.SetVarlistCalcVarName(static_cast<short>(i), names[i]);
}

// Titration time as the import keeps it: seconds after 2001-01-01.
inline COleDateTime Seconds(int seconds) { return COleDateTime(2001, 1, 1, 0, seconds / 60, seconds % 60); }

// HV-83: toluene titrated with a one-component reagent of 5.012 mg/mL on
// burette 1: 0.2580 mL in 150 s with a drift of 8 ug/min, 5.0123 g of
// sample; water in ppm.
inline CTdocHV83TitrData HV83Toluene() {
  CTdocHV83TitrData r;
  NameVariables(r, {"DATA", "H2O", "WT1", "WT2", "BL", "WT0", "B", "A", "V1", "DENS", "V2", "TEMP", "K", "C1", "TM",
                    "DRIFT", "CAVE", "FAVE", "BAVE", "TF", "DF", "SIZE", "DVOL", "CONC"});
  r.SetUnitModel("HV-83");
  r.SetUnitSerial("HV2408-115");
  r.SetTitrDate(COleDateTime(2024, 9, 12, 10, 24, 36));
  r.SetMeasTime(Seconds(150));
  r.SetConnectCh(1);
  r.SetMethodName("TOLUENE");
  r.SetTitrParaTitrMode(0);
  r.SetTitrParaDoseMode(0);
  r.SetTitrParaTitrBuretNo(1);
  r.SetCalcParaMeasContents(0);
  r.SetCalcParaFormula("K*(H2O/SIZE)");
  r.SetCalcParaUnit("ppm");
  r.SetCalcParaCoefK(1000.0);
  r.SetCalcParaCalcCheck(1);
  r.SetCalcParaStdValue(250.0);
  r.SetCalcParaPermit(25.0);
  r.SetSampleOption(0);
  r.SetSampleHighSampleNo(1);
  r.SetSampleLowSampleNo(3);
  r.SetSampleName("Toluene");
  r.SetSampleID("Lot 24-0912-A");
  r.SetSampleWt1(5.0123);
  r.SetSampleWt2(0.0);
  r.SetTitrReagentName("One-component reagent 5");
  r.SetTitrFactor(5.012);
  r.SetDRU1Volume(0.2580);
  r.SetDrift(8.0);
  SetCourse(r, 0.2580 * 5.012 - 8.0 * 150 / 60000.0, 22.0, 0.008, 2, 150, 4);
  r.ConcCalculation(0);
  return r;
}

// HC-83: transformer oil weighed back (12.4581 g before, 11.2354 g after
// injection) into a cell without diaphragm: 31.6 ug in 300 s with a drift of
// 0.013 ug/s (the coulometric record counts its drift per second); water in
// ppm.
inline CTdocHC83TitrData HC83TransformerOil() {
  CTdocHC83TitrData r;
  NameVariables(r, {"FA", "H2O", "WT1", "WT2", "BL", "WT0", "B", "A", "V1", "DENS", "V2", "TEMP", "D", "K", "C1", "TM",
                    "DRIFT", "CAVE", "FAVE", "BAVE", "SIZE", "CONC"});
  r.SetUnitModel("HC-83");
  r.SetUnitSerial("HC2311-042");
  r.SetTitrDate(COleDateTime(2024, 9, 12, 14, 5, 12));
  r.SetMeasTime(Seconds(300));
  r.SetConnectCh(1);
  r.SetMethodName("OIL-IEC");
  r.SetCtrlParaCellType(1);
  r.SetCalcParaMeasContents(0);
  r.SetCalcParaFormula("FA*K*H2O/SIZE");
  r.SetCalcParaUnit("ppm");
  r.SetCalcParaCoefK(1.0);
  r.SetSampleOption(0);
  r.SetSampleHighSampleNo(2);
  r.SetSampleLowSampleNo(1);
  r.SetSampleName("Transformer oil");
  r.SetSampleID("TR-7 bottom valve");
  r.SetSampleWt1(12.4581);
  r.SetSampleWt2(11.2354);
  r.SetSampleFactor(1.0);
  // The instrument reports the factor its result was calculated with.
  r.SetFactor(1.0);
  r.SetTotalMois(31.6);
  r.SetDrift(0.013);
  SetCourse(r, 31.6 - 0.013 * 300, 45.0, 0.013 * 60, 5, 300, 1);
  r.ConcCalculation(0);
  return r;
}

}  // namespace orv::test::sample
