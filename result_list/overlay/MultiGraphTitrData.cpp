#include "MultiGraphTitrData.h"

#include <cstring>

int CMultiGraphTitrData::KindOfPath(const char* path) {
  static constexpr char kPT95[] = ".tda7";
  const size_t length = path ? std::strlen(path) : 0;
  const size_t tail = sizeof(kPT95) - 1;
  return length >= tail && std::strcmp(path + length - tail, kPT95) == 0 ? kKindPT95 : kKindPT83;
}

int CMultiGraphTitrData::LoadTitrDataFile(const char* path) {
  return m_nKind == kKindPT95 ? m_PT95.LoadTitrDataFile(path) : m_PT83.LoadTitrDataFile(path);
}

int CMultiGraphTitrData::GetEPCount() const {
  return m_nKind == kKindPT95 ? m_PT95.GetEPCount() : m_PT83.GetEPCount();
}

CString CMultiGraphTitrData::GetFormattedEPDataVolume(int i) const {
  return m_nKind == kKindPT95 ? m_PT95.GetFormattedEPDataVolume(i) : m_PT83.GetFormattedEPDataVolume(i);
}

CString CMultiGraphTitrData::GetFormattedEPDataLevel(int i) const {
  return m_nKind == kKindPT95 ? m_PT95.GetFormattedEPDataLevel(i) : m_PT83.GetFormattedEPDataLevel(i);
}

CString CMultiGraphTitrData::GetStrTitrParaDetectMainUnit() const {
  return m_nKind == kKindPT95 ? m_PT95.GetStrTitrParaDetectMainUnit() : m_PT83.GetStrTitrParaDetectMainUnit();
}

int CMultiGraphTitrData::GetTitrParaDetectMain() const {
  return m_nKind == kKindPT95 ? m_PT95.GetTitrParaDetectMain() : m_PT83.GetTitrParaDetectMain();
}

int CMultiGraphTitrData::IsStat() const { return m_nKind == kKindPT95 ? m_PT95.IsStat() : m_PT83.IsStat(); }

bool CMultiGraphTitrData::SameRecordAs(const CMultiGraphTitrData& other) const {
  return m_nKind == kKindPT95 ? (m_PT95 == other.m_PT95) != 0 : (m_PT83 == other.m_PT83) != 0;
}
