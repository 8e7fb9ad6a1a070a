// Curve points, end-point candidates and end points of the PT-83 and PT-95
// records: stored forms built from the layout tables, defaults, copies and
// display texts.
#include <gtest/gtest.h>

#include <vector>

#include "FieldRows.h"
#include "QVariant.h"
#include "PartLayoutChecks.h"
#include "TdocPT83CandidateData.h"
#include "TdocPT83DataListData.h"
#include "TdocPT83EPData.h"
#include "TdocPT95CandidateData.h"
#include "TdocPT95DataListData.h"
#include "TdocPT95EPData.h"

namespace {

using orv::test::FieldRow;
using orv::test::FillRows;

// Per class: its tag and its members in stored order with default and a
// second value.
template <typename T>
struct Layout;

template <>
struct Layout<CTdocPT83DataListData> {
  using T = CTdocPT83DataListData;
  static constexpr const char* kClass = "CTdocPT83DataListData";
  static std::vector<FieldRow<T>> Rows() {
    return {
        ORV_NUM_ROW(T, 'd', Volume, -1.0, 12.3456),
        ORV_NUM_ROW(T, 'd', Level, -1.0, 245.5),
        ORV_NUM_ROW(T, 'd', Diff, -1.0, 1234.56),
        ORV_NUM_ROW(T, 'd', DegVal, -1.0, 45.25),
        ORV_NUM_ROW(T, 'd', Time, -1.0, 3725.0),
        ORV_NUM_ROW(T, 'd', SubVal, -1.0, 24.95),
        ORV_NUM_ROW(T, 's', Status, -1, -300),
    };
  }
};

// Both records' candidates keep one field table; each class its own tag.
template <typename T>
struct CandidateLayout {
  static std::vector<FieldRow<T>> Rows() {
    return {
        ORV_NUM_ROW(T, 's', DLNo, -1, 311),
        ORV_NUM_ROW(T, 's', DLNo2, -1, 312),
        ORV_NUM_ROW(T, 's', Type, -1, 3),
        ORV_NUM_ROW(T, 's', Status, -1, -2),
        ORV_NUM_ROW(T, 'd', E6Val, -1.0, 0.0125),
        ORV_NUM_ROW(T, 'd', E7Val, -1.0, 98765.0),
        ORV_NUM_ROW(T, 'd', DegVal, -1.0, 12.0),
    };
  }
};
template <>
struct Layout<CTdocPT83CandidateData> : CandidateLayout<CTdocPT83CandidateData> {
  static constexpr const char* kClass = "CTdocPT83CandidateData";
};
template <>
struct Layout<CTdocPT95CandidateData> : CandidateLayout<CTdocPT95CandidateData> {
  static constexpr const char* kClass = "CTdocPT95CandidateData";
};

// The PT-95 point: time in whole seconds as 4 bytes, status as 4 bytes.
template <>
struct Layout<CTdocPT95DataListData> {
  using T = CTdocPT95DataListData;
  static constexpr const char* kClass = "CTdocPT95DataListData";
  static std::vector<FieldRow<T>> Rows() {
    return {
        ORV_NUM_ROW(T, 'd', Volume, -1.0, 12.3456),
        ORV_NUM_ROW(T, 'd', Level, -1.0, 245.5),
        ORV_NUM_ROW(T, 'd', Diff, -1.0, 1234.56),
        ORV_NUM_ROW(T, 'i', Time, -1, 3725),
        ORV_NUM_ROW(T, 's', Status, -1, -300),
    };
  }
};

// The PT-95 end point: texts as the instrument wrote them; CVolume is
// stored before Level.
template <>
struct Layout<CTdocPT95EPData> {
  using T = CTdocPT95EPData;
  static constexpr const char* kClass = "CTdocPT95EPData";
  static std::vector<FieldRow<T>> Rows() {
    return {
        ORV_NUM_ROW(T, 's', Type, 0, 6),
        ORV_NUM_ROW(T, 's', Enable, 0, 1),
        ORV_TEXT_ROW(T, Volume, "0.0000", "4.1250"),
        ORV_TEXT_ROW(T, CVolume, "0.0000", "4.1229"),
        ORV_TEXT_ROW(T, Level, "0.0000", "512.5"),
        ORV_TEXT_ROW(T, TanVol1, "0.0000", "1.5000"),
        ORV_TEXT_ROW(T, TanLev1, "0.0000", "100.5"),
        ORV_TEXT_ROW(T, TanVol2, "0.0000", "2.5000"),
        ORV_TEXT_ROW(T, TanLev2, "0.0000", "200.5"),
        ORV_TEXT_ROW(T, TanVol3, "0.0000", "3.5000"),
        ORV_TEXT_ROW(T, TanLev3, "0.0000", "300.5"),
        ORV_TEXT_ROW(T, TanVol4, "0.0000", "4.5000"),
        ORV_TEXT_ROW(T, TanLev4, "0.0000", "-400.5"),
    };
  }
};

template <>
struct Layout<CTdocPT83EPData> {
  using T = CTdocPT83EPData;
  static constexpr const char* kClass = "CTdocPT83EPData";
  static std::vector<FieldRow<T>> Rows() {
    return {
        ORV_NUM_ROW(T, 's', Type, 0, 6),
        ORV_NUM_ROW(T, 's', Enable, 0, 1),
        ORV_NUM_ROW(T, 'd', Volume, 0.0, 4.125),
        ORV_NUM_ROW(T, 'd', Level, 0.0, 512.5),
        ORV_NUM_ROW(T, 'd', TanVol1, 0.0, 1.5),
        ORV_NUM_ROW(T, 'd', TanLev1, 0.0, 100.5),
        ORV_NUM_ROW(T, 'd', TanVol2, 0.0, 2.5),
        ORV_NUM_ROW(T, 'd', TanLev2, 0.0, 200.5),
        ORV_NUM_ROW(T, 'd', TanVol3, 0.0, 3.5),
        ORV_NUM_ROW(T, 'd', TanLev3, 0.0, 300.5),
        ORV_NUM_ROW(T, 'd', TanVol4, 0.0, 4.5),
        ORV_NUM_ROW(T, 'd', TanLev4, 0.0, -400.5),
    };
  }
};

template <typename T>
class CurvePart : public ::testing::Test {};

using Parts = ::testing::Types<CTdocPT83DataListData, CTdocPT83CandidateData, CTdocPT83EPData,
                               CTdocPT95DataListData, CTdocPT95CandidateData, CTdocPT95EPData>;
TYPED_TEST_SUITE(CurvePart, Parts);

TYPED_TEST(CurvePart, DefaultsAndStoredFormFollowTheLayout) {
  orv::test::ExpectStoredFormFollowsRows(Layout<TypeParam>::kClass, "1.00",
                                         Layout<TypeParam>::Rows());
}

TYPED_TEST(CurvePart, ReadsTheLayoutAndCopiesEveryMember) {
  orv::test::ExpectReadsRowsAndCopies(Layout<TypeParam>::kClass, "1.00", Layout<TypeParam>::Rows());
}

TYPED_TEST(CurvePart, OnlyItsOwnTagAndVersion100AreRead) {
  orv::test::ExpectRejectedOrCutStreamsKeepTheObject(Layout<TypeParam>::kClass, "1.00",
                                                     Layout<TypeParam>::Rows());
}

TEST(PT83DataListData, DisplayTexts) {
  CTdocPT83DataListData point;
  EXPECT_EQ(point.GetFormattedStatus(), "-1");
  EXPECT_EQ(point.GetFormattedVolume(), "-1.0000");
  EXPECT_EQ(point.GetFormattedDiff(), " -1.000E+00");

  FillRows(point, Layout<CTdocPT83DataListData>::Rows());
  EXPECT_EQ(point.GetFormattedVolume(), "12.3456");
  EXPECT_EQ(point.GetFormattedLevel(1), "245.5");
  EXPECT_EQ(point.GetFormattedLevel(0), "246");  // half up
  EXPECT_EQ(point.GetFormattedLevel(3), "245.500");
  EXPECT_EQ(point.GetFormattedDiff(), "  1.235E+03");
  EXPECT_EQ(point.GetFormattedDegVal(), "45.3");
  EXPECT_EQ(point.GetFormattedTime(), "1:02:05");
  EXPECT_EQ(point.GetFormattedSubVal(1), "25.0");
  EXPECT_EQ(point.GetFormattedSubVal(2), "24.95");
  EXPECT_EQ(point.GetFormattedStatus(), "-300");
}

TEST(PT83CandidateData, DisplayTexts) {
  CTdocPT83CandidateData candidate;
  EXPECT_EQ(candidate.GetFormattedE6Val(), " -1.000E+00");
  EXPECT_EQ(candidate.GetFormattedDegVal(), "-1.0");
  candidate.SetE6Val(-0.0012346);
  candidate.SetE7Val(123456.0);
  candidate.SetDegVal(12.04);
  EXPECT_EQ(candidate.GetFormattedE6Val(), " -1.235E-03");
  EXPECT_EQ(candidate.GetFormattedE7Val(), "  1.235E+05");
  EXPECT_EQ(candidate.GetFormattedDegVal(), "12.0");
}

TEST(PT83EPData, DisabledEndPointsShowDashesWhateverTheyHold) {
  CTdocPT83EPData ep;
  EXPECT_EQ(ep.GetFormattedVolume(), "----.----");
  EXPECT_EQ(ep.GetFormattedLevel(2), "-----");
  ep.SetVolume(4.12345);
  ep.SetLevel(7.0);
  for (short enable : {0, 2, -1}) {
    ep.SetEnable(enable);
    EXPECT_EQ(ep.GetFormattedVolume(), "----.----") << enable;
    EXPECT_EQ(ep.GetFormattedLevel(1), "-----") << enable;
  }
  ep.SetEnable(1);
  EXPECT_EQ(ep.GetFormattedVolume(), "4.1235");
}

TEST(PT83EPData, LevelDecimalsFollowTheDetectionMode) {
  const struct {
    int mode;
    const char* text;
  } cases[] = {
      {1, "6.9"},      // mV
      {4, "6.9"},      // mV
      {2, "6.87"},     // pH
      {5, "6.87"},     // pH
      {6, "6.9"},      // %T
      {7, "6.875"},    // Abs.
      {8, "6.87"},     // uA
      {10, "7"},       // uS, 1000 range
      {12, "6.9"},     // temperature
      {0, "7"},        // off
      {13, "6.9"},     // unknown: as mV
  };
  CTdocPT83EPData ep;
  ep.SetEnable(1);
  ep.SetLevel(6.8749);
  for (const auto& c : cases) EXPECT_EQ(ep.GetFormattedLevel(c.mode), c.text) << c.mode;
}

// --- PT-95 -----------------------------------------------------------------------

TEST(PT95DataListData, DisplayTexts) {
  CTdocPT95DataListData point;
  EXPECT_EQ(point.GetFormattedStatus(), "-1");
  EXPECT_EQ(point.GetFormattedVolume(), "-1.0000");
  EXPECT_EQ(point.GetFormattedDiff(), " -1.000E+00");
  // The time -1 goes to the time text as it is: the whole seconds below it.
  EXPECT_EQ(point.GetFormattedTime(), CQVariant::DoubleToTimeStr(-1.0));

  FillRows(point, Layout<CTdocPT95DataListData>::Rows());
  EXPECT_EQ(point.GetFormattedVolume(), "12.3456");
  EXPECT_EQ(point.GetFormattedLevel(1), "245.5");
  EXPECT_EQ(point.GetFormattedLevel(0), "246");  // half up
  EXPECT_EQ(point.GetFormattedLevel(2), "245.50");
  EXPECT_EQ(point.GetFormattedDiff(), "  1.235E+03");
  EXPECT_EQ(point.GetFormattedTime(), "1:02:05");
  EXPECT_EQ(point.GetFormattedStatus(), "-300");
}

TEST(PT95CandidateData, DisplayTexts) {
  CTdocPT95CandidateData candidate;
  EXPECT_EQ(candidate.GetFormattedE7Val(), " -1.000E+00");
  candidate.SetE6Val(-0.0012346);
  candidate.SetDegVal(12.05);
  EXPECT_EQ(candidate.GetFormattedE6Val(), " -1.235E-03");
  EXPECT_EQ(candidate.GetFormattedDegVal(), "12.1");
}

// The texts come back exactly as stored, numbers or not; a disabled end
// point shows dashes whatever it holds and whatever the detection mode.
TEST(PT95EPData, TextsAsStoredOrDashes) {
  CTdocPT95EPData ep;
  EXPECT_EQ(ep.GetFormattedVolume(), "----.----");
  EXPECT_EQ(ep.GetFormattedLevel(2), "-----");
  ep.SetVolume(" 4.12345 ");
  ep.SetLevel("ERR");
  for (short enable : {0, 2, -1}) {
    ep.SetEnable(enable);
    EXPECT_EQ(ep.GetFormattedVolume(), "----.----") << enable;
    EXPECT_EQ(ep.GetFormattedLevel(1), "-----") << enable;
  }
  ep.SetEnable(1);
  EXPECT_EQ(ep.GetFormattedVolume(), " 4.12345 ");
  for (int mode : {0, 1, 2, 7, 12}) EXPECT_EQ(ep.GetFormattedLevel(mode), "ERR") << mode;
}

}  // namespace
