// The PT build's statistics item: a PT-83 (or PT-42) record of a .tda
// document or a PT-95 record of a .tda7 document.
#include <cstring>

#include "QVariant.h"
#include "StatisticsItem.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::list::StatisticsModel;

// Case-sensitive, as the document names the cards write.
bool IsPT95Path(const CString& path) {
  const int n = path.GetLength();
  return n >= 5 && std::strcmp(static_cast<const char*>(path) + n - 5, ".tda7") == 0;
}

class PTStatisticsItem : public CStatisticsItem {
 public:
  PTStatisticsItem(const CString& path, int kind) {
    m_path = path;
    m_kind = kind;
  }

  bool Load() {
    return (m_kind == 1 ? m_95.LoadTitrDataFile(m_path) : m_83.LoadTitrDataFile(m_path)) == 0;
  }

  bool SameTitration(const PTStatisticsItem& other) const {
    return m_kind == 1 ? (m_95 != other.m_95) == 0 : (m_83 != other.m_83) == 0;
  }

  bool Agrees(const PTStatisticsItem& candidate, const orv::list::StatisticsKeys& keys) const {
    if (m_kind == 1)
      return m_95.IsAgreeStatistics(candidate.m_95, keys.bySampleName, keys.bySampleNo, keys.bySampleID) != 0;
    return m_83.IsAgreeStatistics(&candidate.m_83, keys.bySampleName, keys.bySampleNo, keys.bySampleID) != 0;
  }

  StatisticsModel Model() const override { return m_kind == 1 ? StatisticsModel::kPT95 : StatisticsModel::kPT83; }
  int ResultCount() const override { return 5; }
  int IsCalcResultError(int n) const override {
    return m_kind == 1 ? m_95.IsCalcResultError(n) : m_83.IsCalcResultError(n);
  }
  // Every result number takes the digits and mode of the first result.
  double GetStatisticsValue(int n, int, int) const override {
    if (m_kind == 1) return CQVariant::StrToDouble(GetStatisticsDecimal(n).GetString(10, orv::kRoundHalfUp));
    return CQVariant::fround(m_83.GetCalcResult(static_cast<short>(n)), m_83.GetCalcParaDigit(0),
                             m_83.GetCalcParaFraction(0));
  }
  CBCD GetStatisticsDecimal(int n) const override {
    CBCD value(static_cast<const char*>(m_95.GetCalcResult(static_cast<short>(n))));
    const CString text =
        value.GetString(m_95.GetCalcParaDigit(0), orv::list::DecimalRounding(m_95.GetCalcParaFraction(0)));
    return CBCD(static_cast<const char*>(text));
  }
  double GetChartValue(int n, int digits, int mode) const override {
    if (m_kind == 1) {
      CBCD value(static_cast<const char*>(m_95.GetCalcResult(static_cast<short>(n))));
      return CQVariant::StrToDouble(value.GetString(digits, orv::list::DecimalRounding(mode)));
    }
    return CQVariant::fround(m_83.GetCalcResult(static_cast<short>(n)), digits, mode);
  }
  CString GetFormattedCalcResult(int n) const override {
    return m_kind == 1 ? m_95.GetFormattedCalcResult(n) : m_83.GetFormattedCalcResult(n);
  }
  CString GetMethodName() const override { return m_kind == 1 ? m_95.GetMethodName() : m_83.GetMethodName(); }
  CString GetContentsText() const override {
    return m_kind == 1 ? m_95.GetStrCalcParaCalcType() : m_83.GetStrCalcParaMeasContents();
  }
  CString GetSampleName() const override { return m_kind == 1 ? m_95.GetSampleName() : m_83.GetSampleName(); }
  // A PT-95 record has no sample ID.
  CString GetSampleID() const override { return m_kind == 1 ? CString() : m_83.GetSampleID(); }
  int GetSampleHighSampleNo() const override {
    return m_kind == 1 ? m_95.GetSampleHighSampleNo() : m_83.GetSampleHighSampleNo();
  }
  CString GetCalcParaUnit() const override { return CString(); }

 private:
  CTdocPT83TitrData m_83;
  CTdocPT95TitrData m_95;
};

std::unique_ptr<PTStatisticsItem> LoadItem(const CString& path) {
  auto item = std::make_unique<PTStatisticsItem>(path, IsPT95Path(path) ? 1 : 0);
  if (!item->Load()) return nullptr;
  return item;
}

}  // namespace

namespace orv::list {

std::unique_ptr<CStatisticsItem> LoadStatisticsReference(const CString& path) { return LoadItem(path); }

std::unique_ptr<CStatisticsItem> AdmitStatisticsCandidate(const CStatisticsItem& reference, const CString& path,
                                                           const StatisticsKeys& keys) {
  const auto& ref = static_cast<const PTStatisticsItem&>(reference);
  if ((IsPT95Path(path) ? 1 : 0) != ref.GetKind()) return nullptr;
  auto candidate = LoadItem(path);
  if (!candidate) return nullptr;
  if (ref.SameTitration(*candidate) || !ref.Agrees(*candidate, keys)) return nullptr;
  return candidate;
}

}  // namespace orv::list
