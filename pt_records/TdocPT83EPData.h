// One end point with the four points of its tangent construction.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_EPDATA_FIELDS(X) \
  X(short, Type, 0)               \
  X(short, Enable, 0)             \
  X(double, Volume, 0.0)          \
  X(double, Level, 0.0)           \
  X(double, TanVol1, 0.0)         \
  X(double, TanLev1, 0.0)         \
  X(double, TanVol2, 0.0)         \
  X(double, TanLev2, 0.0)         \
  X(double, TanVol3, 0.0)         \
  X(double, TanLev3, 0.0)         \
  X(double, TanVol4, 0.0)         \
  X(double, TanLev4, 0.0)

class CTdocPT83EPData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83EPData, ORV_PT83_EPDATA_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocPT83EPData)

  // Dashes unless the end point holds a valid result (Enable 1).
  CString GetFormattedVolume() const;
  // The level with the decimals of the detection mode's unit.
  CString GetFormattedLevel(int detectMode) const;
};
