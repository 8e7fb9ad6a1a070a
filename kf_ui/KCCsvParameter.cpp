#include "KCCsvParameter.h"

ORV_IMPLEMENT_SERIAL(CKCCsvParameter, CObject, 0)

CKCCsvParameter::CKCCsvParameter() : CsvParameter("Corla6 HC") {}

CKCCsvParameter::~CKCCsvParameter() = default;
