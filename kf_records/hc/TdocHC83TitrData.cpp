#include "TdocHC83TitrData.h"

#include "QVariant.h"

template class orv::kf::TitrData<CTdocHC83TitrData, orv::hc83::TitrDataParts,
                                 orv::ImpDpuHc83ModuleState>;

namespace {

// Indexes of the variables only the HC-83 record computes.
enum : int { kVarFA = 0, kVarD = 12 };

}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocHC83TitrData)

CTdocHC83TitrData& CTdocHC83TitrData::operator=(const CTdocHC83TitrData& src) {
  IMPDPUHC83_MANAGE_STATE();
  orv::hc83::TitrDataBase::operator=(src);
  ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocHC83TitrData::InitParameter() {
  IMPDPUHC83_MANAGE_STATE();
  InitMembers();
  InitModelMembers();
}

void CTdocHC83TitrData::InitModelMembers() { ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_TDOC_INIT) }

void CTdocHC83TitrData::Serialize(CArchive& ar) {
  IMPDPUHC83_MANAGE_STATE();
  SerializeRecord(ar);
}

void CTdocHC83TitrData::TransferModelMembers(CArchive& ar) {
  ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_KF_TITRDATA_TRANSFER)
}

// --- Display texts ---------------------------------------------------------------

CString CTdocHC83TitrData::GetFormattedOptionParaPreTreat() const {
  IMPDPUHC83_MANAGE_STATE();
  return ShownInt(GetSampleOption() == 1, GetOptionParaPreTreat(), "---");
}

CString CTdocHC83TitrData::GetFormattedOptionParaBackPurge() const {
  IMPDPUHC83_MANAGE_STATE();
  return ShownInt(GetSampleOption() == 1, GetOptionParaBackPurge(), "-----");
}

CString CTdocHC83TitrData::GetFormattedOptionParaSamplePurge() const {
  IMPDPUHC83_MANAGE_STATE();
  const short option = GetSampleOption();
  return ShownInt((option == 1 && GetOptionParaPreTreat() == 1) || option == 2,
                  GetOptionParaSamplePurge(), "-----");
}

CString CTdocHC83TitrData::GetFormattedOptionOvenTemp() const {
  IMPDPUHC83_MANAGE_STATE();
  return ShownInt(GetSampleOption() != 0 && GetOptionParaTempSeekMode() != 0,
                  GetOptionParaOvenTemp(), "---");
}

CString CTdocHC83TitrData::GetFormattedMoisture() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Moisture, 1, 0);
}

CString CTdocHC83TitrData::GetFormattedFactor() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Factor, 5, 0);
}

CString CTdocHC83TitrData::GetFormattedAnodeCapa() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_AnodeCapa, 0, 0);
}

CString CTdocHC83TitrData::GetFormattedCathodeCapa() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_CathodeCapa, 0, 0);
}

// --- Recalculation -----------------------------------------------------------------

void CTdocHC83TitrData::CalcMoisture() { CalcMoistureFormTotalMois(); }

void CTdocHC83TitrData::UpdateModelVariables() {
  PutVariable(kVarFA, GetSampleFactor(), 5, 0);
  PutVariable(kVarD, GetSampleD(), 5, 0);
}
