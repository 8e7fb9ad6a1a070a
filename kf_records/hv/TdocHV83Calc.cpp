#include "TdocHV83Calc.h"

template class orv::tdoc::FormulaEvaluator<CTdocHV83VariableList, CTdocHV83Variable>;

CTdocHV83Calc::CTdocHV83Calc() = default;

CTdocHV83Calc::~CTdocHV83Calc() = default;
