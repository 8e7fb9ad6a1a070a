#include "KFResource.h"
#include "ORVResource.h"
#include "QVariant.h"
#include "StatisticsBuild.h"
#include "WDXGraph.h"

namespace orv::list {

const StatisticsBuildIds& StatisticsIds() {
  static const StatisticsBuildIds ids{25001, 30102, 30103, 30104};
  return ids;
}

std::unique_ptr<COrvGraph> MakeStatisticsGraph() { return std::make_unique<CWDXGraph>(); }

// The coulometric look for both kinds, without Y labels.
void ResetStatisticsGraph(COrvGraph& graph) {
  graph.InitializeData(-1);
  if (auto* kf = dynamic_cast<CWDXGraph*>(&graph)) kf->InitializeKCParameter(-1);
  for (int index = 0; index < 3; ++index) graph.SetYLabelViewMode(index, 0);
}

LOGFONTA StatisticsAxisFont() {
  const CString face = CKFResource::LoadStringA(2001);
  return orv::MakeLabelFont(face, CQVariant::StrToInt(CKFResource::LoadStringA(2002)));
}

CString StatisticsPrintFontName() { return CKFResource::LoadStringA(401); }
int StatisticsPrintFontSize() { return CQVariant::StrToInt(CKFResource::LoadStringA(402)); }
CString StatisticsMeanUnit(const CString& referenceUnit) { return referenceUnit; }
CString StatisticsPercentUnit() { return CORVResource::GetStrUnit(56); }

}  // namespace orv::list
