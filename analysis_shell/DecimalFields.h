// The Decimal dialog without a window: its ids, and the sample-size
// decimals and rounding of a result's decimals as it holds them, and back.
#pragma once

#include "AnalysisShell.h"
#include "OrvTypes.h"

constexpr UINT IDD_DECIMAL = 1287;
constexpr int IDC_DECIMAL_DIGITS = 1022;
constexpr int IDC_DECIMAL_SPIN = 1099;
constexpr int IDC_DECIMAL_FRACTION = 1024;

namespace orv::shell {

struct DecimalFields {
  int digits = 0;
  int fractionIndex = -1;  // round off, half adjust, round up
};

// The sample-size settings only; whatever else the decimals hold stays.
template <class Decimal>
void LoadDecimalFields(const Decimal& decimal, DecimalFields& fields) {
  fields.digits = decimal.GetSampDigit();
  fields.fractionIndex = HeldIndex(decimal.GetSampFraction() + 1, kLastRoundingIndex);
}
template <class Decimal>
void SaveDecimalFields(const DecimalFields& fields, Decimal& decimal) {
  decimal.SetSampDigit(static_cast<short>(fields.digits));
  decimal.SetSampFraction(static_cast<short>(HeldIndex(fields.fractionIndex, kLastRoundingIndex) - 1));
}

}  // namespace orv::shell
