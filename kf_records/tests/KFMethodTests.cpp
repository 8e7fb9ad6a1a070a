// The HV-83 and HC-83 methods: their stored form against the layout (the
// constants after the edit information), the "1.00" form without constants,
// copies and the flat accessors.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BlockSpanChecks.h"
#include "ByteBuilder.h"
#include "KFLayouts.h"
#include "TdocHC83Method.h"
#include "TdocHV83Method.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::KFLayout;
using orv::test::KFPartBytes;
using orv::test::LoadBytes;
using orv::test::StoreBytes;
using Bytes = std::vector<std::uint8_t>;

// Every block holds the other values of its layout, or its defaults.
template <typename Block>
void ExpectOtherValues(const Block& block) {
  orv::test::ExpectRows(block, KFLayout<Block>::Rows(), 1000);
}
template <typename Block>
void ExpectDefaults(const Block& block) {
  orv::test::ExpectRows(block, KFLayout<Block>::Rows(), 0);
}

// The two methods: class name, the nine blocks before the edit information
// and the constants.
template <typename Method, typename Titr, typename Ctrl, typename Calc, typename Print,
          typename Reagent, typename Option, typename Repeat, typename Service, typename Maker,
          typename Const>
struct MethodModel {
  using T = Method;
  using Constants = Const;
  static Bytes NineBlocks(bool defaults) {
    Bytes all;
    for (const Bytes& p : {KFPartBytes<Titr>(defaults).Bytes(), KFPartBytes<Ctrl>(defaults).Bytes(),
                           KFPartBytes<Calc>(defaults).Bytes(), KFPartBytes<Print>(defaults).Bytes(),
                           KFPartBytes<Reagent>(defaults).Bytes(),
                           KFPartBytes<Option>(defaults).Bytes(),
                           KFPartBytes<Repeat>(defaults).Bytes(),
                           KFPartBytes<Service>(defaults).Bytes(),
                           KFPartBytes<Maker>(defaults).Bytes()})
      all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  static void ExpectNineBlocksRead(const Method& method) {
    ExpectOtherValues(method.GetTitrPara());
    ExpectOtherValues(method.GetCtrlPara());
    ExpectOtherValues(method.GetCalcPara());
    ExpectOtherValues(method.GetPrintPara());
    ExpectOtherValues(method.GetReagentPara());
    ExpectOtherValues(method.GetOptionPara());
    ExpectOtherValues(method.GetRepeatPara());
    ExpectOtherValues(method.GetServicePara());
    ExpectOtherValues(method.GetMakerPara());
  }
};

struct HV83Method
    : MethodModel<CTdocHV83Method, CTdocHV83MethodTitrPara, CTdocHV83MethodCtrlPara,
                  CTdocHV83MethodCalcPara, CTdocHV83MethodPrintPara, CTdocHV83MethodReagentPara,
                  CTdocHV83MethodOptionPara, CTdocHV83MethodRepeatPara,
                  CTdocHV83MethodServicePara, CTdocHV83MethodMakerPara,
                  CTdocHV83MethodConstPara> {
  static constexpr const char* kClass = "CTdocHV83Method";
};
struct HC83Method
    : MethodModel<CTdocHC83Method, CTdocHC83MethodTitrPara, CTdocHC83MethodCtrlPara,
                  CTdocHC83MethodCalcPara, CTdocHC83MethodPrintPara, CTdocHC83MethodReagentPara,
                  CTdocHC83MethodOptionPara, CTdocHC83MethodRepeatPara,
                  CTdocHC83MethodServicePara, CTdocHC83MethodMakerPara,
                  CTdocHC83MethodConstPara> {
  static constexpr const char* kClass = "CTdocHC83Method";
};

// A method in its stored form, built from the parts' layouts: header,
// version, name, nine blocks, edit information, then (version "2.00") the
// constants.
template <typename M>
Bytes MethodStream(const char* version, const char* name, bool defaults, bool constants) {
  ByteBuilder b;
  b.Header(M::kClass, version).Text(name).Raw(M::NineBlocks(defaults));
  b.Header("CTdocEditInformation", "1.00");
  if (defaults)
    b.Date(-1.0).Text("").Date(-1.0).Text("").I32(-1);
  else
    b.Date(38000.25).Text("Tanaka").Date(38001.5).Text("Suzuki").I32(3);
  if (constants) b.Raw(KFPartBytes<typename M::Constants>(defaults).Bytes());
  return b.Bytes();
}

template <typename M>
void ExpectNineBlocksRead(const typename M::T& method) {
  EXPECT_EQ(method.GetMethodName(), "KF Oven 1");
  M::ExpectNineBlocksRead(method);
  EXPECT_EQ(method.GetEditInfoCreateDate().m_dt, 38000.25);
  EXPECT_EQ(method.GetEditInfoCreateOprator(), "Tanaka");
  EXPECT_EQ(method.GetEditInfoEditDate().m_dt, 38001.5);
  EXPECT_EQ(method.GetEditInfoEditOprator(), "Suzuki");
  EXPECT_EQ(method.GetEditInfoEditCount(), 3);
}

template <typename M>
class KFMethod : public ::testing::Test {};

class MethodNames {
 public:
  template <typename M>
  static std::string GetName(int) {
    return M::kClass;
  }
};

using Methods = ::testing::Types<HV83Method, HC83Method>;
TYPED_TEST_SUITE(KFMethod, Methods, MethodNames);

TYPED_TEST(KFMethod, StoredFormHasTheConstantsAfterTheEditInformation) {
  using Method = typename TypeParam::T;
  Method method;
  EXPECT_EQ(StoreBytes(method), MethodStream<TypeParam>("2.00", "", true, true));

  const Bytes full = MethodStream<TypeParam>("2.00", "KF Oven 1", false, true);
  Method read;
  EXPECT_EQ(LoadBytes(read, full), full.size());
  ExpectNineBlocksRead<TypeParam>(read);
  ExpectOtherValues(read.GetConstPara());
  EXPECT_EQ(StoreBytes(read), full);

  Method copied(read);
  EXPECT_EQ(StoreBytes(copied), full);
  Method assigned;
  assigned = read;
  EXPECT_EQ(StoreBytes(assigned), full);
  read.InitParameter();
  EXPECT_EQ(StoreBytes(read), MethodStream<TypeParam>("2.00", "", true, true));
}

TYPED_TEST(KFMethod, AVersion100MethodHasTheDefaultConstants) {
  using Method = typename TypeParam::T;
  using Constants = typename TypeParam::Constants;
  const Bytes old = MethodStream<TypeParam>("1.00", "KF Oven 1", false, false);
  Method method;
  Constants constants;
  orv::test::FillRows(constants, KFLayout<Constants>::Rows());
  method.SetConstPara(constants);
  EXPECT_EQ(LoadBytes(method, old), old.size());
  ExpectNineBlocksRead<TypeParam>(method);
  ExpectDefaults(method.GetConstPara());
  EXPECT_EQ(method.GetConstParaWt0(), 5.0);
  EXPECT_EQ(method.GetConstParaTemp(), 25.0);
  // Saved again, it is a "2.00" method with the constants at the end.
  Bytes resaved = MethodStream<TypeParam>("2.00", "KF Oven 1", false, false);
  const Bytes c = KFPartBytes<Constants>(true).Bytes();
  resaved.insert(resaved.end(), c.begin(), c.end());
  EXPECT_EQ(StoreBytes(method), resaved);
}

TYPED_TEST(KFMethod, OtherVersionsAndTagsAreNotRead) {
  using Method = typename TypeParam::T;
  for (const char* version : {"1.10", "3.00", ""}) {
    const Bytes stream = MethodStream<TypeParam>(version, "KF Oven 1", false, true);
    Method method;
    method.SetMethodName("kept");
    EXPECT_EQ(LoadBytes(method, stream), ByteBuilder().Header(TypeParam::kClass, version).Size());
    EXPECT_EQ(method.GetMethodName(), "kept");
  }
  const Bytes cut = MethodStream<TypeParam>("2.00", "KF Oven 1", false, true);
  Method method;
  EXPECT_THROW(LoadBytes(method, Bytes(cut.begin(), cut.end() - 1)), CArchiveException);
  EXPECT_EQ(method.GetMethodName(), "");
}

// Read in place when the whole method is there with each block's own
// header (its span), else through a copy: the hand-built method loads the
// same either way; an unknown version or a foreign tag of any block, or a
// cut at any block's edge or any third byte, fails the span and gives the
// same outcome either way.
TYPED_TEST(KFMethod, InPlaceAndThroughTheCopyAlike) {
  using Method = typename TypeParam::T;
  orv::test::CheckSpanAgainstCopy(Method(),
                                  MethodStream<TypeParam>("2.00", "KF Oven 1", false, true), 3);
  const Bytes old = MethodStream<TypeParam>("1.00", "KF Oven 1", false, false);
  EXPECT_EQ(orv::test::StoredSpanOf<Method>(old), orv::tdoc::kNoSpan);
  EXPECT_EQ(orv::test::LoadWithBuffer(Method(), old, orv::test::kInPlaceBuffer),
            orv::test::LoadWithBuffer(Method(), old, orv::test::kCopyBuffer));
}

// The name in each stored text form and the create date in each status,
// built by hand: long texts (16-bit length form) and every status number are
// read where they lie; a UTF-16 or 32-bit-length name leaves the in-place
// walk to the archive. Either way both paths give the method built through
// its setters.
TYPED_TEST(KFMethod, TextFormsAndDateStatusesAlikeInPlaceAndThroughTheCopy) {
  using Method = typename TypeParam::T;
  using Constants = typename TypeParam::Constants;
  const std::string longName(300, 'n');
  const std::string longOperator(200, 'o');
  const Bytes utf16 = {0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 'c', 0};
  const Bytes wide = {0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'};
  struct {
    const char* what;
    Bytes name;
    std::int32_t status;
    const char* expectedName;
    COleDateTime::DateTimeStatus expectedStatus;
    bool inPlace;
  } const cases[] = {
      {"16-bit length, null date", ByteBuilder().Text(longName).Bytes(), 2, longName.c_str(),
       COleDateTime::null, true},
      {"invalid date", ByteBuilder().Text("abc").Bytes(), 1, "abc", COleDateTime::invalid, true},
      {"status number of none of the three", ByteBuilder().Text("abc").Bytes(), 7, "abc",
       COleDateTime::invalid, true},
      {"UTF-16 name", utf16, 0, "abc", COleDateTime::valid, false},
      {"32-bit length name", wide, 0, "abc", COleDateTime::valid, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteBuilder b;
    b.Header(TypeParam::kClass, "2.00").Raw(c.name).Raw(TypeParam::NineBlocks(false));
    b.Header("CTdocEditInformation", "1.00")
        .Date(38000.25, c.status)
        .Text(longOperator)
        .Date(38001.5)
        .Text("Suzuki")
        .I32(3);
    b.Raw(KFPartBytes<Constants>(false).Bytes());
    const Bytes bytes = b.Bytes();

    Method expected;
    LoadBytes(expected, MethodStream<TypeParam>("2.00", "KF Oven 1", false, true));
    expected.SetMethodName(c.expectedName);
    COleDateTime created(38000.25);
    created.SetStatus(c.expectedStatus);
    expected.SetEditInfoCreateDate(created);
    expected.SetEditInfoCreateOprator(CString(longOperator));

    EXPECT_EQ(orv::test::StoredSpanOf<Method>(bytes), c.inPlace ? bytes.size() : orv::tdoc::kNoSpan);
    const auto inPlace = orv::test::LoadWithBuffer(Method(), bytes, orv::test::kInPlaceBuffer);
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(Method(), bytes, orv::test::kCopyBuffer));
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(Method(), bytes, orv::test::kInPlaceBuffer, true));
    EXPECT_FALSE(inPlace.threw);
    EXPECT_EQ(inPlace.consumed, bytes.size());
    EXPECT_EQ(inPlace.stored, StoreBytes(expected));
    // Cut anywhere in the long texts, it fails and leaves the method as it was.
    if (c.status == 2) orv::test::CheckSpanAgainstCopy(Method(), bytes, 11);
  }
}

TEST(HV83Method, BlocksAreCopiesAndFlatAccessorsReachTheFields) {
  CTdocHV83Method method;
  CTdocHV83MethodCtrlPara ctrl = method.GetCtrlPara();
  ctrl.SetEndTime(45);
  EXPECT_EQ(method.GetCtrlParaEndTime(), 30);  // a copy
  method.SetCtrlPara(ctrl);
  EXPECT_EQ(method.GetCtrlParaEndTime(), 45);
  CTdocHV83MethodCtrlPara expected;
  expected.SetEndTime(45);
  CTdocHV83MethodCtrlPara held = method.GetCtrlPara();
  EXPECT_EQ(StoreBytes(held), StoreBytes(expected));
  EXPECT_EQ(method.GetTitrParaMaxVolume(), 10.0);

  // The print items answer under the format.
  method.SetPrintParaFormat(0);
  method.SetPrintParaSampleNo(1);
  EXPECT_EQ(method.GetPrintParaSampleNo(), 0);
  method.SetPrintParaFormat(3);
  EXPECT_EQ(method.GetPrintParaSampleNo(), 1);

  method.SetCalcParaCoefK(0.25);
  method.SetConstParaC1(99.0);
  method.SetOptionParaOvenTemp(200);
  method.SetRepeatParaCount(5);
  method.SetMakerParaDerection(1);
  method.SetEditInfoCreateOprator("Sato");
  method.SetEditInfoEditDate(COleDateTime(2024, 5, 1, 12, 0, 0));
  EXPECT_EQ(method.GetCalcPara().GetCoefK(), 0.25);
  EXPECT_EQ(method.GetConstPara().GetC1(), 99.0);
  EXPECT_EQ(method.GetOptionPara().GetOvenTemp(), 200);
  EXPECT_EQ(method.GetRepeatPara().GetCount(), 5);
  EXPECT_EQ(method.GetMakerPara().GetDerection(), 1);
  EXPECT_EQ(method.GetEditInfo().GetCreateOprator(), "Sato");
  EXPECT_EQ(method.GetEditInfo().GetEditDate(), COleDateTime(2024, 5, 1, 12, 0, 0));

  method.SetTitrParaDoseMode(1);
  method.SetTitrParaDoseBuretNo(2);
  EXPECT_EQ(method.IsDoseEnable(), 1);
  EXPECT_EQ(method.IsUsedDRU1(), 1);
  EXPECT_EQ(method.IsUsedDRU2(), 1);
  EXPECT_EQ(method.GetStrCalcParaFormula(), "K*(H2O/SIZE)");
  EXPECT_EQ(method.GetStrCtrlParaStart(), "Manual");
  EXPECT_EQ(method.GetFormattedCtrlParaEndLevel(), "75");
  EXPECT_EQ(method.GetFormattedTitrParaMaxVolume(3, 0), "10.000");
}

}  // namespace

