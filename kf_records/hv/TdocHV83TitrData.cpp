#include "TdocHV83TitrData.h"

#include "QVariant.h"

template class orv::kf::TitrData<CTdocHV83TitrData, orv::hv83::TitrDataParts,
                                 orv::ImpDpuHv83ModuleState>;

namespace {

// Indexes of the variables only the HV-83 record computes.
enum : int { kVarDATA = 0, kVarC1 = 13, kVarTF = 19, kVarDF = 20, kVarDVOL = 22 };

// The volume delivered by burette 1 or 2; any other number delivers none.
double BuretteVolume(short burette, double dru1, double dru2) {
  if (burette == 1) return dru1;
  if (burette == 2) return dru2;
  return 0.0;
}

}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocHV83TitrData)

CTdocHV83TitrData& CTdocHV83TitrData::operator=(const CTdocHV83TitrData& src) {
  IMPDPUHV83_MANAGE_STATE();
  orv::hv83::TitrDataBase::operator=(src);
  ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocHV83TitrData::InitParameter() {
  IMPDPUHV83_MANAGE_STATE();
  InitMembers();
  InitModelMembers();
}

void CTdocHV83TitrData::InitModelMembers() { ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_TDOC_INIT) }

void CTdocHV83TitrData::Serialize(CArchive& ar) {
  IMPDPUHV83_MANAGE_STATE();
  SerializeRecord(ar);
}

void CTdocHV83TitrData::TransferModelMembers(CArchive& ar) {
  ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_KF_TITRDATA_TRANSFER)
}

// --- Display texts ---------------------------------------------------------------

CString CTdocHV83TitrData::GetFormattedTitrParaTitrBuretNo() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::IntToStr(GetTitrParaTitrBuretNo());
}

CString CTdocHV83TitrData::GetFormattedTitrParaDoseBuretNo() const {
  IMPDPUHV83_MANAGE_STATE();
  return ShownInt(GetTitrParaDoseMode() != 0, GetTitrParaDoseBuretNo(), "-");
}

CString CTdocHV83TitrData::GetFormattedOptionParaPreTreat() const {
  IMPDPUHV83_MANAGE_STATE();
  return ShownInt(GetSampleOption() != 0, GetOptionParaPreTreat(), "---");
}

CString CTdocHV83TitrData::GetFormattedOptionParaBackPurge() const {
  IMPDPUHV83_MANAGE_STATE();
  return ShownInt(GetSampleOption() != 0, GetOptionParaBackPurge(), "-----");
}

CString CTdocHV83TitrData::GetFormattedOptionParaSamplePurge() const {
  IMPDPUHV83_MANAGE_STATE();
  return ShownInt(GetSampleOption() == 1 && GetOptionParaPreTreat() == 1,
                  GetOptionParaSamplePurge(), "-----");
}

CString CTdocHV83TitrData::GetFormattedOptionOvenTemp() const {
  IMPDPUHV83_MANAGE_STATE();
  return ShownInt(GetSampleOption() != 0, GetOptionParaOvenTemp(), "---");
}

CString CTdocHV83TitrData::GetFormattedMoisture() const {
  IMPDPUHV83_MANAGE_STATE();
  if (GetCalcParaMeasContents() == 2) return CQVariant::NoNumericStr(5, 4);
  return CQVariant::DoubleToStr(m_Moisture, 4, 0);
}

CString CTdocHV83TitrData::Volume(double value) const {
  return CQVariant::DoubleToStr(value, GetDecimalVolumeDigit(), GetDecimalVolumeFraction());
}

CString CTdocHV83TitrData::GetFormattedDRU1Volume() const {
  IMPDPUHV83_MANAGE_STATE();
  return Volume(m_DRU1Volume);
}

CString CTdocHV83TitrData::GetFormattedDRU2Volume() const {
  IMPDPUHV83_MANAGE_STATE();
  return Volume(m_DRU2Volume);
}

CString CTdocHV83TitrData::GetFormattedTitrationVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  return Volume(GetCalcTitrationVolume());
}

CString CTdocHV83TitrData::GetFormattedDoseVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  return Volume(GetCalcDoseVolume());
}

CString CTdocHV83TitrData::GetFormattedIniLevel() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_IniLevel, 0, 0);
}

CString CTdocHV83TitrData::GetFormattedIniResis() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_IniResis, 0, 0);
}

CString CTdocHV83TitrData::GetFormattedTitrFactor() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_TitrFactor, 4, 0);
}

CString CTdocHV83TitrData::GetFormattedDoseFactor() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DoseFactor, 4, 0);
}

// --- Recalculation -----------------------------------------------------------------

double CTdocHV83TitrData::GetCalcTitrationVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  return BuretteVolume(GetTitrParaTitrBuretNo(), m_DRU1Volume, m_DRU2Volume);
}

double CTdocHV83TitrData::GetCalcDoseVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  if (GetTitrParaDoseMode() == 0 || GetTitrParaDoseBuretNo() == GetTitrParaTitrBuretNo())
    return 0.0;
  return BuretteVolume(GetTitrParaDoseBuretNo(), m_DRU1Volume, m_DRU2Volume);
}

void CTdocHV83TitrData::CalcTotalMoisture() {
  IMPDPUHV83_MANAGE_STATE();
  const double titrated = GetCalcTitrationVolume() * m_TitrFactor;
  const double dosed = GetCalcDoseVolume() * m_DoseFactor;
  if (GetTitrParaTitrMode() == 1)
    m_TotalMois = dosed - titrated;
  else if (GetTitrParaTitrBuretNo() == GetTitrParaDoseBuretNo())
    m_TotalMois = titrated;
  else
    m_TotalMois = dosed + titrated;
}

void CTdocHV83TitrData::CalcMoisture() {
  CalcTotalMoisture();
  CalcMoistureFormTotalMois();
}

void CTdocHV83TitrData::UpdateModelVariables() {
  const short volumeDigit = GetDecimalVolumeDigit();
  const short volumeMode = GetDecimalVolumeFraction();
  PutVariable(kVarDATA, GetCalcTitrationVolume(), volumeDigit, volumeMode);
  PutVariable(kVarC1, GetSampleC1(), 4, 0);
  PutVariable(kVarTF, m_TitrFactor, 4, 0);
  PutVariable(kVarDF, m_DoseFactor, 4, 0);
  PutVariable(kVarDVOL, GetCalcDoseVolume(), volumeDigit, volumeMode);
}
