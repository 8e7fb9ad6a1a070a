// The formula evaluator of the KF results, over a library's variable list
// (the grammar is the common record evaluator's). The caller assigns the
// record's variables to m_CalcVarList, calls Calculate with the formula and
// takes the list back with GetVariableList, with the use flags the formula
// set.
#pragma once

#include "TdocFormulaEvaluator.h"

namespace orv::kf {

template <class List, class Variable>
class Calc : public tdoc::FormulaEvaluator<List, Variable> {
 public:
  using tdoc::FormulaEvaluator<List, Variable>::m_CalcVarList;

  // 1 with the value in *result, or 0 with *result 0.0; an empty formula
  // succeeds with -1.0. A formula longer than 255 characters or a name
  // longer than 31 is refused, never cut. NaN and infinities pass as values
  // for the record's limits to judge.
  int Calculate(const char* formula, double* result) {
    return this->EvaluateFormula(formula, result);
  }
};

}  // namespace orv::kf
