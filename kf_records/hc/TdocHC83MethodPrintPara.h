// HC-83 method block: what the instrument's printed report shows. Kept and
// archived with the method; the item getters answer the item's switch under
// the print format.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFMethod.h"
#include "TdocRecordMacros.h"

// Format 0 to 3 (see GetDefaultPrint), then the graph and data-list switches.
#define ORV_HC83_PRINT_HEAD_FIELDS(X) \
  X(short, Format, 2)                 \
  X(short, Graph, 0)                  \
  X(short, DataList, 0)
// The report items in item order, 0 to 14.
#define ORV_HC83_PRINT_ITEM_FIELDS(X) \
  X(short, ModelSerial, 0)            \
  X(short, SampleNo, 1)               \
  X(short, TitrDate, 1)               \
  X(short, SampleID, 0)               \
  X(short, MethodName, 0)             \
  X(short, CalcNo, 0)                 \
  X(short, SampleSize, 1)             \
  X(short, Result, 1)                 \
  X(short, Drift, 1)                  \
  X(short, Blank, 0)                  \
  X(short, ReagentName, 0)            \
  X(short, ReagentLife, 0)            \
  X(short, TitrTime, 1)               \
  X(short, Factor, 0)                 \
  X(short, Operator, 0)
// Class and stored order.
#define ORV_HC83_PRINT_FIELDS(X) ORV_HC83_PRINT_HEAD_FIELDS(X) ORV_HC83_PRINT_ITEM_FIELDS(X)

class CTdocHC83MethodPrintPara : public CObject {
  ORV_KF_DECLARE_PRINT_PARA(CTdocHC83MethodPrintPara, ORV_HC83_PRINT_HEAD_FIELDS,
                            ORV_HC83_PRINT_ITEM_FIELDS)
};
