// A PT-95 result for the program's tests: an Auto Intermit titration with a
// blank, a level-stop dose, two pre-dose steps (a burette and the pump) and
// a following method, written as a .tda7 document.
#pragma once

#include <string>

#include "TdocPT95TitrData.h"

namespace orv::test {

inline CTdocPT95Method PT95TestMethod() {
  CTdocPT95Method m;
  m.InitParameter();
  m.SetMethodName("HCl 0.1 mol/L");
  m.SetTitrParaTitrMode(2);  // Auto Intermit
  m.SetTitrParaTitrForm(1);  // Level Stop
  m.SetTitrParaBlankMode(1);
  m.SetTitrParaBuretteNo(2);
  m.SetTitrParaDetectMain(2);  // Ch1,pH
  m.SetTitrParaDirection(1);
  m.SetTitrParaMaxVolume("20.0000");
  m.SetTitrParaWaitTime(10);
  m.SetTitrParaDoseMode(2);  // Level stop
  m.SetDoseParaMaxVolume("2.0000");
  m.SetDoseParaStopLev("8.20");
  m.SetDoseParaCutOffTime(3);
  m.SetDoseParaDispVolume("0.0500");
  m.SetDoseParaDispSpeed(20);
  m.SetDoseParaWaitTime(5);
  m.SetCtrlParaEPCount(2);
  m.SetCtrlParaEndLev1st("8.20");
  m.SetCtrlParaEndLev2nd("4.50");
  m.SetCtrlParaGain(2);
  m.SetCtrlParaCtrlSpd(1);
  m.SetCtrlParaCutOffTime(4);
  m.SetCtrlParaUnitVol("0.0200");
  m.SetCtrlParaDispSpd(60);
  m.SetCtrlParaStirSpeed(5);
  m.SetCtrlParaRelChgLevSpd(50);
  m.SetCtrlParaLagTime(30);
  m.SetCtrlParaESenceFlag(1);
  m.SetCtrlParaESence("50.0");
  m.SetCtrlParaESenceDiff("100.0");
  m.SetCtrlParaAutoSimu(1);
  m.SetPreParaDoseMode(0, 1);  // Volume stop
  m.SetPreParaBuretteNo(0, 3);
  m.SetPreParaDetectMode(0, 2);
  m.SetPreParaMaxVolume(0, "5.0000");
  m.SetPreParaCutOffTime(0, 2);
  m.SetPreParaDispVolume(0, "0.1000");
  m.SetPreParaDispSpeed(0, 40);
  m.SetPreParaWaitTime(0, 15);
  m.SetPreParaStirSpeed(0, 4);
  m.SetPreParaDoseMode(1, 4);  // Pump
  m.SetPreParaMaxVolume(1, "50.0000");
  m.SetPreParaWaitTime(1, 30);
  m.SetAfterMode(1);
  m.SetAfterMethodNo(4);
  return m;
}

// The result with that method saved at path; 0 when written.
inline int WritePT95TestDocument(const std::string& path) {
  CTdocPT95TitrData data;
  data.InitParameter();
  data.SetMethod(PT95TestMethod());
  data.SetSampleName("Soda ash");
  return data.SaveTitrDataFile(path.c_str());
}

}  // namespace orv::test
