// The modeless window that overlays the curves of up to ten results: a tab
// framing the graph and the list of curves with their end points, and the
// buttons to print, set up the graph, delete curves and close. What it
// decides and draws is SuperimposeCurves'; the window keeps the rows, the
// layout and the repaints.
#pragma once

#include <vector>

#include "Dialog.h"
#include "OwnerDrawListCtrl.h"
#include "PaintedArea.h"
#include "SuperimposeCurves.h"
#include "SuperimposeLayout.h"
#include "TabCtrl.h"

class CSuperimposeDlg : public CDialog {
 public:
  CSuperimposeDlg();
  ~CSuperimposeDlg() override;

  // The window, owned by owner; FALSE when it cannot be made.
  BOOL Create(CWnd* owner);
  // The list view whose superimposed marks follow this window.
  void SetOwnerView(CWnd* view) { m_pOwnerView = view; }

  // 1 when the result's curve was added (as the last row), else 0 (the
  // user has been told why).
  int AddTitrData(const char* path, int id);
  int IsDataExist(int id) const { return m_curves.IsDataExist(id); }

  orv::overlay::SuperimposeCurves& Curves() { return m_curves; }
  COwnerDrawListCtrl& List() { return m_list; }

  void OnDeleteResults();
  void OnGraphSetup();
  void OnPrintCurves();

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnDestroy() override;

 private:
  std::vector<bool> SelectedRows() const;
  void FillEndPoints(int row);
  void Renumber();
  void ApplyEmphasis();
  void RepaintGraph();
  void RedrawOwner();
  void RemoveAllRows();
  void OnItemChanged();
  void OnTabChanged();
  void OnSize();

  orv::overlay::SuperimposeCurves m_curves;
  COwnerDrawListCtrl m_list;
  CTabCtrl m_tab;
  orv::overlay::PaintedArea m_graphArea;
  orv::overlay::SuperimposeLayout m_layout;
  CWnd* m_pOwnerView = nullptr;
};
