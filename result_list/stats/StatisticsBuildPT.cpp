#include "PTXGraph.h"
#include "QVariant.h"
#include "StatisticsBuild.h"

namespace orv::list {

namespace {
constexpr UINT IDS_PRINT_FONT_NAME = 8401;
constexpr UINT IDS_PRINT_FONT_SIZE = 8402;
constexpr UINT IDS_PERCENT = 8056;
constexpr UINT IDS_AXIS_FONT_NAME = 9901;
constexpr UINT IDS_AXIS_FONT_SIZE = 9902;
}  // namespace

const StatisticsBuildIds& StatisticsIds() {
  static const StatisticsBuildIds ids{25101, 30002, 30003, 30004};
  return ids;
}

std::unique_ptr<COrvGraph> MakeStatisticsGraph() { return std::make_unique<CPTXGraph>(); }

void ResetStatisticsGraph(COrvGraph& graph) {
  graph.InitializeData(-1);
  graph.InitializeParameter(-1);
}

LOGFONTA StatisticsAxisFont() {
  return orv::MakeLabelFont(CQVariant::LoadStringA(IDS_AXIS_FONT_NAME),
                            CQVariant::StrToInt(CQVariant::LoadStringA(IDS_AXIS_FONT_SIZE)));
}

CString StatisticsPrintFontName() { return CQVariant::LoadStringA(IDS_PRINT_FONT_NAME); }
int StatisticsPrintFontSize() { return CQVariant::StrToInt(CQVariant::LoadStringA(IDS_PRINT_FONT_SIZE)); }
CString StatisticsMeanUnit(const CString&) { return CString(); }
CString StatisticsPercentUnit() { return CQVariant::LoadStringA(IDS_PERCENT); }

}  // namespace orv::list
