// Sample, reagent information, unit information, decimals and graph
// settings of the PT-83 and PT-95 records: field tables, stored forms,
// versions and display texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "FieldRows.h"
#include "PartLayoutChecks.h"
#include "TdocPT83Decimal.h"
#include "TdocPT83GraphPara.h"
#include "TdocPT83ReagentInfo.h"
#include "TdocPT83Sample.h"
#include "TdocPT83TitrDataUnitInfo.h"
#include "TdocPT95Decimal.h"
#include "TdocPT95GraphPara.h"
#include "TdocPT95Sample.h"
#include "TdocPT95TitrDataUnitInfo.h"

namespace {

using orv::test::AppendRows;
using orv::test::ByteBuilder;
using orv::test::ExpectReadsRowsAndCopies;
using orv::test::ExpectRejectedOrCutStreamsKeepTheObject;
using orv::test::ExpectRows;
using orv::test::ExpectStoredFormFollowsRows;
using orv::test::FieldRow;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// Per class: its tag, the version it writes and its members in stored order.
template <typename T>
struct Layout;

template <>
struct Layout<CTdocPT83Sample> {
  using T = CTdocPT83Sample;
  static constexpr const char* kClass = "CTdocPT83Sample";
  static constexpr const char* kVersion = "1.00";
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_NUM_ROW(T, 's', HighSampleNo, 1, -2),  // stored FE FF FF FF
        ORV_NUM_ROW(T, 's', LowSampleNo, 1, 302),
        ORV_TEXT_ROW(T, SampleName, "", "NaOH std"),
        ORV_TEXT_ROW(T, SampleID, "", "Lot-7"),
        ORV_NUM_ROW(T, 's', MethodNo, 1, 20),
        ORV_NUM_ROW(T, 'd', Size1, 5.0, 12.5),
        ORV_NUM_ROW(T, 's', Size1Input, 0, 1),
        ORV_NUM_ROW(T, 'd', Size2, 0.0, 10.25),
        ORV_NUM_ROW(T, 's', Size2Input, 0, 2),
        ORV_NUM_ROW(T, 'd', ConstMW, 0.0, 40.0),
        ORV_NUM_ROW(T, 'd', ConstEQN, 0.0, 2.0),
        ORV_TEXT_ROW(T, SizeUnit, "", "g"),
        ORV_NUM_ROW(T, 's', Changer, 0, 3),
        ORV_NUM_ROW(T, 's', SeqMode, 0, -1),
    };
    return rows;
  }
};

template <>
struct Layout<CTdocPT83ReagentInfo> {
  using T = CTdocPT83ReagentInfo;
  static constexpr const char* kClass = "CTdocPT83ReagentInfo";
  static constexpr const char* kVersion = "1.00";
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_TEXT_ROW(T, ReagentName, "", "0.1mol/L HCl"),
        ORV_NUM_ROW(T, 'd', Factor, 1.0, 1.0023),
        ORV_NUM_ROW(T, 'd', ReagentRest, 1000.0, 512.5),
        ORV_NUM_ROW(T, 's', ReagentRestAlarm, 0, 1),
        ORV_NUM_ROW(T, 'd', ReagentRestLimit, 50.0, 25.5),
        ORV_NUM_ROW(T, 's', NextExchgAlarm, 0, 1),
        ORV_NUM_ROW(T, 'd', NextExchg, 0.0, 38000.5),
        ORV_NUM_ROW(T, 's', ExchgInterval, 7, 14),
        ORV_NUM_ROW(T, 's', ExchgPistonAlarm, 0, 1),
        ORV_NUM_ROW(T, 'd', ExchgPiston, 0.0, 38100.25),
        ORV_NUM_ROW(T, 's', ExchgPistonInt, 90, 180),
        ORV_NUM_ROW(T, 'd', ConstN, 1.0, 0.1),
        ORV_NUM_ROW(T, 'd', ConstMW, 1.0, 36.46),
        ORV_NUM_ROW(T, 'd', ConstEQN, 1.0, 2.0),
        ORV_NUM_ROW(T, 'd', TempCoefA, 1.0, 0.998),
        ORV_NUM_ROW(T, 'd', TempCoefB, 0.0, -0.0002),
    };
    return rows;
  }
};

