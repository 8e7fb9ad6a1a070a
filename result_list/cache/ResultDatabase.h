// The cache database file of a result list: where it lies and how it is
// made. Each build names its file, table and table statement.
#pragma once

#include "OrvString.h"

namespace orv::cache {

struct ResultDatabaseKind {
  const char* fileName;         // beside the program
  const char* table;            // the cache table
  const char* createStatement;  // CREATE TABLE of that table
};

// [Files] SystemMDB of the module ini; by default the file name in the
// folder of the module ini (the program's folder).
CString ResultDatabasePath(const char* moduleIni, const ResultDatabaseKind& kind);

// Makes the database at the path with its empty table when the file is
// missing, and gives an existing database that lacks the table its table; in
// both cases [Files] InitMDB becomes 1 (the list rebuilds the cache) and
// SystemMDB the path. 1 when the database is ready, 0 after a failure: the
// failure is logged and reported in a message box, and a file this call
// began is removed again.
int CreateResultDatabase(const char* moduleIni, const char* path, const ResultDatabaseKind& kind);

}  // namespace orv::cache
