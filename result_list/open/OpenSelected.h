// The Open command of the list view (also a double click on the list): the
// analysis program for every selected row, top to bottom, one process each.
#pragma once

#include "OpenResult.h"

class CListCtrl;

namespace orv::list {

class ResultListDoc;

// The number of programs started. The selection, list and cache stay as
// they are.
int OpenSelectedResults(CListCtrl& list, ResultListDoc& document, const ProgramStarter& start = ProcessStarter());

}  // namespace orv::list
