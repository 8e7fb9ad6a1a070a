#include <gtest/gtest.h>

#include "ByteBuilder.h"
#include "CodePage.h"
#include "TdocPT83MethodBefoPara.h"
#include "TdocPT83MethodDosePara.h"
#include "TdocPT83MethodModePara.h"
#include "TdocPT83MethodTitrPara.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// Field values of one pre-dose step, in the layout's order.
struct Step {
  short doseMode, buretteNo, detectMode;
  double maxVolume, stopLev, diffStopLev;
  int cutOffTime;
  double dispVolume;
  short dispSpeed, dispDirec;
  int waitTime;
  short stirSpeed;
};

Step DistinctStep(int i) {
  return Step{short(1 + i % 4), short(2 + i), short(3 + i), 10.5 + i, -120.25 - i, 33.5 + i,
              40 + i, 0.05 * (i + 1), short(60 + i), short(i % 2), 70 + i, short(-2 - i)};
}

void AppendStep(ByteBuilder& b, const Step& s) {
  b.Header("CTdocPT83MethodBefoParaOne", "1.00")
      .Short(s.doseMode).Short(s.buretteNo).Short(s.detectMode)
      .Double(s.maxVolume).Double(s.stopLev).Double(s.diffStopLev)
      .I32(s.cutOffTime).Double(s.dispVolume)
      .Short(s.dispSpeed).Short(s.dispDirec).I32(s.waitTime).Short(s.stirSpeed);
}

void Fill(CTdocPT83MethodBefoParaOne& o, const Step& s) {
  o.SetDoseMode(s.doseMode);
  o.SetBuretteNo(s.buretteNo);
  o.SetDetectMode(s.detectMode);
  o.SetMaxVolume(s.maxVolume);
  o.SetStopLev(s.stopLev);
  o.SetDiffStopLev(s.diffStopLev);
  o.SetCutOffTime(s.cutOffTime);
  o.SetDispVolume(s.dispVolume);
  o.SetDispSpeed(s.dispSpeed);
  o.SetDispDirec(s.dispDirec);
  o.SetWaitTime(s.waitTime);
  o.SetStirSpeed(s.stirSpeed);
}

void ExpectStep(const CTdocPT83MethodBefoParaOne& o, const Step& s) {
  EXPECT_EQ(o.GetDoseMode(), s.doseMode);
  EXPECT_EQ(o.GetBuretteNo(), s.buretteNo);
  EXPECT_EQ(o.GetDetectMode(), s.detectMode);
  EXPECT_EQ(o.GetMaxVolume(), s.maxVolume);
  EXPECT_EQ(o.GetStopLev(), s.stopLev);
  EXPECT_EQ(o.GetDiffStopLev(), s.diffStopLev);
  EXPECT_EQ(o.GetCutOffTime(), s.cutOffTime);
  EXPECT_EQ(o.GetDispVolume(), s.dispVolume);
  EXPECT_EQ(o.GetDispSpeed(), s.dispSpeed);
  EXPECT_EQ(o.GetDispDirec(), s.dispDirec);
  EXPECT_EQ(o.GetWaitTime(), s.waitTime);
  EXPECT_EQ(o.GetStirSpeed(), s.stirSpeed);
}

const Step kDefaultStep{0, 1, 1, 20.0, 0.0, 0.0, 0, 0.1, 50, 0, 0, 4};

TEST(PT83MethodBlocks, Defaults) {
  CTdocPT83MethodModePara mode;
  EXPECT_EQ(mode.GetTitrMode(), 1);
  EXPECT_EQ(mode.GetTitrForm(), 0);

  CTdocPT83MethodBefoPara befo;
  EXPECT_EQ(befo.GetCount(), 0);
  for (short i = 0; i < 10; ++i) ExpectStep(befo.GetBefoParaOne(i), kDefaultStep);

  CTdocPT83MethodTitrPara titr;
  EXPECT_EQ(StoreBytes(titr), ByteBuilder()
                                  .Header("CTdocPT83MethodTitrPara", "1.00")
                                  .Short(1).Double(20.0).Short(1).Short(0).Short(0).Short(0)
                                  .I32(0).Short(0)
                                  .Bytes());

  CTdocPT83MethodDosePara dose;
  EXPECT_EQ(StoreBytes(dose), ByteBuilder()
                                  .Header("CTdocPT83MethodDosePara", "1.00")
                                  .Double(20.0).Double(0.0).Double(0.0).I32(0).Double(0.1)
                                  .Short(50).I32(0)
                                  .Bytes());

  // InitParameter restores the defaults after changes.
  befo.SetBefoParaOneDispSpeed(3, 99);
  befo.SetCount(5);
  titr.SetDetectMain(7);
  befo.InitParameter();
  titr.InitParameter();
  EXPECT_EQ(befo.GetCount(), 0);
  EXPECT_EQ(befo.GetBefoParaOneDispSpeed(3), 50);
  EXPECT_EQ(titr.GetDetectMain(), 1);
}