// The parts both records share keep one field table; each class its own tag.
template <typename T>
struct UnitInfoLayout {
  static constexpr const char* kVersion = "1.00";
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_TEXT_ROW(T, Model, "", "PT-83"),
        ORV_TEXT_ROW(T, Serial, "", "A1234567"),
        ORV_TEXT_ROW(T, Version, "", "1.02"),
    };
    return rows;
  }
};
template <>
struct Layout<CTdocPT83TitrDataUnitInfo> : UnitInfoLayout<CTdocPT83TitrDataUnitInfo> {
  static constexpr const char* kClass = "CTdocPT83TitrDataUnitInfo";
};
template <>
struct Layout<CTdocPT95TitrDataUnitInfo> : UnitInfoLayout<CTdocPT95TitrDataUnitInfo> {
  static constexpr const char* kClass = "CTdocPT95TitrDataUnitInfo";
};

template <typename T>
struct DecimalLayout {
  static constexpr const char* kVersion = "1.00";
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_NUM_ROW(T, 's', SampDigit, -1, 4),
        ORV_NUM_ROW(T, 's', SampFraction, -1, 0),
        ORV_NUM_ROW(T, 's', StatisDigit, -1, 3),
        ORV_NUM_ROW(T, 's', StatisFraction, -1, 1),
    };
    return rows;
  }
};
template <>
struct Layout<CTdocPT83Decimal> : DecimalLayout<CTdocPT83Decimal> {
  static constexpr const char* kClass = "CTdocPT83Decimal";
};
template <>
struct Layout<CTdocPT95Decimal> : DecimalLayout<CTdocPT95Decimal> {
  static constexpr const char* kClass = "CTdocPT95Decimal";
};

