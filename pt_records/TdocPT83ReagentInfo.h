// The titrant of the burette at the time of a titration: name, factor,
// remaining volume and its alarms, exchange schedule, piston, constants and
// temperature coefficients.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_REAGENT_INFO_FIELDS(X) \
  X(CString, ReagentName, CString())    \
  X(double, Factor, 1.0)                \
  X(double, ReagentRest, 1000.0)        \
  X(short, ReagentRestAlarm, 0)         \
  X(double, ReagentRestLimit, 50.0)     \
  X(short, NextExchgAlarm, 0)           \
  X(double, NextExchg, 0.0)             \
  X(short, ExchgInterval, 7)            \
  X(short, ExchgPistonAlarm, 0)         \
  X(double, ExchgPiston, 0.0)           \
  X(short, ExchgPistonInt, 90)          \
  X(double, ConstN, 1.0)                \
  X(double, ConstMW, 1.0)               \
  X(double, ConstEQN, 1.0)              \
  X(double, TempCoefA, 1.0)             \
  X(double, TempCoefB, 0.0)

class CTdocPT83ReagentInfo : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83ReagentInfo, ORV_PT83_REAGENT_INFO_FIELDS)

  // The factor with five decimals.
  CString GetFormattedFactor() const;
};
