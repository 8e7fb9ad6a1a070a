// Checks of a record part whose members are plain fields, against its layout
// rows (FieldRows.h): the stored form, reading a hand-built stream, copies,
// and the loading rule for a rejected header or a cut stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "FieldRows.h"

namespace orv::test {

// Header, then rows [0, count) with their defaults or their other values.
template <typename T>
ByteBuilder LayoutStream(const std::string& className, const std::string& version,
                         const std::vector<FieldRow<T>>& rows, size_t count, bool defaults) {
  ByteBuilder b;
  b.Header(className, version);
  AppendRows(b, rows, count, defaults);
  return b;
}

// A new object holds the defaults and stores them as the layout says; filled
// with the other values it stores those; InitParameter restores the defaults.
template <typename T>
void ExpectStoredFormFollowsRows(const std::string& className, const std::string& version,
                                 const std::vector<FieldRow<T>>& rows) {
  T object;
  ExpectRows(object, rows, 0);
  EXPECT_EQ(StoreBytes(object), LayoutStream(className, version, rows, rows.size(), true).Bytes());
  FillRows(object, rows);
  EXPECT_EQ(StoreBytes(object), LayoutStream(className, version, rows, rows.size(), false).Bytes());
  object.InitParameter();
  ExpectRows(object, rows, 0);
}

// Reads the layout's bytes field by field and no further; copies by
// construction and by assignment carry every member.
template <typename T>
void ExpectReadsRowsAndCopies(const std::string& className, const std::string& version,
                              const std::vector<FieldRow<T>>& rows) {
  ByteBuilder stream = LayoutStream(className, version, rows, rows.size(), false);
  const size_t size = stream.Size();
  stream.I32(0x5A5A5A5A);  // the next object's bytes stay unread
  T object;
  EXPECT_EQ(LoadBytes(object, stream.Bytes()), size);
  ExpectRows(object, rows, rows.size());
  const T copied(object);
  ExpectRows(copied, rows, rows.size());
  T assigned;
  assigned = object;
  ExpectRows(assigned, rows, rows.size());
}

// A foreign tag or a version the class does not read consumes the two texts
// and nothing more; a stream that ends inside the members throws. Either way
// the object keeps every value it held.
template <typename T>
void ExpectRejectedOrCutStreamsKeepTheObject(const std::string& className,
                                             const std::string& version,
                                             const std::vector<FieldRow<T>>& rows) {
  const struct {
    std::string tag, version;
  } headers[] = {
      {"FileHeader " + className, "9.99"},        {"FileHeader " + className, ""},
      {"FileHeader " + className + "X", version}, {"fileheader " + className, version},
      {"FileHeader CTdocPT83Method", "1.00"},
  };
  for (const auto& h : headers) {
    SCOPED_TRACE(h.tag + "/" + h.version);
    ByteBuilder stream;
    stream.Text(h.tag).Text(h.version);
    const size_t headerSize = stream.Size();
    AppendRows(stream, rows, rows.size(), false);
    T object;
    EXPECT_EQ(LoadBytes(object, stream.Bytes()), headerSize);
    ExpectRows(object, rows, 0);
  }

  const std::vector<uint8_t> full =
      LayoutStream(className, version, rows, rows.size(), false).Bytes();
  const size_t headerSize = ByteBuilder().Header(className, version).Size();
  for (size_t cut : {full.size() - 1, headerSize + 1, (headerSize + full.size()) / 2}) {
    SCOPED_TRACE(cut);
    T object;
    EXPECT_THROW(LoadBytes(object, std::vector<uint8_t>(full.begin(), full.begin() + cut)),
                 CArchiveException);
    ExpectRows(object, rows, 0);
  }
}

}  // namespace orv::test
