// What the titration curve setup dialog shows and decides, without a
// window: the record's graph parameters as the dialog's values and back,
// the range rows with their limits and enabling rule, the curve groups
// enabled by titration kind, and the preview: which layers it shows with
// which line style, and its example curves.
#pragma once

#include <vector>

#include "OrvTypes.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::pt {

// The four curves of the graph settings.
enum CurveIndex { kCurveMain = 0, kCurveSub = 1, kCurveDiff = 2, kCurveTang = 3, kCurveCount = 4 };

// The axis ranges, one row each, in the order of the dialog.
enum RangeRow {
  kRangeVolume,
  kRangeMV,
  kRangePH,
  kRangeUA,
  kRangePT,
  kRangeABS,
  kRangeUS,
  kRangeTemp,
  kRangeAllVol,
  kRangeUniVol,
  kRangeTime,
  kRangeRowCount
};

struct RangeRowInfo {
  int minId;  // the two edits of the row
  int maxId;
  double lowest;  // what either edit takes
  double highest;
};
const RangeRowInfo& RangeRowOf(int row);

// The record's graph parameters as the dialog holds them.
struct GraphSettings {
  int autoRange = 0;  // 0 automatic, 1 fixed (the range-mode index)
  int statType = 0;
  int diff1st = 0;
  int subCh = 0;
  int xGrad = 10;
  int yGrad = 10;
  int plotMode = 0;
  COLORREF lineColor[kCurveCount] = {};   // screen
  int lineStyle[kCurveCount] = {};
  int lineWidth[kCurveCount] = {};
  COLORREF printColor[kCurveCount] = {};  // paper
  int printStyle[kCurveCount] = {};
  int printWidth[kCurveCount] = {};
  double rangeMin[kRangeRowCount] = {};
  double rangeMax[kRangeRowCount] = {};
};

GraphSettings ReadGraphSettings(const CTdocPT83TitrData& record);
GraphSettings ReadGraphSettings(const CTdocPT95TitrData& record);
// Every field of the settings back into the record.
void WriteGraphSettings(const GraphSettings& settings, CTdocPT83TitrData& record);
void WriteGraphSettings(const GraphSettings& settings, CTdocPT95TitrData& record);

// A line-size choice sets the width of both the screen and the paper line.
void SetCurveWidth(GraphSettings& settings, int curve, int selection);

// What the dialog knows of the record besides its graph parameters.
struct CurveSetupInputs {
  bool stat = false;  // a statistics titration
  int kind = 0;       // 0 PT-83/PT-42, 1 PT-95
  int mainUnit = 0;   // unit codes of the main and sub detection modes
  int subUnit = 0;
};
CurveSetupInputs CurveSetupInputsOf(const CTdocPT83TitrData& record);
CurveSetupInputs CurveSetupInputsOf(const CTdocPT95TitrData& record);

// Range mode 1 (fixed) enables the rows of the quantities the record
// measures; the automatic mode none.
bool IsRangeRowEnabled(int row, int rangeMode, const CurveSetupInputs& inputs);

// The control groups enabled by titration kind and vertical axis type.
struct CurveGroupEnabling {
  bool statControls = false;  // the vertical-axis type of a statistics titration
  bool normalChecks = false;  // first differential and reference channel checks
  bool mainCurve = true;
  bool diffCurve = true;
  bool tangCurve = true;
  bool subCurve = true;
};
CurveGroupEnabling CurveGroupsFor(const CurveSetupInputs& inputs, int statType);
// The caption of the second curve group and the type-of-curve text.
UINT SubCurveCaptionId(bool stat, int statType);
UINT CurveKindTextId(bool stat);

// --- Preview -------------------------------------------------------------------------

// The preview's eight layers: 0 potential, 1 volume, 2 total volume,
// 3 first differential, 4 potential against time, 5 and 6 the intersect
// lines, 7 the reference channel.
constexpr int kPreviewLayerCount = 8;
// The screen curve whose line style a layer takes.
int PreviewCurveOfLayer(int layer);

struct PreviewModes {
  bool shown[kPreviewLayerCount] = {};
  bool markers[kPreviewLayerCount] = {};
};
PreviewModes PreviewModesFor(bool stat, const GraphSettings& settings);

struct PreviewPoint {
  double x;
  double y;
};
// The example curves, x from 0 to 100.
const std::vector<PreviewPoint>& PreviewExampleLayer(int layer);

}  // namespace orv::pt
