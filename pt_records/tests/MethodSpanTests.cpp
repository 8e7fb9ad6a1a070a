// The PT methods and their nested blocks are read in place when their spans
// tell that the whole block is there in the form the read takes, and into
// a copy otherwise. With every field of a full document set: the span covers
// the stored block exactly; in place and through the copy the same object
// comes out; a nested block with an unknown version or a foreign tag, and
// the block cut at the nested blocks' edges and all along it, fail the span
// and give the same outcome either way, a cut leaving the object as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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
  Check(method.GetTitrPara(), 7);
  Check(method.GetDosePara(), 7);
  Check(method.GetCtrlPara(), 7);
  Check(method.GetReportPara(), 7);
  Check(method.GetAfterPara(), 1);
}

// Inside the PT-95 method: long texts (the 16-bit length form), texts in the
// forms only the copy reads (UTF-16, the 32-bit length) and dates with each
// status come out the same in place and through the copy, with the values
// the bytes stand for.
TEST(MethodSpan, PT95TextFormsAndDateStatuses) {
  CTdocPT95TitrData record;
  orv::test::tda7::FillRecord(record, orv::test::tda7::FullValues());
  CTdocPT95Method method = record.GetMethod();
  method.SetMethodName(CString(std::string(300, 'n')));
  CTdocEditInformation edit = method.GetEditInfo();
  edit.SetCreateOprator(CString(std::string(200, 'o')));
  COleDateTime nullDate(45000.5);
  nullDate.SetStatus(COleDateTime::null);
  edit.SetCreateDate(nullDate);
  method.SetEditInfo(edit);
  Check(method, 13);

  const std::vector<std::uint8_t> stored = StoreBytes(method);
  // MethodName follows the header and the 4 bytes of MethodNo; here in the
  // 16-bit length form: 0xFF, the length, the 300 bytes.
  const std::size_t name = std::size_t{1} + stored[0] + 1 + stored[1 + stored[0]] + 4;
  ASSERT_EQ(stored[name], 0xFF);
  ASSERT_EQ(stored[name + 1] | (stored[name + 2] << 8), 300);
  CTdocPT95Method expected = method;
  expected.SetMethodName("abc");
  const std::vector<std::uint8_t> abc = StoreBytes(expected);
  for (const auto& form : orv::test::AbcInFormsOnlyTheCopyReads()) {
    SCOPED_TRACE(form.what);
    std::vector<std::uint8_t> bytes(stored.begin(), stored.begin() + name);
    bytes.insert(bytes.end(), form.bytes.begin(), form.bytes.end());
    bytes.insert(bytes.end(), stored.begin() + name + 3 + 300, stored.end());
    EXPECT_EQ(orv::test::StoredSpanOf<CTdocPT95Method>(bytes), orv::tdoc::kNoSpan);
    const auto inPlace = orv::test::LoadWithBuffer(CTdocPT95Method(), bytes, orv::test::kInPlaceBuffer);
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(CTdocPT95Method(), bytes, orv::test::kCopyBuffer));
    EXPECT_FALSE(inPlace.threw);
    EXPECT_EQ(inPlace.consumed, bytes.size());
    EXPECT_EQ(inPlace.stored, abc);
  }

  // A status number that is none of the three reads as invalid. The edit
  // information is the last block: its create date's status follows its
  // header.
  const std::vector<std::size_t> tags = orv::test::NestedTags(stored);
  const std::size_t version = tags.back() + 1 + stored[tags.back()];
  const std::size_t status = version + 1 + stored[version];
  ASSERT_EQ(stored[status], COleDateTime::null);
  std::vector<std::uint8_t> bytes = stored;
  bytes[status] = 7;
  COleDateTime invalidDate = nullDate;
  invalidDate.SetStatus(COleDateTime::invalid);
  edit.SetCreateDate(invalidDate);
  expected = method;
  expected.SetEditInfo(edit);
  const auto inPlace = orv::test::LoadWithBuffer(CTdocPT95Method(), bytes, orv::test::kInPlaceBuffer);
  EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(CTdocPT95Method(), bytes, orv::test::kCopyBuffer));
  EXPECT_EQ(inPlace.stored, StoreBytes(expected));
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

// Where the nested block of class name begins in a stored block (its tag's
// length byte) and where the block after it begins.
std::pair<std::size_t, std::size_t> NestedBlock(const std::vector<std::uint8_t>& bytes,
                                                const std::string& name) {
  const std::vector<std::size_t> tags = orv::test::NestedTags(bytes);
  const std::string tag = "FileHeader " + name;
  for (std::size_t k = 0; k < tags.size(); ++k) {
    const std::size_t at = tags[k];
    if (std::string(bytes.begin() + at + 1, bytes.begin() + at + 1 + bytes[at]) == tag)
      return {at, k + 1 < tags.size() ? tags[k + 1] : bytes.size()};
  }
  ADD_FAILURE() << name << " not found";
  return {0, 0};
}
// The offset of a block's first member, past its tag and version texts.
std::size_t MembersAt(const std::vector<std::uint8_t>& bytes, std::size_t tag) {
  const std::size_t version = tag + 1 + bytes[tag];
  return version + 1 + bytes[version];
}

