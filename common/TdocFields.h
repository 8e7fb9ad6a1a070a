// Helpers for record classes whose fields are kept in one list macro,
// X(type, Name, default), in class and stored order: the list then drives the
// members, the Get/Set pairs, the defaults, the archive order and the owners'
// delegating accessors, so these can never drift apart.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "Archive.h"
#include "OleDateTime.h"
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
// Date-time members travel as status and day number.
inline void StoreValue(CArchive& ar, const COleDateTime& value) { ar << value; }
inline void LoadValue(CArchive& ar, COleDateTime& value) { ar >> value; }

// One member in either direction of the archive.
template <typename T>
void Transfer(CArchive& ar, T& value) {
  if (ar.IsStoring())
    StoreValue(ar, value);
  else
    LoadValue(ar, value);
}
// A fixed array, element by element in index order.
template <typename T, std::size_t N>
void TransferArray(CArchive& ar, T (&array)[N]) {
  for (T& element : array) Transfer(ar, element);
}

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
// The element to write, or none for an index outside the array.
template <typename T, std::size_t N>
T* ElementToWrite(T (&array)[N], short index) {
  return (index >= 0 && static_cast<std::size_t>(index) < N) ? &array[index] : nullptr;
}

// Variable lists: the first element (lowest index) whose name equals `name`
// byte for byte, or -1; how many carry a use flag; clearing the use flags.
template <typename T, std::size_t N>
int FindByName(const T (&array)[N], const char* name) {
  if (name == nullptr) return -1;
  for (std::size_t i = 0; i < N; ++i)
    if (array[i].GetName().str() == name) return static_cast<int>(i);
  return -1;
}
template <typename T, std::size_t N>
int CountUsed(const T (&array)[N]) {
  int count = 0;
  for (const T& element : array)
    if (element.GetUseFlag() != 0) ++count;
  return count;
}
template <typename T, std::size_t N>
void ClearUsed(T (&array)[N]) {
  for (T& element : array) element.SetUseFlag(0);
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

// Bytes a member of the type takes in the archive; 0 where that is not known
// in advance (texts).
template <typename T>
inline constexpr std::size_t kStoredBytes = 0;
template <>
inline constexpr std::size_t kStoredBytes<short> = 4;
template <>
inline constexpr std::size_t kStoredBytes<int> = 4;
template <>
inline constexpr std::size_t kStoredBytes<COLORREF> = 4;
template <>
inline constexpr std::size_t kStoredBytes<double> = 8;
template <>
inline constexpr std::size_t kStoredBytes<COleDateTime> = 12;

// Members decoded straight from the bytes of a block already checked to be
// there whole: the same values the archive's reads give (16-bit members
// keep the low 16 bits of their 4 bytes). Texts and dates are not decoded
// this way (kDecodable false).
template <typename T>
inline constexpr bool kDecodable = false;
template <>
inline constexpr bool kDecodable<short> = true;
template <>
inline constexpr bool kDecodable<int> = true;
template <>
inline constexpr bool kDecodable<COLORREF> = true;
template <>
inline constexpr bool kDecodable<double> = true;
inline std::uint64_t LittleEndian(const BYTE* bytes, std::size_t size) {
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, bytes, size);  // one load where the size is known
    return v;
  }
  for (std::size_t i = size; i-- > 0;) v = (v << 8) | bytes[i];
  return v;
}
inline void DecodeValue(const BYTE*& bytes, short& value) {
  value = static_cast<short>(static_cast<std::uint16_t>(LittleEndian(bytes, 2)));
  bytes += 4;
}
inline void DecodeValue(const BYTE*& bytes, int& value) {
  value = static_cast<int>(static_cast<std::uint32_t>(LittleEndian(bytes, 4)));
  bytes += 4;
}
inline void DecodeValue(const BYTE*& bytes, COLORREF& value) {
  value = static_cast<COLORREF>(LittleEndian(bytes, 4));
  bytes += 4;
}
inline void DecodeValue(const BYTE*& bytes, double& value) {
  value = std::bit_cast<double>(LittleEndian(bytes, 8));
  bytes += 8;
}

