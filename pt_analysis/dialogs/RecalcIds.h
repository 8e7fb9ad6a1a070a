// Resource ids of the dialogs that change what a result is computed from
// and how its curve is drawn: sample, reagent, corrections, formulas,
// constant lists, decimals and the titration curve setup.
#pragma once

#include "DecimalFields.h"
#include "OrvTypes.h"

// --- Dialogs ------------------------------------------------------------------------
constexpr UINT IDD_SAMPLE_SETUP = 281;
constexpr UINT IDD_REAGENT_INFO = 1284;
constexpr UINT IDD_BLANK = 1282;
constexpr UINT IDD_CONSTANT = 1281;
constexpr UINT IDD_FACTOR = 1318;
constexpr UINT IDD_LIQUID_COMPENSATION = 1283;
constexpr UINT IDD_FORMULA = 1280;
constexpr UINT IDD_CONSTANT_LIST = 265;
constexpr UINT IDD_TITR_CURVE_SETUP = 1286;

// --- Sample setup ---------------------------------------------------------------------
constexpr int IDC_SAMPLE_HIGH_NO = 1581;
constexpr int IDC_SAMPLE_LOW_NO = 1588;
constexpr int IDC_SAMPLE_NAME = 1053;
constexpr int IDC_SAMPLE_ID = 1503;
constexpr int IDC_SAMPLE_UNIT = 1043;
constexpr int IDC_SAMPLE_SIZE = 1022;
constexpr int IDC_SAMPLE_SIZE1 = 1504;
constexpr int IDC_SAMPLE_SIZE2 = 1505;
constexpr int IDC_SAMPLE_MW = 1506;
constexpr int IDC_SAMPLE_EQN = 1507;
constexpr int IDC_SAMPLE_CALC = 1003;
constexpr int IDC_SAMPLE_FRAME = 1181;       // the rows above its bottom stay in the PT-95 layout
constexpr int IDC_SAMPLE_SIZE1_LABEL = 1183;  // takes the text of the size label for PT-95
// Labels the layout moves or hides.
constexpr int IDC_SAMPLE_ID_LABEL = 1701;
constexpr int IDC_SAMPLE_UNIT_LABEL = 1702;
constexpr int IDC_SAMPLE_SIZE_LABEL = 1703;

// --- Reagent information -------------------------------------------------------------
constexpr int IDC_REAGENT_NAME = 1533;
constexpr int IDC_REAGENT_FACTOR = 1528;
constexpr int IDC_REAGENT_CONCENTRATION = 1529;
constexpr int IDC_REAGENT_MW = 1530;
constexpr int IDC_REAGENT_EQN = 1531;
constexpr int IDC_REAGENT_COEF_A = 1532;
constexpr int IDC_REAGENT_COEF_B = 1508;

// --- Blank, constant, factor ------------------------------------------------------------
// BL1 to BL4, then BL5 to BL10.
constexpr int kBlankIds[10] = {1513, 1514, 1515, 1516, 1522, 1523, 1524, 1525, 1526, 1527};
// C1 to C5, K1 to K5.
constexpr int kConcCoeffIds[5] = {1508, 1509, 1510, 1511, 1512};
constexpr int kUnitCoeffIds[5] = {1517, 1518, 1519, 1520, 1521};
constexpr int IDC_CONSTANT_R = 1516;
constexpr int IDC_CONSTANT_FA = 1522;
// TF1 to TF10.
constexpr int kFactorIds[10] = {1924, 1925, 1926, 1927, 1928, 1929, 1930, 1931, 1932, 1933};

// --- Titration liquid compensation ------------------------------------------------------
constexpr int IDC_LIQUID_MODE = 1180;
constexpr int IDC_LIQUID_TITRANT_TEMP = 1131;
constexpr int IDC_LIQUID_COMP_TEMP = 1113;
constexpr int IDC_LIQUID_COEF_A = 1132;
constexpr int IDC_LIQUID_COEF_B = 1114;
constexpr int IDC_LIQUID_FRAME = 1181;
constexpr int IDC_LIQUID_COEF_A_LABEL = 1704;
constexpr int IDC_LIQUID_COEF_B_LABEL = 1705;

// --- Formula ----------------------------------------------------------------------------
constexpr int IDC_FORMULA_CONTENTS = 1648;
constexpr int IDC_FORMULA_TARGET_LABEL = 1184;
constexpr int IDC_FORMULA_TARGET = 1271;
constexpr int kFormulaCheckIds[5] = {1522, 1524, 1526, 1570, 1604};
constexpr int kFormulaLabelIds[5] = {1528, 1530, 1532, 1563, 1596};
constexpr int kFormulaTextIds[5] = {1653, 1655, 1656, 1657, 1658};
constexpr int kFormulaUnitIds[5] = {1659, 1661, 1662, 1663, 1664};
constexpr int kFormulaEPIds[5] = {1230, 1236, 1240, 1246, 1260};
constexpr int kFormulaDigitIds[5] = {1145, 1153, 1159, 1162, 1167};
constexpr int kFormulaFractionIds[5] = {1192, 1195, 1212, 1224, 1266};
constexpr int kFormulaEvaluationIds[5] = {1517, 1519, 1521, 1535, 1537};
constexpr int kFormulaStdValueIds[5] = {1647, 1654, 1660, 1681, 1687};
constexpr int kFormulaPermitIds[5] = {1623, 1632, 1641, 1678, 1684};
constexpr int IDC_FORMULA_CONSTANT = 3;
constexpr int IDC_FORMULA_BLANK = 4;
constexpr int IDC_FORMULA_FACTOR = 1185;
constexpr int IDC_FORMULA_TEMP_COMP = 5;

