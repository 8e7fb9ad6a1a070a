// The print block of a PT-83 method: the printout format and the switches
// of its items.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

// The switches in stored order, all shorts: X(short, Name, default). In the
// class DataListSub stands after DataList; in the stored form it comes last,
// being the one switch that version "2.00" added.
#define ORV_PT83_PRINT_HEAD_FIELDS(X) \
  X(short, Format, 2)                 \
  X(short, Graph, 0)                  \
  X(short, DataList, 0)
#define ORV_PT83_PRINT_ADDED_FIELDS(X) X(short, DataListSub, 0)
#define ORV_PT83_PRINT_TAIL_FIELDS(X) \
  X(short, ModelSerial, 0)            \
  X(short, SampleNo, 1)               \
  X(short, TitrDate, 1)               \
  X(short, SampleID, 1)               \
  X(short, MethodName, 1)             \
  X(short, ReagentName, 1)            \
  X(short, TitrPara, 0)               \
  X(short, CtrlPara, 0)               \
  X(short, CalcPara, 0)               \
  X(short, Constant, 0)               \
  X(short, ReagentConst, 0)           \
  X(short, Blank, 0)                  \
  X(short, BefoRslt, 0)               \
  X(short, InitInfo, 0)               \
  X(short, FinalInfo, 0)              \
  X(short, DoseVolume, 0)             \
  X(short, FinalVolume, 0)            \
  X(short, TitrTime, 1)               \
  X(short, SampleSize, 1)             \
  X(short, EPData, 1)                 \
  X(short, Result, 1)                 \
  X(short, Operator, 0)

// Class order.
#define ORV_PT83_PRINT_FIELDS(X) \
  ORV_PT83_PRINT_HEAD_FIELDS(X) ORV_PT83_PRINT_ADDED_FIELDS(X) ORV_PT83_PRINT_TAIL_FIELDS(X)
// Stored order (the version written now).
#define ORV_PT83_PRINT_STORED_FIELDS(X) \
  ORV_PT83_PRINT_HEAD_FIELDS(X) ORV_PT83_PRINT_TAIL_FIELDS(X) ORV_PT83_PRINT_ADDED_FIELDS(X)

class CTdocPT83MethodPrintPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodPrintPara)

  ORV_PT83_PRINT_FIELDS(ORV_TDOC_ACCESSORS)

  // The block where it lies whole in the buffer, only in the version
  // written now (TdocRecordMacros.h).
  ORV_TDOC_DECLARE_BLOCK_SPAN(CTdocPT83MethodPrintPara)
  void LoadFields(CArchive& ar, const CString& version);

  ORV_PT83_PRINT_FIELDS(ORV_TDOC_MEMBER)
};