// Loads `count` blocks of one class that follow one another (a record's
// array of curve points, say). A block whose header bytes are the class's
// own and whose members all lie in the buffer after them is decoded there
// with decode(element, bytes), with no per-block check beyond that; any
// other block (a foreign or older header, a stream that ends early) goes
// through the block's own Serialize, so it loads, or is left as it was,
// exactly as it would alone. Only for blocks whose members are all
// decodable, fieldBytes of them.
// headerBytes is the size of the class's header when it is known when
// compiling (0 otherwise): the run is then checked against the buffer once
// and each header compared where it lies.
template <std::size_t fieldBytes, std::size_t headerBytes = 0, typename T, typename Decode>
void LoadElements(CArchive& ar, T* elements, std::size_t count, const ClassHeader& header,
                  Decode decode) {
  static_assert(fieldBytes > 0);
  if constexpr (headerBytes > 0) {
    if (header.Size() == headerBytes) {
      constexpr std::size_t stride = headerBytes + fieldBytes;
      const auto words = header.WordsSized<headerBytes>();
      std::size_t i = 0;
      while (i < count) {
        const std::basic_string_view<BYTE> run = ar.Unread((count - i) * stride);
        const BYTE* p = run.data();
        const BYTE* const end = p + run.size();
        const std::size_t first = i;
        while (i < count && static_cast<std::size_t>(end - p) >= stride &&
               ClassHeader::BeginsWith<headerBytes>(p, words)) {
          decode(elements[i], p + headerBytes);
          p += stride;
          ++i;
        }
        ar.Skip(static_cast<std::size_t>(p - run.data()));
        // A block that is not whole in the buffer or has another header:
        // its own Serialize, as alone.
        if (i < count && i == first) elements[i++].Serialize(ar);
      }
      return;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (const BYTE* bytes = header.TakeWithMembers(ar, fieldBytes))
      decode(elements[i], bytes);
    else
      elements[i].Serialize(ar);
  }
}


// An array of blocks in either direction, element by element in index
// order: through the class's SerializeElements where it has one.
template <typename T, std::size_t N>
void SerializeEach(CArchive& ar, T (&array)[N]) {
  if constexpr (requires { T::SerializeElements(ar, array, N); })
    T::SerializeElements(ar, array, N);
  else
    for (T& element : array) element.Serialize(ar);
}
// Loading an array of blocks only to pass over it (PassElements) where the
// class has a run of its own, else loading it as SerializeEach does.
template <typename T, std::size_t N>
void PassEach(CArchive& ar, T (&array)[N]) {
  if constexpr (requires { T::PassElements(ar, array, N); })
    T::PassElements(ar, array, N);
  else
    SerializeEach(ar, array);
}
// SerializeEach, or PassEach when the elements' values are not wanted.
template <typename T, std::size_t N>
void SerializeOrPassEach(CArchive& ar, T (&array)[N], bool keep) {
  if (keep)
    SerializeEach(ar, array);
  else
    PassEach(ar, array);
}

// Spans: a block holding texts is read in place only when the whole block
// is in the archive's buffer in the form the read takes without fail. A
// span function answers the offset (from the read position) just past a
// piece that starts at offset `at`, or kNoSpan when it cannot tell: then the
// block is read into a copy. Nothing is consumed.
inline constexpr std::size_t kNoSpan = static_cast<std::size_t>(-1);
// A piece of `bytes` bytes (SpanEnd checks they are there).
inline std::size_t SpanBytes(std::size_t at, std::size_t bytes) { return at == kNoSpan ? kNoSpan : at + bytes; }
// A text in the one-byte or the 16-bit length form, there whole.
inline std::size_t SpanText(CArchive& ar, std::size_t at) {
  if (at == kNoSpan) return kNoSpan;
  const std::size_t bytes = ar.TextBytesAt(at);
  return bytes > 0 ? at + bytes : kNoSpan;
}
template <typename T>
std::size_t SpanOf(CArchive& ar, std::size_t at) {
  if constexpr (kStoredBytes<T> > 0) {
    (void)ar;
    return SpanBytes(at, kStoredBytes<T>);
  } else {
    static_assert(std::is_same_v<T, CString>, "a member type without a span");
    return SpanText(ar, at);
  }
}
// The span's end, when every byte up to it is there.
inline std::size_t SpanEnd(CArchive& ar, std::size_t at) {
  return at != kNoSpan && ar.CanReadAt(0, at) ? at : kNoSpan;
}

// Loading side of Serialize: reads the tag and version texts and, when they
// are the class's own and a version it reads, reads the members with
// read(copy, version). The copy is kept only when the whole read succeeded,
// so a stream that ends early leaves the object as it was. When span(ar)
// tells that the whole block is there to be read (the spans above), it is
// read in place instead. Without a span, a block whose members take
// fixedBytes (0: not known in advance) is read in place when the stream
// holds all of them.
template <typename T, typename Read, typename Span>
  requires std::is_invocable_r_v<std::size_t, Span, CArchive&>
void LoadMembers(CArchive& ar, T& object, const CString& version, Read read, Span span) {
  if (span(ar) != kNoSpan) {
    read(object, version);
    return;
  }
  T loaded(object);
  read(loaded, version);
  object = loaded;
}
inline auto FixedSpan(std::size_t fixedBytes) {
  return [fixedBytes](CArchive& ar) { return fixedBytes > 0 ? SpanEnd(ar, fixedBytes) : kNoSpan; };
}
template <typename T, typename Read, typename Span>
  requires std::is_invocable_r_v<std::size_t, Span, CArchive&>
void LoadObject(CArchive& ar, T& object, const ClassHeader& header, Read read, Span span) {
  if (header.Load(ar)) LoadMembers(ar, object, header.Version(), read, span);
}
template <typename T, typename Read, typename Span>
  requires std::is_invocable_r_v<std::size_t, Span, CArchive&>
void LoadObject(CArchive& ar, T& object, const char* className,
                std::initializer_list<const char*> versions, Read read, Span span) {
  const CString version = LoadHeader(ar, className, versions);
  if (!version.IsEmpty()) LoadMembers(ar, object, version, read, span);
}
template <typename T, typename Read>
void LoadObject(CArchive& ar, T& object, const char* className,
                std::initializer_list<const char*> versions, Read read,
                std::size_t fixedBytes = 0) {
  LoadObject(ar, object, className, versions, read, FixedSpan(fixedBytes));
}
template <typename T, typename Read>
void LoadObject(CArchive& ar, T& object, const ClassHeader& header, Read read,
                std::size_t fixedBytes = 0) {
  LoadObject(ar, object, header, read, FixedSpan(fixedBytes));
}

// A class that reads older versions too: the span applies to the version
// this header writes; a block of another version is read into a copy.
template <typename T, typename Read, typename Span>
  requires std::is_invocable_r_v<std::size_t, Span, CArchive&>
void LoadObject(CArchive& ar, T& object, const ClassHeader& current,
                std::initializer_list<const char*> versions, Read read, Span span) {
  const CString version = current.LoadAnyOf(ar, versions);
  if (version.IsEmpty()) return;
  LoadMembers(ar, object, version, read,
              [&](CArchive& a) { return version == current.Version() ? span(a) : kNoSpan; });
}

// The offset past `count` blocks of a class stored one after another from
// offset at, each with its header (T::StoredSpan), or kNoSpan.
template <typename T>
std::size_t SpanEach(CArchive& ar, std::size_t at, std::size_t count) {
  for (std::size_t i = 0; i < count && at != kNoSpan; ++i) at = T::StoredSpan(ar, at);
  return at;
}

// Blocks holding texts, stored one after another each with its header, read
// in one run where they lie in the archive's buffer. members(p, end,
// element) handles the members of one block at p (its header passed): when
// they lie whole before end in the forms the run takes (TextIn), it assigns
// them to *element (when given) and answers the byte past them; otherwise
// it answers nullptr and leaves the element untouched.
// A text at p in the one-byte or the 16-bit length form, whole before end:
// its bytes in text and the byte past it; nullptr for any other form.
// Unchecked (checked false) only over bytes a checked walk has just passed:
// the length is decoded and nothing is compared, end is not read.
template <bool checked = true>
inline const BYTE* TextIn(const BYTE* p, const BYTE* end, std::string_view& text) {
  if constexpr (checked)
    if (p >= end) return nullptr;
  std::size_t length = *p++;
  if (length == 0xFF) {
    if constexpr (checked)
      if (end - p < 2) return nullptr;
    length = p[0] | (static_cast<std::size_t>(p[1]) << 8);
    if constexpr (checked)
      if (length >= 0xFFFE) return nullptr;  // a UTF-16 text, or a longer length
    p += 2;
  }
  if constexpr (checked)
    if (static_cast<std::size_t>(end - p) < length) return nullptr;
  text = std::string_view(reinterpret_cast<const char*>(p), length);
  return p + length;
}
// Whether the header's bytes begin at p, before end; headerBytes is their
// size when known when compiling (the compare is then inlined).
template <std::size_t headerBytes>
bool HeaderIn(const ClassHeader& header, const BYTE* p, const BYTE* end) {
  const std::size_t size = header.Size();
  if (static_cast<std::size_t>(end - p) < size) return false;
  if constexpr (headerBytes > 0)
    if (size == headerBytes) return header.BeginsWithSized<headerBytes>(p);
  return std::memcmp(p, header.Bytes().data(), size) == 0;
}
// The span of `count` such blocks from offset at (SpanEach's answer, found
// by walking the buffer once), or kNoSpan. The bytes already in the buffer
// are walked first; only when they do not suffice is the buffer filled as
// far as it goes (moving the unread bytes costs) and walked again.
template <typename T, std::size_t headerBytes = 0, typename Members>
std::size_t SpanRun(CArchive& ar, std::size_t at, std::size_t count, const ClassHeader& header,
                    Members members) {
  if (at == kNoSpan) return kNoSpan;
  auto walk = [&](std::basic_string_view<BYTE> run) {
    if (run.size() < at) return kNoSpan;
    const BYTE* p = run.data() + at;
    const BYTE* const end = run.data() + run.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!HeaderIn<headerBytes>(header, p, end)) return kNoSpan;
      p = members(p + header.Size(), end, static_cast<T*>(nullptr));
      if (p == nullptr) return kNoSpan;
    }
    return static_cast<std::size_t>(p - run.data());
  };
  const std::size_t span = walk(ar.Unread(0));
  return span != kNoSpan ? span : walk(ar.Unread(static_cast<std::size_t>(-1)));
}
// Loads `count` such blocks: those whole in the buffer with the class's own
// header are decoded there; any other (a foreign or older header, a text in
// another form, a stream that ends early) goes through its own Serialize,
// so it loads, is kept, or throws exactly as alone, and the blocks after a
// throw are untouched. The caller puts the blocks' module state in force.
template <std::size_t headerBytes = 0, typename T, typename Members>
void LoadRun(CArchive& ar, T* elements, std::size_t count, const ClassHeader& header,
             Members members) {
  // The bytes already in the buffer first; a block that is not whole there
  // has the buffer filled as far as it goes once before it is given to its
  // own Serialize.
  std::size_t i = 0;
  bool filled = false;
  while (i < count) {
    const std::basic_string_view<BYTE> run = ar.Unread(filled ? static_cast<std::size_t>(-1) : 0);
    const BYTE* p = run.data();
    const BYTE* const end = p + run.size();
    const std::size_t first = i;
    while (i < count && HeaderIn<headerBytes>(header, p, end)) {
      const BYTE* next = members(p + header.Size(), end, &elements[i]);
      if (next == nullptr) break;
      p = next;
      ++i;
    }
    ar.Skip(static_cast<std::size_t>(p - run.data()));
    if (i < count && i == first) {
      if (filled) elements[i++].Serialize(ar);
      filled = !filled;
    } else {
      filled = false;
    }
  }
}

