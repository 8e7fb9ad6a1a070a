// The list view of both result lists: a report list in owner-data mode whose
// rows are rows of the cache's current query, read one cell at a time as the
// list shows them. It builds and keeps the columns, sorts by a header click,
// switches the filter, refreshes, and holds the commands of the list with
// their enabling; the commands the later dialogs fill are hooks here.
#pragma once

#include "ListView.h"
#include "ResultFindCondition.h"
#include "RowBlocks.h"

namespace orv::list {

class ResultListDoc;

class ResultListView : public CListView {
 public:
  ResultListView();
  ~ResultListView() override;

  ResultListDoc* Document() const;
  void OnInitialUpdate() override;

  // Columns from the string table, then the stored widths and order.
  void BuildColumns();
  void SaveColumnLayout();
  // The list shows the cache's current query again.
  void Reload();

  void OnRefresh();
  void OnFilterSwitch();
  void OnColumnClick(int field);
  void OnSelectAll();
  // Print and print preview ask first which rows; nothing prints yet.
  void OnPrint();
  // Every selected row in its analysis program.
  void OnOpen();

  int SelectedCount() const;
  // The condition the filter dialog edits; the switch applies it.
  CResultFindCondition& EditedFilter() { return m_filter; }
  int GetPrintAll() const { return m_bPrintAll; }
  int GetRowCount() const { return m_nRowCount; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
  void OnDestroy() override;

 private:
  void FillCell(NMLVDISPINFO& info);
  void OnPersonResponsible();

  CResultFindCondition m_filter;
  int m_nRowCount = 0;
  int m_bPrintAll = 1;
  RowBlocks m_rows;
};

}  // namespace orv::list
