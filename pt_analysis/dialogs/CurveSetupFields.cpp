#include "CurveSetupFields.h"

#include "RecalcIds.h"
#include "TdocPT83Common.h"

namespace orv::pt {
namespace {

const RangeRowInfo kRangeRows[kRangeRowCount] = {
    {IDC_CURVE_MIN_VOLUME, IDC_CURVE_MAX_VOLUME, 0.0, 9999.9999},
    {IDC_CURVE_MIN_MV, IDC_CURVE_MAX_MV, -9999.9, 9999.9},
    {IDC_CURVE_MIN_PH, IDC_CURVE_MAX_PH, -99.99, 99.99},
    {IDC_CURVE_MIN_UA, IDC_CURVE_MAX_UA, -999.99, 999.99},
    {IDC_CURVE_MIN_PT, IDC_CURVE_MAX_PT, -9999.9, 9999.9},
    {IDC_CURVE_MIN_ABS, IDC_CURVE_MAX_ABS, -99.999, 99.999},
    {IDC_CURVE_MIN_US, IDC_CURVE_MAX_US, -99999.9, 99999.9},
    {IDC_CURVE_MIN_TEMP, IDC_CURVE_MAX_TEMP, 0.0, 120.0},
    {IDC_CURVE_MIN_ALLVOL, IDC_CURVE_MAX_ALLVOL, 0.0, 9999.9999},
    {IDC_CURVE_MIN_UNIVOL, IDC_CURVE_MAX_UNIVOL, 0.0, 9999.9999},
    {IDC_CURVE_MIN_TIME, IDC_CURVE_MAX_TIME, 0.0, 999999.0},
};

// One body for both records: their graph accessors have the same names.
template <class Record>
GraphSettings Read(const Record& r) {
  GraphSettings s;
  s.autoRange = r.GetGraphAutoRange();
  s.statType = r.GetGraphStatType();
  s.diff1st = r.GetGraphDiff1stGraph();
  s.subCh = r.GetGraphSubChGraph();
  s.xGrad = r.GetGraphXGradCount();
  s.yGrad = r.GetGraphYGradCount();
  s.plotMode = r.GetGraphPLOTMode();
#define ORV_READ_PEN(curve, Name)                    \
  s.lineColor[curve] = r.GetGraphLColor##Name();     \
  s.lineStyle[curve] = r.GetGraphLStyle##Name();     \
  s.lineWidth[curve] = r.GetGraphLWidth##Name();     \
  s.printColor[curve] = r.GetGraphPColor##Name();    \
  s.printStyle[curve] = r.GetGraphPStyle##Name();    \
  s.printWidth[curve] = r.GetGraphPWidth##Name();
  ORV_READ_PEN(kCurveMain, Main)
  ORV_READ_PEN(kCurveSub, Sub)
  ORV_READ_PEN(kCurveDiff, Diff)
  ORV_READ_PEN(kCurveTang, Tang)
#undef ORV_READ_PEN
#define ORV_READ_RANGE(row, Name)            \
  s.rangeMin[row] = r.GetGraphMin##Name();   \
  s.rangeMax[row] = r.GetGraphMax##Name();
  ORV_READ_RANGE(kRangeVolume, Volume)
  ORV_READ_RANGE(kRangeMV, LevMV)
  ORV_READ_RANGE(kRangePH, LevPH)
  ORV_READ_RANGE(kRangeUA, LevUA)
  ORV_READ_RANGE(kRangePT, LevPT)
  ORV_READ_RANGE(kRangeABS, LevABS)
  ORV_READ_RANGE(kRangeUS, LevUS)
  ORV_READ_RANGE(kRangeTemp, Temp)
  ORV_READ_RANGE(kRangeAllVol, AllVol)
  ORV_READ_RANGE(kRangeUniVol, UniVol)
  ORV_READ_RANGE(kRangeTime, Time)
#undef ORV_READ_RANGE
  return s;
}

template <class Record>
void Write(const GraphSettings& s, Record& r) {
  r.SetGraphAutoRange(static_cast<short>(s.autoRange));
  r.SetGraphStatType(static_cast<short>(s.statType));
  r.SetGraphDiff1stGraph(static_cast<short>(s.diff1st));
  r.SetGraphSubChGraph(static_cast<short>(s.subCh));
  r.SetGraphXGradCount(static_cast<short>(s.xGrad));
  r.SetGraphYGradCount(static_cast<short>(s.yGrad));
  r.SetGraphPLOTMode(static_cast<short>(s.plotMode));
#define ORV_WRITE_PEN(curve, Name)                  \
  r.SetGraphLColor##Name(s.lineColor[curve]);       \
  r.SetGraphLStyle##Name(s.lineStyle[curve]);       \
  r.SetGraphLWidth##Name(s.lineWidth[curve]);       \
  r.SetGraphPColor##Name(s.printColor[curve]);      \
  r.SetGraphPStyle##Name(s.printStyle[curve]);      \
  r.SetGraphPWidth##Name(s.printWidth[curve]);
  ORV_WRITE_PEN(kCurveMain, Main)
  ORV_WRITE_PEN(kCurveSub, Sub)
  ORV_WRITE_PEN(kCurveDiff, Diff)
  ORV_WRITE_PEN(kCurveTang, Tang)
#undef ORV_WRITE_PEN
#define ORV_WRITE_RANGE(row, Name)          \
  r.SetGraphMin##Name(s.rangeMin[row]);     \
  r.SetGraphMax##Name(s.rangeMax[row]);
  ORV_WRITE_RANGE(kRangeVolume, Volume)
  ORV_WRITE_RANGE(kRangeMV, LevMV)
  ORV_WRITE_RANGE(kRangePH, LevPH)
  ORV_WRITE_RANGE(kRangeUA, LevUA)
  ORV_WRITE_RANGE(kRangePT, LevPT)
  ORV_WRITE_RANGE(kRangeABS, LevABS)
  ORV_WRITE_RANGE(kRangeUS, LevUS)
  ORV_WRITE_RANGE(kRangeTemp, Temp)
  ORV_WRITE_RANGE(kRangeAllVol, AllVol)
  ORV_WRITE_RANGE(kRangeUniVol, UniVol)
  ORV_WRITE_RANGE(kRangeTime, Time)
#undef ORV_WRITE_RANGE
}

bool IsConductivity(int unit) { return unit >= 6 && unit <= 8; }

}  // namespace

const RangeRowInfo& RangeRowOf(int row) {
  return kRangeRows[(row >= 0 && row < kRangeRowCount) ? row : 0];
}

GraphSettings ReadGraphSettings(const CTdocPT83TitrData& record) { return Read(record); }
GraphSettings ReadGraphSettings(const CTdocPT95TitrData& record) { return Read(record); }
void WriteGraphSettings(const GraphSettings& settings, CTdocPT83TitrData& record) { Write(settings, record); }
void WriteGraphSettings(const GraphSettings& settings, CTdocPT95TitrData& record) { Write(settings, record); }

void SetCurveWidth(GraphSettings& settings, int curve, int selection) {
  if (curve < 0 || curve >= kCurveCount) return;
  settings.lineWidth[curve] = selection + 1;
  settings.printWidth[curve] = selection + 1;
}

CurveSetupInputs CurveSetupInputsOf(const CTdocPT83TitrData& record) {
  CurveSetupInputs inputs;
  inputs.stat = record.IsStat() != 0;
  inputs.kind = 0;
  inputs.mainUnit = CTdocPT83Common::GetUnitFromDetectMode(record.GetTitrParaDetectMain());
  inputs.subUnit = CTdocPT83Common::GetUnitFromDetectMode(record.GetTitrParaDetectSub());
  return inputs;
}

CurveSetupInputs CurveSetupInputsOf(const CTdocPT95TitrData& record) {
  CurveSetupInputs inputs;
  inputs.stat = record.IsStat() != 0;
  inputs.kind = 1;
  inputs.mainUnit = CTdocPT83Common::GetUnitFromDetectMode(record.GetTitrParaDetectMain());
  // The PT-95 result has no reference channel to draw.
  inputs.subUnit = 0;
  return inputs;
}

bool IsRangeRowEnabled(int row, int rangeMode, const CurveSetupInputs& inputs) {
  if (rangeMode != 1) return false;
  const bool stat = inputs.stat;
  const int main = inputs.mainUnit;
  const int sub = inputs.subUnit;
  auto potential = [&](int unit) { return main == unit || (sub == unit && !stat); };
  switch (row) {
    case kRangeVolume: return !stat;
    case kRangeMV: return potential(1);
    case kRangePH: return potential(2);
    case kRangePT: return potential(3);
    case kRangeABS: return potential(4);
    case kRangeUA: return potential(5);
    case kRangeUS: return IsConductivity(main) || (IsConductivity(sub) && !stat);
    case kRangeTemp: return sub == 9 && !stat;
    case kRangeAllVol:
    case kRangeUniVol:
    case kRangeTime: return stat;
    default: return false;
  }
}

CurveGroupEnabling CurveGroupsFor(const CurveSetupInputs& inputs, int statType) {
  CurveGroupEnabling groups;
  groups.statControls = inputs.stat;
  groups.normalChecks = !inputs.stat;
  groups.mainCurve = !(inputs.stat && statType == 2);
  groups.diffCurve = !inputs.stat;
  groups.tangCurve = !inputs.stat;
  groups.subCurve = inputs.kind != 1;
  return groups;
}

UINT SubCurveCaptionId(bool stat, int statType) {
  if (!stat) return IDS_CURVE_REFERENCE_CHANNEL;
  return statType == 0 ? IDS_CURVE_TOTAL_VOLUME : IDS_CURVE_VOLUME;
}

UINT CurveKindTextId(bool stat) { return stat ? IDS_CURVE_STAT_TITRATION : IDS_CURVE_NORMAL_TITRATION; }

// --- Preview -------------------------------------------------------------------------

int PreviewCurveOfLayer(int layer) {
  switch (layer) {
    case 0:
    case 4: return kCurveMain;
    case 1:
    case 2:
    case 7: return kCurveSub;
    case 3: return kCurveDiff;
    default: return kCurveTang;
  }
}

PreviewModes PreviewModesFor(bool stat, const GraphSettings& settings) {
  PreviewModes modes;
  const bool plot = settings.plotMode != 0;
  if (!stat) {
    for (int layer : {0, 3, 7}) modes.markers[layer] = plot;
    modes.shown[0] = modes.shown[5] = modes.shown[6] = true;
    modes.shown[3] = settings.diff1st != 0;
    modes.shown[7] = settings.subCh != 0;
    return modes;
  }
  for (int layer : {1, 2, 4}) modes.markers[layer] = plot;
  switch (settings.statType) {
    case 0:
      modes.shown[2] = modes.shown[4] = true;
      break;
    case 1:
      modes.shown[1] = modes.shown[4] = true;
      break;
    default:
      modes.shown[1] = true;
      break;
  }
  return modes;
}

const std::vector<PreviewPoint>& PreviewExampleLayer(int layer) {
  // A two-step titration drawn on a scale of 0 to 100 both ways: the
  // potential rises through its end point at 55.3, the reference channel
  // mirrors it, the first differential peaks there, and two lines cross
  // near it; the statistics curves climb against time.
  static const std::vector<PreviewPoint> kLayers[kPreviewLayerCount] = {
      // 0: potential
      {{0, 4.6}, {10, 6.0}, {20, 7.8}, {30, 10.2}, {40, 14.0}, {45, 17.5}, {48, 21.0},
       {50, 24.5}, {52, 29.5}, {54, 36.0}, {55.3, 43.6}, {56.5, 52.0}, {58, 61.0}, {60, 70.5},
       {62, 77.0}, {65, 82.5}, {70, 87.5}, {75, 90.6}, {80, 92.8}, {90, 95.2}, {100, 96.9}},
      // 1: volume (statistics)
      {{0, 2.0}, {7, 5.5}, {14, 9.0}, {20, 13.5}, {27, 18.0}, {33, 24.0}, {40, 30.5}, {47, 37.0},
       {53, 44.5}, {60, 52.0}, {67, 59.5}, {73, 66.0}, {80, 73.5}, {87, 80.0}, {93, 86.5}, {100, 92.0}},
      // 2: total volume (statistics)
      {{0, 10.0}, {8, 14.0}, {17, 19.5}, {25, 26.0}, {33, 33.5}, {42, 41.0}, {50, 48.5},
       {58, 56.0}, {67, 63.0}, {75, 70.5}, {83, 77.0}, {92, 83.5}, {100, 90.0}},
      // 3: first differential
      {{0, 0.5}, {20, 0.9}, {35, 1.8}, {42, 3.2}, {47, 6.1}, {50, 9.8}, {52, 14.5}, {54, 22.7},
       {55.4, 31.32}, {57, 24.9}, {59, 16.4}, {62, 9.1}, {66, 4.6}, {72, 2.2}, {85, 1.1}, {100, 0.6}},
      // 4: potential against time (statistics)
      {{0, 60.0}, {8, 58.5}, {15, 57.0}, {23, 55.0}, {31, 53.5}, {38, 52.5}, {46, 51.5},
       {54, 50.8}, {62, 50.3}, {69, 50.1}, {77, 49.9}, {85, 50.0}, {92, 50.1}, {100, 50.0}},
      // 5, 6: the intersect detection lines
      {{22, 2.4}, {62, 32.4}},
      {{53.5, 13}, {60.5, 82}},
      // 7: reference channel, the potential mirrored
      {{0, 97.1}, {10, 95.7}, {20, 93.9}, {30, 91.5}, {40, 87.7}, {45, 84.2}, {48, 80.7},
       {50, 77.2}, {52, 72.2}, {54, 65.7}, {55.3, 58.1}, {56.5, 49.7}, {58, 40.7}, {60, 31.2},
       {62, 24.7}, {65, 19.2}, {70, 14.2}, {75, 11.1}, {80, 8.9}, {90, 6.5}, {100, 4.8}},
  };
  static const std::vector<PreviewPoint> kNone;
  return (layer >= 0 && layer < kPreviewLayerCount) ? kLayers[layer] : kNone;
}

}  // namespace orv::pt
