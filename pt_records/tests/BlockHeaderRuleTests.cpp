// The loading rule shared by the method blocks, the methods, the combined
// method and the variables and their lists: a foreign tag or an unknown version reads nothing more and keeps
// the object; a stream that ends inside the members fails and keeps it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockSpanChecks.h"
#include "ByteBuilder.h"
#include "TdocPT83ChangerSequenceStep.h"
#include "TdocPT83CombineMethod.h"
#include "TdocPT83DataListData.h"
#include "TdocPT83Method.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT83MethodCheck80Para.h"
#include "TdocPT83MethodCtrlPara.h"
#include "TdocPT83MethodOptionPara.h"
#include "TdocPT83MethodPrintPara.h"
#include "TdocPT83MethodReagentPara.h"
#include "TdocPT95EPData.h"
#include "TdocPT95Method.h"
#include "TdocPT95TitrDataUnitInfo.h"
#include "TdocPT83VariableList.h"
#include "TdocPT95VariableList.h"
#include "TdocPT95Variable.h"
#include "TdocPT83Variable.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// A value that differs from the defaults, per class.
void Change(CTdocPT83MethodCtrlPara& o) { o.SetPe2SecoDispSpd(7); }
void Change(CTdocPT83MethodCalcPara& o) { o.SetFormula(2, "C1+C2"); }
void Change(CTdocPT83MethodPrintPara& o) { o.SetDataListSub(3); }
void Change(CTdocPT83MethodReagentPara& o) { o.SetReagentNo(9, 4); }
void Change(CTdocPT83ChangerSequenceStep& o) { o.SetSeqStep(19, 4); }
void Change(CTdocPT83MethodOptionPara& o) { o.SetA2Sequence(4); }
void Change(CTdocPT83MethodCheck80Para& o) { o.SetSIETempCoef(4.5); }
void Change(CTdocPT83Method& o) { o.SetCalcParaFormula(1, "C1"); }
void Change(CTdocPT83CombineMethod& o) { o.SetConnectGain(4, 2); }
void Change(CTdocPT95Method& o) { o.SetPreParaStopLev(4, "1.50"); }
void Change(CTdocPT95MethodPrePara& o) { o.SetPreParaOneDispSpeed(4, 7); }
void Change(CTdocPT95VariableList& o) { o.SetCalcVarValue(75, "2.5"); }
void Change(CTdocPT95Variable& o) { o.Set42Flag(3); }
void Change(CTdocPT83VariableList& o) { o.SetCalcVarName(99, "Z9"); }
void Change(CTdocPT83Variable& o) { o.SetName("R1"); }

template <typename T>
class BlockHeaderRule : public ::testing::Test {};

using Classes = ::testing::Types<CTdocPT83MethodCtrlPara, CTdocPT83MethodCalcPara,
                                 CTdocPT83MethodPrintPara, CTdocPT83MethodReagentPara,
                                 CTdocPT83ChangerSequenceStep, CTdocPT83MethodOptionPara,
                                 CTdocPT83MethodCheck80Para, CTdocPT83Method,
                                 CTdocPT83CombineMethod, CTdocPT95Method, CTdocPT95MethodPrePara,
                                 CTdocPT95VariableList, CTdocPT95Variable,
                                 CTdocPT83VariableList, CTdocPT83Variable>;
TYPED_TEST_SUITE(BlockHeaderRule, Classes);

TYPED_TEST(BlockHeaderRule, ForeignTagOrUnknownVersionKeepsTheObject) {
  const std::string own = TypeParam().GetRuntimeClass()->m_lpszClassName;
  TypeParam object;
  Change(object);
  const std::vector<uint8_t> before = StoreBytes(object);
  // A valid member stream after each header: it must stay unread.
  const size_t tagSize = ByteBuilder().Text("FileHeader " + own).Size();
  const size_t headerSize = tagSize + 1 + before[tagSize];
  const std::vector<uint8_t> members(before.begin() + headerSize, before.end());

  const struct {
    std::string tag;
    std::string version;
  } cases[] = {
      {"FileHeader " + own, "9.99"},
      {"FileHeader " + own, ""},
      {"FileHeader " + own + " ", "1.00"},
      {"fileheader " + own, "1.00"},
      {"FileHeader CTdocPT83Sample", "1.00"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag + "/" + c.version);
    ByteBuilder stream;
    stream.Text(c.tag).Text(c.version).Raw(members);
    TypeParam loaded;
    Change(loaded);
    EXPECT_EQ(LoadBytes(loaded, stream.Bytes()), ByteBuilder().Text(c.tag).Text(c.version).Size());
    EXPECT_EQ(StoreBytes(loaded), before);
  }
}

