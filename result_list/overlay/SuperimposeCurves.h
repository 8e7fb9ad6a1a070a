// What the superimposed-curves window decides and draws, without a window:
// the curves in list order with their graph, the rules that let a result
// join the overlay, the end-point texts of a row, removal, emphasis, the
// graph style and the printed page.
#pragma once

#include <memory>
#include <vector>

#include "MultiGraphTitrData.h"
#include "OrvString.h"
#include "PTXGraph.h"

class CDC;
class COrvPrintJobQueueData;

namespace orv::overlay {

// Columns 1 to 3 of a curve row: one line per end point.
struct EndPointTexts {
  CString names;
  CString volumes;
  CString levels;
};

class SuperimposeCurves {
 public:
  SuperimposeCurves();
  ~SuperimposeCurves();
  SuperimposeCurves(const SuperimposeCurves&) = delete;
  SuperimposeCurves& operator=(const SuperimposeCurves&) = delete;

  // Loads the document and adds its curve as the last row: 1 when added;
  // 0 when refused, after the refusal was logged and told to the user.
  int AddTitrData(const char* path, int id);
  // 1 when a curve of that cache row is listed.
  int IsDataExist(int id) const;

  // The message that refuses added beside the listed curves (0: none).
  static UINT Refusal(const CMultiGraphTitrData& added,
                      const std::vector<std::unique_ptr<CMultiGraphTitrData>>& listed);
  // The lowest slot 0 to 9 no listed curve uses; -1 when all are used.
  static int FreeSlot(const std::vector<std::unique_ptr<CMultiGraphTitrData>>& listed);
  static EndPointTexts EndPoints(const CMultiGraphTitrData& curve);

  int GetCount() const { return static_cast<int>(m_curves.size()); }
  const CMultiGraphTitrData& Curve(int row) const { return *m_curves[static_cast<size_t>(row)]; }
  EndPointTexts EndPoints(int row) const { return EndPoints(Curve(row)); }

  // The rows flagged (one flag per row) leave the graph, last row first.
  void Remove(const std::vector<bool>& rows);
  void RemoveAll();

  // Emphasis per row: the flagged rows drawn thick, the others normally.
  void Emphasis(const std::vector<bool>& rows);
  CMultiGraphStyle GetStyle() const { return m_graph->GetMultiGraphStyle(); }
  // The style goes to the graph and every curve is styled again.
  void SetStyle(const CMultiGraphStyle& style);
  // Range group g (the tab's index) becomes the style's current group.
  void SelectGroup(int group);

  // The graph over a white area of right x bottom pixels.
  void Draw(CDC* dc, int right, int bottom);
  // The page: texts of every row and the graph without emphasis, into a
  // queue whose page style holds the chosen printer. selected: the
  // emphasis to restore afterwards.
  void BuildPage(COrvPrintJobQueueData& queue, const std::vector<bool>& selected);
  // Printer choice, page and printout; nothing when the choice is cancelled.
  void Print(const std::vector<bool>& selected);

  CPTXGraph& Graph() { return *m_graph; }

 private:
  std::vector<std::unique_ptr<CMultiGraphTitrData>> m_curves;
  std::unique_ptr<CPTXGraph> m_graph;
};

}  // namespace orv::overlay
