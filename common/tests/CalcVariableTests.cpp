#include "CalcVariable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Archive.h"
#include "File.h"
#include "QDiffList.h"

namespace {

// Archive bytes built by hand from the stored layout.
class Bytes {
 public:
  Bytes& Str(const std::string& text) {  // texts here are below 255 bytes
    data_.push_back(static_cast<char>(text.size()));
    data_ += text;
    return *this;
  }
  Bytes& Byte(unsigned char value) {
    data_.push_back(static_cast<char>(value));
    return *this;
  }
  Bytes& I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) data_.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Double(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) data_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return *this;
  }
  // One stored variable: tag, version, name, value, kind, three flags, text.
  Bytes& Variable(const char* name, double value, int kind, int f1, int view, int f2, const char* text,
                  const char* tag = "QWCalc", const char* version = "1.00") {
    Str(tag).Str(version).Str(name).Double(value).I32(kind);
    return Byte(static_cast<unsigned char>(f1)).Byte(static_cast<unsigned char>(view)).Byte(static_cast<unsigned char>(f2)).Str(text);
  }
  const std::string& str() const { return data_; }

 private:
  std::string data_;
};

template <typename T>
std::string Store(T& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.Detach();
  return std::string(bytes.begin(), bytes.end());
}

template <typename T>
void Load(T& object, const std::string& bytes, bool old = false) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  if constexpr (std::is_same_v<T, CCalcVariableList>) {
    if (old) {
      object.LoadOldVariableList(ar);
      return;
    }
  }
  object.Serialize(ar);
}

CCalcVariable Var(const char* name, double value, const char* text = "") {
  CCalcVariable v;
  v.m_strName = name;
  v.m_dValue = value;
  v.m_strText = text;
  return v;
}

TEST(CalcVariable, DefaultsAndComparisonOfAllFields) {
  const CCalcVariable v;
  EXPECT_EQ(v.m_strName, "");
  EXPECT_EQ(v.m_dValue, 0.0);
  EXPECT_EQ(v.m_nKind, 0);
  EXPECT_FALSE(v.m_bFlag1);
  EXPECT_FALSE(v.m_bViewFlag);
  EXPECT_TRUE(v.m_bFlag2);
  EXPECT_EQ(v.m_strText, "");

  const CCalcVariable base = Var("X", 1.5, "t");
  std::vector<CCalcVariable> changed(7, base);
  changed[0].m_strName = "x";  // names compare with case
  changed[1].m_dValue = 1.5000000001;
  changed[2].m_nKind = 1;
  changed[3].m_bFlag1 = TRUE;
  changed[4].m_bViewFlag = TRUE;
  changed[5].m_bFlag2 = FALSE;
  changed[6].m_strText = "T";
  for (const CCalcVariable& other : changed) {
    EXPECT_TRUE(base != other);
    EXPECT_FALSE(base == other);
  }
  EXPECT_TRUE(base == CCalcVariable(base));
}

TEST(CalcVariable, StoredFormFollowsTheLayout) {
  CCalcVariable v = Var("Conc", -2.5, "mg/L");
  v.m_nKind = -1;
  v.m_bFlag1 = TRUE;
  v.m_bViewFlag = FALSE;
  v.m_bFlag2 = TRUE;
  EXPECT_EQ(Store(v), Bytes().Variable("Conc", -2.5, -1, 1, 0, 1, "mg/L").str());

  CCalcVariable read;
  Load(read, Bytes().Variable("Conc", -2.5, -1, 1, 0, 7, "mg/L", "PTX").str());
  EXPECT_EQ(read.m_strName, "Conc");
  EXPECT_EQ(read.m_dValue, -2.5);
  EXPECT_EQ(read.m_nKind, -1);
  EXPECT_EQ(read.m_bFlag2, 7);  // the byte widened
  EXPECT_EQ(read.m_strText, "mg/L");
}

TEST(CalcVariable, AnotherTagOrVersionLeavesTheVariable) {
  for (const auto& [tag, version] : {std::pair{"QWCALC", "1.00"}, {"Other", "1.00"}, {"QWCalc", "1.01"}}) {
    SCOPED_TRACE(std::string(tag) + " " + version);
    CCalcVariable v = Var("Keep", 3.0);
    Load(v, Bytes().Variable("New", 9.0, 0, 1, 1, 1, "", tag, version).str());
    EXPECT_TRUE(v == Var("Keep", 3.0));
  }
}

TEST(CalcVariableList, RoundsValuesThatGoInAndComeOut) {
  CCalcVariableList list;
  list.SetRoundUpFlag(1);
  list.SetRoundUpDigit(2);
  list.AddVariableData(Var("X", 1.2345));
  CCalcVariable out;
  ASSERT_TRUE(list.GetVariableData(0, &out));
  EXPECT_DOUBLE_EQ(out.m_dValue, 1.23);

  // A value stored before the rounding was switched on is rounded on the way out.
  CCalcVariableList late;
  late.AddVariableData(Var("Y", 1.26));
  late.SetRoundUpFlag(1);
  late.SetRoundUpDigit(1);
  ASSERT_TRUE(late.GetVariableDataAtName("Y", &out));
  EXPECT_DOUBLE_EQ(out.m_dValue, 1.3);
  late.SetRoundUpDigit(-1);
  ASSERT_TRUE(late.SetVariableValue("Y", 26.0));
  late.SetRoundUpFlag(0);
  ASSERT_TRUE(late.GetVariableData(0, &out));
  EXPECT_EQ(out.m_dValue, 30.0);  // stored rounded to tens
}

