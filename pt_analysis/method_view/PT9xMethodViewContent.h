// What the PT-95 method sheet shows, without a window: the values its three
// pages and the pre-dose dialog keep (taken from the result's method), the
// items of their lists and which one each shows, the unit labels, and the
// enabling rules. The pages only put these into their controls.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

class CTdocPT95Method;

namespace orv::pt {

// Controls and whether each is enabled, applied in this order (a later entry
// for the same control wins).
using ControlStates = std::vector<std::pair<int, bool>>;
// The last state for id; a control no entry names is enabled.
bool IsControlEnabled(const ControlStates& states, int id);

// List items shared by the pages.
std::vector<CString> PT9xModeItems();       // the titration modes 1, 2, 3 and 6
std::vector<CString> PT9xDetectorItems();   // detectors 1 to 11
std::vector<CString> PT9xDirectionItems();  // directions 0 to 2
// The unit of a detector code ("" for a code without one).
CString PT9xDetectorUnit(short detectorCode);

// --- Titration / Dose page --------------------------------------------------------
struct PT9xTitrPageValues {
  int titrParaCheck = 1;
  int modeIndex = 0;
  int formIndex = 0;
  int blankMode = 0;
  int buretteNo = 0;
  int detectorIndex = 0;
  short detectorCode = 0;
  CString maxVolume;
  int waitTime = 0;
  int direction = 0;
  int afterMode = 0;
  int methodNo = 0;  // the number of the following method, counted from 1
  int doseParaCheck = 1;
  int doseMode = 0;
  CString doseVolume;
  CString stopLevel;
  int cutOffTime = 0;
  CString dispVolume;
  int dispSpeed = 0;
  int doseWaitTime = 0;
};
PT9xTitrPageValues PT9xTitrPageValuesOf(const CTdocPT95Method& method);
// "Stat" alone for the Stat mode index (3), else EP Stop, Level Stop, Full.
std::vector<CString> PT9xFormItems(int modeIndex);
// The item of the form index; -1 (none) for an index the items lack.
int PT9xFormSelection(int modeIndex, int formIndex);
std::vector<CString> PT9xBlankModeItems();     // "OFF", "ON" (program strings)
std::vector<CString> PT9xTitrDoseModeItems();  // dose modes 0 to 2
ControlStates PT9xTitrPageEnabling(const PT9xTitrPageValues& values);

// --- Control page -----------------------------------------------------------------
struct PT9xCtrlPageValues {
  int modeIndex = 0;
  int formIndex = 0;
  int epCount = 0;
  short detectorCode = 0;
  CString endLevel1st;
  CString endLevel2nd;
  int gain = 0;
  int speedMode = 0;
  int cutOffTime = 0;
  CString unitVolume;
  int dispSpeed = 0;
  int stirSpeed = 0;
  CString relChangeLevel;
  int changeSpeed = 0;
  int lagTime = 0;
  CString statLevel;
  int limitTime = 0;
  CString offsetPotential;
  std::array<int, 5> samplingTime{};
  int endSense = 0;
  CString eSense;
  CString eSenseDiff;
  int autoSimulation = 0;
};
PT9xCtrlPageValues PT9xCtrlPageValuesOf(const CTdocPT95Method& method);
// "1" and "2", and "3" to "5" with the form index 0.
std::vector<CString> PT9xEPCountItems(int formIndex);
// The end-point number shown (a count above 2 shows 1 unless the form index
// is 0), as an item index: -1 (none) for a number the items lack.
int PT9xEPCountSelection(int formIndex, int epCount);
std::vector<CString> PT9xSpeedModeItems();   // Fast, Standard, Slow
std::vector<CString> PT9xEndSenseItems();    // Auto, Set
std::vector<CString> PT9xAutoSimuItems();    // Off, On
ControlStates PT9xCtrlPageEnabling(const PT9xCtrlPageValues& values);

// --- Pre-Dose page and the pre-dose dialog ----------------------------------------
constexpr int kPT9xPreDoseSteps = 5;
struct PT9xPreDoseStep {
  int doseMode = 0;
  int buretteNo = 0;
  int detectorIndex = 0;
  short detectorCode = 0;
  CString maxVolume;
  CString stopLevel;
  int cutOffTime = 0;
  CString dispVolume;
  int dispSpeed = 0;
  int direction = 0;
  int waitTime = 0;
  int stirSpeed = 0;
};
PT9xPreDoseStep PT9xPreDoseStepOf(const CTdocPT95Method& method, short step);
// The dose modes 0, 1, 2 and 4 (3 is not offered).
std::vector<CString> PT9xPreDoseModeItems();
// The code itself up to 3, the code minus 1 above.
int PT9xPreDoseModeSelection(int doseMode);
// The step's Details button: only for a step that doses.
bool PT9xPreDoseDetailsEnabled(int doseMode);
ControlStates PT9xPreDoseParaEnabling(const PT9xPreDoseStep& step);

}  // namespace orv::pt
