// Resource ids of the dialogs that change how a KF result is shown or
// printed: graph setup and print layout (the Decimal and Option dialogs
// are the shell's).
#pragma once

#include "OrvTypes.h"

constexpr UINT IDD_KF_GRAPH_SETUP = 1286;
constexpr UINT IDD_KF_PRINT_LAYOUT = 1276;

// Graph setup
constexpr int IDC_KF_GRAPH_TYPE = 1060;
constexpr int IDC_KF_UNIT_LINE_SIZE = 1502;
constexpr int IDC_KF_UNIT_SCREEN_SWATCH = 1497;
constexpr int IDC_KF_UNIT_SCREEN_SETUP = 1498;
constexpr int IDC_KF_UNIT_PRINT_SWATCH = 1499;
constexpr int IDC_KF_UNIT_PRINT_SETUP = 1500;
constexpr int IDC_KF_TOTAL_LINE_SIZE = 1174;
constexpr int IDC_KF_TOTAL_SCREEN_SWATCH = 1403;
constexpr int IDC_KF_TOTAL_SCREEN_SETUP = 12;
constexpr int IDC_KF_TOTAL_PRINT_SWATCH = 1404;
constexpr int IDC_KF_TOTAL_PRINT_SETUP = 13;
constexpr int IDC_KF_RANGE_MODE = 1267;
constexpr int IDC_KF_X_DIVISION = 1432;
constexpr int IDC_KF_X_DIVISION_SPIN = 1433;
constexpr int IDC_KF_Y_DIVISION = 1434;
constexpr int IDC_KF_Y_DIVISION_SPIN = 1435;
constexpr int IDC_KF_MAX_UNIT = 1455;
constexpr int IDC_KF_MIN_UNIT = 1454;
constexpr int IDC_KF_MAX_TOTAL = 1453;
constexpr int IDC_KF_MIN_TOTAL = 1452;
constexpr int IDC_KF_MIN_TIME = 1456;
constexpr int IDC_KF_MAX_TIME = 1457;
constexpr int IDC_KF_GRAPH_PREVIEW = 1033;

// Print layout
constexpr int IDC_KF_LAYOUT_RESULT = 1041;
constexpr int IDC_KF_LAYOUT_DATALIST = 1043;
constexpr int IDC_KF_LAYOUT_PICTURE = 1044;
constexpr UINT IDB_KF_PRINT_LAYOUT = 261;
constexpr UINT IDS_KF_PRINT_NO_BLOCK = 21006;
