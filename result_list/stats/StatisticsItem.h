// CStatisticsItem: one gathered result of the statistics, the item data of
// its row in the dialog's results list. Each build keeps its own records in
// it (StatisticsItemPT.cpp, StatisticsItemKF.cpp); the search, computation,
// print and chart ask it only what this interface offers.
#pragma once

#include <memory>

#include "BCD.h"
#include "OrvString.h"

namespace orv::list {

// How a group's numbers are kept: PT-83 doubles rounded by the record's
// first result, PT-95 decimal numbers, KF doubles rounded by the statistics
// setting.
enum class StatisticsModel { kPT83, kPT95, kKF };

// The grouping check boxes; each 0 or 1.
struct StatisticsKeys {
  int bySampleName = 0;
  int bySampleNo = 0;
  int bySampleID = 0;
  bool operator==(const StatisticsKeys&) const = default;
};

// A rounding mode of fround (-1 cut, 0 half up, 1 up) as a decimal rounding.
int DecimalRounding(int mode);

}  // namespace orv::list

class CStatisticsItem {
 public:
  virtual ~CStatisticsItem() = default;

  const CString& GetPath() const { return m_path; }
  // PT: 0 PT-83, 1 PT-95. KF: 0 none, 1 HC-83, 2 HV-83.
  int GetKind() const { return m_kind; }
  // False for a KF reference of neither kind: it has no row.
  bool HasRecord() const { return m_hasRecord; }

  virtual orv::list::StatisticsModel Model() const = 0;
  // 5 in the PT build, 1 in the KF build.
  virtual int ResultCount() const = 0;
  virtual int IsCalcResultError(int n) const = 0;
  // Result n as it enters a computation in doubles: PT-83 rounded to the
  // record's first result's digits and mode, KF to the statistics setting.
  virtual double GetStatisticsValue(int n, int digits, int mode) const = 0;
  // PT-95: result n as a decimal number rounded like the record's first result.
  virtual CBCD GetStatisticsDecimal(int n) const = 0;
  // The chart's point: result n with the dialog's digits and mode.
  virtual double GetChartValue(int n, int digits, int mode) const = 0;
  virtual CString GetFormattedCalcResult(int n) const = 0;

  virtual CString GetMethodName() const = 0;
  // PT-83 and KF: the measurement contents; PT-95: the calculation type.
  virtual CString GetContentsText() const = 0;
  virtual CString GetSampleName() const = 0;
  virtual CString GetSampleID() const = 0;
  virtual int GetSampleHighSampleNo() const = 0;
  virtual CString GetCalcParaUnit() const = 0;

 protected:
  CString m_path;
  int m_kind = 0;
  bool m_hasRecord = true;
};

namespace orv::list {

// The build's loaders. The reference: nullptr when its document does not
// load (a KF path of neither kind gives an item without record).
std::unique_ptr<CStatisticsItem> LoadStatisticsReference(const CString& path);
// A candidate row: a new item when it loads, is of the reference's kind, is
// not the reference's titration and agrees with it on the keys; else nullptr.
std::unique_ptr<CStatisticsItem> AdmitStatisticsCandidate(const CStatisticsItem& reference,
                                                           const CString& path,
                                                           const StatisticsKeys& keys);

}  // namespace orv::list
