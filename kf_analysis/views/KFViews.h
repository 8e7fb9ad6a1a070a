// The three views of a KF analysis program, for its record (HV-83 or
// HC-83): the titration graph (drift and volume over time) drawn through a
// back buffer and put on the clipboard as a 300 x 240 picture, the result
// information drawn from its line plan, and the data list of the points
// after the start. They stand on the shell's view bases.
#pragma once

#include "AnalysisViews.h"
#include "KFAnalysisDoc.h"
#include "KFInformationLines.h"
#include "WDXGraph.h"

template <class Record>
class CKFTitrViewGraph : public orv::shell::GraphView<CKFAnalysisDoc<Record>> {
 public:

  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

  CWDXGraph& GetGraph() { return m_Graph; }
  // The copy message: the curve on white as a 300 x 240 picture on the
  // clipboard. Answers 0.
  LRESULT OnCopyGraphToClipboard();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The colour mode, the graph's settings of the model and the record.
  void Refresh();
  void InitializeParameter();
  void Repaint();

  CWDXGraph m_Graph;
};

template <class Record>
class CKFTitrViewInformation : public orv::shell::InformationView<CKFAnalysisDoc<Record>> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;
  // Scrolling is done by the drawing: no origin shift here.
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

  // What the pane shows of the current record.
  orv::kf::InfoPlan BuildContent();
};

template <class Record>
class CKFTitrViewDataList : public orv::shell::DataListView<CKFAnalysisDoc<Record>> {
 public:
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  // Row i shows the record's point i + 1.
  bool CellText(int row, int column, CString& text) override;

 private:
  void SetRowCount();
};

namespace orv::kf {
// The text of a data-list cell: row i shows point i + 1 (number, elapsed
// time, unit moisture, accumulated moisture); false outside the rows and
// columns.
template <class Record>
bool DataListCell(const Record& r, int row, int column, CString& text);
}  // namespace orv::kf

extern template class CKFTitrViewGraph<CTdocHV83TitrData>;
extern template class CKFTitrViewGraph<CTdocHC83TitrData>;
extern template class CKFTitrViewInformation<CTdocHV83TitrData>;
extern template class CKFTitrViewInformation<CTdocHC83TitrData>;
extern template class CKFTitrViewDataList<CTdocHV83TitrData>;
extern template class CKFTitrViewDataList<CTdocHC83TitrData>;
