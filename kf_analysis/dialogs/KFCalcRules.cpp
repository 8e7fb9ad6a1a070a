#include "KFCalcRules.h"

#include "ORVResource.h"
#include "AnalysisShell.h"
#include "KFDialogIds.h"

namespace orv::kf {

std::vector<int> OfferedCalcNumbers(KFModel model, int contentsOrMode) {
  if (model == KFModel::Volumetric) {
    if (contentsOrMode == 1) return {1};
    if (contentsOrMode == 2) return {7, 8};
    return {0, 1, 2, 3, 4, 5, 6};
  }
  if (contentsOrMode == 1) return {7, 8};
  return {1, 2, 3, 4, 5, 6};
}

std::vector<int> UnitCodesOf(KFModel model, int calcNo) {
  if (model == KFModel::Volumetric) {
    if (calcNo == 0) return {53};
    if (calcNo == 1) return {50};
    if (calcNo >= 2 && calcNo <= 6) return {56, 55, 81};
    if (calcNo == 7 || calcNo == 8) return {62};
    return {};
  }
  if (calcNo == 1) return {49, 50};
  if (calcNo >= 2 && calcNo <= 6) return {55, 56};
  if (calcNo == 7 || calcNo == 8) return {96, 97};
  return {};
}

std::vector<CString> UnitTextsOf(KFModel model, int calcNo) {
  std::vector<CString> texts;
  for (int code : UnitCodesOf(model, calcNo)) texts.push_back(CORVResource::GetStrUnit(code));
  return texts;
}

CString CoefficientText(double coefficientK) {
  CString text;
  text.Format(shell::LoadProgramString(IDS_KF_CONVERSION_COEFFICIENT).GetString(), coefficientK);
  return text;
}

}  // namespace orv::kf
