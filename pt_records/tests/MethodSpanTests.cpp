// The PT methods and their nested blocks are read in place when their spans
// tell that the whole block is there in the form the read takes, and into
// a copy otherwise. With every field of a full document set: the span covers
// the stored block exactly; in place and through the copy the same object
// comes out; a nested block with an unknown version or a foreign tag, and
// the block cut at the nested blocks' edges and all along it, fail the span
// and give the same outcome either way, a cut leaving the object as it was.
#include <gtest/gtest.h>

#include <vector>

#include "BlockSpanChecks.h"
#include "ByteBuilder.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::test::CheckSpanAgainstCopy;
using orv::test::StoreBytes;

template <typename T>
void Check(T full, std::size_t stride) {
  SCOPED_TRACE(full.GetRuntimeClass()->m_lpszClassName);
  CheckSpanAgainstCopy(T(), StoreBytes(full), stride);
}

TEST(MethodSpan, PT95MethodAndItsBlocks) {
  CTdocPT95TitrData record;
  orv::test::tda7::FillRecord(record, orv::test::tda7::FullValues());
  const CTdocPT95Method method = record.GetMethod();
  Check(method, 5);
  Check(method.GetPrePara(), 7);
  Check(method.GetCalcPara(), 7);
  Check(method.GetConstPara(), 7);
  Check(method.GetEditInfo(), 1);
}

TEST(MethodSpan, PT83MethodAndItsBlocks) {
  CTdocPT83TitrData record;
  orv::test::tda::FillRecord(record, orv::test::tda::FullValues());
  const CTdocPT83Method method = record.GetMethod();
  Check(method, 5);
  Check(method.GetBefoPara(), 7);
  Check(method.GetCtrlPara(), 7);
  Check(method.GetCalcPara(), 7);
  Check(method.GetPrintPara(), 7);
  Check(method.GetReagentPara(), 1);
  Check(method.GetOptionPara(), 1);
}

// Blocks of an older version are read into a copy: their span is not the
// one of the version written now.
TEST(MethodSpan, OlderVersionsGoThroughTheCopy) {
  CTdocPT83MethodCtrlPara ctrl;
  std::vector<std::uint8_t> stored = StoreBytes(ctrl);
  const size_t version = 1 + stored[0];
  ASSERT_EQ(stored[version + 3], '1');  // "1.10"
  stored[version + 3] = '0';
  EXPECT_EQ(orv::test::StoredSpanOf<CTdocPT83MethodCtrlPara>(stored), orv::tdoc::kNoSpan);
  CTdocPT83MethodCtrlPara start;
  start.SetPe2SecoDispSpd(7);
  const auto inPlace = orv::test::LoadWithBuffer(start, stored, orv::test::kInPlaceBuffer);
  EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(start, stored, orv::test::kCopyBuffer));
  EXPECT_FALSE(inPlace.threw);
}

}  // namespace
