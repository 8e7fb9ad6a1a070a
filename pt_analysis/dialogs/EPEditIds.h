// Resource ids of the end-point commands' dialogs: the detection
// conditions, Delete EP, Pin-point EP and Compulsive intersection.
#pragma once

#include "OrvTypes.h"

// --- Dialogs ------------------------------------------------------------------------
constexpr UINT IDD_EP_CONDITIONS = 1289;
constexpr UINT IDD_DELETE_EP = 1292;
constexpr UINT IDD_PINPOINT_EP = 1290;
constexpr UINT IDD_COMPULSIVE_INTERSECTION = 1291;

// --- Set EP conditions ------------------------------------------------------------------
constexpr int IDC_EPCOND_FORM = 1084;
constexpr int IDC_EPCOND_DIRECTION = 1105;
constexpr int IDC_EPCOND_EP_COUNT = 1008;
constexpr int IDC_EPCOND_ESENCE_MODE = 1500;
constexpr int IDC_EPCOND_AUTO_SIMU = 1274;
constexpr int IDC_EPCOND_ESENCE = 1534;
constexpr int IDC_EPCOND_ESENCE_DIFF = 1535;
constexpr int IDC_EPCOND_STOP_MODE = 1275;
constexpr int IDC_EPCOND_ESENCE_DEG = 1508;
constexpr int IDC_EPCOND_END_LEV1 = 1536;
constexpr int IDC_EPCOND_END_LEV2 = 1537;
constexpr int IDC_EPCOND_UNIT1 = 1538;
constexpr int IDC_EPCOND_UNIT2 = 1539;

// --- Delete EP ------------------------------------------------------------------------------
constexpr int IDC_DELETE_EP_POSITION = 1000;
constexpr int IDC_DELETE_EP_VOLUME = 1001;
constexpr int IDC_DELETE_EP_LEVEL = 1002;
constexpr int IDC_DELETE_EP_UNIT = 1220;

// --- Pin-point EP and Compulsive intersection ------------------------------------------
constexpr int IDC_PIN_DIRECT = 1279;
constexpr int IDC_PIN_TWO_POINTS = 1282;
constexpr int IDC_PIN_ADD = 1168;
// The first point (pin-point) or tangent 1's first point.
constexpr int IDC_EP_NO1 = 1151;
constexpr int IDC_EP_VOLUME1 = 1233;
constexpr int IDC_EP_LEVEL1 = 1249;
// The second point.
constexpr int IDC_EP_NO2 = 1169;
constexpr int IDC_EP_VOLUME2 = 1238;
constexpr int IDC_EP_LEVEL2 = 1243;
// Tangent 2's points.
constexpr int IDC_EP_NO3 = 1187;
constexpr int IDC_EP_VOLUME3 = 1255;
constexpr int IDC_EP_LEVEL3 = 1265;
constexpr int IDC_EP_NO4 = 1197;
constexpr int IDC_EP_VOLUME4 = 1259;
constexpr int IDC_EP_LEVEL4 = 1262;
// Spins of the data numbers.
constexpr int IDC_PIN_SPIN1 = 1746;
constexpr int IDC_PIN_SPIN2 = 1749;
constexpr int IDC_CROSS_SPIN1 = 1166;
constexpr int IDC_CROSS_SPIN2 = 1182;
constexpr int IDC_CROSS_SPIN3 = 1194;
constexpr int IDC_CROSS_SPIN4 = 1204;
// Potential labels.
constexpr int IDC_EP_POTENTIAL_LABEL1 = 1219;
constexpr int IDC_EP_POTENTIAL_LABEL2 = 1222;
// Labels the pin-point dialog hides with the second point.
constexpr int IDC_PIN_NO_LABEL = 1711;
constexpr int IDC_PIN_POINT1_LABEL = 1712;
constexpr int IDC_PIN_POINT2_LABEL = 1713;

// --- Strings --------------------------------------------------------------------------------
constexpr UINT IDS_POTENTIAL_UNIT = 12451;
constexpr UINT IDS_EP_ENTRY = 12453;
constexpr UINT IDS_DELETE_EP_QUESTION = 12455;
constexpr UINT IDS_VOLUME_BEYOND_DATA_LIST = 21048;
