#include "ListColumns.h"

#include <algorithm>
#include <cstdio>

#include "NumText.h"
#include "PrivateProfile.h"

namespace orv::list {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCenter = 2;
constexpr int kDefaultWidth = 50;
constexpr const char* kSection = "ViewColumns";

CString Key(const char* name, int column) {
  char key[32];
  std::snprintf(key, sizeof key, "%s%d", name, column);
  return CString(key);
}

}  // namespace

ColumnDefinition ParseColumnDefinition(const CString& text) {
  ColumnDefinition column;
  const std::string s = text.str();
  const size_t first = s.find(',');
  column.header = CString(s.substr(0, first));
  if (first == std::string::npos) return column;
  const size_t second = s.find(',', first + 1);
  const std::string width = s.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const int parsed = orv::AtoI(width.c_str());
  column.width = parsed == 0 ? kDefaultWidth : parsed;
  if (second == std::string::npos) return column;
  const std::string align = s.substr(second + 1);
  column.format = align == "RIGHT" ? kRight : align == "CENTER" ? kCenter : kLeft;
  return column;
}

std::vector<ColumnDefinition> LoadColumnDefinitions(UINT firstId) {
  std::vector<ColumnDefinition> columns;
  for (UINT id = firstId;; ++id) {
    CString text;
    if (!text.LoadString(id) || text.IsEmpty()) break;
    columns.push_back(ParseColumnDefinition(text));
  }
  return columns;
}

ColumnLayout ReadColumnLayout(const char* ini, int count) {
  ColumnLayout layout;
  layout.widths.assign(static_cast<size_t>(count), -1);
  for (int i = 0; i < count; ++i) layout.order.push_back(i);
  CPrivateProfile profile(ini, 0);
  std::vector<bool> taken(static_cast<size_t>(count), false);
  bool repeated = false;
  int i = 0;
  for (; i < count; ++i) {
    const int width = profile.Get(kSection, Key("Width", i).GetString(), -1);
    if (width >= 0) {
      layout.widths[static_cast<size_t>(i)] = width;
    } else if (i > 0) {
      break;
    }
    const int position = profile.Get(kSection, Key("Order", i).GetString(), -1);
    if (position >= 0 && position < count) {
      repeated = repeated || taken[static_cast<size_t>(position)];
      taken[static_cast<size_t>(position)] = true;
      layout.order[static_cast<size_t>(position)] = i;
    }
  }
  // Two columns stored at one position would leave another column out of
  // the order: such an order is not applied.
  std::vector<int> sorted = layout.order;
  std::sort(sorted.begin(), sorted.end());
  bool permutation = true;
  for (int k = 0; k < count; ++k) permutation = permutation && sorted[static_cast<size_t>(k)] == k;
  layout.applyOrder = i == count && !repeated && permutation;
  return layout;
}

void WriteColumnLayout(const char* ini, const std::vector<int>& widths, const std::vector<int>& positions) {
  CPrivateProfile profile(ini, 0);
  for (size_t i = 0; i < widths.size() && i < positions.size(); ++i) {
    profile.Set(kSection, Key("Width", static_cast<int>(i)).GetString(), widths[i]);
    profile.Set(kSection, Key("Order", static_cast<int>(i)).GetString(), positions[i]);
  }
}

}  // namespace orv::list
