// The members every result-record class shares, whichever record library
// holds it: construction through InitParameter, copies through operator=,
// the tagged archive form, all under the module state of the library that
// holds the class (passed as the macro MANAGE that puts it in force). A block
// of plain fields gets them all from its field list X(type, Name, default);
// other classes write operator=, InitParameter and Serialize themselves.
#pragma once

#include "Object.h"
#include "TdocFields.h"
#include "TdocSerialize.h"

// Declares the life-cycle members; leaves the class in its public section.
#define ORV_TDOC_DECLARE_LIFECYCLE(Class) \
  ORV_DECLARE_SERIAL(Class)               \
                                          \
 public:                                  \
  Class();                                \
  Class(const Class& src);                \
  ~Class() override;                      \
  Class& operator=(const Class& src);     \
  void InitParameter();                   \
  void Serialize(CArchive& ar) override;  \
  void AssertValid() const override;      \
  void Dump(CDumpContext& dc) const override;

// The span members ORV_TDOC_IMPLEMENT_BLOCK_IN defines: StoredSpan answers
// the offset past the block (header included) stored at offset at past the
// read position, or kNoSpan; StoredIn walks the block where it lies in the
// buffer (TdocFields.h). Leaves the class private.
#define ORV_TDOC_DECLARE_BLOCK_SPAN(Class)                                            \
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);                        \
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, Class* element);        \
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end,                         \
                              ::orv::tdoc::Checked<Class> element);                   \
                                                                                      \
 private:                                                                             \
  static const ::orv::tdoc::ClassHeader& StoredHeader();                              \
  static std::size_t MembersSpan(CArchive& ar, std::size_t at);                       \
  static const BYTE* MembersIn(const BYTE* p, const BYTE* end, Class* element);

