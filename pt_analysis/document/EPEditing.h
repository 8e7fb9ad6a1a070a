// What the end-point commands decide, apart from their windows: the
// detection conditions the EP conditions dialog edits (loading, the
// enabling of its controls, the range of the number of end points, what OK
// writes into the method), when the re-detection and editing commands are
// enabled, which end points the delete list offers, where a hand-set
// (pin-point) end point lies on the curve, the fit of an end point between
// two data points and the intersection of two tangents.
#pragma once

#include <vector>

#include "RecalcFields.h"
#include "OrvString.h"

class CTdocPT83EPData;
class CTdocPT95EPData;
class CTdocPT83Method;
class CTdocPT95Method;
class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

// Titration forms (the method's code; the conditions combo lists 0 to 4).
enum : int {
  kFormEPStop = 0,
  kFormLevelStop = 1,
  kFormIntersect = 2,
  kFormFull = 3,
  kFormLevelAndEP = 4,
  kFormCOD = 5,
  kFormStat = 6,
};

// End-point types the hand edits write.
constexpr short kEPTypePinPoint = 5;
constexpr short kEPTypeCompulsive = 6;

// An end point of each record kind, enabled as given; without tangent
// points they are 0. A PT-95 end point holds texts: volumes to four
// decimals, levels to the decimals of the main detection mode, absent
// tangent points "0.0".
CTdocPT83EPData PT83EndPoint(short type, short enable, double volume, double level, const double* tanVol = nullptr,
                             const double* tanLev = nullptr);
CTdocPT95EPData PT95EndPoint(short type, short enable, double volume, double level, short detectMain,
                             const double* tanVol = nullptr, const double* tanLev = nullptr);

// --- Detection conditions -----------------------------------------------------------

struct EPConditionFields {
  int form = 0;        // titration form
  int direction = 0;   // 0 Auto, 1 Positive, 2 Negative
  int epCount = 1;     // number of end points
  int esenceMode = 0;  // 0 Auto, 1 Set
  int autoSimu = 0;    // 0 Off, 1 On
  int direcDeg = 0;    // EP stop mode: 0 Both, 1 Positive, 2 Negative
  NumberText esence;
  NumberText esenceDiff;
  NumberText esenceDeg;
  NumberText endLev1st;
  NumberText endLev2nd;
};

void LoadEPConditionFields(const CTdocPT83Method& method, EPConditionFields& fields);
void LoadEPConditionFields(const CTdocPT95Method& method, EPConditionFields& fields);
// Form, direction, count, mode and both end levels always; with mode Set
// the values as edited, with mode Auto the automatic values (auto
// simulation On, 50.0, 100.0, Both, 30.0).
void SaveEPConditionFields(const EPConditionFields& fields, CTdocPT83Method& method);
void SaveEPConditionFields(const EPConditionFields& fields, CTdocPT95Method& method);

struct EPConditionEnabling {
  bool epCount;
  bool esenceMode;
  bool autoSimu;
  bool esence;      // End sence(dE) and End sence(dE/dmL)
  bool angle;       // EP stop mode and End sence(dAngle)
  bool endLevels;   // 1st and 2nd End level
};
EPConditionEnabling EPConditionEnablingOf(int form, int esenceMode);

// The allowed number of end points of the form; false when the form has no
// range (Full, and the forms the dialog does not list).
bool EPCountRange(int form, int& lower, int& upper);

// --- Command rules ---------------------------------------------------------------------

// EP conditions: not for COD and Stat results, nor while the pin-point
// dialog shows.
bool CanChangeEPConditions(int form, bool pinPointVisible);
// Delete EP: a saved document with at least one end point.
bool CanDeleteEP(bool hasPathName, int epCount, bool pinPointVisible);
// Pin-point EP and Compulsive intersection: room for one more end point.
bool CanAddEP(int form, int epCount, bool pinPointVisible);

// The titration form of a record.
int TitrFormOf(const CTdocPT83TitrData& record);
int TitrFormOf(const CTdocPT95TitrData& record);

// --- Delete list ---------------------------------------------------------------------------

// Indexes (0 to 4) of the enabled end points of the list in force.
std::vector<int> DeletableEPs(const CTdocPT83TitrData& record);
std::vector<int> DeletableEPs(const CTdocPT95TitrData& record);

// --- Pin-point -----------------------------------------------------------------------------

struct CurvePoint {
  double volume = 0.0;
  double level = 0.0;
};

enum class OnCurve { Found, BeforeFirst, BeyondLast };

// Where a volume lies on the curve: Found with the level interpolated on
// the data list; otherwise the first or the last data point.
struct CurveLookup {
  OnCurve where = OnCurve::BeyondLast;
  CurvePoint point;
};
CurveLookup LookUpVolume(const CTdocPT83TitrData& record, double volume);
CurveLookup LookUpVolume(const CTdocPT95TitrData& record, double volume);

// The point a click on the curve at volume gives: on the curve the volume
// to four decimals with its level, else the nearer end of the data list.
CurvePoint PinPointFromClick(const CTdocPT83TitrData& record, double volume);
CurvePoint PinPointFromClick(const CTdocPT95TitrData& record, double volume);

// Data point number n (from 1) of the record.
CurvePoint DataPoint(const CTdocPT83TitrData& record, int n);
CurvePoint DataPoint(const CTdocPT95TitrData& record, int n);

// The end point fitted between data numbers p and q (from 1, p != q): the
// inflection fit over the points p..q when they are at least four, else
// the mean of the two points in the middle.
CurvePoint TwoPointEP(const CTdocPT83TitrData& record, int p, int q);
CurvePoint TwoPointEP(const CTdocPT95TitrData& record, int p, int q);

// --- Compulsive intersection -----------------------------------------------------------

// Data numbers (from 1) of the two points of each tangent.
struct TangentNumbers {
  int first[2] = {1, 1};
  int second[2] = {1, 1};
};
// Each tangent has two points and the ranges neither touch nor overlap.
bool CanAddIntersection(const TangentNumbers& numbers);

struct IntersectionEP {
  double volume = 0.0;
  double level = 0.0;
  double tanVol[4] = {};
  double tanLev[4] = {};
};
// False when the tangents cannot be added or do not cross (parallel, or a
// tangent through two points of one volume).
bool FindIntersection(const CTdocPT83TitrData& record, const TangentNumbers& numbers, IntersectionEP& ep);
bool FindIntersection(const CTdocPT95TitrData& record, const TangentNumbers& numbers, IntersectionEP& ep);

// The scale of the levels in the intersection: 14 for pH, 20 otherwise.
double IntersectionScale(short detectMode);

}  // namespace orv::pt