// Assigns `count` blocks from bytes that SpanRun, with the same header and
// members, has just walked whole in this same load and not consumed since:
// each header is passed over uncompared and members(p, end, element) (the
// unchecked form of the members SpanRun took) assigns without checking.
// Answers the byte past them. The caller puts the module state in force.
template <typename T, typename Members>
const BYTE* AssignRun(const BYTE* p, const BYTE* end, T* elements, std::size_t count,
                      const ClassHeader& header, Members members) {
  const std::size_t headerSize = header.Size();
  for (std::size_t i = 0; i < count; ++i) p = members(p + headerSize, end, &elements[i]);
  return p;
}

// A member at p whole before end in the form a run takes (a text in the
// one-byte or the 16-bit length form, a decodable value): the byte past it,
// or nullptr.
template <typename T>
const BYTE* MemberIn(const BYTE* p, const BYTE* end) {
  if constexpr (kDecodable<T> || std::is_same_v<T, COleDateTime>) {
    return static_cast<std::size_t>(end - p) >= kStoredBytes<T> ? p + kStoredBytes<T> : nullptr;
  } else {
    static_assert(std::is_same_v<T, CString>, "a member type a run does not take");
    std::string_view text;
    return TextIn(p, end, text);
  }
}
// Assigns a member already checked by MemberIn and moves p past it.
inline void AssignIn(const BYTE*& p, const BYTE* end, CString& value) {
  std::string_view text;
  p = TextIn<false>(p, end, text);
  value.AssignBytes(text.data(), text.size());
}
template <typename T>
  requires kDecodable<T>
