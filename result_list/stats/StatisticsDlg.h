// CStatisticsDlg: the modal "Statistics" dialog of the result list. The
// walk, the gathered rows, the computation and the settings are held by
// StatisticsSearch; the dialog shows them, hands the user's actions in, runs
// the walk's timer, paints the chart and prints.
#pragma once

#include <memory>

#include "Controls.h"
#include "Dialog.h"
#include "OrvGraph.h"
#include "QListCtrl.h"
#include "StatisticsSearch.h"

namespace orv::list {
class ResultListDoc;
}

class CStatisticsDlg : public CDialog, private orv::list::StatisticsHost {
 public:
  static constexpr UINT kTemplateId = 5101;
  enum {
    IDC_GRAPH = 1010,
    IDC_BY_SAMPLE_NAME = 1034,
    IDC_BY_SAMPLE_ID = 1006,
    IDC_BY_SAMPLE_NO = 1035,
    IDC_REF_SAMPLE_NAME = 1038,
    IDC_REF_SAMPLE_ID = 1040,
    IDC_REF_SAMPLE_NO = 1039,
    IDC_STATISTICS_LIST = 1014,
    IDC_DIGITS_LABEL = 1078,
    IDC_DIGITS_LABEL2 = 1077,
    IDC_DIGITS = 1031,
    IDC_DIGITS_SPIN = 1032,
    IDC_DIGITS_LIST = 1001,
    IDC_ROUNDING = 1033,
    IDC_RESULTS_LIST = 1012,
    IDC_PRINT = 3,
    IDC_STATUS = 1036,
    IDC_PROGRESS = 1037,
  };

  CStatisticsDlg(orv::list::ResultListDoc* document, CWnd* parent = nullptr);
  ~CStatisticsDlg() override;

  // Before DoModal: the list view's settings and its focused row.
  void SetDigits(int digits) { m_search.SetDigits(digits); }
  void SetRoundingIndex(int index) { m_search.SetRoundingIndex(index); }
  void SetStartFile(const CString& path, int id) { m_search.SetStartFile(path, id); }

  orv::list::StatisticsSearch& Search() { return m_search; }
  COrvGraph& Graph() { return *m_graph; }
  // The chart drawn into a device context of that size (the graph area's
  // painting).
  void PaintGraph(CDC& dc, const CRect& area);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  class GraphArea;

  // StatisticsHost
  int RowCount() override;
  CString RowPath(int row) override;
  void StartTimer(int period) override;
  void StopTimer() override;
  void ShowDigitsMessage(const CString& entry) override;
  void DrawGraph() override;

  orv::list::StatisticsControls ReadControls();
  // The controls show the search's state.
  void ShowFields();
  void SyncResultsList();
  void SyncStatisticsList();
  void OnItemChanged(const struct NMLISTVIEW& info);
  void OnPrint();

  orv::list::ResultListDoc* m_document;
  orv::list::StatisticsSearch m_search;
  std::unique_ptr<COrvGraph> m_graph;
  std::unique_ptr<GraphArea> m_graphArea;
  CQListCtrl m_results;
  CQListCtrl m_statistics;
  bool m_kf;
  bool m_syncing = false;
  int m_shownGeneration = -1;  // of the rows the results list shows
};
