// The result information of a KF result as a plan of lines, without a
// window: the title, then for each line its number, label string, value and
// unit, in the order the pane draws them. The volumetric and the
// coulometric programs have plans of their own (their labels are their own
// strings).
#pragma once

#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"
#include "Rect.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

enum class InfoKind {
  kValue,  // label left, value right aligned, unit left
  kRange,  // the lower criterion: label " ~ " right aligned in the label box
  kNote,   // a remark centred across the pane
};

struct InfoLine {
  int line = 0;
  UINT label = 0;
  CString value;
  // Unit code of the unit texts (0: none) or the formula's unit text.
  int unitCode = 0;
  bool formulaUnit = false;
  CString unitText;
  InfoKind kind = InfoKind::kValue;

  bool HasUnit() const { return unitCode != 0 || formulaUnit; }
};

struct InfoPlan {
  UINT title = 0;
  std::vector<InfoLine> lines;
};

InfoPlan BuildInformation(const CTdocHV83TitrData& r);
InfoPlan BuildInformation(const CTdocHC83TitrData& r);

// Title and body boxes of the pane.
CRect InfoTitleRect();
CRect InfoLabelRect(int line);
CRect InfoValueRect(const InfoLine& line);
CRect InfoUnitRect(const InfoLine& line);
CRect InfoNoteRect(int line);
// The height the lines take (for the scroll size).
int InfoTotalHeight(const InfoPlan& plan);

// Strings of the result information (both programs' tables).
constexpr UINT IDS_KF_INFO_OVEN = 12603;
constexpr UINT IDS_KF_INFO_OVEN_TEMP = 12604;
constexpr UINT IDS_KF_INFO_SAMPLE_NO = 12605;
constexpr UINT IDS_KF_INFO_SAMPLE_ID = 12606;
constexpr UINT IDS_KF_INFO_MOISTURE = 12607;
constexpr UINT IDS_KF_INFO_RESULT = 12608;
constexpr UINT IDS_KF_INFO_EVALUATION = 12609;
constexpr UINT IDS_KF_INFO_CRITERIA = 12610;
constexpr UINT IDS_KF_INFO_CRITERIA_LOW = 12611;
constexpr UINT IDS_KF_INFO_TITLE_RECALC = 12612;
constexpr UINT IDS_KF_INFO_TITLE = 12613;
constexpr UINT IDS_KF_INFO_BEFORE_WEIGHT = 12653;
constexpr UINT IDS_KF_INFO_WAIT_SKIP = 12654;
constexpr UINT IDS_KF_INFO_STOP_BY_RESET = 12655;
constexpr UINT IDS_KF_INFO_OVER_TITR = 12656;
// Volumetric program.
constexpr UINT IDS_HV_INFO_TITR_MODE = 12614;
constexpr UINT IDS_HV_INFO_TITR_BURET = 12615;
constexpr UINT IDS_HV_INFO_DOSE_MODE = 12616;
constexpr UINT IDS_HV_INFO_DOSE_BURET = 12617;
constexpr UINT IDS_HV_INFO_TITR_VOLUME = 12618;
constexpr UINT IDS_HV_INFO_DOSE_VOLUME = 12619;
constexpr UINT IDS_HV_INFO_START_TEMP = 12620;
constexpr UINT IDS_HV_INFO_END_TEMP = 12621;
constexpr UINT IDS_HV_INFO_HEATING_SPEED = 12622;
constexpr UINT IDS_HV_INFO_DETECTION_TEMP = 12623;
// Coulometric program.
constexpr UINT IDS_HC_INFO_CELL_TYPE = 12601;
constexpr UINT IDS_HC_INFO_START_TEMP = 12614;
constexpr UINT IDS_HC_INFO_END_TEMP = 12615;
constexpr UINT IDS_HC_INFO_HEATING_SPEED = 12616;
constexpr UINT IDS_HC_INFO_DETECTION_TEMP = 12617;

// Unit codes of the unit texts.
constexpr int kUnitMoistureHC = 49;
constexpr int kUnitMoistureHV = 50;
constexpr int kUnitMl = 53;
constexpr int kUnitCelsius = 54;
constexpr int kUnitHeatingSpeed = 122;

}  // namespace orv::kf