TYPED_TEST(BlockHeaderRule, StreamEndingInsideTheMembersFailsAndKeepsTheObject) {
  TypeParam full;
  const std::vector<uint8_t> stored = StoreBytes(full);
  TypeParam object;
  Change(object);
  const std::vector<uint8_t> before = StoreBytes(object);
  for (size_t cut : {stored.size() - 1, stored.size() - 9, stored.size() / 2}) {
    SCOPED_TRACE(cut);
    const std::vector<uint8_t> truncated(stored.begin(), stored.begin() + cut);
    EXPECT_THROW(LoadBytes(object, truncated), CArchiveException);
    EXPECT_EQ(StoreBytes(object), before);
  }
}

// A variable list is read in place only when every text in it has a form
// whose length is known before reading; a name in the UTF-16 or the 32-bit
// form sends the whole list through the copy, with the same result.
TEST(VariableListForms, EveryTextFormLoadsTheSame) {
  const std::string longName(300, 'L');
  const struct {
    const char* what;
    int odd;  // the variable whose name takes another form, -1 for none
    std::vector<uint8_t> name;
    std::string expected;
  } cases[] = {
      {"one-byte forms only", -1, {}, ""},
      {"16-bit form", 4, ByteBuilder().Byte(0xFF).U16(2).Byte('N').Byte('4').Bytes(), "N4"},
      {"long name", 5, ByteBuilder().Text(longName).Bytes(), longName},
      {"32-bit form", 6, ByteBuilder().Byte(0xFF).U16(0xFFFF).U32(2).Byte('N').Byte('6').Bytes(), "N6"},
      {"UTF-16 text", 7, ByteBuilder().Byte(0xFF).U16(0xFFFE).Byte(2).Byte('N').Byte(0).Byte('7').Byte(0).Bytes(),
       "N7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ByteBuilder stream;
    stream.Header("CTdocPT83VariableList", "1.00").Byte(0).Short(5);
    for (int i = 0; i < CTdocPT83VariableList::kVariableCount; ++i) {
      stream.Header("CTdocPT83Variable", "1.00");
      if (i == c.odd)
        stream.Raw(c.name);
      else
        stream.Text("V" + std::to_string(i));
      stream.Double(i + 0.5).I32(0x10000 + i).Byte(1).Byte(static_cast<uint8_t>(i));
    }
    CTdocPT83VariableList list;
    EXPECT_EQ(LoadBytes(list, stream.Bytes()), stream.Size());
    EXPECT_EQ(list.GetRoundUpFlag(), 0);
    EXPECT_EQ(list.GetRoundUpDigit(), 5);
    for (short i = 0; i < CTdocPT83VariableList::kVariableCount; ++i) {
      EXPECT_EQ(list.GetCalcVarName(i).str(), i == c.odd ? c.expected : "V" + std::to_string(i));
      EXPECT_EQ(list.GetCalcVarValue(i), i + 0.5);
      EXPECT_EQ(list.GetCalcVarMode(i), i);  // the low 16 bits
      EXPECT_EQ(list.GetCalcVarUseFlag(i), 1);
      EXPECT_EQ(list.GetCalcVar42Flag(i), i);
    }
  }
}

// A list read in place is assigned from the bytes its span pass checked,
// without a second check; these lists, built by hand, hold what that path
// must decode alike: the round-up flag 200 (a byte read without sign), a
// round-up digit with high bits (only the low 16 kept), names and values at
// the edges of the one-byte and 16-bit length forms. In place (from an
// empty and from a filled buffer) and through the copy, the list must equal
// one built through its setters. The last variable cut, or with a foreign
// tag or an unknown version, fails the span: every path gives the same
// outcome, and the cut leaves every variable as it was.
template <typename List>
struct ListInPlace;
template <>
struct ListInPlace<CTdocPT83VariableList> {
  static constexpr const char* kVariable = "CTdocPT83Variable";
  static void Members(ByteBuilder& b, int i) {
    b.Double(i + 0.25).I32(0x10000 + i).Byte(i % 2 ? 200 : 1).Byte(static_cast<uint8_t>(i));
  }
  static void Set(CTdocPT83VariableList& l, short i) {
    l.SetCalcVarValue(i, i + 0.25);
    l.SetCalcVarMode(i, i);  // the low 16 bits
    l.SetCalcVarUseFlag(i, i % 2 ? 200 : 1);
    l.SetCalcVar42Flag(i, i);
  }
};
template <>
struct ListInPlace<CTdocPT95VariableList> {
  static constexpr const char* kVariable = "CTdocPT95Variable";
  static std::string Value(int i) {
    return i % 3 == 0 ? std::string(260 + i, '7') : std::to_string(i) + ".5";
  }
  static void Members(ByteBuilder& b, int i) {
    const std::string value = Value(i);
    if (i % 3 == 0)  // 16-bit form, a length above one byte
      b.Byte(0xFF).U16(static_cast<uint16_t>(value.size())).Raw({value.begin(), value.end()});
    else
      b.Text(value);
    b.I32(-i).Byte(i % 2 ? 200 : 1).Byte(static_cast<uint8_t>(i));
  }
  static void Set(CTdocPT95VariableList& l, short i) {
    l.SetCalcVarValue(i, CString(Value(i)));
    l.SetCalcVarMode(i, -i);
    l.SetCalcVarUseFlag(i, i % 2 ? 200 : 1);
    l.SetCalcVar42Flag(i, i);
  }
};

template <typename List>
class VariableListInPlace : public ::testing::Test {};
using ListClasses = ::testing::Types<CTdocPT83VariableList, CTdocPT95VariableList>;
TYPED_TEST_SUITE(VariableListInPlace, ListClasses);

TYPED_TEST(VariableListInPlace, AssignsWhatTheSpanCheckedAndNothingOfAFailedOne) {
  using Form = ListInPlace<TypeParam>;
  using orv::test::LoadWithBuffer;
  constexpr int kCount = TypeParam::kVariableCount;
  // Names by index: empty, 254 bytes (the longest one-byte form), 255 and
  // 300 bytes and a short one in the 16-bit form; the rest one-byte.
  auto name = [](int i) {
    switch (i) {
      case 0: return std::string();
      case 1: return std::string(254, 'a');
      case 2: return std::string(255, 'b');
      case 3: return std::string(300, 'c');
      case 4: return std::string("N4");
      default: return "V" + std::to_string(i);
    }
  };
  std::vector<size_t> variableAt;
  ByteBuilder b;
  b.Header(TypeParam().GetRuntimeClass()->m_lpszClassName, "1.00").Byte(200).I32(0x0003FFFD);
  for (int i = 0; i < kCount; ++i) {
    variableAt.push_back(b.Size());
    b.Header(Form::kVariable, "1.00");
    const std::string text = name(i);
    if (i >= 2 && i <= 4)  // the 16-bit form
      b.Byte(0xFF).U16(static_cast<uint16_t>(text.size())).Raw({text.begin(), text.end()});
    else
      b.Text(text);
    Form::Members(b, i);
  }
  const std::vector<uint8_t> bytes = b.Bytes();

  TypeParam expected;
  expected.SetRoundUpFlag(200);
  expected.SetRoundUpDigit(-3);
  for (short i = 0; i < kCount; ++i) {
    expected.SetCalcVarName(i, CString(name(i)));
    Form::Set(expected, i);
  }
  const auto inPlace = LoadWithBuffer(TypeParam(), bytes, orv::test::kInPlaceBuffer);
  EXPECT_FALSE(inPlace.threw);
  EXPECT_EQ(inPlace.consumed, bytes.size());
  EXPECT_EQ(inPlace.stored, StoreBytes(expected));
  EXPECT_EQ(inPlace, LoadWithBuffer(TypeParam(), bytes, orv::test::kInPlaceBuffer, true));
  EXPECT_EQ(inPlace, LoadWithBuffer(TypeParam(), bytes, orv::test::kCopyBuffer));

  TypeParam start;
  start.SetRoundUpDigit(4);
  for (short i = 0; i < kCount; ++i) start.SetCalcVarName(i, "old");
  const size_t last = variableAt.back();
  const size_t version = last + 1 + bytes[last];
  const struct {
    const char* what;
    size_t at;  // the byte changed, or the size cut to
    bool cut;
  } cases[] = {{"last cut", bytes.size() - 1, true},
               {"last cut in its header", last + 3, true},
               {"last foreign", last + 1, false},
               {"last unknown version", version + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> damaged = bytes;
    if (c.cut)
      damaged.resize(c.at);
    else
      damaged[c.at] = c.at == version + 1 ? '9' : 'f';
    const auto copied = LoadWithBuffer(start, damaged, orv::test::kCopyBuffer);
    EXPECT_EQ(LoadWithBuffer(start, damaged, orv::test::kInPlaceBuffer), copied);
    EXPECT_EQ(LoadWithBuffer(start, damaged, orv::test::kInPlaceBuffer, true), copied);
    EXPECT_EQ(copied.threw, c.cut);
    if (c.cut) {
      EXPECT_EQ(copied.stored, StoreBytes(start));
    }
  }
}

// A run of variables as a list holds them, built by hand: names in the
// one-byte form (empty too), in the 16-bit form (short and 300 bytes), in
// UTF-16 (not taken by the run), a variable with a foreign tag and one with
// an unknown version (each header alone, read and the variable kept), and
// the last variable cut inside its members. Loaded in one run (LoadRun)
// through buffers of several sizes, every variable must come out as it does
// through its own Serialize, with the same throw at the cut; and the run's
// span must answer what the per-variable spans answer, at every cut.
template <typename Variable>
struct VariableRun;
template <>
struct VariableRun<CTdocPT83Variable> {
  static constexpr const char* kTag = "CTdocPT83Variable";
  static constexpr int kMode30 = 30;  // the low 16 bits of 0x1001E
  static void Members(ByteBuilder& b, int i) { b.Double(i + 0.25).I32(0x10000 + i).Byte(1).Byte(2); }
};
template <>
struct VariableRun<CTdocPT95Variable> {
  static constexpr const char* kTag = "CTdocPT95Variable";
  static constexpr int kMode30 = 0x1001E;
  static void Members(ByteBuilder& b, int i) {
    if (i % 2 == 0)
      b.Text(std::to_string(i) + ".5");
    else  // the value in the 16-bit form
      b.Byte(0xFF).U16(3).Byte('1').Byte('.').Byte('5');
    b.I32(0x10000 + i).Byte(1).Byte(2);
  }
};

template <typename Variable>
class VariablesInARow : public ::testing::Test {};
using VariableClasses = ::testing::Types<CTdocPT83Variable, CTdocPT95Variable>;
TYPED_TEST_SUITE(VariablesInARow, VariableClasses);

TYPED_TEST(VariablesInARow, LoadEachAsAlone) {
  using Run = VariableRun<TypeParam>;
  constexpr int kCount = 40;
  const std::string longName(300, 'L');
  ByteBuilder stream;
  for (int i = 0; i < kCount; ++i) {
    if (i == 9) {
      stream.Header("CTdocOtherVariable", "1.00");
      continue;
    }
    if (i == 17) {
      stream.Header(Run::kTag, "9.99");
      continue;
    }
    stream.Header(Run::kTag, "1.00");
    if (i == 3)
      stream.Byte(0xFF).U16(2).Byte('N').Byte('3');
    else if (i == 5)
      stream.Byte(0xFF).U16(static_cast<std::uint16_t>(longName.size())).Raw({longName.begin(), longName.end()});
    else if (i == 6)
      stream.Text("");
    else if (i == 24)
      stream.Byte(0xFF).U16(0xFFFE).Byte(2).Byte('U').Byte(0).Byte('8').Byte(0);
    else
      stream.Text("V" + std::to_string(i));
    Run::Members(stream, i);
  }
  std::vector<uint8_t> bytes = stream.Bytes();
  bytes.resize(bytes.size() - 3);  // the last variable cut inside its members

  auto fresh = [](TypeParam (&vars)[kCount]) {
    for (TypeParam& v : vars) {
      v.SetName("old");
      v.SetMode(-7);
    }
  };
  TypeParam alone[kCount];
  fresh(alone);
  {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(for (TypeParam& v : alone) v.Serialize(ar), CArchiveException);
  }
  // Independent of either path: the hand-set values.
  EXPECT_EQ(alone[0].GetName().str(), "V0");
  EXPECT_EQ(alone[30].GetMode(), Run::kMode30);
  EXPECT_EQ(alone[3].GetName().str(), "N3");
  EXPECT_EQ(alone[5].GetName().str(), longName);
  EXPECT_EQ(alone[6].GetName().str(), "");
  EXPECT_EQ(alone[24].GetName().str(), "U8");
  for (int kept : {9, 17, kCount - 1}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(alone[kept].GetName().str(), "old");
    EXPECT_EQ(alone[kept].GetMode(), -7);
  }
  EXPECT_EQ(alone[30].GetUseFlag(), 1);
  EXPECT_EQ(alone[30].Get42Flag(), 2);

  for (int bufferSize : {128, 200, 1000, 4096, 102400}) {
    SCOPED_TRACE(bufferSize);
    TypeParam run[kCount];
    fresh(run);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    EXPECT_THROW(TypeParam::LoadRun(ar, run, kCount), CArchiveException);
    for (int k = 0; k < kCount; ++k) EXPECT_EQ(StoreBytes(run[k]), StoreBytes(alone[k])) << k;
  }

  // A UTF-16 name with more than 65,534 bytes after it in the buffer: its
  // marker is no length, the run leaves it to the variable's Serialize.
  {
    ByteBuilder wide;
    wide.Header(Run::kTag, "1.00").Byte(0xFF).U16(0xFFFE).Byte(2).Byte('W').Byte(0).Byte('1').Byte(0);
    Run::Members(wide, 30);
    std::vector<uint8_t> longer = wide.Bytes();
    longer.resize(longer.size() + 70000, 0x41);
    TypeParam one[1];
    CMemFile file(longer.data(), static_cast<UINT>(longer.size()));
    CArchive ar(&file, CArchive::load, 102400);
    TypeParam::LoadRun(ar, one, 1);
    EXPECT_EQ(one[0].GetName().str(), "W1");
    EXPECT_EQ(one[0].GetMode(), Run::kMode30);
  }

  // The run's span against the per-variable spans, for every cut of the
  // stream and for runs of every length up to the odd variables and past.
  for (std::size_t size = 0; size <= bytes.size(); size += 7) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    for (std::size_t count : {1, 3, 4, 6, 7, 9, 10, 30}) {
      CMemFile file(cut.data(), static_cast<UINT>(cut.size()));
      CArchive ar(&file, CArchive::load);
      EXPECT_EQ(TypeParam::SpanRun(ar, 0, count), orv::tdoc::SpanEach<TypeParam>(ar, 0, count))
          << size << " " << count;
    }
  }
}

}  // namespace