#define PEN_ROWS(Kind, Curve, color, n)                            \
  ORV_NUM_ROW(T, 'u', Kind##Color##Curve, color, 0x80000000u + n), \
      ORV_NUM_ROW(T, 'i', Kind##Style##Curve, 0, n % 5),           \
      ORV_NUM_ROW(T, 'i', Kind##Width##Curve, 2, -n)
#define RANGE_ROWS(Name, min, max, n)             \
  ORV_NUM_ROW(T, 'd', Min##Name, min, -n - 0.25), \
      ORV_NUM_ROW(T, 'd', Max##Name, max, n + 1000.5)

template <typename T>
struct GraphLayout {
  static constexpr const char* kVersion = "1.10";
  // Members up to MaxUniVol; PLOTMode, the last row, came with "1.10".
  static constexpr size_t kRowsV100 = 52;
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_NUM_ROW(T, 's', AutoRange, 0, 1),
        ORV_NUM_ROW(T, 's', StatType, 0, 2),
        ORV_NUM_ROW(T, 's', Diff1stGraph, 0, 1),
        ORV_NUM_ROW(T, 's', SubChGraph, 0, -1),
        ORV_NUM_ROW(T, 's', XGradCount, 10, 8),
        ORV_NUM_ROW(T, 's', YGradCount, 10, 12),
        PEN_ROWS(L, Main, 0x0000FF, 1),
        PEN_ROWS(L, Sub, 0x008000, 2),
        PEN_ROWS(L, Diff, 0xFF0000, 3),
        PEN_ROWS(L, Tang, 0x006400, 4),
        PEN_ROWS(P, Main, 0x0000FF, 5),
        PEN_ROWS(P, Sub, 0x008000, 6),
        PEN_ROWS(P, Diff, 0xFF0000, 7),
        PEN_ROWS(P, Tang, 0x006400, 8),
        RANGE_ROWS(Volume, 0.0, 1.0, 1),
        RANGE_ROWS(LevMV, 0.0, 100.0, 2),
        RANGE_ROWS(LevPH, 0.0, 1.0, 3),
        RANGE_ROWS(LevUA, 0.0, 1.0, 4),
        RANGE_ROWS(LevPT, 0.0, 1.0, 5),
        RANGE_ROWS(LevABS, 0.0, 1.0, 6),
        RANGE_ROWS(LevUS, 0.0, 1.0, 7),
        RANGE_ROWS(Temp, 0.0, 1.0, 8),
        RANGE_ROWS(Time, 0.0, 60.0, 9),
        RANGE_ROWS(AllVol, 0.0, 1.0, 10),
        RANGE_ROWS(UniVol, 0.0, 1.0, 11),
        ORV_NUM_ROW(T, 's', PLOTMode, 0, 3),
    };
    return rows;
  }
};
template <>
struct Layout<CTdocPT83GraphPara> : GraphLayout<CTdocPT83GraphPara> {
  static constexpr const char* kClass = "CTdocPT83GraphPara";
};
template <>
struct Layout<CTdocPT95GraphPara> : GraphLayout<CTdocPT95GraphPara> {
  static constexpr const char* kClass = "CTdocPT95GraphPara";
};
#undef PEN_ROWS
#undef RANGE_ROWS

// The PT-95 sample: its size and constants are texts.
template <>
struct Layout<CTdocPT95Sample> {
  using T = CTdocPT95Sample;
  static constexpr const char* kClass = "CTdocPT95Sample";
  static constexpr const char* kVersion = "1.00";
  static const std::vector<FieldRow<T>>& Rows() {
    static const std::vector<FieldRow<T>> rows = {
        ORV_NUM_ROW(T, 's', HighSampleNo, 1, -2),  // stored FE FF FF FF
        ORV_NUM_ROW(T, 's', LowSampleNo, 1, 302),
        ORV_TEXT_ROW(T, Size, "", "0.5012"),
        ORV_TEXT_ROW(T, SampleUnit, "", "g"),
        ORV_TEXT_ROW(T, SampleName, "", "Edible oil"),
        ORV_NUM_ROW(T, 's', MethodNo, 0, 12),
        ORV_TEXT_ROW(T, MethodName, "", "Acid value"),
        ORV_NUM_ROW(T, 's', Changer, 0, 3),
        ORV_NUM_ROW(T, 's', SeqMode, 0, -1),
        ORV_TEXT_ROW(T, ConstMW, "", "56.11"),
        ORV_TEXT_ROW(T, ConstEQN, "", "1"),
    };
    return rows;
  }
};

template <typename T>
ByteBuilder Stream(bool defaults, const char* version = Layout<T>::kVersion,
                   size_t count = Layout<T>::Rows().size()) {
  ByteBuilder b;
  b.Header(Layout<T>::kClass, version);
  AppendRows(b, Layout<T>::Rows(), count, defaults);
  return b;
}

template <typename T>
class RecordValuePart : public ::testing::Test {};

using Parts = ::testing::Types<CTdocPT83Sample, CTdocPT83ReagentInfo, CTdocPT83TitrDataUnitInfo,
                               CTdocPT83Decimal, CTdocPT83GraphPara, CTdocPT95Sample,
                               CTdocPT95TitrDataUnitInfo, CTdocPT95Decimal, CTdocPT95GraphPara>;
TYPED_TEST_SUITE(RecordValuePart, Parts);

TYPED_TEST(RecordValuePart, DefaultsAndStoredFormFollowTheTable) {
  ExpectStoredFormFollowsRows<TypeParam>(Layout<TypeParam>::kClass, Layout<TypeParam>::kVersion,
                                         Layout<TypeParam>::Rows());
}

TYPED_TEST(RecordValuePart, ReadsAHandBuiltStreamFieldByField) {
  ExpectReadsRowsAndCopies<TypeParam>(Layout<TypeParam>::kClass, Layout<TypeParam>::kVersion,
                                      Layout<TypeParam>::Rows());
}

TYPED_TEST(RecordValuePart, RejectedOrCutStreamsKeepTheObject) {
  ExpectRejectedOrCutStreamsKeepTheObject<TypeParam>(
      Layout<TypeParam>::kClass, Layout<TypeParam>::kVersion, Layout<TypeParam>::Rows());
}

// --- Sample and reagent ---------------------------------------------------

TEST(PT83Sample, FormatsSampleNumbersAsTwoDigitPairs) {
  const struct {
    short high, low;
    const char* text;
  } cases[] = {
      {1, 1, "01 - 01"}, {12, 3, "12 - 03"}, {-1, 1, "-1 - 01"},
      {0, 0, "00 - 00"}, {123, -12, "123 - -12"},
  };
  for (const auto& c : cases) {
    CTdocPT83Sample sample;
    sample.SetHighSampleNo(c.high);
    sample.SetLowSampleNo(c.low);
    EXPECT_EQ(sample.GetFormattedSampleNo(), c.text);
  }
}

TEST(PT83Sample, SampleSizeIsTheDistanceOfTheTwoSizes) {
  CTdocPT83Sample sample;
  EXPECT_EQ(sample.GetSampleSize(), 5.0);
  sample.SetSize1(0.5);
  sample.SetSize2(2.0);
  EXPECT_EQ(sample.GetSampleSize(), 1.5);
  sample.SetSize1(12.5);
  sample.SetSize2(10.0);
  EXPECT_EQ(sample.GetSampleSize(), 2.5);
  // Shown with the caller's decimals and rounding mode.
  sample.SetSize1(1.23456);
  sample.SetSize2(0.0);
  EXPECT_EQ(sample.GetFormattedSize(3, 0), "1.235");
  EXPECT_EQ(sample.GetFormattedSize(3, -1), "1.234");
  EXPECT_EQ(sample.GetFormattedSize(0, 0), "1");
  sample.SetConstMW(58.44);
  sample.SetConstEQN(0.5);
  EXPECT_EQ(sample.GetFormattedConstMW(), "58.44000");
  EXPECT_EQ(sample.GetFormattedConstEQN(), "0.50000");
}

TEST(PT83ReagentInfo, FactorShowsFiveDecimals) {
  CTdocPT83ReagentInfo reagent;
  EXPECT_EQ(reagent.GetFormattedFactor(), "1.00000");
  reagent.SetFactor(0.998765);
  EXPECT_EQ(reagent.GetFormattedFactor(), "0.99877");
}

// --- Unit information, decimals, graph settings ----------------------------

template <typename T>
class UnitInfo : public ::testing::Test {};
using UnitInfos = ::testing::Types<CTdocPT83TitrDataUnitInfo, CTdocPT95TitrDataUnitInfo>;
TYPED_TEST_SUITE(UnitInfo, UnitInfos);

TYPED_TEST(UnitInfo, EqualOnlyWhenAllThreeTextsMatchByteForByte) {
  TypeParam a;
  a.SetModel("PT-83");
  a.SetSerial("ab12345");
  a.SetVersion("1.00");
  TypeParam b(a);
  EXPECT_EQ(a == b, 1);
  EXPECT_EQ(a != b, 0);

  b.SetSerial("aB12345");
  EXPECT_EQ(a == b, 0);
  EXPECT_EQ(a != b, 1);
  b = a;
  b.SetModel("PT-83 ");
  EXPECT_EQ(a != b, 1);
  b = a;
  b.SetVersion("1.01");
  EXPECT_EQ(a == b, 0);
}

template <typename T>
class GraphPara : public ::testing::Test {};
using GraphParas = ::testing::Types<CTdocPT83GraphPara, CTdocPT95GraphPara>;
TYPED_TEST_SUITE(GraphPara, GraphParas);

TYPED_TEST(GraphPara, NewSettingsAnswerTheirDefaults) {
  TypeParam graph;
  EXPECT_EQ(graph.GetMaxTime(), 60.0);
  EXPECT_EQ(graph.GetLColorDiff(), 0xFF0000u);
  EXPECT_EQ(graph.GetLColorMain(), RGB(255, 0, 0));
  EXPECT_EQ(graph.GetPColorTang(), RGB(0, 100, 0));
  // 6 shorts, 24 pens of 4 bytes, 22 doubles and the plot mode.
  EXPECT_EQ(StoreBytes(graph).size(),
            ByteBuilder().Header(Layout<TypeParam>::kClass, "1.10").Size() + 300u);
}

TYPED_TEST(GraphPara, Version100ReadsAllButThePlotModeAndResetsIt) {
  using L = Layout<TypeParam>;
  ASSERT_EQ(L::Rows().size(), L::kRowsV100 + 1);
  TypeParam graph;
  graph.SetPLOTMode(5);

  ByteBuilder stream = Stream<TypeParam>(false, "1.00", L::kRowsV100);
  const size_t size = stream.Size();
  stream.Short(7);  // what follows is the next object's, not a plot mode
  EXPECT_EQ(LoadBytes(graph, stream.Bytes()), size);
  ExpectRows(graph, L::Rows(), L::kRowsV100);
  EXPECT_EQ(graph.GetPLOTMode(), 0);
}

TYPED_TEST(GraphPara, OtherVersionsReadNothing) {
  for (const char* version : {"1.01", "2.00", "1.1"}) {
    SCOPED_TRACE(version);
    TypeParam graph;
    graph.SetPLOTMode(5);
    graph.SetMaxVolume(20.0);
    const ByteBuilder stream = Stream<TypeParam>(false, version);
    EXPECT_EQ(LoadBytes(graph, stream.Bytes()),
              ByteBuilder().Header(Layout<TypeParam>::kClass, version).Size());
    EXPECT_EQ(graph.GetPLOTMode(), 5);
    EXPECT_EQ(graph.GetMaxVolume(), 20.0);
  }
}

// --- PT-95 sample -------------------------------------------------------------

TEST(PT95Sample, FormatsSampleNumbersAsTwoDigitPairs) {
  CTdocPT95Sample sample;
  EXPECT_EQ(sample.GetFormattedSampleNo(), "01 - 01");
  sample.SetHighSampleNo(123);
  sample.SetLowSampleNo(-2);
  EXPECT_EQ(sample.GetFormattedSampleNo(), "123 - -2");
}

}  // namespace