void AssignIn(const BYTE*& p, const BYTE*, T& value) {
  DecodeValue(p, value);
}
// A date: its status number, then its day number.
inline void AssignIn(const BYTE*& p, const BYTE*, COleDateTime& value) {
  int status = 0;
  double day = 0.0;
  DecodeValue(p, status);
  DecodeValue(p, day);
  value = day;
  value.SetStatus(COleDateTime::StoredStatus(status));
}

// An element whose block a checked walk has just passed whole, in this same
// load (the second pass of CheckedThenAssigned): its members and nested
// blocks are assigned without checking them again. A walk written over
// `auto e` takes it; a block class with a StoredIn for it skips its header
// and checks; any other gets the plain element and checks as it assigns.
template <typename T>
struct Checked {
  T* element;
};

// Walks over blocks that lie whole in the archive's buffer, for classes
// with T::StoredIn(p, end, element): the byte past the block at p (its
// header included) when all of it lies before end in the forms a run takes,
// assigning it to *element when one is given; nullptr otherwise, with the
// element untouched. A walk goes on from a nullptr as from a failure.
// One member: checked whole, then assigned when value is given.
template <typename T>
const BYTE* ValueIn(const BYTE* p, const BYTE* end, T* value) {
  if (p == nullptr) return nullptr;
  const BYTE* next = MemberIn<T>(p, end);
  if (next != nullptr && value != nullptr) AssignIn(p, end, *value);
  return next;
}
template <typename T>
const BYTE* ValueIn(const BYTE* p, const BYTE* end, Checked<T> value) {
  AssignIn(p, end, *value.element);
  return p;
}
// A fixed array of decodable members, element by element in index order:
// its bytes checked whole at once, then decoded when array is given.
template <typename T, std::size_t N>
const BYTE* ArrayIn(const BYTE* p, const BYTE* end, T (*array)[N]) {
  static_assert(kDecodable<T>, "an array a run does not take");
  constexpr std::size_t bytes = N * kStoredBytes<T>;
  if (p == nullptr || static_cast<std::size_t>(end - p) < bytes) return nullptr;
  if (array != nullptr)
    for (const BYTE* q = p; T& element : *array) DecodeValue(q, element);
  return p + bytes;
}
template <typename T, std::size_t N>
const BYTE* ArrayIn(const BYTE* p, const BYTE*, Checked<T[N]> array) {
  for (T& element : *array.element) DecodeValue(p, element);
  return p;
}
// A 32-bit flag kept in one byte (LoadFlagByte): read zero-extended.
inline const BYTE* FlagByteIn(const BYTE* p, const BYTE* end, int* value) {
  if (p == nullptr || p >= end) return nullptr;
  if (value != nullptr) *value = p[0];
  return p + 1;
}
inline const BYTE* FlagByteIn(const BYTE* p, const BYTE*, Checked<int> value) {
  *value.element = p[0];
  return p + 1;
}
// A nested block, with its own header.
template <typename T>
const BYTE* BlockIn(const BYTE* p, const BYTE* end, T* block) {
  return p == nullptr ? nullptr : T::StoredIn(p, end, block);
}
template <typename T>
const BYTE* BlockIn(const BYTE* p, const BYTE* end, Checked<T> block) {
  if constexpr (requires { T::StoredIn(p, end, block); })
    return T::StoredIn(p, end, block);
  else
    return T::StoredIn(p, end, block.element);
}
// The member of element that part points to, or none without an element.
template <typename T, typename M>
M* PartIn(T* element, M T::*part) {
  return element != nullptr ? &(element->*part) : nullptr;
}
template <typename T, typename M>
Checked<M> PartIn(Checked<T> element, M T::*part) {
  return {&(element.element->*part)};
}
// Element i of the array member that part points to, or none.
template <typename T, typename M, std::size_t N>
M* PartIn(T* element, M (T::*part)[N], std::size_t i) {
  return element != nullptr ? &(element->*part)[i] : nullptr;
}
template <typename T, typename M, std::size_t N>
Checked<M> PartIn(Checked<T> element, M (T::*part)[N], std::size_t i) {
  return {&(element.element->*part)[i]};
}
// A block's header bytes exactly (headerBytes: their size when known when
// compiling), then its members through members(p, end, element).
template <std::size_t headerBytes = 0, typename T, typename Members>
const BYTE* HeaderThen(const ClassHeader& header, const BYTE* p, const BYTE* end, T* element,
                       Members members) {
  if (!HeaderIn<headerBytes>(header, p, end)) return nullptr;
  return members(p + header.Size(), end, element);
}
// Members among which are nested blocks: walk(p, end, element) is checked
// over the whole block first and only then run again to assign, so a block
// that is not whole leaves every part of the element as it was.
// A walk that takes Checked elements assigns its second pass unchecked.
template <typename T, typename Walk>
const BYTE* CheckedThenAssigned(const BYTE* p, const BYTE* end, T* element, Walk walk) {
  const BYTE* next = walk(p, end, static_cast<T*>(nullptr));
  if (next == nullptr || element == nullptr) return next;
  if constexpr (std::is_invocable_v<Walk&, const BYTE*, const BYTE*, Checked<T>>)
    return walk(p, end, Checked<T>{element});
  else
    return walk(p, end, element);
}
// A block with its header whose members hold nested blocks: the header,
// then walk as CheckedThenAssigned takes it.
template <std::size_t headerBytes = 0, typename T, typename Walk>
const BYTE* HeaderThenChecked(const ClassHeader& header, const BYTE* p, const BYTE* end,
                              T* element, Walk walk) {
  return HeaderThen<headerBytes>(header, p, end, element,
                                 [&](const BYTE* at, const BYTE* last, T* e) {
                                   return CheckedThenAssigned(at, last, e, walk);
                                 });
}
// StoredSpan through StoredIn: the bytes in the buffer first, the buffer
// filled as far as it goes only when they do not suffice.
template <typename T>
std::size_t SpanIn(CArchive& ar, std::size_t at) {
  if (at == kNoSpan) return kNoSpan;
  auto walk = [&](std::basic_string_view<BYTE> run) {
    if (run.size() < at) return kNoSpan;
    const BYTE* next = T::StoredIn(run.data() + at, run.data() + run.size(), static_cast<T*>(nullptr));
    return next != nullptr ? static_cast<std::size_t>(next - run.data()) : kNoSpan;
  };
  const std::size_t span = walk(ar.Unread(0));
  return span != kNoSpan ? span : walk(ar.Unread(static_cast<std::size_t>(-1)));
}
// Loading a block from the bytes already in the buffer, in place, when all
// of it lies there in the forms a run takes (true); otherwise nothing is
// read or changed (false) and the block's Serialize reads it as before.
template <typename T>
bool LoadIn(CArchive& ar, T& object) {
  const std::basic_string_view<BYTE> run = ar.Unread(0);
  const BYTE* next = T::StoredIn(run.data(), run.data() + run.size(), &object);
  if (next == nullptr) return false;
  ar.Skip(static_cast<std::size_t>(next - run.data()));
  return true;
}

