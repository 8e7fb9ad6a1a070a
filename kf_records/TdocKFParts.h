// Record parts that the HV-83 and HC-83 libraries both hold, each under its
// own class names and module state: their field lists, X(type, Name,
// default) in class and stored order, and the members beyond plain fields.
// A library declares such a class with ORV_TDOC_DECLARE_BLOCK and the field
// list, and implements it with the macro here or ORV_TDOC_IMPLEMENT_BLOCK_IN,
// passing its own module-state macro.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "TdocRecordMacros.h"

// Identity of one unit (control, measuring or option unit).
#define ORV_KF_UNITINFO_FIELDS(X) \
  X(CString, Model, CString())    \
  X(CString, Serial, CString())   \
  X(CString, Version, CString())

// Settings of the titration graph: the moisture of each point (UniMois) and
// the accumulated moisture (TtlMois) over time, on the screen (L) and printed
// (P).
#define ORV_KF_GRAPH_PEN(X, Kind, Curve, color) \
  X(COLORREF, Kind##Color##Curve, color)        \
  X(int, Kind##Style##Curve, 0)                 \
  X(int, Kind##Width##Curve, 2)
#define ORV_KF_GRAPH_FIELDS(X)              \
  X(short, AutoRange, 0)                    \
  X(short, GraphType, 0)                    \
  X(short, XGradCount, 10)                  \
  X(short, YGradCount, 10)                  \
  ORV_KF_GRAPH_PEN(X, L, UniMois, 0x0000FF) \
  ORV_KF_GRAPH_PEN(X, L, TtlMois, 0x008000) \
  ORV_KF_GRAPH_PEN(X, P, UniMois, 0x0000FF) \
  ORV_KF_GRAPH_PEN(X, P, TtlMois, 0x008000) \
  X(double, MinTime, 0.0)                   \
  X(double, MaxTime, 1800.0)                \
  X(double, MinUniMois, 0.0)                \
  X(double, MaxUniMois, 1000.0)             \
  X(double, MinTtlMois, 0.0)                \
  X(double, MaxTtlMois, 5000.0)

// The method's option unit (an oven).
#define ORV_KF_OPTION_FIELDS(X) \
  X(short, PreTreat, 2)         \
  X(int, CellPurge, 120)        \
  X(int, BackPurge, 180)        \
  X(int, SamplePurge, 180)      \
  X(short, TempSeekMode, 1)     \
  X(int, OvenTemp, 150)         \
  X(double, Coef1, 20.0)        \
  X(double, StTemp, 70.0)       \
  X(double, EndTemp, 300.0)     \
  X(double, Coef2, 0.0)         \
  X(double, Coef3, 0.0)         \
  X(short, Oven, 0)

// The method's repetition.
#define ORV_KF_REPEAT_FIELDS(X) \
  X(short, Repeat, 0)           \
  X(int, Count, 3)              \
  X(double, Permit, 0.0)

// One measured point of the data list.
#define ORV_KF_DATALIST_FIELDS(X) \
  X(double, Time, 0.0)            \
  X(double, UnitMois, 0.0)        \
  X(double, TotalMois, 0.0)       \
  X(double, Level, 0.0)           \
  X(double, Temp, 0.0)

// The sample's fields up to the temperature; each model adds its own after.
#define ORV_KF_SAMPLE_FIELDS(X)     \
  X(short, Option, 0)               \
  X(short, HighSampleNo, 1)         \
  X(short, LowSampleNo, 1)          \
  X(CString, SampleName, CString()) \
  X(CString, SampleID, CString())   \
  X(double, Blank, 0.0)             \
  X(short, MethodNo, 0)             \
  X(double, Wt1, 5.0)               \
  X(short, Wt1Input, 0)             \
  X(double, Wt2, 0.0)               \
  X(short, Wt2Input, 0)             \
  X(double, Wt0, 5.0)               \
  X(double, B, 0.0)                 \
  X(double, A, 0.0)                 \
  X(double, V1, 1.0)                \
  X(double, Dens, 1.0)              \
  X(double, V2, 1.0)                \
  X(double, Temp, 25.0)

// One named calculation variable. Mode: 1 a value, -1 a failure in the
// evaluator; the variables of a list keep what they were given. UseFlag: 1
// when a formula evaluation used the variable.
#define ORV_KF_VARIABLE_FIELDS(X) \
  X(CString, Name, CString())     \
  X(double, Value, -1.0)          \
  X(int, Mode, -1)                \
  X(int, UseFlag, 0)

// Unit information: 1 when all three texts are equal byte for byte, else 0.
#define ORV_KF_DECLARE_UNITINFO_COMPARISON(Class) \
  int operator==(const Class& other) const;       \
  int operator!=(const Class& other) const { return *this == other ? 0 : 1; }
#define ORV_KF_IMPLEMENT_UNITINFO(MANAGE, Class)                                                  \
  ORV_TDOC_IMPLEMENT_BLOCK_IN(MANAGE, Class, ORV_KF_UNITINFO_FIELDS, "1.00")                      \
  int Class::operator==(const Class& other) const {                                               \
    MANAGE();                                                                                     \
    return m_Model == other.m_Model && m_Serial == other.m_Serial && m_Version == other.m_Version \
               ? 1                                                                                \
               : 0;                                                                               \
  }

// A variable's members beyond its fields: its span, its walk where it lies
// in the buffer (StoredIn), and the run of a list's variables (SpanRun,
// LoadRun: those whole in the buffer decoded there, any other through its
// own Serialize). Leaves the class private.
#define ORV_KF_DECLARE_VARIABLE_SPAN(Class)                                                 \
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);                              \
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, Class* element);              \
  static std::size_t SpanRun(CArchive& ar, std::size_t at, std::size_t count);              \
  static void LoadRun(CArchive& ar, Class* variables, std::size_t count);                   \
  /* From bytes SpanRun has just found whole in this load, unchecked. */                    \
  static const BYTE* AssignRun(const BYTE* p, const BYTE* end, Class* variables,            \
                               std::size_t count);                                          \
                                                                                            \
 private:                                                                                   \
  static const ::orv::tdoc::ClassHeader& StoredHeader();                                    \
  template <bool checked>                                                                   \
  static const BYTE* MembersIn(const BYTE* p, const BYTE* end, Class* element);             \
  void LoadMembers(CArchive& ar);

// A variable: UseFlag travels as one byte (its low byte, read back without
// sign), the other fields as their types.
#define ORV_KF_IMPLEMENT_VARIABLE(MANAGE, Class)                                              \
  ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                                                         \
  Class& Class::operator=(const Class& src) {                                                 \
    MANAGE();                                                                                 \
    ORV_KF_VARIABLE_FIELDS(ORV_TDOC_COPY)                                                     \
    return *this;                                                                             \
  }                                                                                           \
  void Class::InitParameter() {                                                               \
    MANAGE();                                                                                 \
    ORV_KF_VARIABLE_FIELDS(ORV_TDOC_INIT)                                                     \
  }                                                                                           \
  const ::orv::tdoc::ClassHeader& Class::StoredHeader() {                                     \
    static const ::orv::tdoc::ClassHeader header(#Class, "1.00");                             \
    return header;                                                                            \
  }                                                                                           \
  /* Name, Value (8 bytes), Mode (4 bytes), UseFlag (a byte): checked whole, */               \
  /* then assigned. Unchecked (checked false, e given) only over bytes the */                 \
  /* checked walk has just passed in this load (AssignRun). */                                \
  template <bool checked>                                                                     \
  const BYTE* Class::MembersIn(const BYTE* p, const BYTE* end, Class* e) {                    \
    std::string_view name;                                                                    \
    p = ::orv::tdoc::TextIn<checked>(p, end, name);                                           \
    if constexpr (checked) {                                                                  \
      if (p == nullptr || static_cast<std::size_t>(end - p) < 8 + 4 + 1) return nullptr;      \
      if (e == nullptr) return p + 8 + 4 + 1;                                                 \
    }                                                                                         \
    e->m_Name.AssignBytes(name.data(), name.size());                                          \
    ::orv::tdoc::AssignIn(p, end, e->m_Value);                                                \
    ::orv::tdoc::AssignIn(p, end, e->m_Mode);                                                 \
    return ::orv::tdoc::FlagByteIn(p, end, &e->m_UseFlag);                                    \
  }                                                                                           \
  const BYTE* Class::StoredIn(const BYTE* p, const BYTE* end, Class* element) {               \
    return ::orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(Class, "1.00")>(                     \
        StoredHeader(), p, end, element, MembersIn<true>);                                    \
  }                                                                                           \
  std::size_t Class::StoredSpan(CArchive& ar, std::size_t at) {                               \
    return ::orv::tdoc::SpanIn<Class>(ar, at);                                                \
  }                                                                                           \
  std::size_t Class::SpanRun(CArchive& ar, std::size_t at, std::size_t count) {               \
    return ::orv::tdoc::SpanRun<Class, ORV_TDOC_HEADER_BYTES(Class, "1.00")>(                 \
        ar, at, count, StoredHeader(),                                                        \
        [](const BYTE* q, const BYTE* last, Class* e) { return MembersIn<true>(q, last, e); }); \
  }                                                                                           \
  void Class::LoadRun(CArchive& ar, Class* variables, std::size_t count) {                    \
    MANAGE();                                                                                 \
    ::orv::tdoc::LoadRun<ORV_TDOC_HEADER_BYTES(Class, "1.00")>(                               \
        ar, variables, count, StoredHeader(),                                                 \
        [](const BYTE* q, const BYTE* last, Class* e) { return MembersIn<true>(q, last, e); }); \
  }                                                                                           \
  const BYTE* Class::AssignRun(const BYTE* p, const BYTE* end, Class* variables,              \
                               std::size_t count) {                                           \
    MANAGE();                                                                                 \
    return ::orv::tdoc::AssignRun(                                                            \
        p, end, variables, count, StoredHeader(),                                             \
        [](const BYTE* q, const BYTE* last, Class* e) { return MembersIn<false>(q, last, e); }); \
  }                                                                                           \
  void Class::LoadMembers(CArchive& ar) {                                                     \
    ar >> m_Name >> m_Value >> m_Mode;                                                        \
    m_UseFlag = ::orv::tdoc::LoadFlagByte(ar);                                                \
  }                                                                                           \
  void Class::Serialize(CArchive& ar) {                                                       \
    MANAGE();                                                                                 \
    const ::orv::tdoc::ClassHeader& header = StoredHeader();                                  \
    if (ar.IsStoring()) {                                                                     \
      header.Store(ar);                                                                       \
      ar << m_Name << m_Value << m_Mode;                                                      \
      ::orv::tdoc::StoreFlagByte(ar, m_UseFlag);                                              \
      return;                                                                                 \
    }                                                                                         \
    if (::orv::tdoc::LoadIn(ar, *this)) return;                                               \
    ::orv::tdoc::LoadObject(                                                                  \
        ar, *this, header, [&](Class& loaded, const CString&) { loaded.LoadMembers(ar); },    \
        [](CArchive& a) {                                                                     \
          const std::size_t at = ::orv::tdoc::SpanText(a, 0);                                 \
          return ::orv::tdoc::SpanEnd(a, ::orv::tdoc::SpanBytes(at, 8 + 4 + 1));             \
        });                                                                                   \
  }
