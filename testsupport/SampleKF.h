// Test-side builders of the KF results of the sample data folder
// (testdata/sample/): water determinations synthesised from a titration's
// course (the accumulated moisture rising to the sample's water plus the
// drift, sampled as the instrument samples it), set into the HV-83 and
// HC-83 records through their own setters as the import would, with the
// results computed by the records' recalculation. The sample tests check
// that the stored documents are still these builders' output
// (ORV_WRITE_TESTDATA=1 rewrites them).
#pragma once

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "OleDateTime.h"
#include "SampleCurves.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::test::sample {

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

// The operator who titrated (and so last edited) the result.
template <class Record>
void SetOperator(Record& r, const char* name, const COleDateTime& titrated) {
  CTdocEditInformation info = r.GetEditInfo();
  info.SetCreateDate(titrated);
  info.SetCreateOprator(name);
  info.SetEditDate(titrated);
  info.SetEditOprator(name);
  r.SetEditInfo(info);
}

// HV-83: toluene titrated with a one-component reagent of 5.012 mg/mL on
// burette 1; water in ppm, checked against 250 +- 25 ppm. The method and
// sample of every toluene result; the titration's own values come after.
inline CTdocHV83TitrData HV83TolueneMethod(const COleDateTime& titrated, const char* sample, const char* id, short low,
                                           double weight) {
  CTdocHV83TitrData r;
  NameVariables(r, {"DATA", "H2O", "WT1", "WT2", "BL", "WT0", "B", "A", "V1", "DENS", "V2", "TEMP", "K", "C1", "TM",
                    "DRIFT", "CAVE", "FAVE", "BAVE", "TF", "DF", "SIZE", "DVOL", "CONC"});
  r.SetUnitModel("HV-83");
  r.SetUnitSerial("HV2408-115");
  r.SetTitrDate(titrated);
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
  r.SetSampleLowSampleNo(low);
  r.SetSampleName(sample);
  r.SetSampleID(id);
  r.SetSampleWt1(weight);
  r.SetSampleWt2(0.0);
  r.SetTitrReagentName("One-component reagent 5");
  r.SetTitrFactor(5.012);
  return r;
}

// The titration of one toluene sample: the reagent volume that its water
// and the drift of 8 ug/min over the titration time take.
inline void HV83TolueneTitration(CTdocHV83TitrData& r, double ppm, int seconds, double tau) {
  const double drift = 8.0;  // ug/min
  const double water = ppm * r.GetSampleWt1() / 1000.0;  // mg
  const double volume = Round((water + drift * seconds / 60000.0) / 5.012, 4);
  r.SetMeasTime(Seconds(seconds));
  r.SetDRU1Volume(volume);
  r.SetDrift(drift);
  SetCourse(r, volume * 5.012 - drift * seconds / 60000.0, tau, drift / 1000.0, 2, seconds, 4);
  r.ConcCalculation(0);
}

// HV-83: toluene titrated with a one-component reagent of 5.012 mg/mL on
// burette 1: 0.2580 mL in 150 s with a drift of 8 ug/min, 5.0123 g of
// sample; water in ppm.
inline CTdocHV83TitrData HV83Toluene() {
  CTdocHV83TitrData r = HV83TolueneMethod(COleDateTime(2024, 9, 12, 10, 24, 36), "Toluene", "Lot 24-0912-A", 3, 5.0123);
  r.SetMeasTime(Seconds(150));
  r.SetDRU1Volume(0.2580);
  r.SetDrift(8.0);
  SetCourse(r, 0.2580 * 5.012 - 8.0 * 150 / 60000.0, 22.0, 0.008, 2, 150, 4);
  r.ConcCalculation(0);
  return r;
}

// More samples of the same toluene lot (samples 4 to 10; 9 and 10 are
// still on the memory card), a little apart as replicates are.
inline CTdocHV83TitrData HV83TolueneReplicate(int n) {
  static const double weights[] = {4.9871, 5.0456, 5.0218, 4.9634, 5.0302, 5.0147, 4.9912};
  static const double ppm[] = {253.1, 255.4, 252.6, 254.8, 253.7, 254.2, 252.9};
  static const int seconds[] = {146, 152, 148, 144, 150, 149, 145};
  const size_t k = static_cast<size_t>(n - 4);
  const int minutes = 36 + 9 * (n - 4);
  const COleDateTime titrated(2024, 9, 12, 10 + minutes / 60, minutes % 60, (8 + 7 * n) % 60);
  CTdocHV83TitrData r = HV83TolueneMethod(titrated, "Toluene", "Lot 24-0912-A", static_cast<short>(n), weights[k]);
  HV83TolueneTitration(r, ppm[k], seconds[k], 21.0 + n);
  SetOperator(r, n % 2 ? "Suzuki" : "Miller", titrated);
  return r;
}

