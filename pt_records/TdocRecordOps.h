// Operations the PT-83 and the PT-95 records share over their own arrays and
// parts: counts held to their arrays, the end-point and candidate lists, the
// curve readings both records compute alike, the graph's level range of a
// detection mode, and the code texts of the method's detection modes.
#pragma once

#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

#include "OrvString.h"
#include "QVariant.h"
#include "TdocFields.h"
#include "TdocPT83Common.h"

namespace orv::tdoc {

// A count of used elements held within 0 and the array's length.
inline short KeptInRange(short count, short limit) {
  return count < 0 ? 0 : (count > limit ? limit : count);
}

// An int index as the 16-bit index of the whole-element rule: an int beyond
// the 16-bit range stays outside every array instead of wrapping into it.
inline short Index16(int i) {
  return (i < SHRT_MIN || i > SHRT_MAX) ? short{-1} : static_cast<short>(i);
}

inline bool InRange(int i, int count) { return i >= 0 && i < count; }

// End-point types 5 and 6 are set by the user (forced); candidate types 3
// and 6 are intersections.
inline bool IsForcedType(short type) { return type == 5 || type == 6; }
inline bool IsIntersecType(short type) { return type == 3 || type == 6; }

// The records keep every count within 0 and its array's length; holding it
// once more here keeps each list operation safe on its own.
template <typename T, std::size_t N>
int Used(const T (&)[N], short count) {
  return count < 0 ? 0 : (static_cast<std::size_t>(count) > N ? static_cast<int>(N) : count);
}

// A count in either direction of the archive; a count read from a document
// is held to its array, so that a damaged file cannot lead any operation
// outside it.
inline void TransferCount(CArchive& ar, short& count, short limit) {
  Transfer(ar, count);
  if (ar.IsLoading()) count = KeptInRange(count, limit);
}

template <typename T, std::size_t N>
void Append(T (&list)[N], short& count, const T& element) {
  const int used = Used(list, count);
  if (static_cast<std::size_t>(used) >= N) return;
  list[used] = element;
  count = static_cast<short>(used + 1);
}

// Inserts a forced end point behind every entry whose volume is not greater
// (volumeGreater(entry, ep)), so a list in ascending order of volume stays
// so; a full list or an end point that is not forced changes nothing.
template <typename T, std::size_t N, typename Greater>
void InsertForced(T (&list)[N], short& count, const T& ep, Greater volumeGreater) {
  int place = Used(list, count);
  if (static_cast<std::size_t>(place) >= N || !IsForcedType(ep.GetType())) return;
  const int used = place;
  while (place > 0 && volumeGreater(list[place - 1], ep)) {
    list[place] = list[place - 1];
    --place;
  }
  list[place] = ep;
  count = static_cast<short>(used + 1);
}

// Removes the entry at a zero-based place; the freed last place returns to
// the defaults.
template <typename T, std::size_t N>
void RemoveAt(T (&list)[N], short& count, int place) {
  const int used = Used(list, count);
  if (!InRange(place, used)) return;
  for (int k = place; k + 1 < used; ++k) list[k] = list[k + 1];
  list[used - 1].InitParameter();
  count = static_cast<short>(used - 1);
}

// Removes the n-th forced end point, n counting from 1.
template <typename T, std::size_t N>
void RemoveNthForced(T (&list)[N], short& count, short n) {
  const int used = Used(list, count);
  int seen = 0;
  for (int place = 0; place < used; ++place) {
    if (IsForcedType(list[place].GetType()) && ++seen == n) {
      RemoveAt(list, count, place);
      return;
    }
  }
}

template <typename T, std::size_t N>
int CountForced(const T (&list)[N], short count) {
  const int used = Used(list, count);
  int forced = 0;
  for (int i = 0; i < used; ++i)
    if (IsForcedType(list[i].GetType())) ++forced;
  return forced;
}

template <typename T, std::size_t N>
int CountIntersec(const T (&list)[N], short count) {
  const int used = Used(list, count);
  int intersections = 0;
  for (int i = 0; i < used; ++i)
    if (IsIntersecType(list[i].GetType())) ++intersections;
  return intersections;
}

// --- Curve readings -------------------------------------------------------------

// The level between the two points around the volume, kept to 2 decimals
// through its text. Below the first point, beyond the last, or where the
// line gives no finite level, 0.0.
template <typename T, std::size_t N>
double LevelFromVolume(const T (&points)[N], short count, double volume) {
  if (std::isnan(volume) || volume < points[0].GetVolume()) return 0.0;
  const int used = Used(points, count);
  double prevVolume = points[0].GetVolume();
  double prevLevel = points[0].GetLevel();
  double curVolume = 0.0;
  double curLevel = 0.0;
  bool stopped = false;
  for (int i = 1; i < used; ++i) {
    curVolume = points[i].GetVolume();
    curLevel = points[i].GetLevel();
    if (volume <= curVolume) {
      stopped = true;
      break;
    }
    prevVolume = curVolume;
    prevLevel = curLevel;
  }
  if (!stopped && volume > curVolume) return 0.0;
  const double level =
      (curVolume != prevVolume)
          ? prevLevel + (curLevel - prevLevel) / (curVolume - prevVolume) * (volume - prevVolume)
          : prevLevel;
  if (!std::isfinite(level)) return 0.0;
  return CQVariant::StrToDouble(CQVariant::DoubleToStr(level, 2, 0));
}

// The volume at a time, on the line through the first point later than the
// time and the point before it (or the start of the titration: time 0,
// volume 0). Two points of one time give no line: sameTime(later volume)
// answers then. 0.0 when no point is later.
template <typename T, std::size_t N, typename SameTime>
double VolumeAtTime(const T (&points)[N], short count, int time, SameTime sameTime) {
  const int used = Used(points, count);
  for (int i = 0; i < used; ++i) {
    const double t = points[i].GetTime();
    // Compared as doubles: a damaged time cannot be cast to an integer.
    if (!(std::trunc(t) > time)) continue;
    const double v = points[i].GetVolume();
    const double prevTime = i > 0 ? static_cast<double>(points[i - 1].GetTime()) : 0.0;
    const double prevVolume = i > 0 ? points[i - 1].GetVolume() : 0.0;
    if (t == prevTime) return sameTime(v);
    const double slope = (v - prevVolume) / (t - prevTime);
    return v - t * slope + slope * time;
  }
  return 0.0;
}

// Titrant added between point i - 1 (or the start) and point i; 0.0 for a
// point not in use.
template <typename T, std::size_t N>
double UnitVolume(const T (&points)[N], short count, int i) {
  if (!InRange(i, Used(points, count))) return 0.0;
  return points[i].GetVolume() - (i > 0 ? points[i - 1].GetVolume() : 0.0);
}

// --- Graph settings and detection modes --------------------------------------------

// The graph settings' level axis (minimum, maximum) for the unit of a
// detection mode; mV for any mode without a range of its own.
template <typename Graph>
std::pair<double, double> LevelRange(const Graph& graph, int mode) {
  switch (CTdocPT83Common::GetUnitFromDetectMode(Index16(mode))) {
    case CTdocPT83Common::kUnitPH:
      return {graph.GetMinLevPH(), graph.GetMaxLevPH()};
    case CTdocPT83Common::kUnitT:
      return {graph.GetMinLevPT(), graph.GetMaxLevPT()};
    case CTdocPT83Common::kUnitAbs:
      return {graph.GetMinLevABS(), graph.GetMaxLevABS()};
    case CTdocPT83Common::kUnitUA:
      return {graph.GetMinLevUA(), graph.GetMaxLevUA()};
    case CTdocPT83Common::kUnitUS100:
    case CTdocPT83Common::kUnitUS1000:
    case CTdocPT83Common::kUnitUS10000:
      return {graph.GetMinLevUS(), graph.GetMaxLevUS()};
    case CTdocPT83Common::kUnitTemp:
      return {graph.GetMinTemp(), graph.GetMaxTemp()};
    default:
      return {graph.GetMinLevMV(), graph.GetMaxLevMV()};
  }
}

// The measuring channel of a detection mode as a number, "-" for none.
inline CString ChannelText(short detectMode) {
  const int channel = CTdocPT83Common::GetStrChNoFromDetectMode(detectMode);
  return channel != 0 ? CQVariant::IntToStr(channel) : CString("-");
}

}  // namespace orv::tdoc

