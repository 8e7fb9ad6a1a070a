// Every plain part of the KF records, of both libraries, against its field
// table: defaults, the stored form, reading a hand-built stream field by
// field, copies, and the loading rule for a foreign tag, another version or
// a cut stream.
#include <gtest/gtest.h>

#include "KFLayouts.h"
#include "PartLayoutChecks.h"

namespace {

using orv::test::KFLayout;

template <typename T>
class KFPart : public ::testing::Test {};

using Parts = ::testing::Types<
    CTdocHV83MethodTitrPara, CTdocHV83MethodCtrlPara, CTdocHV83MethodCalcPara,
    CTdocHV83MethodPrintPara, CTdocHV83MethodReagentPara, CTdocHV83MethodOptionPara,
    CTdocHV83MethodRepeatPara, CTdocHV83MethodServicePara, CTdocHV83MethodMakerPara,
    CTdocHV83MethodConstPara, CTdocHV83Sample, CTdocHV83TitrDataUnitInfo, CTdocHV83Decimal,
    CTdocHV83GraphPara, CTdocHV83DataListData, CTdocHV83Variable, CTdocHC83MethodReagentPara,
    CTdocHC83MethodOptionPara, CTdocHC83MethodRepeatPara, CTdocHC83TitrDataUnitInfo,
    CTdocHC83GraphPara, CTdocHC83Variable, CTdocHC83MethodTitrPara, CTdocHC83MethodCtrlPara,
    CTdocHC83MethodCalcPara, CTdocHC83MethodPrintPara, CTdocHC83MethodServicePara,
    CTdocHC83MethodMakerPara, CTdocHC83MethodConstPara, CTdocHC83Sample, CTdocHC83Decimal,
    CTdocHC83DataListData>;

class PartNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return KFLayout<T>::kClass;
  }
};

TYPED_TEST_SUITE(KFPart, Parts, PartNames);

TYPED_TEST(KFPart, DefaultsAndStoredFormFollowTheTable) {
  using L = KFLayout<TypeParam>;
  orv::test::ExpectStoredFormFollowsRows<TypeParam>(L::kClass, L::kVersion, L::Rows());
}

TYPED_TEST(KFPart, ReadsAHandBuiltStreamFieldByField) {
  using L = KFLayout<TypeParam>;
  orv::test::ExpectReadsRowsAndCopies<TypeParam>(L::kClass, L::kVersion, L::Rows());
}

TYPED_TEST(KFPart, ForeignTagOtherVersionOrCutStreamKeepsTheObject) {
  using L = KFLayout<TypeParam>;
  orv::test::ExpectRejectedOrCutStreamsKeepTheObject<TypeParam>(L::kClass, L::kVersion, L::Rows());
}

}  // namespace