// Each block against the bytes its field table gives, both ways.
TEST(PT83MethodBlocks, LayoutsFromTheFieldTables) {
  CTdocPT83MethodModePara mode;
  mode.SetTitrMode(6);
  mode.SetTitrForm(-3);
  const auto modeBytes =
      ByteBuilder().Header("CTdocPT83MethodModePara", "1.00").Short(6).Short(-3).Bytes();
  EXPECT_EQ(StoreBytes(mode), modeBytes);
  CTdocPT83MethodModePara modeLoaded;
  EXPECT_EQ(LoadBytes(modeLoaded, modeBytes), modeBytes.size());
  EXPECT_EQ(modeLoaded.GetTitrMode(), 6);
  EXPECT_EQ(modeLoaded.GetTitrForm(), -3);

  CTdocPT83MethodBefoParaOne step;
  Fill(step, DistinctStep(3));
  ByteBuilder stepBytes;
  AppendStep(stepBytes, DistinctStep(3));
  const auto stored = StoreBytes(step);
  EXPECT_EQ(stored, stepBytes.Bytes());
  // 64 bytes of fields after the two texts.
  EXPECT_EQ(stored.size(), ByteBuilder().Header("CTdocPT83MethodBefoParaOne", "1.00").Size() + 64);
  CTdocPT83MethodBefoParaOne stepLoaded;
  LoadBytes(stepLoaded, stepBytes.Bytes());
  ExpectStep(stepLoaded, DistinctStep(3));

  CTdocPT83MethodTitrPara titr;
  titr.SetBuretteNo(2);
  titr.SetMaxVolume(12.5);
  titr.SetDetectMain(5);
  titr.SetDetectSub(12);
  titr.SetPhPola(1);
  titr.SetDirection(2);
  titr.SetWaitTime(-30);
  titr.SetDoseMode(3);
  const auto titrBytes = ByteBuilder()
                             .Header("CTdocPT83MethodTitrPara", "1.00")
                             .Short(2).Double(12.5).Short(5).Short(12).Short(1).Short(2)
                             .I32(-30).Short(3)
                             .Bytes();
  EXPECT_EQ(StoreBytes(titr), titrBytes);
  CTdocPT83MethodTitrPara titrLoaded;
  LoadBytes(titrLoaded, titrBytes);
  EXPECT_EQ(StoreBytes(titrLoaded), titrBytes);
  EXPECT_EQ(titrLoaded.GetDetectSub(), 12);
  EXPECT_EQ(titrLoaded.GetWaitTime(), -30);

  CTdocPT83MethodDosePara dose;
  dose.SetMaxVolume(9.75);
  dose.SetStopLev(-250.5);
  dose.SetDiffStopLev(80.0);
  dose.SetCutOffTime(15);
  dose.SetDispVolume(0.025);
  dose.SetDispSpeed(75);
  dose.SetWaitTime(12);
  const auto doseBytes = ByteBuilder()
                             .Header("CTdocPT83MethodDosePara", "1.00")
                             .Double(9.75).Double(-250.5).Double(80.0).I32(15).Double(0.025)
                             .Short(75).I32(12)
                             .Bytes();
  EXPECT_EQ(StoreBytes(dose), doseBytes);
  CTdocPT83MethodDosePara doseLoaded;
  LoadBytes(doseLoaded, doseBytes);
  EXPECT_EQ(StoreBytes(doseLoaded), doseBytes);
  EXPECT_EQ(doseLoaded.GetDispVolume(), 0.025);
}

