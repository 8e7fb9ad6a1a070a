// PT-95 result part: one end point with the four points of its tangent
// construction, its values the texts the instrument wrote.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in stored order (the further volume CVolume stands before the
// level): X(type, Name, default). Type 5 and 6 mark forced end points;
// Enable 1 a valid one.
#define ORV_PT95_EPDATA_FIELDS(X) \
  X(short, Type, 0)               \
  X(short, Enable, 0)             \
  X(CString, Volume, "0.0000")    \
  X(CString, CVolume, "0.0000")   \
  X(CString, Level, "0.0000")     \
  X(CString, TanVol1, "0.0000")   \
  X(CString, TanLev1, "0.0000")   \
  X(CString, TanVol2, "0.0000")   \
  X(CString, TanLev2, "0.0000")   \
  X(CString, TanVol3, "0.0000")   \
  X(CString, TanLev3, "0.0000")   \
  X(CString, TanVol4, "0.0000")   \
  X(CString, TanLev4, "0.0000")

class CTdocPT95EPData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95EPData, ORV_PT95_EPDATA_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocPT95EPData)

  // The stored text of a valid end point (Enable 1), else dashes. The
  // detection mode does not change the level's text.
  CString GetFormattedVolume() const;
  CString GetFormattedLevel(int detectMode) const;
};