// Blocks in a row in either direction: loaded with LoadElements when all
// their members are decodable, with LoadRun (members(p, end, element) as
// there) when some are texts, each through its own Serialize when storing.
template <bool decodable, std::size_t fieldBytes, std::size_t headerBytes = 0, typename T,
          typename Decode, typename Members>
void SerializeElements(CArchive& ar, T* elements, std::size_t count, const ClassHeader& header,
                       Decode decode, Members members) {
  if (ar.IsLoading()) {
    if constexpr (decodable && fieldBytes > 0) {
      LoadElements<fieldBytes, headerBytes>(ar, elements, count, header, decode);
      return;
    } else {
      LoadRun<headerBytes>(ar, elements, count, header, members);
      return;
    }
  }
  for (std::size_t i = 0; i < count; ++i) elements[i].Serialize(ar);
}

// Loading `count` such blocks only to pass over them: every byte is checked
// and consumed as SerializeElements loads it, so a damaged run throws or
// goes astray exactly as a load does, but the blocks read in place are not
// kept. A block the load would give to its own Serialize still goes there
// (into its element). For readers that need none of the elements' values.
template <bool decodable, std::size_t fieldBytes, std::size_t headerBytes = 0, typename T,
          typename Members>
void PassElements(CArchive& ar, T* elements, std::size_t count, const ClassHeader& header,
                  Members members) {
  if constexpr (decodable && fieldBytes > 0)
    LoadElements<fieldBytes, headerBytes>(ar, elements, count, header, [](T&, const BYTE*) {});
  else
    LoadRun<headerBytes>(ar, elements, count, header, [&](const BYTE* p, const BYTE* end, T*) {
      return members(p, end, static_cast<T*>(nullptr));
    });
}

