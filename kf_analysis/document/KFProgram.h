// What makes the volumetric and the coulometric program differ: names,
// extension, record tag, string table, toolbar resources, the ids of the
// commands that moved, and the About box's controls. One value per
// program; the code of both is one.
#pragma once

#include "ModuleState.h"
#include "OrvTypes.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

namespace orv::kf {

struct KFProgram {
  const char* name;
  const char* registryKey;
  const char* extension;
  const char* className;
  ModuleState& (*module)();
  UINT smallToolbar;
  UINT standardToolbar;
  // 0: the program has no such command.
  UINT reagentCommand;
  UINT decimalCommand;
  UINT graphCommand;
  // "(Volumetric)" / "(Coulometric)" of the About box, and its control of
  // the suite version.
  UINT aboutKindString;
  int aboutSuiteControl;
};

ModuleState& HVProgramModuleState();
ModuleState& HCProgramModuleState();

extern const KFProgram kHVProgram;
extern const KFProgram kHCProgram;

template <class Record>
const KFProgram& ProgramOf();
template <>
inline const KFProgram& ProgramOf<CTdocHV83TitrData>() {
  return kHVProgram;
}
template <>
inline const KFProgram& ProgramOf<CTdocHC83TitrData>() {
  return kHCProgram;
}

}  // namespace orv::kf

// Commands of the KF programs (the rest are the shell's).
constexpr UINT ID_KF_SAMPLE = 32832;
constexpr UINT ID_KF_CALC_PARAMETER = 32831;
constexpr UINT ID_HV_REAGENT = 32771;
constexpr UINT ID_HV_DECIMAL = 32772;
constexpr UINT ID_HV_GRAPH = 32773;
constexpr UINT ID_HC_DECIMAL = 32771;
constexpr UINT ID_HC_GRAPH = 32772;
constexpr UINT ID_KF_MANUAL = 32787;
constexpr UINT ID_KF_COPY_GRAPH = 57634;  // ID_EDIT_COPY

// Resources.
constexpr UINT IDR_KF_MAINFRAME = 128;
constexpr UINT IDI_KF_PROGRAM = 128;
constexpr UINT IDR_HV_TOOLBAR_SMALL = 131;
constexpr UINT IDR_HV_TOOLBAR_STANDARD = 135;
constexpr UINT IDR_HC_TOOLBAR_SMALL = 135;
constexpr UINT IDR_HC_TOOLBAR_STANDARD = 134;

// About box controls and strings.
constexpr int IDC_KF_ABOUT_PROGRAM = 1018;
constexpr int IDC_KF_ABOUT_ICON = 1019;
constexpr int IDC_KF_ABOUT_VERSION = 1020;
constexpr int IDC_HV_ABOUT_SUITE = 1009;
constexpr int IDC_HC_ABOUT_SUITE = 1015;
constexpr UINT IDS_KF_ABOUT_VIEWER = 12080;
constexpr UINT IDS_KF_ABOUT_KIND = 12081;
constexpr UINT IDS_KF_MANUAL_FAILED = 21073;
// First column of the data list.
constexpr UINT IDS_KF_DATALIST_COLUMNS = 12701;

// Update hints.
constexpr LPARAM KF_HINT_REDRAW = 0;
constexpr LPARAM KF_HINT_GRAPH = 1;
constexpr LPARAM KF_HINT_COLOR = 6;