TEST(CalcVariableList, AddingReplacesByExactNameAndKeepsTheAttributeFlags) {
  CCalcVariableList list;
  CCalcVariable x = Var("X", 1.0, "first");
  x.m_nKind = 1;
  list.AddVariableData(x);
  CCalcVariable stored;
  ASSERT_TRUE(list.GetVariableData(0, &stored));
  EXPECT_TRUE(stored.m_bFlag1);
  EXPECT_TRUE(stored.m_bFlag2);
  EXPECT_EQ(stored.m_nKind, 0);

  // Make the attribute flags differ from what a new add would give.
  stored.m_bFlag1 = FALSE;
  stored.m_bFlag2 = FALSE;
  ASSERT_TRUE(list.SetVariableData(0, stored));

  CCalcVariable replacement = Var("X", 2.0, "second");
  replacement.m_nKind = -1;
  replacement.m_bViewFlag = TRUE;
  replacement.m_bFlag1 = TRUE;
  replacement.m_bFlag2 = TRUE;
  list.AddVariableData(replacement);
  list.AddVariableData(Var("x", 3.0));
  ASSERT_EQ(list.GetVariableCount(), 2);
  ASSERT_TRUE(list.GetVariableData(0, &stored));
  EXPECT_EQ(stored.m_dValue, 2.0);
  EXPECT_EQ(stored.m_strText, "second");
  EXPECT_TRUE(stored.m_bViewFlag);
  EXPECT_EQ(stored.m_nKind, 0);
  EXPECT_FALSE(stored.m_bFlag1);
  EXPECT_FALSE(stored.m_bFlag2);
  ASSERT_TRUE(list.GetVariableData(1, &stored));
  EXPECT_EQ(stored.m_strName, "x");
}

TEST(CalcVariableList, PositionsNamesAndViewFlags) {
  CCalcVariableList list;
  for (const char* name : {"A", "B", "C", "D"}) list.AddVariableData(Var(name, 1.0));
  CCalcVariable marked = Var("B", 5.0);
  marked.m_bViewFlag = TRUE;
  ASSERT_TRUE(list.SetVariableData(1, marked));
  marked.m_strName = "D";
  ASSERT_TRUE(list.SetVariableData(3, marked));
  EXPECT_FALSE(list.SetVariableData(4, marked));

  EXPECT_EQ(list.GetUseVariableCount(), 2);
  CCalcVariable out = Var("unchanged", 0.0);
  ASSERT_TRUE(list.GetUseVariableData(1, &out));
  EXPECT_EQ(out.m_strName, "D");
  for (int bad : {-1, 2}) EXPECT_FALSE(list.GetUseVariableData(bad, &out));
  for (int bad : {-1, 4}) EXPECT_FALSE(list.GetVariableData(bad, &out));
  EXPECT_EQ(out.m_strName, "D");

  EXPECT_FALSE(list.GetVariableDataAtName("b", &out));
  EXPECT_FALSE(list.SetVariableValue("b", 1.0));
  EXPECT_TRUE(list.DeleteVariableAtName("C"));
  EXPECT_FALSE(list.DeleteVariableAtName("C"));
  EXPECT_EQ(list.GetVariableCount(), 3);

  list.ClearViewFlag();
  EXPECT_EQ(list.GetUseVariableCount(), 0);
}

CCalcVariableList SampleList() {
  CCalcVariableList list;
  list.SetRoundUpFlag(1);
  list.SetRoundUpDigit(-2);
  list.AddVariableData(Var("W", 1234.0, "g"));
  CCalcVariable v = Var("F", 0.0, "factor");
  v.m_bViewFlag = TRUE;
  list.AddVariableData(v);
  return list;
}

TEST(CalcVariableList, StoredFormFollowsTheLayoutAndReadsBack) {
  CCalcVariableList list = SampleList();
  const std::string expected = Bytes()
                                   .Str("QWCalc")
                                   .Str("1.01")
                                   .Byte(1)
                                   .I32(-2)
                                   .I32(2)
                                   .Variable("W", 1200.0, 0, 1, 0, 1, "g")
                                   .Variable("F", 0.0, 0, 1, 1, 1, "factor")
                                   .str();
  EXPECT_EQ(Store(list), expected);

  CCalcVariableList read;
  read.AddVariableData(Var("old", 1.0));
  Load(read, expected);
  EXPECT_FALSE(read != list);
}