// The loading side of a calculation variable list's stored form (below):
// its header, RoundUpFlag as one byte, RoundUpDigit as 4 bytes, then every
// variable in index order, each with its own header. The list class makes
// this a friend (its members are m_RoundUpFlag, m_RoundUpDigit and
// m_Variables). The span pass walks every variable's header and texts in
// the buffer; when it found them all, the list is read in place from those
// very bytes, so the read assigns them without checking again. Otherwise
// (a list not whole in the buffer, a foreign or older variable header, a
// text in another form) the list is read into a copy, every piece checked
// as it is read.
template <typename List>
void LoadVariableList(CArchive& ar, List& list, const char* className) {
  using Variable = std::remove_cvref_t<decltype(list.m_Variables[0])>;
  constexpr std::size_t count = List::kVariableCount;
  // The members' span, set only when the span pass found them whole.
  std::size_t checked = kNoSpan;
  LoadObject(
      ar, list, className, {"1.00"},
      [&](List& loaded, const CString&) {
        // In place straight after the span pass: nothing was read since.
        if (checked != kNoSpan && &loaded == &list) {
          const BYTE* const begin = ar.Unread(0).data();
          const BYTE* const end = begin + checked;
          const BYTE* p = FlagByteIn(begin, end, &loaded.m_RoundUpFlag);
          AssignIn(p, end, loaded.m_RoundUpDigit);
          p = Variable::AssignRun(p, end, loaded.m_Variables, count);
          ar.Skip(static_cast<std::size_t>(p - begin));
          return;
        }
        loaded.m_RoundUpFlag = LoadFlagByte(ar);
        loaded.m_RoundUpDigit = LoadShort(ar);
        // Each variable whole in the buffer decoded there, any other
        // through its own Serialize.
        Variable::LoadRun(ar, loaded.m_Variables, count);
      },
      [&](CArchive& a) {
        checked = SpanEnd(a, Variable::SpanRun(a, SpanBytes(0, 1 + 4), count));
        return checked;
      });
}