// Curve points come many in a row and are loaded together (SerializeEach):
// a point with its own header and all its members there is decoded where it
// lies; any other goes through its own Serialize. Built by hand: a point
// with every field set, one with an unknown version (its header read, the
// point kept), one more full point, then a point cut inside its members.
// Each point must come out as it does when loaded on its own, and the
// points after the cut stay as they were.
TEST(CurvePointsInARow, LoadEachAsAlone) {
  auto point = [](ByteBuilder& b, double base, short status) {
    b.Header("CTdocPT83DataListData", "1.00");
    for (int k = 0; k < 6; ++k) b.Double(base + k);
    b.Short(status);
  };
  ByteBuilder stream;
  point(stream, 1.5, -2);
  stream.Header("CTdocPT83DataListData", "9.99");
  point(stream, 100.25, 0x1234);
  ByteBuilder cut;
  point(cut, 7.0, 5);
  std::vector<uint8_t> bytes = stream.Bytes();
  bytes.insert(bytes.end(), cut.Bytes().begin(), cut.Bytes().end() - 3);

  CTdocPT83DataListData points[5];
  for (CTdocPT83DataListData& p : points) p.SetVolume(-9.0);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  EXPECT_THROW(orv::tdoc::SerializeEach(ar, points), CArchiveException);

  EXPECT_EQ(points[0].GetVolume(), 1.5);
  EXPECT_EQ(points[0].GetSubVal(), 6.5);
  EXPECT_EQ(points[0].GetStatus(), -2);
  EXPECT_EQ(points[1].GetVolume(), -9.0);  // unknown version: kept
  EXPECT_EQ(points[1].GetLevel(), -1.0);
  EXPECT_EQ(points[2].GetVolume(), 100.25);
  EXPECT_EQ(points[2].GetTime(), 104.25);
  EXPECT_EQ(points[2].GetStatus(), 0x1234);
  for (int k : {3, 4}) {  // cut, and never reached
    SCOPED_TRACE(k);
    EXPECT_EQ(points[k].GetVolume(), -9.0);
    EXPECT_EQ(points[k].GetDegVal(), -1.0);
  }
  // The same stream point by point through each one's own Serialize.
  CTdocPT83DataListData alone[5];
  for (CTdocPT83DataListData& p : alone) p.SetVolume(-9.0);
  CMemFile file2(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar2(&file2, CArchive::load);
  EXPECT_THROW(for (CTdocPT83DataListData& p : alone) p.Serialize(ar2), CArchiveException);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(StoreBytes(points[k]), StoreBytes(alone[k])) << k;

  // Storing goes through each point's Serialize: the same bytes.
  std::vector<uint8_t> each;
  for (CTdocPT83DataListData& p : alone) {
    const std::vector<uint8_t> one = StoreBytes(p);
    each.insert(each.end(), one.begin(), one.end());
  }
  CMemFile out;
  {
    CArchive store(&out, CArchive::store);
    orv::tdoc::SerializeEach(store, points);
    store.Close();
  }
  const std::vector<BYTE> stored = out.Detach();
  EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), each);
}