// Inside the PT-83 method: long texts (the 16-bit length form) in the name
// and in a unit, a formula in the forms only the copy reads (UTF-16, the
// 32-bit length), and the control and print blocks in their older versions
// (a method holding one is read through the copy, each block judging its
// own version): the same object in place and through the copy, with the
// values the bytes stand for.
TEST(MethodSpan, PT83TextFormsAndOlderBlocks) {
  CTdocPT83TitrData record;
  orv::test::tda::FillRecord(record, orv::test::tda::FullValues());
  CTdocPT83Method method = record.GetMethod();
  method.SetMethodName(CString(std::string(300, 'n')));
  method.SetCalcParaUnit(2, CString(std::string(260, 'u')));
  method.SetCalcParaFormula(0, "x");
  Check(method, 13);

  const std::vector<std::uint8_t> stored = StoreBytes(method);
  // The name follows the method's header: 0xFF, the 16-bit length, the bytes.
  const std::size_t name = MembersAt(stored, 0);
  ASSERT_EQ(stored[name], 0xFF);
  ASSERT_EQ(stored[name + 1] | (stored[name + 2] << 8), 300);

  auto expectLoads = [](const std::vector<std::uint8_t>& bytes, CTdocPT83Method expected) {
    EXPECT_EQ(orv::test::StoredSpanOf<CTdocPT83Method>(bytes), orv::tdoc::kNoSpan);
    const auto inPlace = orv::test::LoadWithBuffer(CTdocPT83Method(), bytes, orv::test::kInPlaceBuffer);
    EXPECT_EQ(inPlace, orv::test::LoadWithBuffer(CTdocPT83Method(), bytes, orv::test::kCopyBuffer));
    EXPECT_FALSE(inPlace.threw);
    EXPECT_EQ(inPlace.consumed, bytes.size());
    EXPECT_EQ(inPlace.stored, StoreBytes(expected));
  };

  // Formula 0 follows MeasContents, TargetEP and FormulaFlag 0 (4 bytes
  // each); stored as "x" in the one-byte length form.
  const std::size_t formula = MembersAt(stored, NestedBlock(stored, "CTdocPT83MethodCalcPara").first) + 12;
  ASSERT_EQ(stored[formula], 1);
  ASSERT_EQ(stored[formula + 1], 'x');
  CTdocPT83Method abc = method;
  abc.SetCalcParaFormula(0, "abc");
  for (const auto& form : orv::test::AbcInFormsOnlyTheCopyReads()) {
    SCOPED_TRACE(form.what);
    std::vector<std::uint8_t> bytes(stored.begin(), stored.begin() + formula);
    bytes.insert(bytes.end(), form.bytes.begin(), form.bytes.end());
    bytes.insert(bytes.end(), stored.begin() + formula + 2, stored.end());
    expectLoads(bytes, abc);
  }

  {
    SCOPED_TRACE("control block 1.00");
    // "1.10" becomes "1.00" and the twelve fields it added (64 bytes) go:
    // they take their defaults.
    const auto [tag, next] = NestedBlock(stored, "CTdocPT83MethodCtrlPara");
    const std::size_t members = MembersAt(stored, tag);
    ASSERT_EQ(next - members, 348u + 64u);
    std::vector<std::uint8_t> bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(next - 64));
    bytes.insert(bytes.end(), stored.begin() + static_cast<std::ptrdiff_t>(next), stored.end());
    ASSERT_EQ(bytes[members - 2], '1');
    bytes[members - 2] = '0';
    CTdocPT83Method expected = method;
    expected.SetCtrlParaPe2Stab(0);
    expected.SetCtrlParaPe2IntegTime(60);
    expected.SetCtrlParaPe2LimitTime(0);
    expected.SetCtrlParaPe2StabLev(0.1);
    expected.SetCtrlParaPe2FastCutOffTime(1);
    expected.SetCtrlParaPe2FastUnitVol(0.05);
    expected.SetCtrlParaPe2FastDispSpd(100);
    expected.SetCtrlParaPe2SecoCutOffTime(1);
    expected.SetCtrlParaPe2SecoUnitVol(0.05);
    expected.SetCtrlParaPe2SecoDispSpd(100);
    expected.SetCtrlParaP2ChangLev(0.0);
    expected.SetCtrlParaP2ChangWaitTime(0);
    expectLoads(bytes, expected);
  }
  {
    SCOPED_TRACE("print block 1.00");
    // "2.00" becomes "1.00" and DataListSub, stored last, goes: it reads 0.
    const auto [tag, next] = NestedBlock(stored, "CTdocPT83MethodPrintPara");
    const std::size_t members = MembersAt(stored, tag);
    ASSERT_EQ(next - members, 26u * 4u);
    std::vector<std::uint8_t> bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(next - 4));
    bytes.insert(bytes.end(), stored.begin() + static_cast<std::ptrdiff_t>(next), stored.end());
    ASSERT_EQ(bytes[members - 4], '2');
    bytes[members - 4] = '1';
    CTdocPT83Method expected = method;
    expected.SetPrintParaDataListSub(0);
    expectLoads(bytes, expected);
  }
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
