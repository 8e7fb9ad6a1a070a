// MapNativeResult: one HC-83 result as the control unit stored it, copied
// field by field onto the engine's HC-83 record; the steps both KF models
// take alike are in KFResultMapping.h. The record is not reset first: what
// is not mapped keeps its earlier value; the constant block and the level-1
// word are not mapped.
#include <iterator>

#include "DPUHC83ImportEngine.h"
#include "KFResultMapping.h"

namespace {

// The names the document gives variables 0 to 21.
const char* const kVariableNames[] = {"FA", "H2O",  "WT1",  "WT2", "BL",    "WT0",
                                      "B",  "A",    "V1",   "DENS", "V2",   "TEMP",
                                      "D",  "K",    "C1",   "TM",  "DRIFT", "CAVE",
                                      "FAVE", "BAVE", "SIZE", "CONC"};

#define ORV_HC83_MAP_PRINT_ITEM(type, name, def) \
  rec.SetPrintPara##name(print.GetItem(item++));

}  // namespace

void CDPUHC83ImportEngine::MapNativeResult() {
  const CDPUHC83ResultRecord& src = *m_pResult;
  CTdocHC83TitrData& rec = m_Record;
  orv::kf::MapUnitsAndHead(src, rec);

  const CDPUHC83MethodRecord& method = src.m_Method;
#define ORV_MAP_SOURCE method.m_TitrPara
#define ORV_MAP_SETTER(name) rec.SetTitrPara##name
  ORV_DPU_HC83_TITR_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE method.m_CtrlPara
#define ORV_MAP_SETTER(name) rec.SetCtrlPara##name
  ORV_DPU_HC83_CTRL_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE method.m_CalcPara
#define ORV_MAP_SETTER(name) rec.SetCalcPara##name
  ORV_DPU_HC83_CALC_HEAD_FIELDS(ORV_MAP_FIELD)
  rec.SetCalcParaFormula(orv::dpu::CardText(method.m_CalcPara.GetFormula()));
  rec.SetCalcParaUnit(GetUnitText());
  ORV_DPU_HC83_CALC_VALUE_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
  const CDPUHC83PrintPara& print = method.m_PrintPara;
  rec.SetPrintParaFormat(print.GetFormat());
  rec.SetPrintParaGraph(print.GetGraph());
  rec.SetPrintParaDataList(print.GetDataList());
  int item = 0;
  ORV_HC83_PRINT_ITEM_FIELDS(ORV_HC83_MAP_PRINT_ITEM)
#define ORV_MAP_SOURCE method.m_ReagentPara
#define ORV_MAP_SETTER(name) rec.SetReagentPara##name
  ORV_DPU_HC83_REAGENT_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE method.m_ServicePara
#define ORV_MAP_SETTER(name) rec.SetServicePara##name
  ORV_DPU_HC83_SERVICE_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
#define ORV_MAP_SOURCE method.m_MakerPara
#define ORV_MAP_SETTER(name) rec.SetMakerPara##name
  ORV_DPU_HC83_MAKER_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
  orv::kf::MapSharedBlocks(src, rec);
#define ORV_MAP_SOURCE src.m_Sample.m_SampleData
#define ORV_MAP_SETTER(name) rec.SetSample##name
  ORV_DPU_HC83_SAMPLE_DATA_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE

  orv::kf::MapVariables(src, rec, kVariableNames, static_cast<short>(std::size(kVariableNames)));
  rec.SetMeasTime(orv::dpu::CardDate(src.GetMeasTime()));
#define ORV_MAP_SOURCE src
#define ORV_MAP_SETTER(name) rec.Set##name
  ORV_MAP_FIELD(NUM, double, Moisture, 0)
  ORV_MAP_FIELD(NUM, double, TotalMois, 0)
  ORV_MAP_FIELD(NUM, double, PeakTemp, 0)
  ORV_MAP_FIELD(NUM, double, Drift, 0)
  ORV_DPU_HC83_RESULT_MODEL_FIELDS(ORV_MAP_FIELD)
#undef ORV_MAP_SETTER
#undef ORV_MAP_SOURCE
  orv::kf::MapResultTail(src, rec);
}
