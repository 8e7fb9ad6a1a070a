// String, resource and control ids of the three panes (curve, result
// information, data list) and of the print layout dialog.
#pragma once

#include "ShellIds.h"

// Result information.
constexpr UINT IDS_INFO_TITLE = 12601;
constexpr UINT IDS_INFO_TITLE_RECALC = 12602;
constexpr UINT IDS_INFO_TITR_MODE = 12603;
constexpr UINT IDS_INFO_TITR_FORM = 12604;
constexpr UINT IDS_INFO_SAMPLE_NO = 12605;
constexpr UINT IDS_INFO_SAMPLE_ID = 12606;
constexpr UINT IDS_INFO_BURETTE = 12607;
constexpr UINT IDS_INFO_EP = 12609;
constexpr UINT IDS_INFO_EP_LEVEL = 12610;
constexpr UINT IDS_INFO_CONC = 12611;
constexpr UINT IDS_INFO_EVALUATION = 12618;
constexpr UINT IDS_INFO_CRITERIA = 12619;
constexpr UINT IDS_INFO_CRITERIA_HIGH = 12620;
constexpr UINT IDS_INFO_NO_EP = 12621;
constexpr UINT IDS_INFO_OPTIMAL_VOLUME = 12622;
constexpr UINT IDS_INFO_SENSE_EP_STOP = 12624;
constexpr UINT IDS_INFO_POT_DIFFERENCE = 12625;
constexpr UINT IDS_INFO_UNIT_DMV = 12626;
constexpr UINT IDS_INFO_DIFF_DIFFERENCE = 12627;
constexpr UINT IDS_INFO_UNIT_DMV_DML = 12628;
constexpr UINT IDS_INFO_SENSE_INTERSECT = 12630;
constexpr UINT IDS_INFO_RANGE = 12631;
constexpr UINT IDS_INFO_RANGE_FORMAT = 12632;
constexpr UINT IDS_INFO_ANGLE = 12633;
constexpr UINT IDS_INFO_UNIT_DEG = 12634;
constexpr UINT IDS_INFO_BEFORE_WEIGHT = 12653;
constexpr UINT IDS_INFO_WAIT_SKIP = 12654;
constexpr UINT IDS_INFO_STOP_BY_RESET = 12655;
constexpr UINT IDS_INFO_DATA_OVER_83 = 12656;
constexpr UINT IDS_INFO_DATA_OVER_95 = 12657;

// Column sets of the data list (first id of each).
constexpr UINT IDS_DATALIST_NORMAL = 12701;
constexpr UINT IDS_DATALIST_INTERSECT = 12711;
constexpr UINT IDS_DATALIST_STAT = 12721;

// Print layout dialog.
constexpr UINT IDD_PRINT_LAYOUT = 1276;
constexpr UINT IDB_PRINT_SAMPLE_TYPE1 = 261;
constexpr UINT IDB_PRINT_SAMPLE_TYPE2 = 262;
constexpr int IDC_LAYOUT_TYPE1 = 1034;
constexpr int IDC_LAYOUT_TYPE2 = 1037;
constexpr int IDC_LAYOUT_NONE = 1038;  // hidden: neither type chosen
constexpr int IDC_LAYOUT1_RESULT = 1041;
constexpr int IDC_LAYOUT1_CALC = 1042;
constexpr int IDC_LAYOUT1_DATALIST = 1043;
constexpr int IDC_LAYOUT1_EPINFO = 1044;
constexpr int IDC_LAYOUT2_RESULT = 1045;
constexpr int IDC_LAYOUT2_DATALIST = 1047;
constexpr int IDC_LAYOUT2_EPINFO = 1048;
constexpr int IDC_LAYOUT_SAMPLE = 1415;
constexpr UINT IDS_PRINT_NO_BLOCK = 21001;