// The size of a class's header in the one-byte length forms of its two texts.
#define ORV_TDOC_HEADER_BYTES(Class, version) \
  (1 + ::orv::tdoc::kHeaderTagPrefix.size() + (sizeof(#Class) - 1) + 1 + (sizeof(version) - 1))

// Declares a block of plain fields: the life-cycle members, Get/Set of each
// field and the fields themselves; leaves the class in its public section.
#define ORV_TDOC_DECLARE_BLOCK(Class, FIELDS) \
  ORV_TDOC_DECLARE_LIFECYCLE(Class)           \
  FIELDS(ORV_TDOC_ACCESSORS)                  \
  ORV_TDOC_DECLARE_BLOCK_SPAN(Class)          \
  void LoadFields(CArchive& ar);              \
  FIELDS(ORV_TDOC_MEMBER)                     \
                                              \
 public:

#define ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                   \
  ORV_IMPLEMENT_SERIAL(Class, CObject, 0)                     \
  Class::Class() { InitParameter(); }                         \
  Class::Class(const Class& src) : CObject() { *this = src; } \
  Class::~Class() = default;                                  \
  void Class::AssertValid() const {}                          \
  void Class::Dump(CDumpContext&) const {}

// A block of plain fields read where it lies in the buffer (StoredIn, with
// StoredSpan through it): its header of `version` (StoredHeader), then its
// members, every one checked whole before any is assigned. MembersSpan
// measures the same members through the archive (the load's fallback).
#define ORV_TDOC_IMPLEMENT_STORED_IN(Class, FIELDS, version)                         \
  const ::orv::tdoc::ClassHeader& Class::StoredHeader() {                           \
    static const ::orv::tdoc::ClassHeader header(#Class, version);                  \
    return header;                                                                  \
  }                                                                                 \
  std::size_t Class::MembersSpan(CArchive& spanned, std::size_t at) {               \
    FIELDS(ORV_TDOC_SPAN)                                                           \
    return at;                                                                      \
  }                                                                                 \
  const BYTE* Class::MembersIn(const BYTE* p, const BYTE* end, Class* e) {          \
    const BYTE* q = p;                                                              \
    FIELDS(ORV_TDOC_MEMBER_IN)                                                      \
    if (p == nullptr || e == nullptr) return p;                                     \
    FIELDS(ORV_TDOC_ASSIGN_IN)                                                      \
    return q;                                                                       \
  }                                                                                 \
  const BYTE* Class::StoredIn(const BYTE* p, const BYTE* end, Class* element) {     \
    return ::orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(Class, version)>(          \
        StoredHeader(), p, end, element, MembersIn);                                \
  }                                                                                 \
  /* Checked whole by the walk just before: header passed over, members */         \
  /* assigned. */                                                                   \
  const BYTE* Class::StoredIn(const BYTE* p, const BYTE* end,                       \
                              ::orv::tdoc::Checked<Class> element) {                \
    const BYTE* q = p + StoredHeader().Size();                                      \
    Class* e = element.element;                                                     \
    FIELDS(ORV_TDOC_ASSIGN_IN)                                                      \
    return q;                                                                       \
  }                                                                                 \
  std::size_t Class::StoredSpan(CArchive& ar, std::size_t at) {                     \
    return ::orv::tdoc::SpanIn<Class>(ar, at);                                      \
  }

// A block of plain fields written with one version, the only one it reads.
#define ORV_TDOC_IMPLEMENT_BLOCK_IN(MANAGE, Class, FIELDS, version)                        \
  ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                                                      \
  Class& Class::operator=(const Class& src) {                                              \
    MANAGE();                                                                              \
    FIELDS(ORV_TDOC_COPY)                                                                  \
    return *this;                                                                          \
  }                                                                                        \
  void Class::InitParameter() {                                                            \
    MANAGE();                                                                              \
    FIELDS(ORV_TDOC_INIT)                                                                  \
  }                                                                                        \
  ORV_TDOC_IMPLEMENT_STORED_IN(Class, FIELDS, version)                                     \
  void Class::Serialize(CArchive& ar) {                                                    \
    MANAGE();                                                                              \
    const ::orv::tdoc::ClassHeader& header = StoredHeader();                               \
    if (ar.IsStoring()) {                                                                  \
      header.Store(ar);                                                                    \
      FIELDS(ORV_TDOC_STORE)                                                               \
      return;                                                                              \
    }                                                                                      \
    if (::orv::tdoc::LoadIn(ar, *this)) return;                                            \
    ::orv::tdoc::LoadObject(                                                               \
        ar, *this, header, [&](auto& loaded, const CString&) { loaded.LoadFields(ar); },   \
        [](CArchive& spanned) { return ::orv::tdoc::SpanEnd(spanned, MembersSpan(spanned, 0)); }); \
  }                                                                                        \
  void Class::LoadFields(CArchive& ar) { FIELDS(ORV_TDOC_LOAD) }

// Blocks of plain fields that come many in a row (a record's curve points):
// SerializeElements handles `count` of them as each one's Serialize would,
// loading those whose members are all decodable in place one after another
// (LoadElements), or, when some are texts, those whose members lie whole in
// the buffer in the forms a run takes (LoadRun). Declared in the class's
// public section, implemented after ORV_TDOC_IMPLEMENT_BLOCK_IN with the
// same field list and version (its header and MembersIn serve here).
#define ORV_TDOC_DECLARE_ELEMENTS(Class)                                          \
  static void SerializeElements(CArchive& ar, Class* elements, std::size_t count); \
  static void PassElements(CArchive& ar, Class* elements, std::size_t count);
#define ORV_TDOC_IMPLEMENT_ELEMENTS_IN(MANAGE, Class, FIELDS, version)                       \
  void Class::SerializeElements(CArchive& ar, Class* elements, std::size_t count) {           \
    MANAGE();                                                                                 \
    ::orv::tdoc::SerializeElements<true FIELDS(ORV_TDOC_DECODABLE),                           \
                                   0 FIELDS(ORV_TDOC_FIELD_BYTES),                            \
                                   ORV_TDOC_HEADER_BYTES(Class, version)>(                    \
        ar, elements, count, StoredHeader(),                                                  \
        [](auto& e, const BYTE* bytes) { FIELDS(ORV_TDOC_DECODE) }, MembersIn);               \
  }                                                                                           \
  void Class::PassElements(CArchive& ar, Class* elements, std::size_t count) {                \
    MANAGE();                                                                                 \
    ::orv::tdoc::PassElements<true FIELDS(ORV_TDOC_DECODABLE), 0 FIELDS(ORV_TDOC_FIELD_BYTES), \
                              ORV_TDOC_HEADER_BYTES(Class, version)>(                         \
        ar, elements, count, StoredHeader(), MembersIn);                                      \
  }