// --- Constant list ------------------------------------------------------------------------
constexpr int IDC_CONSTANT_LIST = 1309;

// --- Decimal --------------------------------------------------------------------------------

// --- Titration curve setup -----------------------------------------------------------------
constexpr int IDC_CURVE_PREVIEW = 1033;
constexpr int IDC_CURVE_KIND = 1210;
constexpr int IDC_CURVE_RANGE_MODE = 1267;
constexpr int IDC_CURVE_STAT_TYPE = 1060;
constexpr int IDC_CURVE_STAT_GROUP = 1039;
constexpr int IDC_CURVE_STAT_LABEL = 1040;
constexpr int IDC_CURVE_DIFF1ST = 1540;
constexpr int IDC_CURVE_SUBCH = 1541;
constexpr int IDC_CURVE_PLOT = 1542;
constexpr int IDC_CURVE_XGRAD = 1432;
constexpr int IDC_CURVE_XGRAD_SPIN = 1433;
constexpr int IDC_CURVE_YGRAD = 1434;
constexpr int IDC_CURVE_YGRAD_SPIN = 1435;
constexpr int IDC_CURVE_SUB_CAPTION = 1076;
// Per curve (main, sub, differential, intersect lines): its group box, the
// screen and paper swatches with their buttons, the line-size label and
// combo. The sub curve's group also holds the reference-channel check.
struct CurveControlIds {
  int group;
  int lineSwatch;
  int lineButton;
  int printSwatch;
  int printButton;
  int sizeLabel;
  int sizeCombo;
};
constexpr CurveControlIds kCurveControls[4] = {
    {1496, 1497, 1498, 1499, 1500, 1501, 1502},
    {1076, 1403, 12, 1404, 13, 1078, 1174},
    {1482, 1483, 1485, 1484, 1486, 1487, 1488},
    {1489, 1490, 1491, 1493, 1492, 1494, 1495},
};
constexpr int IDC_CURVE_MIN_VOLUME = 1436;
constexpr int IDC_CURVE_MAX_VOLUME = 1437;
constexpr int IDC_CURVE_MIN_MV = 1438;
constexpr int IDC_CURVE_MAX_MV = 1439;
constexpr int IDC_CURVE_MIN_PH = 1440;
constexpr int IDC_CURVE_MAX_PH = 1441;
constexpr int IDC_CURVE_MIN_UA = 1442;
constexpr int IDC_CURVE_MAX_UA = 1443;
constexpr int IDC_CURVE_MIN_PT = 1444;
constexpr int IDC_CURVE_MAX_PT = 1445;
constexpr int IDC_CURVE_MIN_ABS = 1446;
constexpr int IDC_CURVE_MAX_ABS = 1447;
constexpr int IDC_CURVE_MIN_TEMP = 1448;
constexpr int IDC_CURVE_MAX_TEMP = 1449;
constexpr int IDC_CURVE_MIN_US = 1450;
constexpr int IDC_CURVE_MAX_US = 1451;
constexpr int IDC_CURVE_MIN_ALLVOL = 1452;
constexpr int IDC_CURVE_MAX_ALLVOL = 1453;
constexpr int IDC_CURVE_MIN_UNIVOL = 1454;
constexpr int IDC_CURVE_MAX_UNIVOL = 1455;
constexpr int IDC_CURVE_MIN_TIME = 1456;
constexpr int IDC_CURVE_MAX_TIME = 1457;
// The label and the "~" of range row r: these two + 2 r.
constexpr int IDC_CURVE_RANGE_LABEL = 1710;
constexpr int IDC_CURVE_RANGE_TILDE = 1711;

// --- Strings --------------------------------------------------------------------------------
constexpr UINT IDS_CURVE_RANGE_AUTO = 9341;
constexpr UINT IDS_CURVE_RANGE_MANUAL = 9342;
constexpr UINT IDS_CURVE_NORMAL_TITRATION = 9346;
constexpr UINT IDS_CURVE_STAT_TITRATION = 9347;
constexpr UINT IDS_CURVE_STAT_TYPE_FIRST = 9361;  // to 9363
constexpr UINT IDS_CURVE_LINE_SIZE_FIRST = 9365;  // to 9369
constexpr UINT IDS_CURVE_REFERENCE_CHANNEL = 9382;
constexpr UINT IDS_CURVE_TOTAL_VOLUME = 9383;
constexpr UINT IDS_CURVE_VOLUME = 9384;