TEST(HC83Method, BlocksAreCopiesAndFlatAccessorsReachTheFields) {
  CTdocHC83Method method;
  CTdocHC83MethodCtrlPara ctrl = method.GetCtrlPara();
  ctrl.SetEndLevel(180.0);
  EXPECT_EQ(method.GetCtrlParaEndLevel(), 200.0);  // a copy
  method.SetCtrlPara(ctrl);
  EXPECT_EQ(method.GetCtrlParaEndLevel(), 180.0);

  method.SetPrintParaFormat(2);
  method.SetPrintParaReagentLife(1);
  EXPECT_EQ(method.GetPrintParaReagentLife(), 0);
  method.SetPrintParaFormat(3);
  EXPECT_EQ(method.GetPrintParaReagentLife(), 1);

  method.SetConstParaFA(0.97);
  method.SetReagentParaCthUnitNo(4);
  method.SetServiceParaPotEPLevel(190.0);
  method.SetMakerParaPotCut(5);
  method.SetTitrParaDriftStop(2);
  method.SetTitrParaAbs(0.456);
  method.SetEditInfoEditCount(7);
  EXPECT_EQ(method.GetConstPara().GetFA(), 0.97);
  EXPECT_EQ(method.GetReagentPara().GetCthUnitNo(), 4);
  EXPECT_EQ(method.GetServicePara().GetPotEPLevel(), 190.0);
  EXPECT_EQ(method.GetMakerPara().GetPotCut(), 5);
  EXPECT_EQ(method.GetEditInfo().GetEditCount(), 7);

  EXPECT_EQ(method.GetStrTitrParaTitrMode(), "H2O");
  EXPECT_EQ(method.GetStrCtrlParElecModa(), "Standard");
  EXPECT_EQ(method.GetStrCtrlParaStart(), "Manual");
  EXPECT_EQ(method.GetStrCalcParaMeasContents(), "Sample");
  EXPECT_EQ(method.GetStrCalcParaDriftComp(), "Auto");
  EXPECT_EQ(method.GetStrCalcParaFormula(), "FA*K*(H2O/SIZE)");
  EXPECT_EQ(method.GetFormattedTitrParaRel(), "-.--");
  EXPECT_EQ(method.GetFormattedTitrParaAbs(), "0.46");
  EXPECT_EQ(method.GetFormattedCtrlParaStable(), "0.1");
  EXPECT_EQ(method.GetFormattedCtrlParaCtrlGain(), "5.0");
  EXPECT_EQ(method.GetFormattedCtrlParaEndLevel(), "180");
}
