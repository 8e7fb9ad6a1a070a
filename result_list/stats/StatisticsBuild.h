// What the statistics do differently in the two builds, each defined in the
// build's own file (StatisticsBuildPT.cpp, StatisticsBuildKF.cpp): the
// family's graph, the axis font, the print defaults and the string ids.
#pragma once

#include <memory>

#include "GdiObjects.h"
#include "OrvGraph.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

struct StatisticsBuildIds {
  UINT resultsColumns;  // first header text of the results list
  UINT statusInitializing;
  UINT statusSearching;
  UINT statusFinished;
};
const StatisticsBuildIds& StatisticsIds();

// The family's titration graph (PT: CPTXGraph, KF: CWDXGraph).
std::unique_ptr<COrvGraph> MakeStatisticsGraph();
// InitializeData(-1) and the family's parameters for all data sets.
void ResetStatisticsGraph(COrvGraph& graph);
LOGFONTA StatisticsAxisFont();

// [Print] defaults of the report font.
CString StatisticsPrintFontName();
int StatisticsPrintFontSize();
// The unit texts of the printed means and RSD; the mean's is empty in the PT
// build.
CString StatisticsMeanUnit(const CString& referenceUnit);
CString StatisticsPercentUnit();

}  // namespace orv::list
