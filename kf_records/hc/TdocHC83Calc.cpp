#include "TdocHC83Calc.h"

template class orv::tdoc::FormulaEvaluator<CTdocHC83VariableList, CTdocHC83Variable>;

CTdocHC83Calc::CTdocHC83Calc() = default;

CTdocHC83Calc::~CTdocHC83Calc() = default;
