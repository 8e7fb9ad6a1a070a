// The formula evaluator of HV-83 results (see TdocKFCalc.h).
#pragma once

#include "TdocHV83Variable.h"
#include "TdocHV83VariableList.h"
#include "TdocKFCalc.h"

// Instantiated once, in this library.
extern template class orv::tdoc::FormulaEvaluator<CTdocHV83VariableList, CTdocHV83Variable>;

class CTdocHV83Calc : public orv::kf::Calc<CTdocHV83VariableList, CTdocHV83Variable> {
 public:
  CTdocHV83Calc();
  ~CTdocHV83Calc() override;
};
