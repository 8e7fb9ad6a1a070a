// The family texts of a titrator family's graph and report library: text n
// of the family is string offset + n of the library's own table, whatever
// program asks. Each family class (CPTResource, CKFResource) keeps the one
// buffer its callers receive a reference to.
#pragma once

#include "ModuleState.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {

// Loads string offset + n of the library's table into buffer (empty when
// the table has none) with the library's state in force, and answers buffer.
const CString& LoadFamilyText(ModuleState& library, UINT offset, UINT n, CString& buffer);

}  // namespace orv
