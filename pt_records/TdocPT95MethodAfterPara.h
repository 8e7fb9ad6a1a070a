// PT-95 method block: the after-titration setting (a second titration run
// with another method after this one).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT95_AFTER_FIELDS(X) \
  X(short, Mode, 0)              \
  X(short, MethodNo, 0)          \
  X(short, TitrCunt, 0)

class CTdocPT95MethodAfterPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodAfterPara, ORV_PT95_AFTER_FIELDS)
};
