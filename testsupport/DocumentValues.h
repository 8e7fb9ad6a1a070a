// Test-side values of whole result documents: every field has a key
// ("TitrPara.MaxVolume", "DataList[3].Level", "Record.Valid"); a document
// holds either the defaults of a new record or a distinct value per key, and
// single keys can be fixed. DocumentWriter puts fields of a hand-written
// layout table into a ByteBuilder with those values; Filler hands the same
// values to a record's setters. The record builders of each family build on
// these (pt_records/tests/TdaDocumentBuilder.h, kf_records/tests/).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "OleDateTime.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::test::doc {

// Field kinds: 's' 16-bit member (4 bytes), 'i' 32-bit integer, 'm' 32-bit
// integer read back as 16 bits, 'u' colour, 'b' flag kept in one byte,
// 'd' double, 't' text, 'T' date-time (status, day number). A text field's
// default is `text`.
struct Field {
  char kind;
  const char* name;
  double def;
  const char* text = "";
};

inline std::string Key(const std::string& prefix, const std::string& name) {
  return prefix + "." + name;
}
inline std::string Key(const std::string& prefix, int index, const std::string& name) {
  return prefix + "[" + std::to_string(index) + "]." + name;
}

// Code page 932 bytes: "試料表" (the second byte of 表 is a backslash).
inline const std::string kCp932Prefix = "\x8e\x8e\x97\xbf\x95\x5c";

// The edit information every record holds; day number -1.0: a date not yet
// set.
inline const std::vector<Field> kEditInfo = {{'T', "CreateDate", -1}, {'t', "CreateOprator", 0},
                                             {'T', "EditDate", -1},   {'t', "EditOprator", 0},
                                             {'i', "EditCount", -1}};

class Values {
 public:
  enum Kind { kDefaults, kFull };
  explicit Values(Kind kind) : kind_(kind) {}

  Values& Fix(const std::string& key, double value) {
    numbers_[key] = value;
    return *this;
  }
  Values& FixText(const std::string& key, const std::string& value) {
    texts_[key] = value;
    return *this;
  }

  double Number(char kind, const std::string& key, double def) const {
    auto fixed = numbers_.find(key);
    if (fixed != numbers_.end()) return fixed->second;
    if (kind_ == kDefaults) return def;
    const std::uint64_t h = Hash(key);
    switch (kind) {
      case 's':
      case 'm':
        return static_cast<double>(1000 + h % 30000);
      case 'i':
        return static_cast<double>(70000 + h % 1000000);
      case 'u':
        return static_cast<double>(0x01000000u + h % 0xFFFFFF);
      case 'b':
        return static_cast<double>(2 + h % 250);
      case 'T':
        return 40000.0 + static_cast<double>(h % 20000) + 0.25;
      default:
        return static_cast<double>(h % 1000000) / 64.0 + 0.125;
    }
  }
  // A text field's value; def is its default (a new object's text).
  std::string Text(const std::string& key, const std::string& def = std::string()) const {
    auto fixed = texts_.find(key);
    if (fixed != texts_.end()) return fixed->second;
    return kind_ == kDefaults ? def : kCp932Prefix + key;
  }

 private:
  static std::uint64_t Hash(const std::string& key) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return h;
  }

  Kind kind_;
  std::map<std::string, double> numbers_;
  std::map<std::string, std::string> texts_;
};

// Appends fields in their encodings with the values' numbers and texts.
class DocumentWriter {
 public:
  explicit DocumentWriter(Values values) : v_(std::move(values)) {}

 protected:
  // One field; text is the default of a text field.
  void Put(char kind, const std::string& key, double def, const std::string& text = std::string()) {
    const double value = v_.Number(kind, key, def);
    switch (kind) {
      case 'd':
        b_.Double(value);
        break;
      case 'u':
        b_.U32(static_cast<std::uint32_t>(value));
        break;
      case 'b':
        b_.Byte(static_cast<std::uint8_t>(value));
        break;
      case 't':
        b_.Text(v_.Text(key, text));
        break;
      case 'T':
        b_.Date(value);
        break;
      default:
        b_.I32(static_cast<std::int32_t>(value));
        break;
    }
  }
  void Fields(const std::string& prefix, const std::vector<Field>& fields) {
    for (const Field& f : fields) Put(f.kind, Key(prefix, f.name), f.def, f.text);
  }
  // A part: its header and version, then its fields.
  void Block(const char* cls, const char* version, const std::string& prefix,
             const std::vector<Field>& fields) {
    b_.Header(cls, version);
    Fields(prefix, fields);
  }
  // Element i of an array of parts, version "1.00".
  void Element(const char* cls, const std::string& array, int i, const std::vector<Field>& fields) {
    b_.Header(cls, "1.00");
    for (const Field& f : fields) Put(f.kind, Key(array, i, f.name), f.def, f.text);
  }

  Values v_;
  ByteBuilder b_;
};

// The same values for a record's setters. The kind of a value follows the
// setter's type, so a type that drifts from the layout shows as a different
// value.
class Filler {
 public:
  explicit Filler(const Values& v) : v_(v) {}
  template <typename T>
  T Get(const std::string& key) const {
    if constexpr (std::is_same_v<T, CString>)
      return CString(v_.Text(key).c_str());
    else if constexpr (std::is_same_v<T, COleDateTime>)
      return COleDateTime(v_.Number('T', key, 0));
    else
      return static_cast<T>(v_.Number(KindOf<T>(), key, 0));
  }
  template <typename T>
  T Get(const std::string& prefix, int i, const std::string& name) const {
    return Get<T>(Key(prefix, i, name));
  }
  // A value whose kind differs from its setter's type (flags kept in one
  // byte, a 32-bit mode read back as 16 bits, dates as day numbers).
  double Number(char kind, const std::string& key) const { return v_.Number(kind, key, 0); }

 private:
  template <typename T>
  static constexpr char KindOf() {
    if constexpr (std::is_same_v<T, double>) return 'd';
    if constexpr (std::is_same_v<T, short>) return 's';
    if constexpr (std::is_same_v<T, COLORREF>) return 'u';
    return 'i';
  }

  const Values& v_;
};

}  // namespace orv::test::doc