// The pre-dose block writes all ten steps whatever Count says.
TEST(PT83MethodBlocks, PreDoseBlockCarriesAllTenSteps) {
  CTdocPT83MethodBefoPara befo;
  befo.SetCount(3);
  ByteBuilder expected;
  expected.Header("CTdocPT83MethodBefoPara", "1.00").Short(3);
  for (short i = 0; i < 10; ++i) {
    CTdocPT83MethodBefoParaOne step;
    Fill(step, DistinctStep(i));
    befo.SetBefoParaOne(i, step);
    AppendStep(expected, DistinctStep(i));
  }
  EXPECT_EQ(StoreBytes(befo), expected.Bytes());

  CTdocPT83MethodBefoPara loaded;
  EXPECT_EQ(LoadBytes(loaded, expected.Bytes()), expected.Size());
  EXPECT_EQ(loaded.GetCount(), 3);
  for (short i = 0; i < 10; ++i) ExpectStep(loaded.GetBefoParaOne(i), DistinctStep(i));
}

// A 16-bit member travels as the 4 bytes of its sign-extended value and comes
// back as the low 16 bits of what is stored.
TEST(PT83MethodBlocks, ShortMembersTravelAsFourBytes) {
  CTdocPT83MethodModePara mode;
  mode.SetTitrMode(-1);
  mode.SetTitrForm(-2);
  const auto stored = StoreBytes(mode);
  const std::vector<std::uint8_t> tail(stored.end() - 8, stored.end());
  EXPECT_EQ(tail, (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}));

  struct Case {
    std::int32_t stored;
    short read;
  } cases[] = {{65537, 1}, {65540, 4}, {-1, -1}, {0x12348000, -32768}, {32767, 32767}};
  for (const Case& c : cases) {
    const auto bytes = ByteBuilder().Header("CTdocPT83MethodModePara", "1.00").I32(c.stored).I32(0).Bytes();
    CTdocPT83MethodModePara loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetTitrMode(), c.read) << c.stored;
  }
}

