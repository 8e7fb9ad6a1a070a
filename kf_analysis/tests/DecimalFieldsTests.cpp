// The decimal dialog's fields over the decimals of both KF models: the
// sample-size digits and rounding (index = method + 1) in and back, the
// statistics and volume settings untouched.
#include <gtest/gtest.h>

#include "DecimalFields.h"
#include "TdocHC83Decimal.h"
#include "TdocHV83Decimal.h"

TEST(DecimalFields, TheSampleSizeSettingsOfBothModelsGoInAndBackAlone) {
  CTdocHV83Decimal hv;
  hv.InitParameter();
  hv.SetSampDigit(6);
  hv.SetSampFraction(1);
  hv.SetStatisDigit(2);
  hv.SetVolumeDigit(3);
  hv.SetVolumeFraction(-1);
  orv::shell::DecimalFields fields;
  orv::shell::LoadDecimalFields(hv, fields);
  EXPECT_EQ(fields.digits, 6);
  EXPECT_EQ(fields.fractionIndex, 2);  // "Round up"
  fields.digits = 0;
  fields.fractionIndex = 0;  // "Round off"
  orv::shell::SaveDecimalFields(fields, hv);
  EXPECT_EQ(hv.GetSampDigit(), 0);
  EXPECT_EQ(hv.GetSampFraction(), -1);
  EXPECT_EQ(hv.GetStatisDigit(), 2);
  EXPECT_EQ(hv.GetVolumeDigit(), 3);
  EXPECT_EQ(hv.GetVolumeFraction(), -1);

  CTdocHC83Decimal hc;
  hc.InitParameter();
  hc.SetSampFraction(0);
  orv::shell::LoadDecimalFields(hc, fields);
  EXPECT_EQ(fields.digits, hc.GetSampDigit());
  EXPECT_EQ(fields.fractionIndex, 1);  // "Half adjust"
  fields.digits = 8;
  orv::shell::SaveDecimalFields(fields, hc);
  EXPECT_EQ(hc.GetSampDigit(), 8);
  EXPECT_EQ(hc.GetSampFraction(), 0);
}

// A stored rounding outside the list shows its nearest entry and comes back
// as that entry, never as -1 (a method of -2).
TEST(DecimalFields, AStoredRoundingOutsideTheListIsHeldToIt) {
  const struct {
    short stored;
    int index;
    short saved;
  } cases[] = {{-7, 0, -1}, {2, 2, 1}, {300, 2, 1}};
  for (const auto& c : cases) {
    CTdocHC83Decimal decimal;
    decimal.InitParameter();
    decimal.SetSampFraction(c.stored);
    orv::shell::DecimalFields fields;
    orv::shell::LoadDecimalFields(decimal, fields);
    EXPECT_EQ(fields.fractionIndex, c.index) << c.stored;
    orv::shell::SaveDecimalFields(fields, decimal);
    EXPECT_EQ(decimal.GetSampFraction(), c.saved) << c.stored;
  }
}
