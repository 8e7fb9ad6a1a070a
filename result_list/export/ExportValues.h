// The value of one output column for one result, as the text line and the
// database row both take it: the text the line shows and, for the database,
// an integer or a date where the column holds one. Each record model answers
// its own catalogue; a column the model has no value for answers none.
#pragma once

#include "OleDateTime.h"
#include "OrvString.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;
class CTdocHV83TitrData;
class CTdocHC83TitrData;

namespace orv::list {

struct ExportValue {
  bool present = false;  // false: an empty field, a Null in the database
  CString text;
  int integer = 0;     // integer columns
  COleDateTime date;   // date columns: the database's value
};

// format ids: PT the date (26001) and time (26002) formats; KF the date and
// time (26001) and time (26003) formats of the program's string table.
ExportValue ColumnValue(const CTdocPT83TitrData& record, int column);
ExportValue ColumnValue(const CTdocPT95TitrData& record, int column);
ExportValue ColumnValue(const CTdocHV83TitrData& record, int column);
ExportValue ColumnValue(const CTdocHC83TitrData& record, int column);

// The date at 00:00:00, and the time of day on 1899-12-30 (the zero day);
// fractions of a second dropped.
COleDateTime DatePart(const COleDateTime& value);
COleDateTime TimeOfDay(const COleDateTime& value);

}  // namespace orv::list
