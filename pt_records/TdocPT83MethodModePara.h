// Method block: titration mode and form.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_MODE_FIELDS(X) \
  X(short, TitrMode, 1)         \
  X(short, TitrForm, 0)

class CTdocPT83MethodModePara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83MethodModePara, ORV_PT83_MODE_FIELDS)
};
