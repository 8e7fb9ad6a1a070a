// The field-descriptor table of the control unit's records. Every record
// class appends one descriptor per field of its card form, in file order, so
// that the card file layer can fill any record from a file without knowing
// its classes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "DPUWString.h"

class CDPUTextTable;

// Kinds of a field on the card.
enum : short {
  DPU_FIELD_RAW = 0,        // a number (big-endian) or raw bytes
  DPU_FIELD_UTF16 = 1,      // UTF-16BE text of size / 2 characters
  DPU_FIELD_TEXT8 = 2,      // 8-bit text of size bytes
  DPU_FIELD_SCRAMBLED = 3,  // 8-bit text, each byte XORed with the format's constant
};

struct DPUFieldDesc {
  unsigned short size = 0;  // bytes on the card
  short kind = DPU_FIELD_RAW;
  short level = 0;         // 0: in every file version; k: added by version k + 1
  short recordSet = 0;     // the engines register every field with set 1
  void* member = nullptr;  // a number of `size` bytes, or a CDPUWString for the text kinds
};

// The engine's table. Entry 0 is the table's header; records append from
// entry 1 on, and GetCount() counts the entries in use including the header.
class CDPUFieldTable {
 public:
  CDPUFieldTable();
  virtual ~CDPUFieldTable();
  CDPUFieldTable(const CDPUFieldTable&) = delete;
  CDPUFieldTable& operator=(const CDPUFieldTable&) = delete;

  void Add(unsigned short size, short kind, short level, short recordSet, void* member);
  void Add(short& member, short level, short recordSet);
  void Add(std::int32_t& member, short level, short recordSet);
  void Add(double& member, short level, short recordSet);
  void AddText(CDPUWString& member, int chars, short level, short recordSet);

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // Entry index (1 to GetCount() - 1); the header for any other index.
  const DPUFieldDesc& GetEntry(int index) const;

 private:
  std::vector<DPUFieldDesc> m_entries;
};

// Holds N records of one class, built one after the other with the same
// arguments, so that they register in index order. The records stay where
// they are built: the field table keeps their members' addresses.
template <typename T, std::size_t N>
class CDPURecordArray {
 public:
  template <typename... Args>
  explicit CDPURecordArray(Args&&... args) {
    m_items.reserve(N);
    for (std::size_t i = 0; i < N; ++i) m_items.push_back(std::make_unique<T>(args...));
  }
  static constexpr std::size_t size() { return N; }
  T& operator[](std::size_t index) { return *m_items[index]; }
  const T& operator[](std::size_t index) const { return *m_items[index]; }
  // Element index, or element 0 for an index outside the array.
  const T& At(short index) const {
    return index >= 0 && static_cast<std::size_t>(index) < N ? *m_items[index] : *m_items[0];
  }
  void Clear() {
    for (auto& item : m_items) item->Clear();
  }

 private:
  std::vector<std::unique_ptr<T>> m_items;
};

// Element index of a record's own array, or element 0 outside it.
template <typename T, std::size_t N>
const T& DPUElementAt(const T (&array)[N], short index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? array[index] : array[0];
}

// Field lists of the record classes, in file order: X(tag, ...) with
//   NUM(type, Name, default)         a number (short, std::int32_t or double)
//   EFF(type, Name, default)         the same, whose getter is written by hand
//                                    (it answers the value the instrument used)
//   TEXT(Name, chars)                a UTF-16 text of chars characters, empty
//   NUMS(type, Name, count, default) an array; default may use the index i
//   TEXTS(Name, chars, count)        an array of texts, empty
// A list drives the members m_<Name>, their getters Get<Name>, the clearing
// and the registration, so these can never drift apart.
#define ORV_DPU_MEMBER(tag, ...) ORV_DPU_MEMBER_##tag(__VA_ARGS__)
#define ORV_DPU_MEMBER_NUM(type, name, def) type m_##name;
#define ORV_DPU_MEMBER_EFF(type, name, def) type m_##name;
#define ORV_DPU_MEMBER_TEXT(name, chars) CDPUWString m_##name;
#define ORV_DPU_MEMBER_NUMS(type, name, count, def) type m_##name[count];
#define ORV_DPU_MEMBER_TEXTS(name, chars, count) CDPUWString m_##name[count];

