#include "AxisStyle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "QVariant.h"

namespace {

// Field widths and precisions come from settings and documents; beyond this
// no label is meaningful, and an unbounded width would build a text of
// gigabytes.
constexpr long long kMaxLabelField = 1024;

int LimitField(long long value) {
  return static_cast<int>(std::clamp(value, -kMaxLabelField, kMaxLabelField));
}

// printf's "%*.*f" (left-justified: "%-*.*f") of value: to_chars gives the
// very digits of the C library's conversion, exact and locale-free, without
// its cost on every label of every drawing.
CString FixedField(double value, int width, int precision, bool left) {
  // Widths and precisions are held to kMaxLabelField; the whole part of a
  // double has at most 309 digits.
  char digits[2 * kMaxLabelField];
  const auto [end, error] = std::isfinite(value)
                                ? std::to_chars(digits, digits + sizeof digits, value,
                                                std::chars_format::fixed, precision)
                                : std::to_chars_result{digits, std::errc::invalid_argument};
  if (error != std::errc()) {
    CString text;
    text.Format(left ? "%-*.*f" : "%*.*f", width, precision, value);
    return text;
  }
  if (width < 0) left = true;
  const long long length = end - digits;
  const long long pad = std::max(0LL, std::llabs(width) - length);
  std::string text;
  text.reserve(static_cast<size_t>(length + pad));
  if (!left) text.append(static_cast<size_t>(pad), ' ');
  text.append(digits, static_cast<size_t>(length));
  if (left) text.append(static_cast<size_t>(pad), ' ');
  return CString(std::move(text));
}

}  // namespace

CAxisStyle::CAxisStyle()
    : m_ViewMode(0),
      m_MinRange(0.0),
      m_MaxRange(100.0),
      m_LabelFont{},
      m_LabelColor(0),
      m_DimFont{},
      m_DimColor(0),
      m_StrPosition(0),
      m_LabelType(0),
      m_Digit(3),
      m_Decimal(1) {}

CAxisStyle::CAxisStyle(const CAxisStyle& src) = default;

CAxisStyle::~CAxisStyle() = default;

CAxisStyle& CAxisStyle::operator=(const CAxisStyle& src) = default;

double CAxisStyle::GetAbsRange() const { return std::fabs(m_MaxRange - m_MinRange); }

CString CAxisStyle::GetFormattedMinValue(int position) const {
  return FormattedEnd(m_MinRange, m_MinStr, position);
}

CString CAxisStyle::GetFormattedMaxValue(int position) const {
  return FormattedEnd(m_MaxRange, m_MaxStr, position);
}

CString CAxisStyle::FormattedEnd(double value, const CString& fixedText, int position) const {
  if (m_LabelType == 2) return fixedText;
  return GetFormattedValue(value, m_LabelType, position < 0 ? m_StrPosition : position, m_Digit,
                           m_Decimal);
}

CString CAxisStyle::GetFormattedValue(double value, int labelType, int position, int digit,
                                      int decimal) {
  CString text;
  if (labelType == 1) return CQVariant::DoubleToDatetimeStr(value);
  if (labelType != 0 || (position != 0 && position != 1)) return text;

  // A negative width left-justifies as well, as a '-' in a built format would.
  if (decimal < 1) {
    // Truncated toward zero and printed whole, even beyond the 32-bit range;
    // adding 0.0 turns the -0 of a small negative value into 0.
    const double whole = std::trunc(value) + 0.0;
    return FixedField(whole, LimitField(digit), 0, position == 1);
  }
  const int width = LimitField(static_cast<long long>(digit) + decimal + 2);
  return FixedField(value, width, LimitField(decimal), position == 1);
}

LOGFONTA orv::MakeLabelFont(const char* face, int height) {
  LOGFONTA font{};
  font.lfHeight = height;
  font.lfWeight = 400;
  font.lfCharSet = 1;
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face ? face : "");
  return font;
}