// The stored form of a calculation variable list, in either direction.
template <typename List>
void SerializeVariableList(CArchive& ar, List& list, const char* className) {
  if (ar.IsStoring()) {
    StoreHeader(ar, className, "1.00");
    StoreFlagByte(ar, list.GetRoundUpFlag());
    StoreShort(ar, list.GetRoundUpDigit());
    for (short i = 0; i < List::kVariableCount; ++i) {
      auto variable = list.GetCalcVar(i);
      variable.Serialize(ar);
    }
    return;
  }
  LoadVariableList(ar, list, className);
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
// A field list's span: at = the offset past the field in the archive
// `spanned` (spans above).
#define ORV_TDOC_SPAN(type, name, def) at = ::orv::tdoc::SpanOf<type>(spanned, at);
#define ORV_TDOC_SPAN_ELEMENT(type, name, count) at = ::orv::tdoc::SpanOf<type>(spanned, at);
// A field list's members decoded in place (LoadElements): whether all can
// be, their bytes, and the decoding of element `e` from `bytes`.
#define ORV_TDOC_DECODABLE(type, name, def) &&::orv::tdoc::kDecodable<type>
#define ORV_TDOC_FIELD_BYTES(type, name, def) +::orv::tdoc::kStoredBytes<type>
#define ORV_TDOC_DECODE(type, name, def) ::orv::tdoc::DecodeValue(bytes, e.m_##name);
// A field list's members in a run (LoadRun): checked whole, then assigned.
#define ORV_TDOC_MEMBER_IN(type, name, def) \
  if (p != nullptr) p = ::orv::tdoc::MemberIn<type>(p, end);
#define ORV_TDOC_ASSIGN_IN(type, name, def) ::orv::tdoc::AssignIn(q, end, e->m_##name);
// The same for element i of each array, in forms that keep the arrays'
// elements of one index together.
#define ORV_TDOC_MEMBER_IN_ELEMENT(type, name, count) \
  if (p != nullptr) p = ::orv::tdoc::MemberIn<type>(p, end);
#define ORV_TDOC_ASSIGN_IN_ELEMENT(type, name, count) ::orv::tdoc::AssignIn(q, end, e->m_##name[i]);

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

// Field `name` of element `index` of an array member of record objects, as
// Get<prefix><name>(index) and Set<prefix><name>(index, value): an index
// outside the array reads element 0's field and writes nothing.
#define ORV_TDOC_ELEMENT_ACCESSORS(prefix, array, type, name)                              \
  type Get##prefix##name(short index) const {                                              \
    return ::orv::tdoc::ElementAt(array, index).Get##name();                               \
  }                                                                                        \
  void Set##prefix##name(short index, const type& value) {                                 \
    if (auto* element = ::orv::tdoc::ElementToWrite(array, index)) element->Set##name(value); \
  }