// The flag is stored as one byte, its low byte as the original stored it;
// a nonzero flag whose low byte is 0 is stored as 1, so it still rounds.
TEST(CalcVariableList, TheRoundingFlagIsStoredAsItsLowByte) {
  for (auto [flag, stored] : {std::pair{2, 2}, {255, 255}, {256, 1}, {0x1200, 1}, {0x1234, 0x34}, {-1, 255}}) {
    CCalcVariableList list;
    list.SetRoundUpFlag(flag);
    const std::string bytes = Store(list);
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[12]), stored) << flag;  // behind "QWCalc" and "1.01"
    CCalcVariableList read;
    Load(read, bytes);
    EXPECT_EQ(read.GetRoundUpFlag(), stored) << flag;
    if (flag == stored) {
      EXPECT_FALSE(read != list) << flag;
    }
  }
}

TEST(CalcVariableList, ReadsTheOlderForms) {
  const std::string variables = Bytes().Variable("A", 1.5, 0, 1, 0, 1, "").Variable("B", 2.5, 0, 0, 1, 0, "t").str();
  CCalcVariableList list;
  list.SetRoundUpFlag(1);
  list.SetRoundUpDigit(3);
  Load(list, Bytes().Str("PTX").Str("1.00").I32(2).str() + variables);
  EXPECT_EQ(list.GetRoundUpFlag(), 0);
  EXPECT_EQ(list.GetRoundUpDigit(), 0);
  ASSERT_EQ(list.GetVariableCount(), 2);
  CCalcVariable b;
  ASSERT_TRUE(list.GetVariableData(1, &b));
  EXPECT_EQ(b.m_dValue, 2.5);
  EXPECT_TRUE(b.m_bViewFlag);
  EXPECT_FALSE(b.m_bFlag2);

  // The oldest form has no header and leaves the rounding as it is.
  CCalcVariableList oldest;
  oldest.SetRoundUpFlag(1);
  oldest.SetRoundUpDigit(3);
  Load(oldest, Bytes().I32(2).str() + variables, true);
  EXPECT_EQ(oldest.GetRoundUpFlag(), 1);
  EXPECT_EQ(oldest.GetRoundUpDigit(), 3);
  EXPECT_EQ(oldest.GetVariableCount(), 2);
}

TEST(CalcVariableList, AVariableNotAcceptedRepeatsTheOneBefore) {
  CCalcVariableList list;
  Load(list, Bytes()
                 .Str("QWCalc")
                 .Str("1.00")
                 .I32(3)
                 .Str("Other")  // the first variable: tag and version only
                 .Str("1.00")
                 .Variable("A", 1.0, 0, 1, 0, 1, "")
                 .Str("QWCalc")
                 .Str("9.99")
                 .str());
  ASSERT_EQ(list.GetVariableCount(), 3);
  CCalcVariable v;
  ASSERT_TRUE(list.GetVariableData(0, &v));
  EXPECT_TRUE(v == CCalcVariable());
  ASSERT_TRUE(list.GetVariableData(2, &v));
  EXPECT_EQ(v.m_strName, "A");
}

TEST(CalcVariableList, UnknownHeadersAndDamagedArchivesLeaveTheList) {
  const CCalcVariableList before = SampleList();
  for (const auto& [tag, version] : {std::pair{"Other", "1.01"}, {"QWCalc", "2.00"}}) {
    CCalcVariableList list = SampleList();
    Load(list, Bytes().Str(tag).Str(version).Byte(0).I32(0).I32(0).str());
    EXPECT_FALSE(list != before);
  }
  // Cut inside the second variable: the load fails and nothing changes.
  const std::string full = Store(const_cast<CCalcVariableList&>(before));
  CCalcVariableList list = SampleList();
  list.SetRoundUpDigit(5);
  const CCalcVariableList expected = list;
  EXPECT_THROW(Load(list, full.substr(0, full.size() - 4)), CArchiveException);
  EXPECT_FALSE(list != expected);
  // A count far beyond the bytes ends at the end of the archive.
  EXPECT_THROW(Load(list, Bytes().Str("QWCalc").Str("1.00").I32(-1).str()), CArchiveException);
  EXPECT_FALSE(list != expected);
}

TEST(DiffList, KeepsItemsInOrderAndRefusesOtherPositions) {
  CQDiffList list;
  CDiffItem item;
  item.SetName("Sample size");
  item.SetBefore("1.000");
  item.SetAfter("1.250");
  list.AddDiffItem(item);
  list.AddDiffItem(item);
  ASSERT_EQ(list.GetCount(), 2);
  CDiffItem out;
  ASSERT_TRUE(list.GetDiffItemIndex(1, &out));
  EXPECT_EQ(out.GetName(), "Sample size");
  EXPECT_EQ(out.GetBefore(), "1.000");
  EXPECT_EQ(out.GetAfter(), "1.250");
  EXPECT_FALSE(list.GetDiffItemIndex(-1, &out));
  EXPECT_FALSE(list.GetDiffItemIndex(list.GetCount(), &out));
  list.InitParameter();
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
