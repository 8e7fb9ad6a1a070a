// Helpers for record classes whose fields are kept in one list macro,
// X(type, Name, default), in class and stored order: the list then drives the
// members, the Get/Set pairs, the defaults, the archive order and the owners'
// delegating accessors, so these can never drift apart.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "Archive.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "TdocSerialize.h"

namespace orv::tdoc {

// One member in its archive encoding (16-bit members as 4 bytes).
inline void StoreValue(CArchive& ar, short value) { StoreShort(ar, value); }
inline void StoreValue(CArchive& ar, int value) { ar << value; }
inline void StoreValue(CArchive& ar, double value) { ar << value; }
inline void StoreValue(CArchive& ar, const CString& value) { ar << value; }
// Colours travel as their 4 raw bytes.
inline void StoreValue(CArchive& ar, COLORREF value) { ar << value; }
inline void LoadValue(CArchive& ar, short& value) { value = LoadShort(ar); }
inline void LoadValue(CArchive& ar, int& value) { ar >> value; }
inline void LoadValue(CArchive& ar, double& value) { ar >> value; }
inline void LoadValue(CArchive& ar, CString& value) { ar >> value; }
inline void LoadValue(CArchive& ar, COLORREF& value) { ar >> value; }

// Whole-element access of a record's own array: an index outside the array
// reads element 0 and writes nothing.
template <typename T, std::size_t N>
const T& ElementAt(const T (&array)[N], short index) {
  return (index >= 0 && static_cast<std::size_t>(index) < N) ? array[index] : array[0];
}
template <typename T, std::size_t N>
void SetElementAt(T (&array)[N], short index, const T& value) {
  if (index >= 0 && static_cast<std::size_t>(index) < N) array[index] = value;
}

// A fixed array, element by element in index order, with no count before it.
template <typename T, std::size_t N>
void StoreArray(CArchive& ar, const T (&array)[N]) {
  for (const T& element : array) StoreValue(ar, element);
}
template <typename T, std::size_t N>
void LoadArray(CArchive& ar, T (&array)[N]) {
  for (T& element : array) LoadValue(ar, element);
}

// Loading side of Serialize: reads the tag and version texts and, when they
// are the class's own and a version it reads, reads the members with
// read(copy, version). The copy is kept only when the whole read succeeded,
// so a stream that ends early leaves the object as it was.
template <typename T, typename Read>
void LoadObject(CArchive& ar, T& object, const char* className,
                std::initializer_list<const char*> versions, Read read) {
  const CString version = LoadHeader(ar, className, versions);
  if (version.IsEmpty()) return;
  T loaded(object);
  read(loaded, version);
  object = loaded;
}

}  // namespace orv::tdoc

// Expansions for the field lists.
#define ORV_TDOC_MEMBER(type, name, def) type m_##name;
#define ORV_TDOC_ACCESSORS(type, name, def)             \
  type Get##name() const { return m_##name; }           \
  void Set##name(const type& value) { m_##name = value; }
#define ORV_TDOC_INIT(type, name, def) m_##name = (def);
#define ORV_TDOC_COPY(type, name, def) m_##name = src.m_##name;
#define ORV_TDOC_STORE(type, name, def) ::orv::tdoc::StoreValue(ar, m_##name);
#define ORV_TDOC_LOAD(type, name, def) ::orv::tdoc::LoadValue(ar, m_##name);

// Arrays of N elements: X(type, Name, N).
#define ORV_TDOC_ARRAY_MEMBER(type, name, count) type m_##name[count];
#define ORV_TDOC_ARRAY_ACCESSORS(type, name, count)                                     \
  type Get##name(short index) const { return ::orv::tdoc::ElementAt(m_##name, index); } \
  void Set##name(short index, const type& value) {                                      \
    ::orv::tdoc::SetElementAt(m_##name, index, value);                                  \
  }
#define ORV_TDOC_ARRAY_COPY(type, name, count) \
  for (int i = 0; i < (count); ++i) m_##name[i] = src.m_##name[i];
// Element i of each array, for forms that keep the arrays' elements of one
// index together (the caller's loop variable is i).
#define ORV_TDOC_STORE_ELEMENT(type, name, count) ::orv::tdoc::StoreValue(ar, m_##name[i]);
#define ORV_TDOC_LOAD_ELEMENT(type, name, count) ::orv::tdoc::LoadValue(ar, m_##name[i]);

// An owner's accessors that reach field `name` of its block member m_<block>
// under the names Get<block><name> and Set<block><name>.
#define ORV_TDOC_DELEGATE(block, type, name)                                 \
  type Get##block##name() const { return m_##block.Get##name(); }            \
  void Set##block##name(const type& value) { m_##block.Set##name(value); }
#define ORV_TDOC_DELEGATE_INDEXED(block, type, name)                                        \
  type Get##block##name(short index) const { return m_##block.Get##name(index); }           \
  void Set##block##name(short index, const type& value) { m_##block.Set##name(index, value); }