// A whole part held by value as member m_<name>: Get<name> answers a copy,
// Set<name> assigns one.
#define ORV_TDOC_PART_ACCESSORS(Class, name)   \
  Class Get##name() const { return m_##name; } \
  void Set##name(const Class& value) { m_##name = value; }
#define ORV_TDOC_PART_MEMBER(Class, name) Class m_##name;

// Flat accessors Get<prefix><flat> and Set<prefix><flat> reaching field
// <field> of part member m_<part>.
#define ORV_TDOC_PART_FIELD(part, prefix, type, flat, field)       \
  type Get##prefix##flat() const { return m_##part.Get##field(); } \
  void Set##prefix##flat(const type& value) { m_##part.Set##field(value); }
// The three texts of a unit information part.
#define ORV_TDOC_UNIT_FIELDS(part, prefix)                     \
  ORV_TDOC_PART_FIELD(part, prefix, CString, Model, Model)     \
  ORV_TDOC_PART_FIELD(part, prefix, CString, Serial, Serial)   \
  ORV_TDOC_PART_FIELD(part, prefix, CString, Version, Version)

// A record's flat accessors into a block of its method m_Method, which keeps
// the same names; indexed ones take the index first.
#define ORV_TDOC_METHOD_FIELD(block, type, name)                        \
  type Get##block##name() const { return m_Method.Get##block##name(); } \
  void Set##block##name(const type& value) { m_Method.Set##block##name(value); }
#define ORV_TDOC_METHOD_INDEXED(block, type, name)                                        \
  type Get##block##name(short i) const { return m_Method.Get##block##name(i); }           \
  void Set##block##name(short i, const type& value) { m_Method.Set##block##name(i, value); }

// An owner's accessors that reach field `name` of its block member m_<block>
// under the names Get<block><name> and Set<block><name>.
#define ORV_TDOC_DELEGATE(block, type, name)                                 \
  type Get##block##name() const { return m_##block.Get##name(); }            \
  void Set##block##name(const type& value) { m_##block.Set##name(value); }
#define ORV_TDOC_DELEGATE_INDEXED(block, type, name)                                        \
  type Get##block##name(short index) const { return m_##block.Get##name(index); }           \
  void Set##block##name(short index, const type& value) { m_##block.Set##name(index, value); }
