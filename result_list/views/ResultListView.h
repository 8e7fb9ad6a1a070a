// The list view of both result lists: a report list in owner-data mode whose
// rows are rows of the cache's current query, read one cell at a time as the
// list shows them. It builds and keeps the columns, sorts by a header click,
// switches the filter, refreshes, and holds the commands of the list with
// their enabling; the commands the later dialogs fill are hooks here.
#pragma once

#include <memory>
#include <vector>

#include "ImageList.h"
#include "ListPrint.h"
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
  // Every selected row in its analysis program.
  void OnOpen();
  // Print and print preview ask first which rows; Cancel prints nothing.
  void OnPrintCommand(bool preview);
  void OnPrintLayout();
  // Portrait for the one-result layouts, landscape for the list.
  void ApplyPrinterOrientation();
  ListReportBuilder& ReportBuilder() { return *m_pPrint; }

  int SelectedCount() const;
  // The condition the filter dialog edits; the switch applies it.
  CResultFindCondition& EditedFilter() { return m_filter; }
  int GetPrintAll() const { return m_bPrintAll; }
  int GetRowCount() const { return m_nRowCount; }

  // PT: the superimpose command added the row's curve; the row is drawn
  // again. The marks are cleared at every reload.
  void SetSuperimposedMark(int row);
  int GetSuperimposedMark(int row) const;
  // PT: the index of the mark in the list's image list; -1 until made.
  int GetSuperimposeImage() const { return m_nSuperImposeImage; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

 private:
  void FillCell(NMLVDISPINFO& info);
  // "ORV::PTX::MultiGraphRemove": the first marked row of that cache ID
  // loses its mark.
  void OnMultiGraphRemove(int id);
  // The report builder takes the module ini; the printer its orientation.
  void SetUpPrinting();
  void OnPersonResponsible();

  CResultFindCondition m_filter;
  int m_nRowCount = 0;
  int m_bPrintAll = 1;
  RowBlocks m_rows;
  CImageList m_ImageList;          // PT: the superimpose mark, made once
  int m_nSuperImposeImage = -1;
  std::vector<int> m_superimposed;  // PT: the mark of each row
  std::unique_ptr<ListReportBuilder> m_pPrint;
  PreparedPrint m_printJob;  // the print being made: its layout and pages
};

}  // namespace orv::list
