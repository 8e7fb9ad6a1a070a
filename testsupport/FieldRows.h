// Test-side field tables of the record parts: one row per member, written by
// hand from the layout tables in stored order, with its encoding, its default
// and a second distinct value. Streams are built from the rows with
// ByteBuilder, so a part is checked against the layout, not against itself.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "OrvString.h"

namespace orv::test {

// kind: 's' 16-bit (4 bytes), 'i' 32-bit integer, 'u' colour (32-bit
// unsigned), 'b' a flag kept in one byte, 'd' double, 't' text. Numbers use
// def/other, texts defText/otherText. The accessors are plain functions, not
// std::function: tables of hundreds of rows built every std::function anew in
// each file that used them. A row of an array member hands its element's
// index to its accessors.
template <typename T>
struct FieldRow {
  char kind;
  const char* name;
  double def;
  double other;
  std::string defText;
  std::string otherText;
  double (*getNumber)(const T&, int) = nullptr;
  std::string (*getString)(const T&, int) = nullptr;
  void (*setNumber)(T&, double, int) = nullptr;
  void (*setString)(T&, const std::string&, int) = nullptr;
  int index = 0;

  double get(const T& o) const { return getNumber(o, index); }
  std::string getText(const T& o) const { return getString(o, index); }
  void set(T& o, double v) const { setNumber(o, v, index); }
  void setText(T& o, const std::string& v) const { setString(o, v, index); }
};

#define ORV_NUM_ROW(T, kind, Name, def, other)                                                     \
  ::orv::test::FieldRow<T> {                                                                       \
    kind, #Name, def, other, "", "",                                                               \
        [](const T& o, int) { return static_cast<double>(o.Get##Name()); }, nullptr,              \
        [](T& o, double v, int) { o.Set##Name(static_cast<decltype(o.Get##Name())>(v)); }, nullptr \
  }
#define ORV_TEXT_ROW(T, Name, def, other)                                                \
  ::orv::test::FieldRow<T> {                                                             \
    't', #Name, 0, 0, def, other, nullptr,                                               \
        [](const T& o, int) { return std::string(o.Get##Name().GetString()); }, nullptr, \
        [](T& o, const std::string& v, int) { o.Set##Name(CString(v.c_str())); }         \
  }

// The members of rows [0, count) in their encodings, defaults or other values.
template <typename T>
void AppendRows(ByteBuilder& b, const std::vector<FieldRow<T>>& rows, size_t count, bool defaults) {
  for (size_t k = 0; k < count; ++k) {
    const FieldRow<T>& r = rows[k];
    const double v = defaults ? r.def : r.other;
    switch (r.kind) {
      case 'd':
        b.Double(v);
        break;
      case 'u':
        b.U32(static_cast<std::uint32_t>(v));
        break;
      case 'b':
        b.Byte(static_cast<std::uint8_t>(v));
        break;
      case 't':
        b.Text(defaults ? r.defText : r.otherText);
        break;
      default:
        b.I32(static_cast<std::int32_t>(v));
        break;
    }
  }
}

template <typename T>
void FillRows(T& object, const std::vector<FieldRow<T>>& rows) {
  for (const FieldRow<T>& r : rows) {
    if (r.kind == 't')
      r.setText(object, r.otherText);
    else
      r.set(object, r.other);
  }
}

// Row k from 0 up holds its default when k >= firstDefault and the
// distinct value otherwise.
template <typename T>
void ExpectRows(const T& object, const std::vector<FieldRow<T>>& rows, size_t firstDefault) {
  for (size_t k = 0; k < rows.size(); ++k) {
    const FieldRow<T>& r = rows[k];
    const bool def = k >= firstDefault;
    if (r.kind == 't')
      EXPECT_EQ(r.getText(object), def ? r.defText : r.otherText) << r.name;
    else
      EXPECT_EQ(r.get(object), def ? r.def : r.other) << r.name;
  }
}

}  // namespace orv::test
