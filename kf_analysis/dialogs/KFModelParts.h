// The record parts a KF dialog works on, by the program's record.
#pragma once

#include "KFCalcRules.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::kf {

template <class Record>
struct ModelParts;

template <>
struct ModelParts<CTdocHV83TitrData> {
  static constexpr KFModel kModel = KFModel::Volumetric;
  using CalcPara = CTdocHV83MethodCalcPara;
  using TitrPara = CTdocHV83MethodTitrPara;
  using Sample = CTdocHV83Sample;
};

template <>
struct ModelParts<CTdocHC83TitrData> {
  static constexpr KFModel kModel = KFModel::Coulometric;
  using CalcPara = CTdocHC83MethodCalcPara;
  using TitrPara = CTdocHC83MethodTitrPara;
  using Sample = CTdocHC83Sample;
};

}  // namespace orv::kf
