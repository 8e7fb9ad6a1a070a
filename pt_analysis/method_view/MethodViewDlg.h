// CMethodViewDlg: the method of a PT-83 or PT-42 result, read-only: the
// method name, titration mode and form on top, and a tab control with the
// pre-dose page, the titration page and the control page that the method's
// mode and form call for. The dialog makes its pages on the heap the first
// time it starts and deletes them with itself.
#pragma once

#include "MethodViewIds.h"
#include "MethodViewPane.h"
#include "TabCtrl.h"

class CMethodViewDlg : public CMethodViewPane {
 public:
  explicit CMethodViewDlg(CWnd* parent = nullptr);
  ~CMethodViewDlg() override;

  CTabCtrl m_tabCtrl;

  // The three pages (null before the first start-up).
  CMethodViewPane* GetPreDosePage() const { return m_pPreDosePage; }
  CMethodViewPane* GetTitrPage() const { return m_pTitrPage; }
  CMethodViewPane* GetCtrlPage() const { return m_pCtrlPage; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Shows the page of the selected tab and hides the others.
  void OnSelchangeTab();

 private:
  // Makes the page's window on the tab control as tab index with title.
  void AddPage(CMethodViewPane* page, int index, const CString& title);

  CMethodViewPane* m_pPreDosePage = nullptr;
  CMethodViewPane* m_pTitrPage = nullptr;
  CMethodViewPane* m_pCtrlPage = nullptr;
};