// A block that meets a foreign tag or a version it does not read keeps its
// values, and the stream stands right after the two texts.
TEST(PT83MethodBlocks, ForeignHeaderOrVersionLeavesBlockUnchanged) {
  CTdocPT83MethodDosePara original;
  original.SetMaxVolume(3.5);
  original.SetWaitTime(9);
  struct Case {
    const char* tag;
    const char* version;
  } cases[] = {{"CTdocPT83MethodDosePara", "1.10"},
               {"CTdocPT83MethodDosePara", "0.99"},
               {"CTdocPT83MethodTitrPara", "1.00"},
               {"ctdocpt83methoddosepara", "1.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.version);
    ByteBuilder header;
    header.Header(c.tag, c.version);
    const auto bytes = ByteBuilder(header).Double(1.0).Double(2.0).Double(3.0).I32(4).Double(5.0)
                           .Short(6).I32(7).Bytes();
    CTdocPT83MethodDosePara dose(original);
    EXPECT_EQ(LoadBytes(dose, bytes), header.Size());
    EXPECT_EQ(StoreBytes(dose), StoreBytes(original));
  }

  // The pre-dose block itself: its steps stay unread too.
  CTdocPT83MethodBefoPara befoOriginal;
  befoOriginal.SetCount(4);
  ByteBuilder befoHeader;
  befoHeader.Header("CTdocPT83MethodBefoPara", "1.10");
  ByteBuilder befoBytes(befoHeader);
  befoBytes.Short(1);
  for (short i = 0; i < 10; ++i) AppendStep(befoBytes, DistinctStep(i));
  CTdocPT83MethodBefoPara befoKept(befoOriginal);
  EXPECT_EQ(LoadBytes(befoKept, befoBytes.Bytes()), befoHeader.Size());
  EXPECT_EQ(StoreBytes(befoKept), StoreBytes(befoOriginal));

  // Inside the pre-dose block a foreign step leaves that step alone and the
  // next step is read from where the stream stands.
  ByteBuilder bytes;
  bytes.Header("CTdocPT83MethodBefoPara", "1.00").Short(2);
  bytes.Header("CTdocPT83MethodBefoParaOne", "1.10");
  for (short i = 1; i < 10; ++i) AppendStep(bytes, DistinctStep(i));
  CTdocPT83MethodBefoPara befo;
  EXPECT_EQ(LoadBytes(befo, bytes.Bytes()), bytes.Size());
  EXPECT_EQ(befo.GetCount(), 2);
  ExpectStep(befo.GetBefoParaOne(0), kDefaultStep);
  ExpectStep(befo.GetBefoParaOne(1), DistinctStep(1));
  ExpectStep(befo.GetBefoParaOne(9), DistinctStep(9));
}

TEST(PT83MethodBlocks, StreamEndingEarlyThrowsAndKeepsTheBlock) {
  ByteBuilder bytes;
  bytes.Header("CTdocPT83MethodBefoPara", "1.00").Short(4);
  for (short i = 0; i < 5; ++i) AppendStep(bytes, DistinctStep(i));
  CTdocPT83MethodBefoPara befo;
  EXPECT_THROW(LoadBytes(befo, bytes.Bytes()), CArchiveException);
  EXPECT_EQ(befo.GetCount(), 0);
  ExpectStep(befo.GetBefoParaOne(0), kDefaultStep);
}

TEST(PT83MethodBlocks, StepIndexRules) {
  CTdocPT83MethodBefoPara befo;
  CTdocPT83MethodBefoParaOne step;
  Fill(step, DistinctStep(0));
  befo.SetBefoParaOne(0, step);
  Fill(step, DistinctStep(9));
  befo.SetBefoParaOne(9, step);

  // Whole steps outside 0..9: step 0 is read, nothing is written.
  for (short bad : {short(-1), short(10), short(32767)}) {
    ExpectStep(befo.GetBefoParaOne(bad), DistinctStep(0));
    befo.SetBefoParaOne(bad, CTdocPT83MethodBefoParaOne());
  }
  ExpectStep(befo.GetBefoParaOne(0), DistinctStep(0));
  ExpectStep(befo.GetBefoParaOne(9), DistinctStep(9));

  // Per-field access within the steps.
  befo.SetBefoParaOneStirSpeed(5, 7);
  befo.SetBefoParaOneDispVolume(5, 0.3);
  EXPECT_EQ(befo.GetBefoParaOneStirSpeed(5), 7);
  EXPECT_EQ(befo.GetBefoParaOne(5).GetDispVolume(), 0.3);
  EXPECT_EQ(befo.GetBefoParaOneWaitTime(9), DistinctStep(9).waitTime);

  // Per-field access outside the steps stays inside the block.
  befo.SetBefoParaOneStirSpeed(10, 11);
  befo.SetBefoParaOneMaxVolume(-1, 11.0);
  EXPECT_EQ(befo.GetBefoParaOneStirSpeed(10), DistinctStep(0).stirSpeed);
  EXPECT_EQ(befo.GetBefoParaOneMaxVolume(-1), DistinctStep(0).maxVolume);
  ExpectStep(befo.GetBefoParaOne(0), DistinctStep(0));
}

TEST(PT83MethodBlocks, CopiesAreDeep) {
  CTdocPT83MethodBefoPara source;
  source.SetCount(2);
  source.SetBefoParaOneBuretteNo(4, 8);
  CTdocPT83MethodBefoPara copy(source);
  EXPECT_EQ(StoreBytes(copy), StoreBytes(source));
  copy.SetBefoParaOneBuretteNo(4, 9);
  copy.SetCount(1);
  EXPECT_EQ(source.GetBefoParaOneBuretteNo(4), 8);
  EXPECT_EQ(source.GetCount(), 2);

  CTdocPT83MethodBefoPara assigned;
  assigned = source;
  EXPECT_EQ(StoreBytes(assigned), StoreBytes(source));

  CTdocPT83MethodTitrPara titr;
  titr.SetMaxVolume(7.0);
  CTdocPT83MethodTitrPara titrCopy(titr);
  titrCopy.SetMaxVolume(8.0);
  EXPECT_EQ(titr.GetMaxVolume(), 7.0);
}

TEST(PT83MethodBlocks, ReadByPointerThroughTheRuntimeClass) {
  // Object framing: WORD 0xFFFF, WORD schema, WORD name length, the name.
  const std::string name = "CTdocPT83MethodModePara";
  const auto bytes = ByteBuilder()
                         .U16(0xFFFF).U16(0).U16(static_cast<std::uint16_t>(name.size()))
                         .Raw(std::vector<std::uint8_t>(name.begin(), name.end()))
                         .Header(name, "1.00").Short(3).Short(2)
                         .Bytes();
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  CTdocPT83MethodModePara* mode = nullptr;
  ar >> mode;
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->GetTitrMode(), 3);
  EXPECT_EQ(mode->GetTitrForm(), 2);
  delete mode;
  EXPECT_NE(CRuntimeClass::FromName("CTdocPT83MethodBefoParaOne"), nullptr);
  EXPECT_NE(CRuntimeClass::FromName("CTdocPT83MethodDosePara"), nullptr);
}