// A record's texts of its preamplifier code and of the method's detection
// modes (GetTitrParaDetectMain, GetTitrParaDetectSub), inline.
#define ORV_TDOC_RECORD_CODE_TEXTS                                                 \
  CString GetStrPreamp() const { return CTdocPT83Common::ItoaPreamp(m_PreampCode); } \
  CString GetStrTitrParaDetectMain() const {                                       \
    return CTdocPT83Common::ItoaMethodTitrParaDetectMode(GetTitrParaDetectMain()); \
  }                                                                                \
  CString GetStrTitrParaDetectSub() const {                                        \
    return CTdocPT83Common::ItoaMethodTitrParaDetectMode(GetTitrParaDetectSub());  \
  }                                                                                \
  CString GetStrTitrParaDetectMainUnit() const {                                   \
    return CTdocPT83Common::GetStrUnitFromDetectMode(GetTitrParaDetectMain());     \
  }                                                                                \
  CString GetStrTitrParaDetectSubUnit() const {                                    \
    return CTdocPT83Common::GetStrUnitFromDetectMode(GetTitrParaDetectSub());      \
  }                                                                                \
  CString GetStrTitrParaDetectMainUnitDiff() const {                               \
    return CTdocPT83Common::GetStrUnitDiffFromDetectMode(GetTitrParaDetectMain()); \
  }                                                                                \
  CString GetStrTitrParaDetectMainCh() const {                                     \
    return ::orv::tdoc::ChannelText(GetTitrParaDetectMain());                      \
  }