// A long run of points read through buffers of several sizes: the run is
// taken from the buffer as far as it lies there and read on after each
// refill, so a point across the buffer's edge, one with another header in
// the middle and one cut at the end load exactly as each one alone.
TEST(CurvePointsInARow, RunsAcrossTheBufferLoadEachAsAlone) {
  constexpr int kPoints = 60;
  ByteBuilder stream;
  for (int k = 0; k < kPoints; ++k) {
    stream.Header("CTdocPT83DataListData", k == 31 ? "9.99" : "1.00");
    if (k == 31) continue;
    for (int f = 0; f < 6; ++f) stream.Double(k * 10.0 + f);
    stream.Short(static_cast<short>(k));
  }
  std::vector<uint8_t> bytes = stream.Bytes();
  bytes.resize(bytes.size() - 5);  // the last point cut inside its members

  CTdocPT83DataListData alone[kPoints];
  for (CTdocPT83DataListData& p : alone) p.SetVolume(-9.0);
  {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(for (CTdocPT83DataListData& p : alone) p.Serialize(ar), CArchiveException);
  }
  EXPECT_EQ(alone[30].GetStatus(), 30);
  EXPECT_EQ(alone[31].GetVolume(), -9.0);  // unknown version: kept
  EXPECT_EQ(alone[32].GetVolume(), 320.0);
  EXPECT_EQ(alone[kPoints - 1].GetVolume(), -9.0);  // cut
  for (int bufferSize : {128, 200, 1000, 4096, 102400}) {
    SCOPED_TRACE(bufferSize);
    CTdocPT83DataListData points[kPoints];
    for (CTdocPT83DataListData& p : points) p.SetVolume(-9.0);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    EXPECT_THROW(orv::tdoc::SerializeEach(ar, points), CArchiveException);
    for (int k = 0; k < kPoints; ++k) EXPECT_EQ(StoreBytes(points[k]), StoreBytes(alone[k])) << k;
  }
}