// Toluene of another drum, titrated with the same method: too wet, its
// result falls outside the method's 250 +- 25 ppm.
inline CTdocHV83TitrData HV83TolueneOutOfRange() {
  const COleDateTime titrated(2024, 9, 12, 11, 31, 52);
  CTdocHV83TitrData r = HV83TolueneMethod(titrated, "Toluene, drum 12", "Lot 24-0901-C", 1, 5.0087);
  HV83TolueneTitration(r, 312.4, 171, 26.0);
  SetOperator(r, "Suzuki", titrated);
  return r;
}

// HC-83: transformer oil weighed back, injected into a cell without
// diaphragm; the coulometric record counts its drift per second; water in
// ppm.
inline CTdocHC83TitrData HC83TransformerOilMethod(const COleDateTime& titrated, short low, double before,
                                                  double after) {
  CTdocHC83TitrData r;
  NameVariables(r, {"FA", "H2O", "WT1", "WT2", "BL", "WT0", "B", "A", "V1", "DENS", "V2", "TEMP", "D", "K", "C1", "TM",
                    "DRIFT", "CAVE", "FAVE", "BAVE", "SIZE", "CONC"});
  r.SetUnitModel("HC-83");
  r.SetUnitSerial("HC2311-042");
  r.SetTitrDate(titrated);
  r.SetConnectCh(1);
  r.SetMethodName("OIL-IEC");
  r.SetCtrlParaCellType(1);
  r.SetCalcParaMeasContents(0);
  r.SetCalcParaFormula("FA*K*H2O/SIZE");
  r.SetCalcParaUnit("ppm");
  r.SetCalcParaCoefK(1.0);
  r.SetSampleOption(0);
  r.SetSampleHighSampleNo(2);
  r.SetSampleLowSampleNo(low);
  r.SetSampleName("Transformer oil");
  r.SetSampleID("TR-7 bottom valve");
  r.SetSampleWt1(before);
  r.SetSampleWt2(after);
  r.SetSampleFactor(1.0);
  // The instrument reports the factor its result was calculated with.
  r.SetFactor(1.0);
  return r;
}

// HC-83: transformer oil weighed back (12.4581 g before, 11.2354 g after
// injection) into a cell without diaphragm: 31.6 ug in 300 s with a drift of
// 0.013 ug/s; water in ppm.
inline CTdocHC83TitrData HC83TransformerOil() {
  CTdocHC83TitrData r = HC83TransformerOilMethod(COleDateTime(2024, 9, 12, 14, 5, 12), 1, 12.4581, 11.2354);
  r.SetMeasTime(Seconds(300));
  r.SetTotalMois(31.6);
  r.SetDrift(0.013);
  SetCourse(r, 31.6 - 0.013 * 300, 45.0, 0.013 * 60, 5, 300, 1);
  r.ConcCalculation(0);
  return r;
}

// More injections of the same oil (samples 2 to 6; 5 and 6 are still on
// the memory card).
inline CTdocHC83TitrData HC83TransformerOilReplicate(int n) {
  static const double before[] = {11.2354, 10.0217, 8.8102, 7.5798, 6.3581};
  static const double injected[] = {1.2137, 1.2115, 1.2304, 1.2217, 1.2189};
  static const double ppm[] = {22.81, 22.47, 22.93, 22.68, 22.75};
  static const int seconds[] = {295, 310, 290, 305, 300};
  const size_t k = static_cast<size_t>(n - 2);
  const double drift = 0.013;  // ug/s
  const COleDateTime titrated(2024, 9, 12, 14, 5 + 8 * (n - 1), 40 + n);
  CTdocHC83TitrData r =
      HC83TransformerOilMethod(titrated, static_cast<short>(n), before[k], Round(before[k] - injected[k], 4));
  const double water = ppm[k] * injected[k];  // ug
  const double total = Round(water + drift * seconds[k], 1);
  r.SetMeasTime(Seconds(seconds[k]));
  r.SetTotalMois(total);
  r.SetDrift(drift);
  SetCourse(r, total - drift * seconds[k], 43.0 + n, drift * 60, 5, seconds[k], 1);
  r.ConcCalculation(0);
  SetOperator(r, "Miller", titrated);
  return r;
}

// One document of the sample folder: its path below the folder and its record.
struct KFSampleDocument {
  std::string path;
  std::variant<CTdocHV83TitrData, CTdocHC83TitrData> record;
};

// Every KF document of the sample folder: the two results the README opens
// and the drum out of range in the folder, the two series in folders of
// their own.
inline std::vector<KFSampleDocument> KFSampleDocuments() {
  std::vector<KFSampleDocument> docs;
  docs.push_back({"hv83-toluene.tdv", HV83Toluene()});
  docs.push_back({"hc83-transformer-oil.tdc", HC83TransformerOil()});
  docs.push_back({"hv83-toluene-drum-12.tdv", HV83TolueneOutOfRange()});
  for (int n = 4; n <= 8; ++n) docs.push_back({"toluene/hv83-toluene-" + std::to_string(n) + ".tdv", HV83TolueneReplicate(n)});
  for (int n = 2; n <= 4; ++n)
    docs.push_back({"transformer-oil/hc83-transformer-oil-" + std::to_string(n) + ".tdc", HC83TransformerOilReplicate(n)});
  return docs;
}

}  // namespace orv::test::sample