class PT83MethodTextsTest : public ::testing::TestWithParam<orv::UILanguage> {
 protected:
  void SetUp() override { orv::SetUILanguage(GetParam()); }
  void TearDown() override { orv::ResetLocaleSettings(); }
  // Texts are compared in UTF-8; the blocks hand out code-page bytes.
  static std::string U8(const CString& text) { return orv::ToUtf8(text.str()); }
  std::string Pick(const char* english, const char* japanese) const {
    return GetParam() == orv::UILanguage::Japanese ? japanese : english;
  }
};

TEST_P(PT83MethodTextsTest, FormattedTexts) {
  CTdocPT83MethodBefoParaOne step;
  step.SetBuretteNo(3);
  EXPECT_EQ(step.GetFormattedBuretteNo(), "-");  // not used: dose mode 0
  step.SetDoseMode(2);
  EXPECT_EQ(step.GetFormattedBuretteNo(), "3");
  EXPECT_EQ(U8(step.GetStrDoseMode()), Pick("Level stop", "電位停止"));
  step.SetDoseMode(4);
  EXPECT_EQ(U8(step.GetStrDoseMode()), Pick("Pump", "大容量ポンプ"));

  CTdocPT83MethodBefoPara befo;
  befo.SetBefoParaOne(6, step);
  EXPECT_EQ(U8(befo.GetStrBefoParaOneDoseMode(6)), Pick("Pump", "大容量ポンプ"));
  EXPECT_EQ(befo.GetFormattedBefoParaOneBuretteNo(6), "3");
  EXPECT_EQ(befo.GetFormattedBefoParaOneBuretteNo(5), "-");
  EXPECT_EQ(U8(befo.GetStrBefoParaOneDoseMode(5)), Pick("None", "しない"));

  CTdocPT83MethodTitrPara titr;
  EXPECT_EQ(titr.GetFormattedMaxVolume(), "20.0000");
  titr.SetBuretteNo(2);
  EXPECT_EQ(titr.GetFormattedBuretteNo(), "No.2");  // whatever the dose mode
  titr.SetMaxVolume(1.23456);
  EXPECT_EQ(titr.GetFormattedMaxVolume(), "1.2346");
  titr.SetPhPola(1);
  titr.SetDirection(2);
  titr.SetDoseMode(4);  // pump is no dose mode of the titration
  EXPECT_EQ(U8(titr.GetStrPhPola()), Pick("Reverse", "反転"));
  EXPECT_EQ(U8(titr.GetStrDirection()), Pick("Negative", "負方向"));
  EXPECT_EQ(titr.GetStrDoseMode(), "");

  CTdocPT83MethodDosePara dose;
  EXPECT_EQ(dose.GetFormattedDispVolume(), "0.10");
  EXPECT_EQ(dose.GetFormattedMaxVolume(), "20.0000");
  dose.SetDispVolume(0.125);
  EXPECT_EQ(dose.GetFormattedDispVolume(), "0.13");  // half up
}

INSTANTIATE_TEST_SUITE_P(Languages, PT83MethodTextsTest,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese),
                         [](const auto& info) {
                           return info.param == orv::UILanguage::Japanese ? "Japanese" : "English";
                         });

}  // namespace
