// The formula evaluator of PT-83 and PT-42 results over their variable list
// (the grammar is the common record evaluator's).
#pragma once

#include "TdocFormulaEvaluator.h"
#include "TdocPT83Variable.h"
#include "TdocPT83VariableList.h"

// Instantiated once, in this library.
extern template class orv::tdoc::FormulaEvaluator<CTdocPT83VariableList, CTdocPT83Variable>;

class CTdocPT83Calc : public orv::tdoc::FormulaEvaluator<CTdocPT83VariableList, CTdocPT83Variable> {
 public:
  CTdocPT83Calc();
  ~CTdocPT83Calc() override;

  // 1 with the value in *result, or 0 with *result 0.0. An empty formula
  // succeeds with -1.0. A formula longer than 255 characters, or with a name
  // longer than 31, is refused rather than cut: a cut text is another
  // formula. A NaN (a damaged document's value, or infinity minus infinity)
  // is no result; an infinity is left to the caller's limits.
  int Evaluate(const char* formula, double* result);
};
