// The display texts of a point of the data list, as the HV-83 and HC-83
// points both give them: the time as hours, minutes and seconds, the
// moistures and the level with the model's decimals, the temperature as a
// whole number, each rounded half up. A point class derives from it with
// itself, its library's module state and its decimals.
#pragma once

#include "ModuleState.h"
#include "OrvString.h"
#include "QVariant.h"

namespace orv::kf {

template <class Point, ModuleState& (*State)(), int MoistureDecimals, int LevelDecimals>
class PointTexts {
 public:
  // "1:02:05" for 3725.9 seconds.
  CString GetFormattedTime() const {
    ORV_MANAGE_STATE(State());
    return CQVariant::DoubleToTimeStr(Self().GetTime());
  }
  CString GetFormattedUnitMois() const { return Text(Self().GetUnitMois(), MoistureDecimals); }
  CString GetFormattedTotalMois() const { return Text(Self().GetTotalMois(), MoistureDecimals); }
  CString GetFormattedLevel() const { return Text(Self().GetLevel(), LevelDecimals); }
  CString GetFormattedTemp() const { return Text(Self().GetTemp(), 0); }

 private:
  static CString Text(double value, int decimals) {
    ORV_MANAGE_STATE(State());
    return CQVariant::DoubleToStr(value, decimals, 0);
  }
  const Point& Self() const { return static_cast<const Point&>(*this); }
};

}  // namespace orv::kf
