#include "ResultDatabase.h"

#include <cstdio>

#include "CacheLog.h"
#include "DaoDatabase.h"
#include "DbConnection.h"
#include "Log.h"
#include "PrivateProfile.h"
#include "QFile.h"

namespace orv::cache {
namespace {

void LogCreated(const char* format, const char* text) {
  CString line;
  line.Format(format, text);
  CLog::LogOut(2, line);
}

void CreateTable(CDaoDatabase& db, const char* moduleIni, const char* path,
                 const ResultDatabaseKind& kind) {
  db.Execute(kind.createStatement, dbFailOnError);
  LogCreated("Create Table SQL Successed : %s", kind.createStatement);
  CPrivateProfile ini(moduleIni, 0);
  ini.Set("Files", "InitMDB", 1);
  ini.Set("Files", "SystemMDB", path);
}

}  // namespace

CString ResultDatabasePath(const char* moduleIni, const ResultDatabaseKind& kind) {
  const CString fallback = CQFile::BuildFilePath(CQFile::GetFolderFromPath(moduleIni), kind.fileName);
  CPrivateProfile ini(moduleIni, 0);
  return ini.Get("Files", "SystemMDB", fallback.GetString());
}

int CreateResultDatabase(const char* moduleIni, const char* path, const ResultDatabaseKind& kind) {
  const bool existed = CQFile::IsExist(path) != 0;
  CDaoDatabase db;
  // What this call began is not left behind half made.
  auto removeMade = [&] {
    db.Close();
    if (!existed && CQFile::IsExist(path)) std::remove(path);
  };
  try {
    if (existed) {
      db.Open(path);
      // A cache without its table would stay empty on every start.
      if (!db.GetConnection().HasTable(kind.table)) CreateTable(db, moduleIni, path, kind);
    } else {
      db.Create(path, dbLangGeneral, 0);
      LogCreated("Create MDB file : %s", path);
      CreateTable(db, moduleIni, path, kind);
    }
    db.Close();
    return 1;
  } catch (const CDaoException& e) {
    LogExceptionText(e);
    removeMade();
    LogCreated("Database Open [%s] failed.", path);
    e.ReportError();
  } catch (const std::bad_alloc& e) {
    LogExceptionText(e);
    removeMade();
    LogCreated("Database Open [%s] failed.", path);
    AfxMessageBox(OutOfMemoryText(), MB_OK | MB_ICONEXCLAMATION);
  }
  return 0;
}

}  // namespace orv::cache
