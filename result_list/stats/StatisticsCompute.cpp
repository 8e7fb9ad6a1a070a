#include "StatisticsCompute.h"

#include <cmath>

#include "QVariant.h"

namespace orv::list {

int DecimalRounding(int mode) {
  if (mode == -1) return kRoundDown;
  if (mode == 1) return kRoundUp;
  return kRoundHalfUp;
}

void StatisticsAccumulators::Reset() {
  sums.fill(STATISTICS_SUMS{});
  decimals.fill(CStatisticsSumsBCD{});
}

namespace {

bool Contributes(const StatisticsRow& row, int n) {
  return row.item && row.ticked && row.item->IsCalcResultError(n) == 0;
}

// PT-83: the mean and the SD are rounded with the setting; KF keeps them as
// computed. Both take the sample standard deviation from the mean they keep.
void ComputeDoubles(const std::vector<StatisticsRow>& rows, const StatisticsRounding& r, bool pt83,
                    StatisticsAccumulators& acc) {
  const int results = acc.ResultCount();
  for (const StatisticsRow& row : rows) {
    if (!row.item) continue;
    for (int n = 0; n < results; ++n) {
      if (Contributes(row, n)) acc.sums[n].Add(row.item->GetStatisticsValue(n, r.digits, r.mode));
      if (!pt83 || row.item->IsCalcResultError(n) == 0) acc.sums[n].valid = 1;
    }
  }
  for (int n = 0; n < results; ++n) {
    STATISTICS_SUMS& s = acc.sums[n];
    double mean = s.GetMean();
    if (pt83) mean = CQVariant::fround(mean, r.digits, r.mode);
    double squares = 0.0;
    for (const StatisticsRow& row : rows) {
      if (!Contributes(row, n)) continue;
      const double d = mean - row.item->GetStatisticsValue(n, r.digits, r.mode);
      squares += d * d;
    }
    if (s.count > 1) {
      s.SD = std::sqrt(squares / (s.count - 1));
      if (pt83) s.SD = CQVariant::fround(s.SD, r.digits, r.mode);
      s.RSD = mean == 0.0 ? 0.0 : s.SD * 100.0 / mean;
    } else {
      s.SD = 0.0;
      s.RSD = 0.0;
    }
  }
}

void ComputeDecimals(const std::vector<StatisticsRow>& rows, const StatisticsRounding& r,
                     StatisticsAccumulators& acc) {
  const int rounding = DecimalRounding(r.mode);
  for (const StatisticsRow& row : rows) {
    if (!row.item) continue;
    for (int n = 0; n < StatisticsAccumulators::kMaxResults; ++n) {
      if (Contributes(row, n)) acc.decimals[n].Add(row.item->GetStatisticsDecimal(n));
      if (row.item->IsCalcResultError(n) == 0) acc.decimals[n].valid = 1;
    }
  }
  const CBCD zero("0.0");
  for (int n = 0; n < StatisticsAccumulators::kMaxResults; ++n) {
    CStatisticsSumsBCD& s = acc.decimals[n];
    CBCD mean = s.GetMean();
    mean.Round(r.digits, rounding);
    CBCD squares("0.0");
    for (const StatisticsRow& row : rows) {
      if (!Contributes(row, n)) continue;
      const CBCD d = mean - row.item->GetStatisticsDecimal(n);
      squares += d * d;
    }
    if (s.count > 1) {
      s.SD = CBCD::SquareRoot(squares / CBCD(s.count - 1));
      s.SD.Round(r.digits, rounding);
      s.RSD = mean == zero ? zero : s.SD * CBCD(100) / mean;
    } else {
      s.SD = zero;
      s.RSD = zero;
    }
  }
}

}  // namespace

void ComputeStatistics(const std::vector<StatisticsRow>& rows, const StatisticsRounding& rounding,
                       StatisticsAccumulators& sums) {
  sums.Reset();
  if (sums.model == StatisticsModel::kPT95) {
    ComputeDecimals(rows, rounding, sums);
  } else {
    ComputeDoubles(rows, rounding, sums.model == StatisticsModel::kPT83, sums);
  }
}

std::vector<StatisticsTexts> FormatStatistics(StatisticsAccumulators& acc, const StatisticsRounding& r) {
  std::vector<StatisticsTexts> out;
  for (int n = 0; n < acc.ResultCount(); ++n) {
    if (!acc.Valid(n)) continue;
    StatisticsTexts t;
    t.index = n;
    if (acc.model == StatisticsModel::kPT95) {
      CStatisticsSumsBCD& s = acc.decimals[n];
      if (s.count <= 0) {
        const int valid = s.valid;
        s = CStatisticsSumsBCD();
        s.valid = valid;
      }
      const int rounding = DecimalRounding(r.mode);
      t.count = CQVariant::IntToStr(s.count);
      CBCD mean = s.GetMean();
      mean.Round(r.digits, rounding);
      t.mean = mean.GetString(r.digits, rounding);
      t.sd = s.SD.GetString(r.digits, rounding);
      t.rsd = s.RSD.GetString(5, kRoundHalfUp);
    } else {
      STATISTICS_SUMS& s = acc.sums[n];
      if (s.count <= 0) s = STATISTICS_SUMS{0.0, 0, 0.0, 0.0, 0.0, 0.0, s.valid};
      // PT-83 shows its RSD with 5 decimals half up, KF with the setting.
      const bool pt83 = acc.model == StatisticsModel::kPT83;
      t.count = CQVariant::IntToStr(s.count);
      t.mean = CQVariant::DoubleToStr(s.GetMean(), r.digits, r.mode);
      t.sd = CQVariant::DoubleToStr(s.SD, r.digits, r.mode);
      t.rsd = pt83 ? CQVariant::DoubleToStr(s.RSD, 5, 0) : CQVariant::DoubleToStr(s.RSD, r.digits, r.mode);
    }
    out.push_back(t);
  }
  return out;
}

}  // namespace orv::list
