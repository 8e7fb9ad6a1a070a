// The formula evaluator of HC-83 results (see TdocKFCalc.h).
#pragma once

#include "TdocHC83Variable.h"
#include "TdocHC83VariableList.h"
#include "TdocKFCalc.h"

// Instantiated once, in this library.
extern template class orv::tdoc::FormulaEvaluator<CTdocHC83VariableList, CTdocHC83Variable>;

class CTdocHC83Calc : public orv::kf::Calc<CTdocHC83VariableList, CTdocHC83Variable> {
 public:
  CTdocHC83Calc();
  ~CTdocHC83Calc() override;
};
