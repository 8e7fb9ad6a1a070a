// Parts whose fields the PT-83 and the PT-95 records share: the identity of
// a unit, the display digits, an end-point candidate and the graph settings.
// Each record has classes of its own (own tags in its documents), declared
// and implemented from the lists and macros here.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "OrvTypes.h"
#include "QVariant.h"
#include "TdocBlock.h"

namespace orv::tdoc {
// A sample number "HH - LL", each part with at least two digits.
inline CString FormattedSampleNo(short high, short low) {
  CString text;
  text.Format("%02d - %02d", static_cast<int>(high), static_cast<int>(low));
  return text;
}
}  // namespace orv::tdoc

// --- Unit information: model, serial number and version ----------------------

#define ORV_TDOC_UNIT_INFO_FIELDS(X) \
  X(CString, Model, CString())       \
  X(CString, Serial, CString())      \
  X(CString, Version, CString())

// 1 when the three texts are equal byte for byte (case counts), else 0.
#define ORV_TDOC_DECLARE_UNIT_INFO(Class)                  \
  ORV_TDOC_DECLARE_BLOCK(Class, ORV_TDOC_UNIT_INFO_FIELDS) \
  ORV_TDOC_DECLARE_ELEMENTS(Class)                         \
  int operator==(const Class& other) const;                \
  int operator!=(const Class& other) const;

#define ORV_TDOC_IMPLEMENT_UNIT_INFO(Class)                                                  \
  ORV_TDOC_IMPLEMENT_BLOCK(Class, ORV_TDOC_UNIT_INFO_FIELDS, "1.00")                        \
  ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, Class, ORV_TDOC_UNIT_INFO_FIELDS, "1.00") \
  int Class::operator==(const Class& other) const {                                         \
    return (m_Model.str() == other.m_Model.str() && m_Serial.str() == other.m_Serial.str() && \
            m_Version.str() == other.m_Version.str())                                        \
               ? 1                                                                           \
               : 0;                                                                          \
  }                                                                                          \
  int Class::operator!=(const Class& other) const { return (*this == other) ? 0 : 1; }

// --- Display digits and rounding of the sample and statistics values --------

// -1 until the instrument's settings are known.
#define ORV_TDOC_DECIMAL_FIELDS(X) \
  X(short, SampDigit, -1)          \
  X(short, SampFraction, -1)       \
  X(short, StatisDigit, -1)        \
  X(short, StatisFraction, -1)

// --- One end-point candidate of the instrument's detection -------------------

#define ORV_TDOC_CANDIDATE_FIELDS(X) \
  X(short, DLNo, -1)                 \
  X(short, DLNo2, -1)                \
  X(short, Type, -1)                 \
  X(short, Status, -1)               \
  X(double, E6Val, -1.0)             \
  X(double, E7Val, -1.0)             \
  X(double, DegVal, -1.0)

// The E6 and E7 values in exponent form, the angle with one decimal.
#define ORV_TDOC_DECLARE_CANDIDATE(Class)                  \
  ORV_TDOC_DECLARE_BLOCK(Class, ORV_TDOC_CANDIDATE_FIELDS) \
  ORV_TDOC_DECLARE_ELEMENTS(Class)                         \
  CString GetFormattedE6Val() const;                       \
  CString GetFormattedE7Val() const;                       \
  CString GetFormattedDegVal() const;

#define ORV_TDOC_IMPLEMENT_CANDIDATE(Class)                          \
  ORV_TDOC_IMPLEMENT_BLOCK(Class, ORV_TDOC_CANDIDATE_FIELDS, "1.00") \
  ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, Class, ORV_TDOC_CANDIDATE_FIELDS, "1.00") \
  CString Class::GetFormattedE6Val() const {                         \
    IMPDPUPT83_MANAGE_STATE();                                       \
    return CQVariant::ExponentialDigit3to2(m_E6Val);                 \
  }                                                                  \
  CString Class::GetFormattedE7Val() const {                         \
    IMPDPUPT83_MANAGE_STATE();                                       \
    return CQVariant::ExponentialDigit3to2(m_E7Val);                 \
  }                                                                  \
  CString Class::GetFormattedDegVal() const {                        \
    IMPDPUPT83_MANAGE_STATE();                                       \
    return CQVariant::DoubleToStr(m_DegVal, 1, 0);                   \
  }

// --- Graph settings of the titration curve ---------------------------------------
// Which curves are drawn, grid counts, line and point styles of the main,
// sub-channel, first derivative and tangent curves, and the axis ranges per
// measuring unit.

