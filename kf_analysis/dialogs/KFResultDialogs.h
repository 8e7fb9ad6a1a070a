// The calculation parameter, sample setup and reagent dialogs of a KF
// analysis program behind its document's commands: each loads copies of the
// record's parts, runs modally and writes back on IDOK only.
#pragma once

// KFProgram.h takes LPARAM from the window layer.
#include "UiTypes.h"
#include "KFProgram.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

// The program's dialog templates and its document's dialogs (with the CSV
// and word-processor commands).
void RegisterResultDialogs(const KFProgram& program);

// The record's sample with its sample-size decimals and formula; IDOK
// replaces the record's sample.
template <class Record>
int RunSampleDialog(Record& record);
// The method's calculation and titration parameters; IDOK replaces the
// method's calculation parameters.
template <class Record>
int RunCalcParaDialog(Record& record);
// The reagent names and factors, the factors shown with 4 decimals; IDOK
// stores what was typed.
int RunReagentDialog(CTdocHV83TitrData& record);

}  // namespace orv::kf
