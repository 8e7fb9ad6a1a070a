// Test-side layouts of the KF record parts, written by hand from the field
// tables: per class its tag, version and members in stored order with their
// encodings, defaults and a second distinct value. The parts the HV-83 and
// HC-83 libraries share have one row table for both classes.
#pragma once

#include <string>
#include <vector>

#include "FieldRows.h"
#include "TdocHC83DataListData.h"
#include "TdocHC83Decimal.h"
#include "TdocHC83GraphPara.h"
#include "TdocHC83MethodCalcPara.h"
#include "TdocHC83MethodConstPara.h"
#include "TdocHC83MethodCtrlPara.h"
#include "TdocHC83MethodMakerPara.h"
#include "TdocHC83MethodOptionPara.h"
#include "TdocHC83MethodPrintPara.h"
#include "TdocHC83MethodReagentPara.h"
#include "TdocHC83MethodRepeatPara.h"
#include "TdocHC83MethodServicePara.h"
#include "TdocHC83MethodTitrPara.h"
#include "TdocHC83Sample.h"
#include "TdocHC83TitrDataUnitInfo.h"
#include "TdocHC83Variable.h"
#include "TdocHV83DataListData.h"
#include "TdocHV83Decimal.h"
#include "TdocHV83GraphPara.h"
#include "TdocHV83MethodCalcPara.h"
#include "TdocHV83MethodConstPara.h"
#include "TdocHV83MethodCtrlPara.h"
#include "TdocHV83MethodMakerPara.h"
#include "TdocHV83MethodOptionPara.h"
#include "TdocHV83MethodPrintPara.h"
#include "TdocHV83MethodReagentPara.h"
#include "TdocHV83MethodRepeatPara.h"
#include "TdocHV83MethodServicePara.h"
#include "TdocHV83MethodTitrPara.h"
#include "TdocHV83Sample.h"
#include "TdocHV83TitrDataUnitInfo.h"
#include "TdocHV83Variable.h"

namespace orv::test {

template <typename T>
struct KFLayout;

// Each part's rows are built once, in KFLayouts.cpp.
#define ORV_KF_LAYOUT(Class, version)                \
  template <>                                        \
  struct KFLayout<Class> {                           \
    using T = Class;                                 \
    static constexpr const char* kClass = #Class;    \
    static constexpr const char* kVersion = version; \
    static const std::vector<FieldRow<T>>& Rows();   \
  };

ORV_KF_LAYOUT(CTdocHV83TitrDataUnitInfo, "1.00")
ORV_KF_LAYOUT(CTdocHC83TitrDataUnitInfo, "1.00")
ORV_KF_LAYOUT(CTdocHV83GraphPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83GraphPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodOptionPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodOptionPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodRepeatPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodRepeatPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83Variable, "1.00")
ORV_KF_LAYOUT(CTdocHC83Variable, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodTitrPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodCtrlPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodCalcPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodPrintPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodReagentPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodReagentPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodServicePara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodMakerPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83MethodConstPara, "1.00")
ORV_KF_LAYOUT(CTdocHV83Sample, "1.00")
ORV_KF_LAYOUT(CTdocHV83Decimal, "1.00")
ORV_KF_LAYOUT(CTdocHV83DataListData, "1.00")
ORV_KF_LAYOUT(CTdocHC83DataListData, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodTitrPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodCtrlPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodCalcPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodPrintPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodServicePara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodMakerPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83MethodConstPara, "1.00")
ORV_KF_LAYOUT(CTdocHC83Sample, "1.00")
ORV_KF_LAYOUT(CTdocHC83Decimal, "1.00")

#undef ORV_KF_LAYOUT

// The stored form of a part with its default or other values, from its rows.
template <typename T>
ByteBuilder KFPartBytes(bool defaults) {
  ByteBuilder b;
  b.Header(KFLayout<T>::kClass, KFLayout<T>::kVersion);
  AppendRows(b, KFLayout<T>::Rows(), KFLayout<T>::Rows().size(), defaults);
  return b;
}

}  // namespace orv::test