namespace {

// Blocks holding texts that come many in a row (PT-95 end points, unit
// information) are loaded in one run (SerializeEach). Built by hand: texts
// in the one-byte form (empty too), in the 16-bit form (short and 300
// bytes), in UTF-16 (not taken by the run), a block with a foreign tag and
// one with an unknown version (each header alone, read and the block kept),
// and the last block cut inside its members. Through buffers of several
// sizes every block must come out as through its own Serialize, with the
// same throw at the cut.
template <typename Block>
struct TextBlockRun;
template <>
struct TextBlockRun<CTdocPT95EPData> {
  static constexpr const char* kTag = "CTdocPT95EPData";
  static constexpr int kTexts = 11;
  static void Fixed(ByteBuilder& b, int i) { b.Short(static_cast<short>(i)).Short(1); }
  static std::string First(const CTdocPT95EPData& e) { return e.GetVolume().str(); }
  static std::string Last(const CTdocPT95EPData& e) { return e.GetTanLev4().str(); }
  static void Mark(CTdocPT95EPData& e) {
    e.SetVolume("old");
    e.SetTanLev4("old");
  }
};
template <>
struct TextBlockRun<CTdocPT95TitrDataUnitInfo> {
  static constexpr const char* kTag = "CTdocPT95TitrDataUnitInfo";
  static constexpr int kTexts = 3;
  static void Fixed(ByteBuilder&, int) {}
  static std::string First(const CTdocPT95TitrDataUnitInfo& e) { return e.GetModel().str(); }
  static std::string Last(const CTdocPT95TitrDataUnitInfo& e) { return e.GetVersion().str(); }
  static void Mark(CTdocPT95TitrDataUnitInfo& e) {
    e.SetModel("old");
    e.SetVersion("old");
  }
};

template <typename Block>
class TextBlocksInARow : public ::testing::Test {};
using TextBlockClasses = ::testing::Types<CTdocPT95EPData, CTdocPT95TitrDataUnitInfo>;
TYPED_TEST_SUITE(TextBlocksInARow, TextBlockClasses);

TYPED_TEST(TextBlocksInARow, LoadEachAsAlone) {
  using Run = TextBlockRun<TypeParam>;
  constexpr int kCount = 30;
  const std::string longText(300, 'L');
  ByteBuilder stream;
  for (int i = 0; i < kCount; ++i) {
    if (i == 9) {
      stream.Header("CTdocOtherBlock", "1.00");
      continue;
    }
    if (i == 17) {
      stream.Header(Run::kTag, "9.99");
      continue;
    }
    stream.Header(Run::kTag, "1.00");
    Run::Fixed(stream, i);
    for (int t = 0; t < Run::kTexts; ++t) {
      const std::string text = std::to_string(i) + "." + std::to_string(t);
      if (i == 3 && t == 0)
        stream.Byte(0xFF).U16(2).Byte('N').Byte('3');
      else if (i == 5 && t == Run::kTexts - 1)
        stream.Byte(0xFF).U16(static_cast<std::uint16_t>(longText.size())).Raw({longText.begin(), longText.end()});
      else if (i == 6)
        stream.Text("");
      else if (i == 24 && t == 0)
        stream.Byte(0xFF).U16(0xFFFE).Byte(2).Byte('U').Byte(0).Byte('8').Byte(0);
      else
        stream.Text(text);
    }
  }
  std::vector<uint8_t> bytes = stream.Bytes();
  bytes.resize(bytes.size() - 2);  // the last block cut inside its last text

  TypeParam alone[kCount];
  for (TypeParam& b : alone) Run::Mark(b);
  {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(for (TypeParam& b : alone) b.Serialize(ar), CArchiveException);
  }
  // Independent of either path: the hand-set values.
  EXPECT_EQ(Run::First(alone[0]), "0.0");
  EXPECT_EQ(Run::Last(alone[28]), "28." + std::to_string(Run::kTexts - 1));
  EXPECT_EQ(Run::First(alone[3]), "N3");
  EXPECT_EQ(Run::Last(alone[5]), longText);
  EXPECT_EQ(Run::First(alone[6]), "");
  EXPECT_EQ(Run::First(alone[24]), "U8");
  for (int kept : {9, 17, kCount - 1}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(Run::First(alone[kept]), "old");
    EXPECT_EQ(Run::Last(alone[kept]), "old");
  }

  for (int bufferSize : {128, 200, 1000, 4096, 102400}) {
    SCOPED_TRACE(bufferSize);
    TypeParam run[kCount];
    for (TypeParam& b : run) Run::Mark(b);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, bufferSize);
    EXPECT_THROW(orv::tdoc::SerializeEach(ar, run), CArchiveException);
    for (int k = 0; k < kCount; ++k) EXPECT_EQ(StoreBytes(run[k]), StoreBytes(alone[k])) << k;
  }

  // Storing goes through each block's Serialize: the same bytes.
  std::vector<uint8_t> each;
  for (TypeParam& b : alone) {
    const std::vector<uint8_t> one = StoreBytes(b);
    each.insert(each.end(), one.begin(), one.end());
  }
  CMemFile out;
  {
    CArchive store(&out, CArchive::store);
    orv::tdoc::SerializeEach(store, alone);
    store.Close();
  }
  const std::vector<BYTE> stored = out.Detach();
  EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.end()), each);
}

}  // namespace
