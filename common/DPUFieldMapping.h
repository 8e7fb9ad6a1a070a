// What the mappings of native card records onto result records share: the
// card's dates and texts in the record's forms, and the copy of a native
// block through its field list.
#pragma once

#include "DPUDate.h"
#include "DPUWString.h"
#include "OleDateTime.h"
#include "OrvString.h"

namespace orv::dpu {

// A card date (seconds since 2001-01-01 00:00:00, fractions cut off) as a
// date-time; a duration counts from that same start.
inline COleDateTime CardDate(double seconds) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  DPUDateFromSeconds(seconds, year, month, day, hour, minute, second);
  return COleDateTime(year, month, day, hour, minute, second);
}

// A card text in the suite's code page.
inline CString CardText(const CDPUWString& text) { return DPUWStrToText(text); }

}  // namespace orv::dpu

// Copies a native block whose fields carry the record's names through its
// field list: ORV_MAP_SETTER(name) names the record's setter, ORV_MAP_SOURCE
// the native block and ORV_MAP_INDEX the element argument of an element's
// setter (empty for a flat block); array fields go element by element.
#define ORV_MAP_FIELD(tag, ...) ORV_MAP_FIELD_##tag(__VA_ARGS__)
#define ORV_MAP_FIELD_NUM(type, name, def) \
  ORV_MAP_SETTER(name)(ORV_MAP_INDEX ORV_MAP_SOURCE.Get##name());
#define ORV_MAP_FIELD_EFF ORV_MAP_FIELD_NUM
#define ORV_MAP_FIELD_TEXT(name, chars) \
  ORV_MAP_SETTER(name)(ORV_MAP_INDEX ::orv::dpu::CardText(ORV_MAP_SOURCE.Get##name()));
#define ORV_MAP_FIELD_NUMS(type, name, count, def) \
  for (short i = 0; i < (count); ++i) ORV_MAP_SETTER(name)(i, ORV_MAP_SOURCE.Get##name(i));
#define ORV_MAP_FIELD_TEXTS(name, chars, count)                  \
  for (short i = 0; i < (count); ++i)                            \
    ORV_MAP_SETTER(name)(i, ::orv::dpu::CardText(ORV_MAP_SOURCE.Get##name(i)));
#define ORV_MAP_INDEX
