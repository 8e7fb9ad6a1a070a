// The check block of a PT-83 method: the parameters of the end-point check
// and the temperature coefficient of SIE measurements.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

// X(type, Name, default), in class and stored order.
#define ORV_PT83_CHECK80_FIELDS(X) \
  X(double, MinimamUnit, 0.01)     \
  X(int, DeleteLoop, 4)            \
  X(int, EPLoop, 8)                \
  X(double, Delete, 10.0)          \
  X(double, Parameter1, 0.0)       \
  X(double, Parameter2, 0.0)       \
  X(double, Parameter3, 0.0)       \
  X(short, E8Parameter, 0)         \
  X(short, E9Parameter, 0)         \
  X(double, SIETempCoef, 2.0)

class CTdocPT83MethodCheck80Para : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83MethodCheck80Para, ORV_PT83_CHECK80_FIELDS)
};
