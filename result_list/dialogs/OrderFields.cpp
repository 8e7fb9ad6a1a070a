#include "OrderFields.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "PrivateProfile.h"
#include "ResultListIds.h"

namespace orv::list {
namespace {

constexpr const char* kSection = "ViewColumns";

CString OrderKey(int column) {
  char key[32];
  std::snprintf(key, sizeof key, "Order%d", column);
  return CString(key);
}

}  // namespace

std::vector<CString> OrderColumnTitles(bool kf) {
  std::vector<CString> titles;
  for (UINT id = IDS_COLUMN_FIRST + (kf ? 0 : 1);; ++id) {
    CString text;
    if (!text.LoadString(id) || text.IsEmpty()) break;
    const int comma = text.Find(',');
    titles.push_back(comma < 0 ? text : text.Left(comma));
  }
  return titles;
}

std::vector<int> ReadDisplayOrder(const char* ini, int count, bool kf) {
  const OrderNumbering numbering{kf};
  std::vector<int> columns;
  for (int n = 1; n <= count; ++n) columns.push_back(n);
  // Stored dialog positions of the columns 1, 2, ... as far as they go.
  CPrivateProfile profile(ini, 0);
  std::vector<int> positions;
  for (int n = 1; n <= count; ++n) {
    const int stored = profile.Get(kSection, OrderKey(numbering.ListColumn(n)).GetString(), -1);
    if (stored < 0) break;
    positions.push_back(numbering.DialogPosition(stored));
  }
  std::vector<bool> taken(static_cast<size_t>(count) + 1, false);
  for (int p : positions) {
    if (p < 1 || p > count || taken[static_cast<size_t>(p)]) return columns;
    taken[static_cast<size_t>(p)] = true;
  }
  // Each position in turn takes its column, as far as a read key holds it.
  for (int p = 1; p <= count; ++p) {
    const auto found = std::find(positions.begin(), positions.end(), p);
    if (found == positions.end()) continue;
    const int n = static_cast<int>(found - positions.begin()) + 1;
    const auto entry = std::find(columns.begin(), columns.end(), n);
    const int value = *entry;
    columns.erase(entry);
    columns.insert(columns.begin() + (p - 1), value);
  }
  return columns;
}

void WriteDisplayOrder(const char* ini, const std::vector<int>& columns, bool kf) {
  const OrderNumbering numbering{kf};
  CPrivateProfile profile(ini, 0);
  if (!kf) profile.Set(kSection, OrderKey(0).GetString(), 0);
  for (size_t i = 0; i < columns.size(); ++i)
    profile.Set(kSection, OrderKey(numbering.ListColumn(columns[i])).GetString(),
                numbering.StoredPosition(static_cast<int>(i) + 1));
}

bool MoveEntry(std::vector<int>& columns, int index, int direction) {
  const int target = index + direction;
  const int count = static_cast<int>(columns.size());
  if (index < 0 || index >= count || target < 0 || target >= count) return false;
  std::swap(columns[static_cast<size_t>(index)], columns[static_cast<size_t>(target)]);
  return true;
}

OrderButtons OrderButtonsFor(int selected, int count) {
  const bool inside = selected >= 0 && selected < count;
  return {inside && selected > 0, inside && selected < count - 1};
}

}  // namespace orv::list
