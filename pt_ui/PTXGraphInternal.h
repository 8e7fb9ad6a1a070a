// Inside the PT graph: what its sources share. How the record classes hand
// their values to the graph's operations, which have one body for both (the
// PT-83 record holds numbers; the PT-95 record holds curve times as integers
// and end-point values as the texts the instrument reported), the label
// values and the curves a stat result shows.
#pragma once

#include "OrvString.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::ptx {

inline double ToDouble(double value) { return value; }
inline double ToDouble(int value) { return static_cast<double>(value); }
inline double ToDouble(const CString& text) { return CQVariant::StrToDouble(text); }

inline int Clamped(int count, int limit) { return count < 0 ? 0 : (count > limit ? limit : count); }

// The points and end points a record may hold: a damaged document's counts
// never take the graph past the record's arrays.
inline int CurvePointCount(const CTdocPT83TitrData& r) {
  return Clamped(r.GetDataListCnt(), CTdocPT83TitrData::kDataListCount);
}
inline int EndPointCount(const CTdocPT83TitrData& r) {
  return Clamped(r.GetEPCount(), CTdocPT83TitrData::kEPDataCount);
}
inline int CurvePointCount(const CTdocPT95TitrData& r) {
  return Clamped(r.GetDataListCnt(), CTdocPT95TitrData::kDataListCount);
}
inline int EndPointCount(const CTdocPT95TitrData& r) {
  return Clamped(r.GetEPCount(), CTdocPT95TitrData::kEPDataCount);
}

// Label values of the engine: position + 256 x label type.
constexpr int kLabelNone = 0;
constexpr int kLabelBelow = 2;
constexpr int kLabelLeft = 3;
constexpr int kLabelRight = 4;
constexpr int kLabelTimeNone = 256;   // elapsed-time labels, not shown
constexpr int kLabelTimeBelow = 258;  // elapsed-time labels below the plot

// Y label and view mode of one curve of a stat result.
struct StatCurve {
  int label;
  int view;
};
// The main, unit-volume and total-volume curves of a stat result by its
// display type 0 to 2; null for another type, which changes nothing.
inline const StatCurve* StatCurves(int statType) {
  static constexpr StatCurve kRows[3][3] = {
      {{kLabelLeft, 1}, {kLabelNone, 0}, {kLabelRight, 1}},
      {{kLabelLeft, 1}, {kLabelRight, 1}, {kLabelNone, 0}},
      {{kLabelNone, 0}, {kLabelLeft, 1}, {kLabelNone, 0}}};
  return statType >= 0 && statType <= 2 ? kRows[statType] : nullptr;
}

}  // namespace orv::ptx
