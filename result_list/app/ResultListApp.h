// The application of both result lists: the single-instance guard, the
// profile, the log, the cache database (made when missing, open for the
// program's life), the single-document template with the build's document
// and list view, the title, the operator prompt, the About box and the
// orderly end.
#pragma once

#include "CheckRepeatExec.h"
#include "DaoDatabase.h"
#include "DocWinApp.h"

namespace orv::list {

class ResultListApp : public CDocWinApp {
 public:
  ResultListApp();
  ~ResultListApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  void OnAppAbout();

  CDaoDatabase& Database() { return m_database; }

 private:
  void ConfigureLog(const CString& ini);
  bool OpenDatabase(const CString& path);

  CCheckRepeatExec m_guard;
  CDaoDatabase m_database;
};

}  // namespace orv::list
