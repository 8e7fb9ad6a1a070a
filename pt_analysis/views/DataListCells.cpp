#include "DataListCells.h"

#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "ViewIds.h"

namespace orv::pt {
namespace {

enum class Value { kNumber, kVolume, kLevel, kDiff, kDegree, kSubChannel, kStatus, kTime, kUnitVolume };

// The values of each column, by set.
const std::vector<Value>& ColumnValues(UINT set) {
  static const std::vector<Value> normal{Value::kNumber, Value::kVolume,     Value::kLevel,
                                         Value::kDiff,   Value::kSubChannel, Value::kStatus};
  static const std::vector<Value> intersect{Value::kNumber, Value::kVolume,     Value::kLevel,
                                            Value::kDegree, Value::kSubChannel, Value::kStatus};
  static const std::vector<Value> stat{Value::kNumber, Value::kTime, Value::kVolume, Value::kUnitVolume,
                                       Value::kLevel};
  if (set == IDS_DATALIST_INTERSECT) return intersect;
  if (set == IDS_DATALIST_STAT) return stat;
  return normal;
}

CString Number(int row) {
  CString text;
  text.Format("%d", row + 1);
  return text;
}

template <class Record>
bool CommonCell(const Record& r, Value value, int row, CString& text) {
  switch (value) {
    case Value::kNumber: text = Number(row); return true;
    case Value::kVolume: text = r.GetFormattedDataListVolume(row); return true;
    case Value::kLevel: text = r.GetFormattedDataListLevel(row); return true;
    case Value::kDiff: text = r.GetFormattedDataListDiff(row); return true;
    case Value::kStatus: text = r.GetFormattedDataListStatus(row); return true;
    case Value::kTime: text = r.GetFormattedDataListTime(row); return true;
    case Value::kUnitVolume: text = r.GetFormattedDataListUnitVol(row); return true;
    default: return false;
  }
}

template <class Record>
const Value* ValueOf(const Record& r, int column) {
  const std::vector<Value>& values = ColumnValues(DataListColumnSet(r));
  if (column < 0 || static_cast<size_t>(column) >= values.size()) return nullptr;
  return &values[static_cast<size_t>(column)];
}

}  // namespace

UINT DataListColumnSet(bool intersection, bool stat) {
  if (intersection) return IDS_DATALIST_INTERSECT;
  return stat ? IDS_DATALIST_STAT : IDS_DATALIST_NORMAL;
}

UINT DataListColumnSet(const CTdocPT83TitrData& record) {
  return DataListColumnSet(record.IsIntersection() != 0, record.IsStat() != 0);
}

UINT DataListColumnSet(const CTdocPT95TitrData& record) {
  return DataListColumnSet(record.IsIntersection() != 0, record.IsStat() != 0);
}

std::vector<ListColumnDefinition> DataListColumns(UINT set) { return LoadListColumnDefinitions(set); }

bool DataListCell(const CTdocPT83TitrData& record, int row, int column, CString& text) {
  const Value* value = ValueOf(record, column);
  if (!value) return false;
  if (*value == Value::kDegree) {
    text = record.GetFormattedDataListDegVal(row);
    return true;
  }
  if (*value == Value::kSubChannel) {
    text = record.GetFormattedDataListSubVal(row);
    return true;
  }
  return CommonCell(record, *value, row, text);
}

bool DataListCell(const CTdocPT95TitrData& record, int row, int column, CString& text) {
  const Value* value = ValueOf(record, column);
  if (!value) return false;
  if (*value == Value::kDegree || *value == Value::kSubChannel) {
    // Values only a PT-83 record holds.
    text.Empty();
    return true;
  }
  return CommonCell(record, *value, row, text);
}

}  // namespace orv::pt
