// The KF CSV settings: their archive bytes against bytes built by hand,
// what a load of another model's or version's archive leaves, and the
// small rules (delimiter texts, nothing chosen, comparison).
#include <gtest/gtest.h>

#include <memory>

#include "ByteBuilder.h"
#include "KCCsvParameter.h"
#include "KVCsvParameter.h"

using orv::test::ByteBuilder;

namespace {

// The stored form: tag, version, SaveCsv, DelimiterCsv, twelve switch bytes.
ByteBuilder Archive(const char* tag, const char* version, int save, int delimiter, std::initializer_list<int> flags) {
  ByteBuilder b;
  b.Text(tag).Text(version).I32(save).I32(delimiter);
  for (int f : flags) b.Byte(static_cast<std::uint8_t>(f));
  return b;
}

}  // namespace

TEST(KFCsvParameter, ADefaultHV83ArchiveIsTheThirtyFiveBytesWrittenByHand) {
  CKVCsvParameter hv;
  EXPECT_EQ(hv.GetDelimiterStr(), ",");
  EXPECT_EQ(hv.IsNoneSelect(), 0);
  const std::vector<std::uint8_t> expected = {
      9,   'C', 'o', 'r', 'l', 'a', '6', ' ', 'H', 'V',  // tag
      4,   '1', '.', '0', '0',                           // version
      0,   0,   0,   0,                                  // SaveCsv
      2,   0,   0,   0,                                  // DelimiterCsv: comma
      1,   1,   1,   1,   1,   1,   1,   1,   1,   1, 1, 1};
  ASSERT_EQ(expected.size(), 35u);
  EXPECT_EQ(orv::test::StoreBytes(hv), expected);

  // The HC-83 settings differ only by their tag; every field goes to its place.
  CKCCsvParameter hc;
  hc.SetSaveCsv(7);
  hc.SetDelimiterCsv(0);
  hc.SetDataFileCsv(0);   // third switch
  hc.SetRLifeCsv(0);      // ninth
  hc.SetDataListCsv(256);  // twelfth: only the low byte is kept
  EXPECT_EQ(orv::test::StoreBytes(hc),
            Archive("Corla6 HC", "1.00", 7, 0, {1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0}).Bytes());
}

TEST(KFCsvParameter, LoadingTakesEveryFieldFromItsPlace) {
  const ByteBuilder bytes = Archive("Corla6 HV", "1.00", -1, 3, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 255});
  CKVCsvParameter hv;
  EXPECT_EQ(orv::test::LoadBytes(hv, bytes.Bytes()), bytes.Size());
  EXPECT_EQ(hv.GetSaveCsv(), -1);
  EXPECT_EQ(hv.GetDelimiterStr(), ";");
  const int loaded[] = {hv.GetDateCsv(),  hv.GetComPortCsv(),  hv.GetDataFileCsv(), hv.GetMethodCsv(),
                        hv.GetTimeCsv(),  hv.GetSampleCsv(),   hv.GetDriftCsv(),    hv.GetMoistureCsv(),
                        hv.GetRFactorCsv(), hv.GetCalcCsv(),   hv.GetConstCsv(),    hv.GetDataListCsv()};
  const int expected[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 255};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(loaded[i], expected[i]) << "switch " << i;

  // A stored 256 comes back as 0: not chosen.
  CKCCsvParameter hc;
  hc.SetConstCsv(256);
  CKCCsvParameter back = orv::test::RoundTrip(hc);
  EXPECT_EQ(back.GetConstCsv(), 0);
}

TEST(KFCsvParameter, AnotherTagOrVersionLoadsNothing) {
  struct Case {
    const char* tag;
    const char* version;
  };
  for (const Case c : {Case{"Corla6 HC", "1.00"}, Case{"Corla6 HV", "1.01"}, Case{"Corla6", "1.00"},
                       Case{"corla6 hv", "1.00"}}) {
    SCOPED_TRACE(c.tag);
    const ByteBuilder bytes = Archive(c.tag, c.version, 5, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    CKVCsvParameter hv;
    hv.SetDelimiterCsv(1);
    const CKVCsvParameter before = hv;
    // Only the two texts are read.
    EXPECT_EQ(orv::test::LoadBytes(hv, bytes.Bytes()),
              ByteBuilder().Text(c.tag).Text(c.version).Size());
    EXPECT_TRUE(hv == before);
  }
  // An archive that ends inside the switches changes nothing either.
  ByteBuilder cut;
  cut.Text("Corla6 HC").Text("1.00").I32(1).I32(0).Byte(0);
  CKCCsvParameter hc;
  EXPECT_ANY_THROW(orv::test::LoadBytes(hc, cut.Bytes()));
  EXPECT_TRUE(hc == CKCCsvParameter());
}

TEST(KFCsvParameter, DelimitersSelectionComparisonAndCreationByName) {
  CKCCsvParameter s;
  for (const auto& [code, text] : {std::pair<int, const char*>{0, "\t"}, {1, " "}, {2, ","}, {3, ";"}, {7, ","},
                                   {-1, ","}}) {
    s.SetDelimiterCsv(code);
    EXPECT_EQ(s.GetDelimiterStr(), text) << code;
  }

  // Any one switch is a choice; SaveCsv and the delimiter are not.
  CKVCsvParameter none;
  using Setter = void (CKVCsvParameter::*)(const int&);
  const Setter blocks[] = {&CKVCsvParameter::SetDateCsv, &CKVCsvParameter::SetComPortCsv, &CKVCsvParameter::SetDataFileCsv,
                   &CKVCsvParameter::SetMethodCsv, &CKVCsvParameter::SetTimeCsv, &CKVCsvParameter::SetSampleCsv,
                   &CKVCsvParameter::SetDriftCsv, &CKVCsvParameter::SetMoistureCsv,
                   &CKVCsvParameter::SetRFactorCsv, &CKVCsvParameter::SetCalcCsv, &CKVCsvParameter::SetConstCsv,
                           &CKVCsvParameter::SetDataListCsv};
  for (Setter set : blocks) (none.*set)(0);
  none.SetSaveCsv(1);
  EXPECT_EQ(none.IsNoneSelect(), 1);
  CKVCsvParameter one = none;
  one.SetRFactorCsv(1);
  EXPECT_EQ(one.IsNoneSelect(), 0);

  CKVCsvParameter a;
  CKVCsvParameter b;
  EXPECT_TRUE(a == b);
  b.SetSaveCsv(1);
  EXPECT_TRUE(a != b);
  b = a;
  b.SetRFactorCsv(0);
  EXPECT_FALSE(a == b);

  for (const char* name : {"CKVCsvParameter", "CKCCsvParameter"}) {
    const CRuntimeClass* made = CRuntimeClass::FromName(name);
    ASSERT_NE(made, nullptr) << name;
    std::unique_ptr<CObject> object(made->CreateObject());
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
  }
}
