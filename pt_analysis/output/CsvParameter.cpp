#include "CsvParameter.h"

#include <array>

#include "Archive.h"
#include "CsvExport.h"
#include "PrivateProfile.h"

ORV_IMPLEMENT_SERIAL(CCsvParameter, CObject, 1)

namespace {

constexpr const char* kSection = "ReCalcCsv";
constexpr const char* kTag = "Corla6";
constexpr const char* kVersion = "1.00";

// The twelve sections with their ini keys, in the stored order.
struct Section {
  const char* key;
  int CCsvParameter::*field;
};
constexpr std::array<Section, 12> kSections = {{
    {"TitrDate", &CCsvParameter::m_bTitrDate},
    {"MethodName", &CCsvParameter::m_bMethodName},
    {"SampleSize", &CCsvParameter::m_bSampleSize},
    {"CalcResult", &CCsvParameter::m_bCalcResult},
    {"CalcConst", &CCsvParameter::m_bCalcConst},
    {"DeviceNo", &CCsvParameter::m_bDeviceNo},
    {"TitrTime", &CCsvParameter::m_bTitrTime},
    {"TitrReagent", &CCsvParameter::m_bTitrReagent},
    {"DataList", &CCsvParameter::m_bDataList},
    {"DataName", &CCsvParameter::m_bDataName},
    {"SampleName", &CCsvParameter::m_bSampleName},
    {"EndPoint", &CCsvParameter::m_bEndPoint},
}};

}  // namespace

CCsvParameter::CCsvParameter() { InitParameter(); }

CCsvParameter::~CCsvParameter() = default;

void CCsvParameter::InitParameter() {
  m_nPT42Flag = 0;
  m_nDelimiter = 2;
  for (const Section& s : kSections) this->*s.field = 1;
}

void CCsvParameter::Serialize(CArchive& ar) {
  std::array<int*, 12> switches{};
  for (size_t i = 0; i < kSections.size(); ++i) switches[i] = &(this->*kSections[i].field);
  orv::SerializeCsvSettings(ar, kTag, kVersion, {&m_nPT42Flag, &m_nDelimiter}, switches);
}

int CCsvParameter::IsNoneSelect() const {
  for (const Section& s : kSections)
    if (this->*s.field != 0) return 0;
  return 1;
}

CString CCsvParameter::GetDelimiterStr() const { return orv::CsvDelimiterText(m_nDelimiter); }

void CCsvParameter::ReadIni(const char* iniPath) {
  CPrivateProfile ini(iniPath, 0);
  m_nDelimiter = ini.Get(kSection, "Delimiter", m_nDelimiter);
  for (const Section& s : kSections) this->*s.field = ini.Get(kSection, s.key, this->*s.field);
}

void CCsvParameter::WriteIni(const char* iniPath) const {
  CPrivateProfile ini(iniPath, 0);
  ini.Set(kSection, "Delimiter", m_nDelimiter);
  for (const Section& s : kSections) ini.Set(kSection, s.key, this->*s.field);
}
