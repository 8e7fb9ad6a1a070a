// The members of the HV-83 sample, unit information and data-list point
// beyond their fields.
#include <gtest/gtest.h>

#include "TdocHC83TitrDataUnitInfo.h"
#include "TdocHV83DataListData.h"
#include "TdocHV83Sample.h"
#include "TdocHV83TitrDataUnitInfo.h"

namespace {

TEST(HV83Sample, NumberAndWeighings) {
  CTdocHV83Sample sample;
  EXPECT_EQ(sample.GetFormattedSampleNo(), "01 - 01");
  sample.SetHighSampleNo(3);
  sample.SetLowSampleNo(12);
  EXPECT_EQ(sample.GetFormattedSampleNo(), "03 - 12");
  sample.SetHighSampleNo(-1);
  sample.SetLowSampleNo(5);
  EXPECT_EQ(sample.GetFormattedSampleNo(), "-1 - 05");

  sample.SetWt1(10.5);
  sample.SetWt2(12.0);
  EXPECT_EQ(sample.GetNetWeight(), 1.5);
  EXPECT_EQ(sample.GetFormattedNetWeight(4, 0), "1.5000");
  EXPECT_EQ(sample.GetFormattedWt1(2, 0), "10.50");
  EXPECT_EQ(sample.GetFormattedWt2(0, 0), "12");
  sample.SetWt0(1.23456);
  EXPECT_EQ(sample.GetFormattedWt0(3, 0), "1.235");
  EXPECT_EQ(sample.GetFormattedWt0(3, -1), "1.234");
  EXPECT_EQ(sample.GetFormattedWt0(3, 1), "1.235");
  EXPECT_EQ(sample.GetFormattedWt0(1, 1), "1.3");
}

TEST(HV83Sample, FormattedConstants) {
  CTdocHV83Sample sample;
  EXPECT_EQ(sample.GetFormattedTemp(), "25.00");
  EXPECT_EQ(sample.GetFormattedC1(), "1.0000");
  EXPECT_EQ(sample.GetFormattedV1(), "1.00000");
  sample.SetBlank(0.123456);
  sample.SetB(-2.5);
  sample.SetA(0.000005);
  sample.SetDens(0.7891234);
  sample.SetV2(3.0);
  sample.SetTemp(25.125);
  sample.SetC1(99.99995);
  EXPECT_EQ(sample.GetFormattedBlank(), "0.12346");
  EXPECT_EQ(sample.GetFormattedB(), "-2.50000");
  EXPECT_EQ(sample.GetFormattedA(), "0.00001");
  EXPECT_EQ(sample.GetFormattedDens(), "0.78912");
  EXPECT_EQ(sample.GetFormattedV2(), "3.00000");
  EXPECT_EQ(sample.GetFormattedTemp(), "25.13");
  EXPECT_EQ(sample.GetFormattedC1(), "100.0000");
}

// Which formula numbers use which sample value, read from the formula texts.
TEST(HV83Sample, FormulaUseTests) {
  using Test = int (CTdocHV83Sample::*)(short) const;
  const struct {
    const char* name;
    Test test;
    const char* numbers;  // formula numbers 0 to 9 that use the value
  } cases[] = {
      {"Size", &CTdocHV83Sample::IsCalcUsedSize, "0011001100"},
      {"Wt1", &CTdocHV83Sample::IsCalcUsedWt1, "0011001100"},
      {"Wt2", &CTdocHV83Sample::IsCalcUsedWt2, "0011001100"},
      {"A", &CTdocHV83Sample::IsCalcUsedA, "0001001000"},
      {"B", &CTdocHV83Sample::IsCalcUsedB, "0001001000"},
      {"Wt0", &CTdocHV83Sample::IsCalcUsedWt0, "0001001000"},
      {"V1", &CTdocHV83Sample::IsCalcUsedV1, "0000100000"},
      {"Dens", &CTdocHV83Sample::IsCalcUsedDens, "0000100000"},
      {"V2", &CTdocHV83Sample::IsCalcUsedV2, "0000010000"},
      {"Temp", &CTdocHV83Sample::IsCalcUsedTemp, "0000010000"},
      {"C1", &CTdocHV83Sample::IsCalcUsedC1, "0000000110"},
  };
  const CTdocHV83Sample sample;
  for (const auto& c : cases)
    for (short n = 0; n <= 9; ++n)
      EXPECT_EQ((sample.*c.test)(n), c.numbers[n] - '0') << c.name << " " << n;
  EXPECT_EQ(sample.IsCalcUsedSize(-1), 0);
}

template <typename Info>
void ExpectUnitInfoComparison() {
  Info a;
  a.SetModel("HV-83");
  a.SetSerial("Ab12");
  a.SetVersion("1.00");
  Info b(a);
  EXPECT_EQ(a == b, 1);
  EXPECT_EQ(a != b, 0);
  b.SetSerial("AB12");
  EXPECT_EQ(a == b, 0);
  EXPECT_EQ(a != b, 1);
  b = a;
  b.SetVersion("1.00 ");
  EXPECT_EQ(a == b, 0);
  b = a;
  b.SetModel("HC-83");
  EXPECT_EQ(a == b, 0);
}

TEST(KFUnitInfo, EqualWhenAllThreeTextsAreEqualByteForByte) {
  ExpectUnitInfoComparison<CTdocHV83TitrDataUnitInfo>();
  ExpectUnitInfoComparison<CTdocHC83TitrDataUnitInfo>();
}

TEST(HV83DataListData, FormattedValues) {
  CTdocHV83DataListData point;
  EXPECT_EQ(point.GetFormattedTime(), "0:00:00");
  point.SetTime(3725.9);
  point.SetUnitMois(12.34565);
  point.SetTotalMois(523.4);
  point.SetLevel(75.5);
  point.SetTemp(24.4);
  EXPECT_EQ(point.GetFormattedTime(), "1:02:05");
  EXPECT_EQ(point.GetFormattedUnitMois(), "12.3457");
  EXPECT_EQ(point.GetFormattedTotalMois(), "523.4000");
  EXPECT_EQ(point.GetFormattedLevel(), "76");
  EXPECT_EQ(point.GetFormattedTemp(), "24");
}

}  // namespace