// A curve's pen: colour (red in the low byte), line style code and width.
// Kind L is a line style, P a point style.
#define ORV_TDOC_GRAPH_PEN(X, Kind, Curve, color) \
  X(COLORREF, Kind##Color##Curve, color)          \
  X(int, Kind##Style##Curve, 0)                   \
  X(int, Kind##Width##Curve, 2)

// A pair of axis ends.
#define ORV_TDOC_GRAPH_RANGE(X, Name, min, max) \
  X(double, Min##Name, min)                     \
  X(double, Max##Name, max)

// Fields of version "1.00", in class and stored order: X(type, Name, default).
#define ORV_TDOC_GRAPH_FIELDS_V100(X)        \
  X(short, AutoRange, 0)                     \
  X(short, StatType, 0)                      \
  X(short, Diff1stGraph, 0)                  \
  X(short, SubChGraph, 0)                    \
  X(short, XGradCount, 10)                   \
  X(short, YGradCount, 10)                   \
  ORV_TDOC_GRAPH_PEN(X, L, Main, 0x0000FF)   \
  ORV_TDOC_GRAPH_PEN(X, L, Sub, 0x008000)    \
  ORV_TDOC_GRAPH_PEN(X, L, Diff, 0xFF0000)   \
  ORV_TDOC_GRAPH_PEN(X, L, Tang, 0x006400)   \
  ORV_TDOC_GRAPH_PEN(X, P, Main, 0x0000FF)   \
  ORV_TDOC_GRAPH_PEN(X, P, Sub, 0x008000)    \
  ORV_TDOC_GRAPH_PEN(X, P, Diff, 0xFF0000)   \
  ORV_TDOC_GRAPH_PEN(X, P, Tang, 0x006400)   \
  ORV_TDOC_GRAPH_RANGE(X, Volume, 0.0, 1.0)  \
  ORV_TDOC_GRAPH_RANGE(X, LevMV, 0.0, 100.0) \
  ORV_TDOC_GRAPH_RANGE(X, LevPH, 0.0, 1.0)   \
  ORV_TDOC_GRAPH_RANGE(X, LevUA, 0.0, 1.0)   \
  ORV_TDOC_GRAPH_RANGE(X, LevPT, 0.0, 1.0)   \
  ORV_TDOC_GRAPH_RANGE(X, LevABS, 0.0, 1.0)  \
  ORV_TDOC_GRAPH_RANGE(X, LevUS, 0.0, 1.0)   \
  ORV_TDOC_GRAPH_RANGE(X, Temp, 0.0, 1.0)    \
  ORV_TDOC_GRAPH_RANGE(X, Time, 0.0, 60.0)   \
  ORV_TDOC_GRAPH_RANGE(X, AllVol, 0.0, 1.0)  \
  ORV_TDOC_GRAPH_RANGE(X, UniVol, 0.0, 1.0)

// Added by version "1.10".
#define ORV_TDOC_GRAPH_FIELDS_V110(X) X(short, PLOTMode, 0)

#define ORV_TDOC_GRAPH_FIELDS(X) ORV_TDOC_GRAPH_FIELDS_V100(X) ORV_TDOC_GRAPH_FIELDS_V110(X)

#define ORV_TDOC_DECLARE_GRAPH_PARA(Class) ORV_TDOC_DECLARE_BLOCK(Class, ORV_TDOC_GRAPH_FIELDS)

// Written as "1.10"; a "1.00" part holds no plot mode and loads with 0.
#define ORV_TDOC_IMPLEMENT_GRAPH_PARA(Class)                                                   \
  ORV_TDOC_IMPLEMENT_LIFECYCLE(Class)                                                          \
  Class& Class::operator=(const Class& src) {                                                  \
    IMPDPUPT83_MANAGE_STATE();                                                                 \
    ORV_TDOC_GRAPH_FIELDS(ORV_TDOC_COPY)                                                       \
    return *this;                                                                              \
  }                                                                                            \
  void Class::InitParameter() {                                                                \
    IMPDPUPT83_MANAGE_STATE();                                                                 \
    ORV_TDOC_GRAPH_FIELDS(ORV_TDOC_INIT)                                                       \
  }                                                                                            \
  /* In place: only a part of the version written now. */                                     \
  ORV_TDOC_IMPLEMENT_STORED_IN(Class, ORV_TDOC_GRAPH_FIELDS, "1.10")                          \
  void Class::Serialize(CArchive& ar) {                                                        \
    IMPDPUPT83_MANAGE_STATE();                                                                 \
    if (ar.IsStoring()) {                                                                      \
      StoredHeader().Store(ar);                                                                \
      ORV_TDOC_GRAPH_FIELDS(ORV_TDOC_STORE)                                                    \
      return;                                                                                  \
    }                                                                                          \
    if (::orv::tdoc::LoadIn(ar, *this)) return;                                                \
    ::orv::tdoc::LoadObject(ar, *this, #Class, {"1.00", "1.10"},                               \
                            [&](Class& loaded, const CString& version) {                       \
                              loaded.LoadFields(ar);                                           \
                              if (version.str() == "1.10")                                     \
                                ::orv::tdoc::LoadValue(ar, loaded.m_PLOTMode);                 \
                              else                                                             \
                                loaded.m_PLOTMode = 0;                                         \
                            });                                                                \
  }                                                                                            \
  void Class::LoadFields(CArchive& ar) { ORV_TDOC_GRAPH_FIELDS_V100(ORV_TDOC_LOAD) }
