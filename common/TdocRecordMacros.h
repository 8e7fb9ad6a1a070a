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

// Declares a block of plain fields: the life-cycle members, Get/Set of each
// field and the fields themselves; leaves the class in its public section.
#define ORV_TDOC_DECLARE_BLOCK(Class, FIELDS) \
  ORV_TDOC_DECLARE_LIFECYCLE(Class)           \
  FIELDS(ORV_TDOC_ACCESSORS)                  \
                                              \
 private:                                     \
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
  void Class::Serialize(CArchive& ar) {                                                    \
    MANAGE();                                                                              \
    static const ::orv::tdoc::ClassHeader header(#Class, version);                         \
    if (ar.IsStoring()) {                                                                  \
      header.Store(ar);                                                                    \
      FIELDS(ORV_TDOC_STORE)                                                               \
      return;                                                                              \
    }                                                                                      \
    ::orv::tdoc::LoadObject(                                                               \
        ar, *this, header, [&](auto& loaded, const CString&) { loaded.LoadFields(ar); },   \
        [](CArchive& spanned) {                                                            \
          std::size_t at = 0;                                                              \
          FIELDS(ORV_TDOC_SPAN)                                                            \
          return ::orv::tdoc::SpanEnd(spanned, at);                                        \
        });                                                                                \
  }                                                                                        \
  void Class::LoadFields(CArchive& ar) { FIELDS(ORV_TDOC_LOAD) }