#define ORV_DPU_GETTER(tag, ...) ORV_DPU_GETTER_##tag(__VA_ARGS__)
#define ORV_DPU_GETTER_NUM(type, name, def) \
  type Get##name() const { return m_##name; }
#define ORV_DPU_GETTER_EFF(type, name, def) type Get##name() const;
#define ORV_DPU_GETTER_TEXT(name, chars) \
  CDPUWString Get##name() const { return m_##name; }
#define ORV_DPU_GETTER_NUMS(type, name, count, def) \
  type Get##name(short index) const { return DPUElementAt(m_##name, index); }
#define ORV_DPU_GETTER_TEXTS(name, chars, count) \
  CDPUWString Get##name(short index) const { return DPUElementAt(m_##name, index); }

#define ORV_DPU_CLEAR(tag, ...) ORV_DPU_CLEAR_##tag(__VA_ARGS__)
#define ORV_DPU_CLEAR_NUM(type, name, def) m_##name = (def);
#define ORV_DPU_CLEAR_EFF(type, name, def) m_##name = (def);
#define ORV_DPU_CLEAR_TEXT(name, chars) m_##name.Empty();
#define ORV_DPU_CLEAR_NUMS(type, name, count, def) \
  for (int i = 0; i < (count); ++i) m_##name[i] = static_cast<type>(def);
#define ORV_DPU_CLEAR_TEXTS(name, chars, count) \
  for (int i = 0; i < (count); ++i) m_##name[i].Empty();

// Registration inside a member with `table`, `level` and `recordSet` in scope.
#define ORV_DPU_REGISTER(tag, ...) ORV_DPU_REGISTER_##tag(__VA_ARGS__)
#define ORV_DPU_REGISTER_NUM(type, name, def) table->Add(m_##name, level, recordSet);
#define ORV_DPU_REGISTER_EFF(type, name, def) table->Add(m_##name, level, recordSet);
#define ORV_DPU_REGISTER_TEXT(name, chars) table->AddText(m_##name, chars, level, recordSet);
#define ORV_DPU_REGISTER_NUMS(type, name, count, def) \
  for (int i = 0; i < (count); ++i) table->Add(m_##name[i], level, recordSet);
#define ORV_DPU_REGISTER_TEXTS(name, chars, count) \
  for (int i = 0; i < (count); ++i) table->AddText(m_##name[i], chars, level, recordSet);

// The constructor every record class has: the instrument text table (may be
// null), the field table (null: nothing is registered), the record set, the
// level, and a guard flag that the engines pass as 0 and nothing depends on.
#define ORV_DPU_RECORD_CONSTRUCTOR_ARGS                                                \
  CDPUTextTable *text = nullptr, CDPUFieldTable *table = nullptr, short recordSet = 1, \
                short level = 0, int guard = 0

// Declares the members of a record class made of one field list only; leaves
// the class in its public section.
#define ORV_DPU_DECLARE_RECORD(Class, FIELDS)      \
 public:                                           \
  explicit Class(ORV_DPU_RECORD_CONSTRUCTOR_ARGS); \
  virtual ~Class();                                \
  Class(const Class&) = delete;                    \
  Class& operator=(const Class&) = delete;         \
  void Clear();                                    \
  FIELDS(ORV_DPU_GETTER)                           \
  FIELDS(ORV_DPU_MEMBER)

#define ORV_DPU_IMPLEMENT_RECORD(Class, FIELDS)                                            \
  Class::Class(CDPUTextTable*, CDPUFieldTable* table, short recordSet, short level, int) { \
    if (table) {                                                                           \
      FIELDS(ORV_DPU_REGISTER)                                                             \
    }                                                                                      \
    Clear();                                                                               \
  }                                                                                        \
  Class::~Class() = default;                                                               \
  void Class::Clear() { FIELDS(ORV_DPU_CLEAR) }
