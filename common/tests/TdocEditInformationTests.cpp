#include <gtest/gtest.h>

#include "ByteBuilder.h"
#include "TdocEditInformation.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

CTdocEditInformation Sample() {
  CTdocEditInformation info;
  info.SetCreateDate(COleDateTime(2004, 2, 29, 10, 30, 0));
  info.SetCreateOprator("Tanaka");
  COleDateTime edited(37000.5);
  edited.SetStatus(COleDateTime::null);
  info.SetEditDate(edited);
  info.SetEditOprator("Suzuki");
  info.SetEditCount(7);
  return info;
}

void ExpectSame(const CTdocEditInformation& a, const CTdocEditInformation& b) {
  EXPECT_EQ(a.GetCreateDate(), b.GetCreateDate());
  EXPECT_EQ(a.GetCreateOprator(), b.GetCreateOprator());
  EXPECT_EQ(a.GetEditDate(), b.GetEditDate());
  EXPECT_EQ(a.GetEditOprator(), b.GetEditOprator());
  EXPECT_EQ(a.GetEditCount(), b.GetEditCount());
}

TEST(TdocEditInformation, DefaultsMarkValuesNotYetSet) {
  CTdocEditInformation info;
  EXPECT_EQ(info.GetEditCount(), -1);
  EXPECT_EQ(info.GetCreateOprator(), "");
  EXPECT_EQ(info.GetEditOprator(), "");
  for (const COleDateTime& date : {info.GetCreateDate(), info.GetEditDate()}) {
    EXPECT_EQ(date.m_dt, -1.0);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
  }
  CTdocEditInformation changed = Sample();
  changed.InitParameter();
  ExpectSame(changed, info);
}

TEST(TdocEditInformation, EmptyTextsStoreAs67Bytes) {
  CTdocEditInformation info;
  const auto expected = ByteBuilder()
                            .Header("CTdocEditInformation", "1.00")
                            .Date(-1.0)
                            .Text("")
                            .Date(-1.0)
                            .Text("")
                            .I32(-1)
                            .Bytes();
  const auto stored = StoreBytes(info);
  EXPECT_EQ(stored, expected);
  ASSERT_EQ(stored.size(), 67u);
  EXPECT_EQ(stored[0], 31);
  EXPECT_EQ(std::string(stored.begin() + 1, stored.begin() + 32), "FileHeader CTdocEditInformation");
  EXPECT_EQ(std::string(stored.begin() + 33, stored.begin() + 37), "1.00");
}

TEST(TdocEditInformation, FieldsInTheirArchiveForms) {
  CTdocEditInformation info = Sample();
  const auto bytes = ByteBuilder()
                         .Header("CTdocEditInformation", "1.00")
                         .Date(COleDateTime(2004, 2, 29, 10, 30, 0).m_dt)
                         .Text("Tanaka")
                         .Date(37000.5, 2)
                         .Text("Suzuki")
                         .I32(7)
                         .Bytes();
  EXPECT_EQ(StoreBytes(info), bytes);

  CTdocEditInformation loaded;
  EXPECT_EQ(LoadBytes(loaded, bytes), bytes.size());
  ExpectSame(loaded, info);
  EXPECT_EQ(loaded.GetEditDate().GetStatus(), COleDateTime::null);
}

// Neither a foreign tag nor another version is read: the object keeps its
// values and the stream stands after the two texts.
TEST(TdocEditInformation, ForeignHeaderOrVersionReadsNothingMore) {
  struct Case {
    const char* tag;
    const char* version;
  } cases[] = {
      {"CTdocEditInformation", "1.01"},
      {"CTdocEditInformation", "2.00"},
      {"CTdocEditInformation", ""},
      {"CTdocEditInformatioN", "1.00"},
      {"CTdocPT83Sample", "1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + c.version);
    ByteBuilder header;
    header.Header(c.tag, c.version);
    auto bytes = ByteBuilder(header).Date(1.0).Text("X").Date(2.0).Text("Y").I32(3).Bytes();
    CTdocEditInformation info = Sample();
    EXPECT_EQ(LoadBytes(info, bytes), header.Size());
    ExpectSame(info, Sample());
  }
}

TEST(TdocEditInformation, StreamEndingEarlyThrowsAndKeepsValues) {
  auto bytes = ByteBuilder().Header("CTdocEditInformation", "1.00").Date(1.0).Text("X").Date(2.0).Bytes();
  CTdocEditInformation info = Sample();
  EXPECT_THROW(LoadBytes(info, bytes), CArchiveException);
  ExpectSame(info, Sample());
}

TEST(TdocEditInformation, CopiesAreIndependent) {
  const CTdocEditInformation source = Sample();
  CTdocEditInformation copy(source);
  ExpectSame(copy, source);
  CTdocEditInformation assigned;
  assigned = source;
  ExpectSame(assigned, source);
  copy.SetEditOprator("Other");
  assigned.SetCreateOprator("Other");
  EXPECT_EQ(source.GetEditOprator(), "Suzuki");
  EXPECT_EQ(source.GetCreateOprator(), "Tanaka");
}

}  // namespace
