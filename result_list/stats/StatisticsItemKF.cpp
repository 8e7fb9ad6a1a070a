// The KF build's statistics item: an HC-83 record of a .tdc document or an
// HV-83 record of a .tdv document; an item of neither kind answers the
// defaults.
#include "QVariant.h"
#include "StatisticsItem.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

using orv::list::StatisticsModel;

// 1 for "tdc", 2 for "tdv" (after the last dot, in lower case), else 0.
int KindOfPath(const CString& path) {
  const int dot = path.ReverseFind('.');
  if (dot < 0) return 0;
  CString extension = path.Mid(dot + 1);
  extension.MakeLower();
  if (extension == "tdc") return 1;
  if (extension == "tdv") return 2;
  return 0;
}

class KFStatisticsItem : public CStatisticsItem {
 public:
  KFStatisticsItem(const CString& path, int kind) {
    m_path = path;
    m_kind = kind;
    m_hasRecord = kind != 0;
  }

  bool Load() {
    if (m_kind == 1) return m_hc.LoadTitrDataFile(m_path) == 0;
    if (m_kind == 2) return m_hv.LoadTitrDataFile(m_path) == 0;
    return true;
  }

  // The record's own tests; a record of the other kind never agrees.
  bool SameTitration(const KFStatisticsItem& other) const {
    if (m_kind != other.m_kind) return false;
    if (m_kind == 1) return m_hc.IsIdentical(&other.m_hc) == 0;
    if (m_kind == 2) return m_hv.IsIdentical(&other.m_hv) == 0;
    return false;
  }
  bool Agrees(const KFStatisticsItem& other, const orv::list::StatisticsKeys& keys) const {
    if (m_kind != other.m_kind) return false;
    if (m_kind == 1)
      return m_hc.CheckStatisticsCondition(&other.m_hc, keys.bySampleName, keys.bySampleNo, keys.bySampleID) != 0;
    if (m_kind == 2)
      return m_hv.CheckStatisticsCondition(&other.m_hv, keys.bySampleName, keys.bySampleNo, keys.bySampleID) != 0;
    return false;
  }

  StatisticsModel Model() const override { return StatisticsModel::kKF; }
  int ResultCount() const override { return 1; }
  int IsCalcResultError(int) const override {
    return Pick([](const auto& r) { return static_cast<int>(r.GetFlagCalcErr()); }, 1);
  }
  double GetStatisticsValue(int n, int digits, int mode) const override { return GetChartValue(n, digits, mode); }
  CBCD GetStatisticsDecimal(int) const override { return CBCD("0.0"); }
  double GetChartValue(int, int digits, int mode) const override {
    return CQVariant::fround(Pick([](const auto& r) { return r.GetCalcResult(); }, 0.0), digits, mode);
  }
  CString GetFormattedCalcResult(int) const override {
    return Pick([](const auto& r) { return r.GetFormattedCalcResult(); }, CString());
  }
  CString GetMethodName() const override {
    return Pick([](const auto& r) { return r.GetMethodName(); }, CString());
  }
  CString GetContentsText() const override {
    return Pick([](const auto& r) { return r.GetStrCalcParaMeasContents(); }, CString());
  }
  CString GetSampleName() const override {
    return Pick([](const auto& r) { return r.GetSampleName(); }, CString());
  }
  CString GetSampleID() const override {
    return Pick([](const auto& r) { return r.GetSampleID(); }, CString());
  }
  int GetSampleHighSampleNo() const override {
    return Pick([](const auto& r) { return static_cast<int>(r.GetSampleHighSampleNo()); }, 0);
  }
  CString GetCalcParaUnit() const override {
    return Pick([](const auto& r) { return CString(r.GetCalcParaUnit()); }, CString());
  }

 private:
  // The answer of the record the kind names, else the default.
  template <typename F, typename T>
  T Pick(F f, T fallback) const {
    if (m_kind == 1) return f(m_hc);
    if (m_kind == 2) return f(m_hv);
    return fallback;
  }

  CTdocHC83TitrData m_hc;
  CTdocHV83TitrData m_hv;
};

}  // namespace

namespace orv::list {

std::unique_ptr<CStatisticsItem> LoadStatisticsReference(const CString& path) {
  auto item = std::make_unique<KFStatisticsItem>(path, KindOfPath(path));
  if (!item->Load()) return nullptr;
  return item;
}

std::unique_ptr<CStatisticsItem> AdmitStatisticsCandidate(const CStatisticsItem& reference, const CString& path,
                                                           const StatisticsKeys& keys) {
  const int kind = KindOfPath(path);
  if (kind == 0 || kind != reference.GetKind()) return nullptr;
  auto candidate = std::make_unique<KFStatisticsItem>(path, kind);
  if (!candidate->Load()) return nullptr;
  const auto& ref = static_cast<const KFStatisticsItem&>(reference);
  if (ref.SameTitration(*candidate) || !ref.Agrees(*candidate, keys)) return nullptr;
  return candidate;
}

}  // namespace orv::list
