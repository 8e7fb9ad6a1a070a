#include "TdocPT83Calc.h"

#include <cmath>

template class orv::tdoc::FormulaEvaluator<CTdocPT83VariableList, CTdocPT83Variable>;

CTdocPT83Calc::CTdocPT83Calc() = default;

CTdocPT83Calc::~CTdocPT83Calc() = default;

int CTdocPT83Calc::Evaluate(const char* formula, double* result) {
  double value = 0.0;
  int ok = EvaluateFormula(formula, &value);
  if (ok && std::isnan(value)) {
    ok = 0;
    value = 0.0;
  }
  if (result != nullptr) *result = value;
  return ok;
}
