#include "KVCsvParameter.h"

ORV_IMPLEMENT_SERIAL(CKVCsvParameter, CObject, 0)

CKVCsvParameter::CKVCsvParameter() : CsvParameter("Corla6 HV") {}

CKVCsvParameter::~CKVCsvParameter() = default;
