#include "KFWordHandOff.h"

#include "AnalysisShell.h"
#include "KFOutputIds.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::kf {
namespace {

CString Number(int value) { return CQVariant::IntToStr(value); }

// The values of the result's head: number, start, unit, time, operator and
// method.
template <class Record>
void AddHead(WordValues& v, const Record& r) {
  v.emplace_back("SampleNo", r.GetFormattedSampleNo());
  v.emplace_back("TitrStartTime", r.GetTitrDate().Format(shell::LoadProgramString(IDS_KF_TITR_DATE_FORMAT)));
  v.emplace_back("MachineName", r.GetUnitModel());
  v.emplace_back("SerialNo", r.GetUnitSerial());
  v.emplace_back("MeasTime", r.GetMeasTime().Format(shell::LoadProgramString(IDS_KF_MEAS_TIME_FORMAT)));
  v.emplace_back("OperatorName", r.GetEditInfoEditOprator());
  v.emplace_back("MethodFilename", r.GetMethodName());
}

template <class Record>
void AddOven(WordValues& v, const Record& r) {
  v.emplace_back("Oven", r.GetStrSampleOptionUse());
  v.emplace_back("OvenTemp", r.GetFormattedOptionOvenTemp());
  v.emplace_back("PreTreat", r.GetFormattedOptionParaPreTreat());
  v.emplace_back("BackPurge", r.GetFormattedOptionParaBackPurge());
  v.emplace_back("CellPurge", r.GetFormattedOptionParaCellPurge());
  v.emplace_back("SamplerPurge", r.GetFormattedOptionParaSamplePurge());
  v.emplace_back("SampleName", r.GetSampleName());
  v.emplace_back("LotNo", r.GetSampleID());
  v.emplace_back("SampleSize", r.GetFormattedSampleNetWeight());
  v.emplace_back("Wt1", r.GetFormattedSampleWt1());
  v.emplace_back("Wt2", r.GetFormattedSampleWt2());
  v.emplace_back("Blank", r.GetFormattedSampleBlank());
}

template <class Record>
void AddConstants(WordValues& v, const Record& r) {
  v.emplace_back("Wt0", r.GetFormattedSampleWt0());
  v.emplace_back("A", r.GetFormattedSampleA());
  v.emplace_back("B", r.GetFormattedSampleB());
  v.emplace_back("V1", r.GetFormattedSampleV1());
  v.emplace_back("Dens", r.GetFormattedSampleDens());
  v.emplace_back("V2", r.GetFormattedSampleV2());
  v.emplace_back("Temp", r.GetFormattedSampleTemp());
  v.emplace_back("CalcResult", r.GetFormattedCalcResult());
  v.emplace_back("CalcResultUnit", r.GetCalcParaUnit());
}

template <class Record>
void AddTail(WordValues& v, const Record& r, const char* documentPath) {
  v.emplace_back("Moisture", r.GetFormattedMoisture());
  v.emplace_back("DriftComp", r.GetFormattedDrift());
  v.emplace_back("DataFilename", CQFile::GetFilenameFromPath(documentPath ? documentPath : ""));
}

void Write(const char* key, const WordValues& values) {
  CPrivateProfile store(key, 1);
  for (const auto& [name, text] : values) store.Set(nullptr, name.c_str(), text);
}

}  // namespace

WordValues WordHandOffValues(const CTdocHV83TitrData& r, const char* documentPath) {
  WordValues v;
  AddHead(v, r);
  v.emplace_back("TitrSpeed", Number(r.GetCtrlParaTitrSpeed()));
  v.emplace_back("DetectorMode", Number(r.GetCtrlParaDetectorMode()));
  v.emplace_back("EndTime", Number(r.GetCtrlParaEndTime()));
  v.emplace_back("FinalVolume", r.GetFormattedCtrlParaFinalVolume());
  v.emplace_back("t-stir", Number(r.GetTitrParaTstir()));
  v.emplace_back("t-wait", Number(r.GetTitrParaTwait()));
  v.emplace_back("t-max", Number(r.GetTitrParaTmax()));
  v.emplace_back("t-interval", Number(r.GetTitrParaTinterval()));
  AddOven(v, r);
  v.emplace_back("C1", r.GetFormattedSampleC1());
  AddConstants(v, r);
  v.emplace_back("TitrVolume", r.GetFormattedTitrationVolume());
  v.emplace_back("TitrFactor", r.GetFormattedTitrFactor());
  v.emplace_back("DoseVolume", r.GetFormattedDoseVolume());
  v.emplace_back("DoseFactor", r.GetFormattedDoseFactor());
  AddTail(v, r, documentPath);
  return v;
}

WordValues WordHandOffValues(const CTdocHC83TitrData& r, const char* documentPath) {
  WordValues v;
  AddHead(v, r);
  v.emplace_back("Anode", r.GetFormattedAnodeCapa());
  v.emplace_back("Cathode", r.GetFormattedCathodeCapa());
  v.emplace_back("DriftStop", r.GetStrTitrParaDriftStop());
  v.emplace_back("Rel", r.GetFormattedTitrParaRel());
  v.emplace_back("Abs", r.GetFormattedTitrParaAbs());
  v.emplace_back("ControlGain", r.GetFormattedCtrlParaCtrlGain());
  v.emplace_back("t-stir", Number(r.GetTitrParaTstir()));
  v.emplace_back("t-wait", Number(r.GetTitrParaTwait()));
  v.emplace_back("t-max", Number(r.GetTitrParaTmax()));
  v.emplace_back("CellType", r.GetStrCtrlParaCellType());
  v.emplace_back("Channel", Number(r.GetConnectCh()));
  AddOven(v, r);
  v.emplace_back("Factor", r.GetFormattedFactor());
  AddConstants(v, r);
  AddTail(v, r, documentPath);
  return v;
}

void WriteWordHandOff(const CTdocHV83TitrData& record, const char* documentPath) {
  Write(kHVWordConvertKey, WordHandOffValues(record, documentPath));
}

void WriteWordHandOff(const CTdocHC83TitrData& record, const char* documentPath) {
  Write(kHCWordConvertKey, WordHandOffValues(record, documentPath));
}

}  // namespace orv::kf