// A record's level ranges of the graph settings m_Graph for its main and sub
// detection modes (the declarations stand in the class).
#define ORV_TDOC_IMPLEMENT_GRAPH_RANGES(Class)                  \
  double Class::GraphMinLevFromDetectMode(int mode) const {    \
    return ::orv::tdoc::LevelRange(m_Graph, mode).first;       \
  }                                                            \
  double Class::GraphMaxLevFromDetectMode(int mode) const {    \
    return ::orv::tdoc::LevelRange(m_Graph, mode).second;      \
  }                                                            \
  double Class::GraphMinLevMain() const {                      \
    return GraphMinLevFromDetectMode(GetTitrParaDetectMain()); \
  }                                                            \
  double Class::GraphMaxLevMain() const {                      \
    return GraphMaxLevFromDetectMode(GetTitrParaDetectMain()); \
  }                                                            \
  double Class::GraphMinLevSub() const {                       \
    return GraphMinLevFromDetectMode(GetTitrParaDetectSub());  \
  }                                                            \
  double Class::GraphMaxLevSub() const {                       \
    return GraphMaxLevFromDetectMode(GetTitrParaDetectSub());  \
  }

// Class::function(int i): the text `text` (an expression of i) of element i
// of a list of `used` elements in use, or the placeholder for an i outside.
#define ORV_TDOC_ELEMENT_TEXT(Class, function, used, text, placeholder) \
  CString Class::function(int i) const {                                \
    IMPDPUPT83_MANAGE_STATE();                                          \
    if (!::orv::tdoc::InRange(i, used)) return placeholder;             \
    return text;                                                        \
  }

// The texts of curve points and candidates that both records show alike:
// points and candidates not in use show dashes. Class keeps m_DataList,
// m_DataListCnt, m_Candidate and m_CandidateCnt.
#define ORV_TDOC_POINTS_USED ::orv::tdoc::Used(m_DataList, m_DataListCnt)
#define ORV_TDOC_CANDIDATES_USED ::orv::tdoc::Used(m_Candidate, m_CandidateCnt)
#define ORV_TDOC_IMPLEMENT_CURVE_TEXTS(Class)                                                   \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedDataListVolume, ORV_TDOC_POINTS_USED,               \
                        m_DataList[i].GetFormattedVolume(), CQVariant::NoNumericStr(4, 4))     \
  ORV_TDOC_ELEMENT_TEXT(                                                                       \
      Class, GetFormattedDataListLevel, ORV_TDOC_POINTS_USED,                                  \
      m_DataList[i].GetFormattedLevel(                                                         \
          CTdocPT83Common::GetDecimalFromDetectMode(GetTitrParaDetectMain())),                 \
      CQVariant::NoNumericStr(5, 0))                                                           \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedDataListDiff, ORV_TDOC_POINTS_USED,                 \
                        m_DataList[i].GetFormattedDiff(), CQVariant::NoNumericStr(5, 0))       \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedDataListTime, ORV_TDOC_POINTS_USED,                 \
                        m_DataList[i].GetFormattedTime(), CString("--:--:--"))                 \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedDataListStatus, ORV_TDOC_POINTS_USED,               \
                        m_DataList[i].GetFormattedStatus(), CString("-"))                      \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedDataListUnitVol, ORV_TDOC_POINTS_USED,              \
                        CQVariant::DoubleToStr(GetDataListUnitVol(i), 4, 0),                   \
                        CQVariant::NoNumericStr(4, 4))                                         \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedCandidateE6Val, ORV_TDOC_CANDIDATES_USED,           \
                        m_Candidate[i].GetFormattedE6Val(), CQVariant::NoNumericStr(5, 0))     \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedCandidateE7Val, ORV_TDOC_CANDIDATES_USED,           \
                        m_Candidate[i].GetFormattedE7Val(), CQVariant::NoNumericStr(5, 0))     \
  ORV_TDOC_ELEMENT_TEXT(Class, GetFormattedCandidateDegVal, ORV_TDOC_CANDIDATES_USED,          \
                        m_Candidate[i].GetFormattedDegVal(), CQVariant::NoNumericStr(3, 1))
