// PT-95 method block: which parts the instrument's report prints.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Switches in class and stored order: X(type, Name, default).
#define ORV_PT95_REPORT_FIELDS(X) \
  X(short, Format, 1)             \
  X(short, DataList, 0)           \
  X(short, Graph, 1)              \
  X(short, ModelSerial, 1)        \
  X(short, MethodName, 1)         \
  X(short, SampleNo, 1)           \
  X(short, SampleID, 1)           \
  X(short, TitrDate, 1)           \
  X(short, ReagentName, 1)        \
  X(short, TitrPara, 1)           \
  X(short, CtrlPara, 1)           \
  X(short, CalcPara, 1)           \
  X(short, Constant, 1)           \
  X(short, Blank, 1)              \
  X(short, PreRslt, 1)            \
  X(short, InitInfo, 1)           \
  X(short, FinalInfo, 1)          \
  X(short, DoseVolume, 1)         \
  X(short, FinalVolume, 1)        \
  X(short, TitrTime, 1)           \
  X(short, SampleSize, 1)         \
  X(short, SampleConst, 1)        \
  X(short, EPData, 1)             \
  X(short, Result, 1)             \
  X(short, Operator, 1)

class CTdocPT95MethodReportPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodReportPara, ORV_PT95_REPORT_FIELDS)
};
