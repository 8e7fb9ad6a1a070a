// Reagent, changer-sequence, option and check blocks.
#include <gtest/gtest.h>

#include "ByteBuilder.h"
#include "TdocPT83ChangerSequenceStep.h"
#include "TdocPT83MethodCheck80Para.h"
#include "TdocPT83MethodOptionPara.h"
#include "TdocPT83MethodReagentPara.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

TEST(ReagentBlock, DefaultsLayoutAndIndexGuards) {
  CTdocPT83MethodReagentPara reagent;
  ByteBuilder expected;
  expected.Header("CTdocPT83MethodReagentPara", "1.00");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(reagent.GetReagentNo(static_cast<short>(i)), 0);
    expected.I32(0);
  }
  EXPECT_EQ(StoreBytes(reagent), expected.Bytes());

  ByteBuilder stream;
  stream.Header("CTdocPT83MethodReagentPara", "1.00");
  for (int i = 0; i < 10; ++i) stream.I32(i == 9 ? -3 : 11 + i);
  EXPECT_EQ(LoadBytes(reagent, stream.Bytes()), stream.Size());
  EXPECT_EQ(reagent.GetReagentNo(0), 11);
  EXPECT_EQ(reagent.GetReagentNo(8), 19);
  EXPECT_EQ(reagent.GetReagentNo(9), -3);

  reagent.SetReagentNo(10, 77);
  reagent.SetReagentNo(-1, 77);
  EXPECT_EQ(StoreBytes(reagent), stream.Bytes());
  EXPECT_EQ(reagent.GetReagentNo(10), 11);
  EXPECT_EQ(reagent.GetReagentNo(-1), 11);
}

TEST(ChangerSequence, DefaultsLayoutAndIndexGuards) {
  CTdocPT83ChangerSequenceStep seq;
  ByteBuilder expected;
  expected.Header("CTdocPT83ChangerSequenceStep", "1.00");
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(seq.GetSeqStep(static_cast<short>(i)), -1);
    expected.I32(-1);
  }
  EXPECT_EQ(StoreBytes(seq), expected.Bytes());

  seq.SetSeqStep(0, 5);
  seq.SetSeqStep(19, 6);
  seq.SetSeqStep(20, 9);
  EXPECT_EQ(seq.GetSeqStep(20), 5);
  EXPECT_EQ(seq.GetSeqStep(19), 6);
  EXPECT_EQ(seq.GetSeqStep(-1), 5);
}

ByteBuilder SequenceStream(const char* header, const char* version, short first) {
  ByteBuilder b;
  b.Text(header).Text(version);
  for (int i = 0; i < 20; ++i) b.I32(first + i);
  return b;
}

TEST(OptionBlock, HoldsItsSequenceByValue) {
  CTdocPT83MethodOptionPara option;
  EXPECT_EQ(option.GetA2Sequence(), 0);
  for (short i = 0; i < 20; ++i) EXPECT_EQ(option.GetSeqStep(i), -1);

  CTdocPT83ChangerSequenceStep copy = option.GetA2SeqStep();
  copy.SetSeqStep(3, 42);
  EXPECT_EQ(option.GetSeqStep(3), -1);
  option.SetA2SeqStep(copy);
  EXPECT_EQ(option.GetSeqStep(3), 42);
  option.SetSeqStep(4, 43);
  option.SetSeqStep(20, 44);
  EXPECT_EQ(option.GetA2SeqStep().GetSeqStep(4), 43);
  EXPECT_EQ(option.GetSeqStep(20), -1);
}

TEST(OptionBlock, LayoutIsTheModeThenTheSequenceWithItsOwnHeader) {
  ByteBuilder stream;
  stream.Header("CTdocPT83MethodOptionPara", "1.00").I32(2).Raw(
      SequenceStream("FileHeader CTdocPT83ChangerSequenceStep", "1.00", 100).Bytes());
  CTdocPT83MethodOptionPara option;
  EXPECT_EQ(LoadBytes(option, stream.Bytes()), stream.Size());
  EXPECT_EQ(option.GetA2Sequence(), 2);
  EXPECT_EQ(option.GetSeqStep(0), 100);
  EXPECT_EQ(option.GetSeqStep(19), 119);
  EXPECT_EQ(StoreBytes(option), stream.Bytes());
}

TEST(OptionBlock, ASequenceOfAnotherVersionKeepsTheStepsButTheModeIsRead) {
  CTdocPT83MethodOptionPara option;
  option.SetSeqStep(0, 7);
  ByteBuilder stream;
  stream.Header("CTdocPT83MethodOptionPara", "1.00").I32(3).Raw(
      SequenceStream("FileHeader CTdocPT83ChangerSequenceStep", "1.01", 100).Bytes());
  // Only the sequence's two texts are consumed; its values stay unread.
  EXPECT_EQ(LoadBytes(option, stream.Bytes()), stream.Size() - 20 * 4);
  EXPECT_EQ(option.GetA2Sequence(), 3);
  EXPECT_EQ(option.GetSeqStep(0), 7);
  EXPECT_EQ(option.GetSeqStep(1), -1);
}

TEST(CheckBlock, DefaultsAndLayout) {
  CTdocPT83MethodCheck80Para check;
  EXPECT_DOUBLE_EQ(check.GetMinimamUnit(), 0.01);
  EXPECT_EQ(check.GetDeleteLoop(), 4);
  EXPECT_EQ(check.GetEPLoop(), 8);
  EXPECT_DOUBLE_EQ(check.GetDelete(), 10.0);
  EXPECT_DOUBLE_EQ(check.GetParameter1(), 0.0);
  EXPECT_EQ(check.GetE8Parameter(), 0);
  EXPECT_DOUBLE_EQ(check.GetSIETempCoef(), 2.0);

  ByteBuilder stream;
  stream.Header("CTdocPT83MethodCheck80Para", "1.00")
      .Double(0.5)   // MinimamUnit
      .I32(6)        // DeleteLoop
      .I32(9)        // EPLoop
      .Double(11.5)  // Delete
      .Double(1.5)   // Parameter1
      .Double(2.5)   // Parameter2
      .Double(3.5)   // Parameter3
      .I32(-8)       // E8Parameter
      .I32(0x10009)  // E9Parameter: only the low 16 bits count
      .Double(2.25); // SIETempCoef
  EXPECT_EQ(LoadBytes(check, stream.Bytes()), stream.Size());
  EXPECT_DOUBLE_EQ(check.GetMinimamUnit(), 0.5);
  EXPECT_EQ(check.GetDeleteLoop(), 6);
  EXPECT_EQ(check.GetEPLoop(), 9);
  EXPECT_DOUBLE_EQ(check.GetDelete(), 11.5);
  EXPECT_DOUBLE_EQ(check.GetParameter1(), 1.5);
  EXPECT_DOUBLE_EQ(check.GetParameter2(), 2.5);
  EXPECT_DOUBLE_EQ(check.GetParameter3(), 3.5);
  EXPECT_EQ(check.GetE8Parameter(), -8);
  EXPECT_EQ(check.GetE9Parameter(), 9);
  EXPECT_DOUBLE_EQ(check.GetSIETempCoef(), 2.25);
}

}  // namespace
