// What the filter condition dialog decides without a display: the values it
// shows for the list's condition and gives back, the values each of its six
// lists offers from the cache, and its checks on OK.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Collections.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "ResultFindCondition.h"

namespace orv::list {

// The six lists, in the order the dialog fills them.
enum FilterBox { kBoxChannel, kBoxHiSampleNo, kBoxSampleName, kBoxLotNo, kBoxMethod, kBoxOperator, kFilterBoxes };
// The switches: one per list, then the two titration days.
enum FilterSwitch { kSwitchTitrDateFrom = kFilterBoxes, kSwitchTitrDateTo, kFilterSwitches };

struct FilterBoxInfo {
  int checkId;
  int comboId;
  const char* listupKey;  // [FindListup]: 0 leaves the list empty
  int distinctKindPT;
  int distinctKindKF;
};
const FilterBoxInfo& FilterBoxOf(int box);
// The check box of a switch (1000, 1002 ... 1010, 1012, 1013).
int FilterCheckId(int filterSwitch);

constexpr UINT IDS_FILTER_CHECK_ONE = 20001;
constexpr UINT IDS_FILTER_SELECT_CHECKED = 20002;

struct FilterFields {
  std::array<int, kFilterSwitches> checks{};
  std::array<CString, kFilterBoxes> texts;
  COleDateTime dateFrom;
  COleDateTime dateTo;
};

// The dialog's values for a condition. The pickers always show a day: a
// day the condition does not hold (never set) shows as today.
FilterFields FilterFieldsOf(const CResultFindCondition& condition, const COleDateTime& today);
// The condition the dialog's values give; channel and high sample number
// from their texts (0 for a text without a number).
void ApplyFilterFields(const FilterFields& fields, CResultFindCondition& condition);

struct FilterCheckResult {
  UINT messageId = 0;  // 0 when the values pass
  int box = -1;        // the list that needs a choice (20002)
};
// On OK: the checked lists take their selected texts (selected[box], empty
// without a selection), in the order channel, high sample number, sample
// ID, method name, operator, sample name, stopping at the first empty one.
FilterCheckResult CheckFilterFields(FilterFields& fields, const std::array<CString, kFilterBoxes>& selected);

// The cache's distinct values of one kind: answers as the cache does (the
// list query's row count, 0 or -1 when nothing may be offered).
using DistinctValues = std::function<int(int kind, CStringArray& values)>;

struct OfferedValues {
  std::array<bool, kFilterBoxes> filled{};  // false: the list stays as it is
  std::array<std::vector<CString>, kFilterBoxes> values;
};
// The lists in their order: a list switched off in [FindListup] is passed
// over; the first answer of 0 or less ends the filling.
OfferedValues CollectOfferedValues(const char* ini, bool kf, const DistinctValues& distinct);

}  // namespace orv::list
