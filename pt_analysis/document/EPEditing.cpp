#include "EPEditing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "EPDetector.h"
#include "QVariant.h"
#include "TdocPT83Common.h"
#include "TdocPT83EPData.h"
#include "TdocPT83Method.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95EPData.h"
#include "TdocPT95Method.h"
#include "TdocPT95TitrData.h"

namespace orv::pt {
namespace {

constexpr int kEPSlots = 5;

NumberText Number(double value) {
  NumberText field;
  field.value = value;
  field.text = CQVariant::DoubleToStr(value, 1, 0);
  return field;
}

NumberText Text(const CString& text) {
  NumberText field;
  field.value = CQVariant::StrToDouble(text);
  field.text = text;
  return field;
}

bool SetMode(const EPConditionFields& fields) { return fields.esenceMode == 1; }

// --- Record access shared by both kinds ---------------------------------------------------

template <class Record>
std::vector<int> EnabledEPs(const Record& record) {
  std::vector<int> indexes;
  const int count = std::min<int>(record.GetEPCount(), kEPSlots);
  for (int i = 0; i < count; ++i)
    if (record.GetEPEnable(i) == 1) indexes.push_back(i);
  return indexes;
}

template <class Record>
CurvePoint PointOf(const Record& record, int n) {
  const short count = record.GetDataListCnt();
  if (count <= 0) return {};
  const short i = static_cast<short>(std::clamp(n, 1, static_cast<int>(count)) - 1);
  return {record.GetDataListVolume(i), record.GetDataListLevel(i)};
}

template <class Record>
CurveLookup LookUp(const Record& record, double volume) {
  CurveLookup lookup;
  double level = 0.0;
  if (record.GetDataListLevelfromVolume(volume, &level)) {
    lookup.where = OnCurve::Found;
    lookup.point = {volume, level};
    return lookup;
  }
  const CurvePoint first = PointOf(record, 1);
  if (record.GetDataListCnt() > 0 && volume < first.volume) {
    lookup.where = OnCurve::BeforeFirst;
    lookup.point = first;
  } else {
    lookup.where = OnCurve::BeyondLast;
    lookup.point = PointOf(record, record.GetDataListCnt());
  }
  return lookup;
}

template <class Record>
CurvePoint FromClick(const Record& record, double volume) {
  const CurveLookup lookup = LookUp(record, volume);
  if (lookup.where != OnCurve::Found) return lookup.point;
  return {CQVariant::fround(volume, 4, 0), lookup.point.level};
}

// The unit coefficient of the record's main detector; a gain of 0 would
// make every scaled level 0 and the way back a division by zero.
// The gain is then taken as 1.
template <class Record>
short GainOf(const Record& record) {
  const double coefficient =
      CTdocPT83Common::GetRegLevelCoef(record.GetPreampCode(), record.GetTitrParaDetectMain(), record.GetCtrlParaGain());
  return (std::isfinite(coefficient) && coefficient != 0.0) ? record.GetCtrlParaGain() : short{1};
}

template <class Record>
double CoefficientOf(const Record& record) {
  return CTdocPT83Common::GetRegLevelCoef(record.GetPreampCode(), record.GetTitrParaDetectMain(), GainOf(record));
}

template <class Record>
CurvePoint Fit(const Record& record, int p, int q) {
  const int count = record.GetDataListCnt();
  const int c = (p + q - 1) / 2;
  const int m = std::abs(p - q) + 1;
  if (count <= 0) return {};
  if (m >= 4 && c - m / 2 > 0) {
    // The engine's own fit over the curve's points, levels scaled by the
    // detector's unit factor as the searches scale them.
    auto engine = std::make_unique<CEPDetector>();
    engine->SetPreampCode(record.GetPreampCode());
    EPDETECT_PARAM param;
    param.DetectMode = record.GetTitrParaDetectMain();
    param.Gain = GainOf(record);
    engine->SetParameters(param);
    for (short i = 0; i < count; ++i)
      engine->AddPoint(record.GetDataListVolume(i), record.GetDataListLevel(i), 0.0, 0.0);
    double level = 0.0;
    double volume = 0.0;
    // Points c - m/2 + 1 ... onwards: the fit's centre is one past c.
    engine->FitInflection(c + 1, m, level, volume);
    return {volume, level / CoefficientOf(record)};
  }
  if (c <= 0) return PointOf(record, 1);
  const CurvePoint a = PointOf(record, c);
  const CurvePoint b = PointOf(record, c + 1);
  return {(a.volume + b.volume) / 2.0, (a.level + b.level) / 2.0};
}

struct Range {
  int low;
  int high;
};
Range RangeOf(const int (&pair)[2]) { return {std::min(pair[0], pair[1]), std::max(pair[0], pair[1])}; }

template <class Record>
bool Intersect(const Record& record, const TangentNumbers& numbers, IntersectionEP& ep) {
  if (!CanAddIntersection(numbers)) return false;
  const double s = IntersectionScale(record.GetTitrParaDetectMain());
  const double coefficient = CoefficientOf(record);
  struct Line {
    double slope;
    double intercept;
  };
  auto line = [&](const int (&pair)[2], Line& out) {
    const Range r = RangeOf(pair);
    const CurvePoint a = PointOf(record, r.low);
    const CurvePoint b = PointOf(record, r.high);
    const double x1 = 10.0 * a.volume;
    const double x2 = 10.0 * b.volume;
    const double y1 = a.level * s * coefficient * 0.01;
    const double y2 = b.level * s * coefficient * 0.01;
    if (x2 == x1) return false;
    out.slope = (y2 - y1) / (x2 - x1);
    out.intercept = y2 - out.slope * x2;
    return std::isfinite(out.slope) && std::isfinite(out.intercept);
  };
  Line l1{};
  Line l2{};
  if (!line(numbers.first, l1) || !line(numbers.second, l2)) return false;
  // Parallel tangents never cross.
  if (l1.slope == l2.slope) return false;
  const double x = -(l1.intercept - l2.intercept) / (l1.slope - l2.slope);
  const double volume = 0.1 * x;
  const double level = (l1.intercept + l1.slope * x) * 1000.0 / (s * 10.0) / coefficient;
  if (!std::isfinite(volume) || !std::isfinite(level)) return false;
  ep = IntersectionEP{};
  ep.volume = volume;
  ep.level = level;
  // The outer points: the lower end of the lower range, the upper end of
  // the upper one.
  const Range first = RangeOf(numbers.first);
  const Range second = RangeOf(numbers.second);
  const bool firstLower = first.low < second.low;
  const CurvePoint p = PointOf(record, firstLower ? first.low : second.low);
  const CurvePoint q = PointOf(record, firstLower ? second.high : first.high);
  ep.tanVol[0] = p.volume - (volume - p.volume) / 2.0;
  ep.tanLev[0] = p.level - (level - p.level) / 2.0;
  ep.tanVol[1] = volume + (volume - p.volume) / 2.0;
  ep.tanLev[1] = level + (level - p.level) / 2.0;
  ep.tanVol[2] = q.volume - (volume - q.volume) / 2.0;
  ep.tanLev[2] = q.level - (level - q.level) / 2.0;
  ep.tanVol[3] = volume + (volume - q.volume) / 2.0;
  ep.tanLev[3] = level + (level - q.level) / 2.0;
  return true;
}

}  // namespace

CTdocPT83EPData PT83EndPoint(short type, short enable, double volume, double level, const double* tanVol,
                             const double* tanLev) {
  const double none[4] = {};
  const double* v = tanVol ? tanVol : none;
  const double* l = tanLev ? tanLev : none;
  CTdocPT83EPData ep;
  ep.SetType(type);
  ep.SetEnable(enable);
  ep.SetVolume(volume);
  ep.SetLevel(level);
  ep.SetTanVol1(v[0]);
  ep.SetTanLev1(l[0]);
  ep.SetTanVol2(v[1]);
  ep.SetTanLev2(l[1]);
  ep.SetTanVol3(v[2]);
  ep.SetTanLev3(l[2]);
  ep.SetTanVol4(v[3]);
  ep.SetTanLev4(l[3]);
  return ep;
}

CTdocPT95EPData PT95EndPoint(short type, short enable, double volume, double level, short detectMain,
                             const double* tanVol, const double* tanLev) {
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(detectMain);
  const bool tangents = tanVol && tanLev;
  auto v = [tangents, tanVol](int k) { return tangents ? CQVariant::DoubleToStr(tanVol[k], 4, 0) : CString("0.0"); };
  auto l = [tangents, tanLev, decimals](int k) {
    return tangents ? CQVariant::DoubleToStr(tanLev[k], decimals, 0) : CString("0.0");
  };
  CTdocPT95EPData ep;
  ep.SetType(type);
  ep.SetEnable(enable);
  ep.SetVolume(CQVariant::DoubleToStr(volume, 4, 0));
  ep.SetLevel(CQVariant::DoubleToStr(level, decimals, 0));
  ep.SetTanVol1(v(0));
  ep.SetTanLev1(l(0));
  ep.SetTanVol2(v(1));
  ep.SetTanLev2(l(1));
  ep.SetTanVol3(v(2));
  ep.SetTanLev3(l(2));
  ep.SetTanVol4(v(3));
  ep.SetTanLev4(l(3));
  return ep;
}

// --- Detection conditions -----------------------------------------------------------

void LoadEPConditionFields(const CTdocPT83Method& method, EPConditionFields& fields) {
  fields.form = method.GetModeParaTitrForm();
  fields.direction = method.GetTitrParaDirection();
  fields.epCount = method.GetCtrlParaEPCount();
  fields.esenceMode = method.GetCtrlParaESenceMode();
  fields.autoSimu = method.GetCtrlParaAutoSimu();
  fields.direcDeg = method.GetCtrlParaDirecDeg();
  fields.esence = Number(method.GetCtrlParaESence());
  fields.esenceDiff = Number(method.GetCtrlParaESenceDiff());
  fields.esenceDeg = Number(method.GetCtrlParaESenceDeg());
  fields.endLev1st = Number(method.GetCtrlParaEndLev1st());
  fields.endLev2nd = Number(method.GetCtrlParaEndLev2nd());
}

void LoadEPConditionFields(const CTdocPT95Method& method, EPConditionFields& fields) {
  fields.form = method.GetTitrParaTitrForm();
  fields.direction = method.GetTitrParaDirection();
  fields.epCount = method.GetCtrlParaEPCount();
  fields.esenceMode = method.GetCtrlParaESenceFlag();
  fields.autoSimu = method.GetCtrlParaAutoSimu();
  fields.direcDeg = method.GetCtrlParaDirecDeg();
  fields.esence = Text(method.GetCtrlParaESence());
  fields.esenceDiff = Text(method.GetCtrlParaESenceDiff());
  fields.esenceDeg = Text(method.GetCtrlParaESenceDeg());
  fields.endLev1st = Text(method.GetCtrlParaEndLev1st());
  fields.endLev2nd = Text(method.GetCtrlParaEndLev2nd());
}

void SaveEPConditionFields(const EPConditionFields& fields, CTdocPT83Method& method) {
  method.SetModeParaTitrForm(static_cast<short>(fields.form));
  method.SetTitrParaDirection(static_cast<short>(fields.direction));
  method.SetCtrlParaEPCount(static_cast<short>(fields.epCount));
  method.SetCtrlParaESenceMode(static_cast<short>(fields.esenceMode));
  const bool set = SetMode(fields);
  method.SetCtrlParaAutoSimu(static_cast<short>(set ? fields.autoSimu : 1));
  method.SetCtrlParaESence(set ? fields.esence.value : 50.0);
  method.SetCtrlParaESenceDiff(set ? fields.esenceDiff.value : 100.0);
  method.SetCtrlParaDirecDeg(static_cast<short>(set ? fields.direcDeg : 0));
  method.SetCtrlParaESenceDeg(set ? fields.esenceDeg.value : 30.0);
  method.SetCtrlParaEndLev1st(fields.endLev1st.value);
  method.SetCtrlParaEndLev2nd(fields.endLev2nd.value);
}

void SaveEPConditionFields(const EPConditionFields& fields, CTdocPT95Method& method) {
  method.SetTitrParaTitrForm(static_cast<short>(fields.form));
  method.SetTitrParaDirection(static_cast<short>(fields.direction));
  method.SetCtrlParaEPCount(static_cast<short>(fields.epCount));
  method.SetCtrlParaESenceFlag(static_cast<short>(fields.esenceMode));
  const bool set = SetMode(fields);
  method.SetCtrlParaAutoSimu(static_cast<short>(set ? fields.autoSimu : 1));
  method.SetCtrlParaESence(set ? fields.esence.text : CString("50.0"));
  method.SetCtrlParaESenceDiff(set ? fields.esenceDiff.text : CString("100.0"));
  method.SetCtrlParaDirecDeg(static_cast<short>(set ? fields.direcDeg : 0));
  method.SetCtrlParaESenceDeg(set ? fields.esenceDeg.text : CString("30.0"));
  method.SetCtrlParaEndLev1st(fields.endLev1st.text);
  method.SetCtrlParaEndLev2nd(fields.endLev2nd.text);
}

EPConditionEnabling EPConditionEnablingOf(int form, int esenceMode) {
  const bool set = esenceMode == 1;
  const bool level = form == kFormLevelStop || form == kFormLevelAndEP;
  EPConditionEnabling e{};
  e.epCount = !(form == kFormFull || form == kFormCOD || form == kFormStat || form == 7);
  e.esenceMode = !level;
  e.autoSimu = !level && set;
  e.esence = form == kFormLevelAndEP || (form != kFormLevelStop && form != kFormIntersect && set);
  e.angle = form == kFormIntersect && set;
  e.endLevels = level;
  return e;
}

bool EPCountRange(int form, int& lower, int& upper) {
  lower = 1;
  switch (form) {
    case kFormEPStop:
      upper = 5;
      return true;
    case kFormLevelStop:
    case kFormLevelAndEP:
      upper = 2;
      return true;
    case kFormIntersect:
      upper = 3;
      return true;
    default:
      upper = 5;
      return false;
  }
}

// --- Command rules ---------------------------------------------------------------------

bool CanChangeEPConditions(int form, bool pinPointVisible) {
  return form != kFormCOD && form != kFormStat && !pinPointVisible;
}

bool CanDeleteEP(bool hasPathName, int epCount, bool pinPointVisible) {
  return hasPathName && epCount > 0 && !pinPointVisible;
}

bool CanAddEP(int form, int epCount, bool pinPointVisible) {
  return form != kFormCOD && form != kFormStat && epCount <= 4 && !pinPointVisible;
}

int TitrFormOf(const CTdocPT83TitrData& record) { return record.GetModeParaTitrForm(); }
int TitrFormOf(const CTdocPT95TitrData& record) { return record.GetTitrParaTitrForm(); }

// --- Delete list, pin-point, intersection -------------------------------------------------

std::vector<int> DeletableEPs(const CTdocPT83TitrData& record) { return EnabledEPs(record); }
std::vector<int> DeletableEPs(const CTdocPT95TitrData& record) { return EnabledEPs(record); }

CurveLookup LookUpVolume(const CTdocPT83TitrData& record, double volume) { return LookUp(record, volume); }
CurveLookup LookUpVolume(const CTdocPT95TitrData& record, double volume) { return LookUp(record, volume); }

CurvePoint PinPointFromClick(const CTdocPT83TitrData& record, double volume) { return FromClick(record, volume); }
CurvePoint PinPointFromClick(const CTdocPT95TitrData& record, double volume) { return FromClick(record, volume); }

CurvePoint DataPoint(const CTdocPT83TitrData& record, int n) { return PointOf(record, n); }
CurvePoint DataPoint(const CTdocPT95TitrData& record, int n) { return PointOf(record, n); }

CurvePoint TwoPointEP(const CTdocPT83TitrData& record, int p, int q) { return Fit(record, p, q); }
CurvePoint TwoPointEP(const CTdocPT95TitrData& record, int p, int q) { return Fit(record, p, q); }

bool CanAddIntersection(const TangentNumbers& numbers) {
  if (numbers.first[0] == numbers.first[1] || numbers.second[0] == numbers.second[1]) return false;
  const Range a = RangeOf(numbers.first);
  const Range b = RangeOf(numbers.second);
  return a.high < b.low || b.high < a.low;
}

double IntersectionScale(short detectMode) { return CTdocPT83Common::GetUnitFromDetectMode(detectMode) == 2 ? 14.0 : 20.0; }

bool FindIntersection(const CTdocPT83TitrData& record, const TangentNumbers& numbers, IntersectionEP& ep) {
  return Intersect(record, numbers, ep);
}
bool FindIntersection(const CTdocPT95TitrData& record, const TangentNumbers& numbers, IntersectionEP& ep) {
  return Intersect(record, numbers, ep);
}

}  // namespace orv::pt
