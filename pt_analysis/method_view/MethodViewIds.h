// Resource ids of the method views: the PT-83/PT-42 method dialog with its
// pages and detail dialogs, the PT-95 method sheet with its pages and the
// pre-dose dialog, the controls their code and rules name, and their strings.
#pragma once

#include "UiTypes.h"

// --- PT-83/PT-42 method dialog, pages and detail dialogs ---------------------------
constexpr UINT IDD_METHOD_VIEW = 133;
constexpr UINT IDD_METHOD_CTRL = 134;
constexpr UINT IDD_METHOD_CTRL_LEVEL = 1293;
constexpr UINT IDD_METHOD_CTRL_LEVEL_EP = 1294;
constexpr UINT IDD_METHOD_CTRL_STAT = 1295;
constexpr UINT IDD_METHOD_CTRL_COD = 1296;
constexpr UINT IDD_METHOD_CTRL_LEARN = 1297;
constexpr UINT IDD_METHOD_TITR = 1306;
constexpr UINT IDD_METHOD_PREDOSE = 1308;
constexpr UINT IDD_EP_SENSE = 136;
constexpr UINT IDD_EP_SENSE_ANGLE = 1298;
constexpr UINT IDD_DATA_SAMPLING = 1299;
constexpr UINT IDD_CTRL_SPEED = 1300;
constexpr UINT IDD_CTRL_SPEED_VALUE = 1301;
constexpr UINT IDD_CTRL_SPEED_CUTOFF = 1302;
constexpr UINT IDD_CTRL_MODE = 1303;
constexpr UINT IDD_OTHER_CTRL = 1304;
constexpr UINT IDD_DOSING_TIME = 1305;
constexpr UINT IDD_DOSE_PARA = 1307;
constexpr UINT IDD_CTRL_MODE2 = 1313;

// The method dialog
constexpr int IDC_METHOD_TAB = 1021;
constexpr int IDC_METHOD_NAME = 1157;
constexpr int IDC_METHOD_TITR_MODE = 1156;
constexpr int IDC_METHOD_TITR_FORM_LABEL = 1165;
constexpr int IDC_METHOD_TITR_FORM = 1039;
// The pre-dose page's list
constexpr int IDC_PREDOSE_LIST = 1155;
// The titration page
constexpr int IDC_TITR_BURETTE = 1136;
constexpr int IDC_TITR_WAIT_TIME = 1142;
constexpr int IDC_TITR_DOSE_MODE = 1143;
constexpr int IDC_TITR_MAX_VOLUME = 1139;
constexpr int IDC_DOSE_SETTING = 1144;
// The dose dialog
constexpr int IDC_DOSE_STOP_LEVEL = 1145;
constexpr int IDC_DOSE_STOP_LEVEL_LABEL = 1151;
constexpr int IDC_DOSE_STOP_LEVEL_UNIT = 1149;
constexpr int IDC_DOSE_STOP_DIFF = 1146;
constexpr int IDC_DOSE_STOP_DIFF_LABEL = 1152;
constexpr int IDC_DOSE_STOP_DIFF_UNIT = 1150;
constexpr int IDC_DOSE_UNIT_VOLUME = 1147;
constexpr int IDC_DOSE_UNIT_VOLUME_LABEL = 1154;
constexpr int IDC_DOSE_UNIT_VOLUME_UNIT = 1153;
// The control pages
constexpr int IDC_CTRL_EP_COUNT = 1008;
constexpr int IDC_CTRL_EP_COUNT_LABEL = 1161;
constexpr int IDC_CTRL_END_SENSE = 1023;
constexpr int IDC_CTRL_DATA_SAMPLING = 1025;
constexpr int IDC_CTRL_SPEED_MODE = 1029;
constexpr int IDC_CTRL_SPEED_MODE_LABEL = 1110;
constexpr int IDC_CTRL_OTHER = 1030;
constexpr int IDC_CTRL_OTHER_LABEL = 1098;
constexpr int IDC_CTRL_END_LEVEL_1ST = 1099;
constexpr int IDC_CTRL_END_LEVEL_1ST_UNIT = 1100;
constexpr int IDC_CTRL_END_LEVEL_2ND = 1101;
constexpr int IDC_CTRL_END_LEVEL_2ND_LABEL = 1103;
constexpr int IDC_CTRL_END_LEVEL_2ND_UNIT = 1102;
constexpr int IDC_CTRL_ESENSE = 1534;
constexpr int IDC_CTRL_ESENSE_DIFF = 1037;
constexpr int IDC_CTRL_CUTOFF = 1048;
constexpr int IDC_CTRL_UNIT_VOLUME = 1122;
constexpr int IDC_CTRL_UNIT_VOLUME_LABEL = 1051;
constexpr int IDC_CTRL_UNIT_VOLUME_UNIT = 1052;
// Details buttons
constexpr int IDC_DETAILS_END_SENSE = 1033;
constexpr int IDC_DETAILS_DATA_SAMPLING = 1034;
constexpr int IDC_DETAILS_CTRL_SPEED = 1035;
constexpr int IDC_DETAILS_OTHER = 1036;
constexpr int IDC_DETAILS_SAMPLING_TIME = 1121;
// The control-speed dialog's volume and difference rows
constexpr int IDC_SPEED_VOLUME_1ST = 1041;
constexpr int IDC_SPEED_VOLUME_2ND = 1042;
constexpr int IDC_SPEED_VOLUME_3RD = 1043;
constexpr int IDC_SPEED_VOLUME_4TH = 1056;
constexpr int IDC_SPEED_DIFF_1ST = 1057;
constexpr int IDC_SPEED_DIFF_2ND = 1058;
constexpr int IDC_SPEED_DIFF_3RD = 1059;
// The second control-mode dialog
constexpr int IDC_MODE2_LIMIT_TIME = 1046;
constexpr int IDC_MODE2_INTEG_TIME = 1065;
constexpr int IDC_MODE2_STAB_POT = 1069;
// The other-control dialog
constexpr int IDC_OTHER_OVER_VOLUME = 1071;
constexpr int IDC_OTHER_EP_AREA = 1072;
constexpr int IDC_OTHER_VOL_LOWER = 1073;
constexpr int IDC_OTHER_VOL_UPPER = 1074;
constexpr int IDC_OTHER_LEV_LOWER = 1075;
constexpr int IDC_OTHER_LEV_UPPER = 1077;
constexpr int IDC_OTHER_SEPARATION = 1079;
constexpr int IDC_OTHER_SEPA_LEVEL = 1080;
constexpr int IDC_OTHER_LEVEL_STOP = 1081;
constexpr int IDC_OTHER_END_LEVEL = 1082;

// --- PT-95 method sheet, pages and the pre-dose dialog -------------------------------
constexpr UINT IDD_PT9X_METHOD_TITR = 1314;
constexpr UINT IDD_PT9X_METHOD_CTRL = 1315;
constexpr UINT IDD_PT9X_METHOD_PREDOSE = 1316;
constexpr UINT IDD_PREDOSE_PARA = 1317;

// The Titration / Dose page
constexpr int IDC_P9T_TITR_CHECK = 1839;
constexpr int IDC_P9T_MODE = 1171;
constexpr int IDC_P9T_FORM_LABEL = 1855;
constexpr int IDC_P9T_FORM = 1084;
constexpr int IDC_P9T_BLANK_LABEL = 1857;
constexpr int IDC_P9T_BLANK = 1840;
constexpr int IDC_P9T_BURETTE = 1841;
constexpr int IDC_P9T_BURETTE_SPIN = 1842;
constexpr int IDC_P9T_UNIT_FILE = 1843;
constexpr int IDC_P9T_DETECTOR = 1844;
constexpr int IDC_P9T_MAX_VOLUME = 1845;
constexpr int IDC_P9T_WAIT_TIME = 1846;
constexpr int IDC_P9T_DIRECTION = 1105;
constexpr int IDC_P9T_AFTER = 1847;
constexpr int IDC_P9T_METHOD_NO_LABEL = 1863;
constexpr int IDC_P9T_METHOD_NO = 1186;
constexpr int IDC_P9T_DOSE_CHECK = 1849;
constexpr int IDC_P9T_DOSE_MODE_LABEL = 1860;
constexpr int IDC_P9T_DOSE_MODE = 1850;
constexpr int IDC_P9T_VOLUME = 1851;
constexpr int IDC_P9T_STOP_LEVEL = 1852;
constexpr int IDC_P9T_STOP_LEVEL_UNIT = 1854;
constexpr int IDC_P9T_DOSE_WAIT_TIME = 1853;
// Rows the Titration / Dose page and the Control page share by id
constexpr int IDC_P9_CUTOFF = 1775;
constexpr int IDC_P9_UNIT_VOLUME = 1776;
constexpr int IDC_P9_DISP_SPEED = 1777;

// The Control page
constexpr int IDC_P9C_EP_COUNT = 1759;
constexpr int IDC_P9C_END_LEVEL_1ST = 1788;
constexpr int IDC_P9C_END_LEVEL_2ND = 1789;
constexpr int IDC_P9C_GAIN = 1773;
constexpr int IDC_P9C_SPEED_MODE = 1765;
constexpr int IDC_P9C_STIR_SPEED = 1782;
constexpr int IDC_P9C_REL_CHANGE = 1790;
constexpr int IDC_P9C_CHANGE_SPEED = 1778;
constexpr int IDC_P9C_LAG_TIME = 1779;
constexpr int IDC_P9C_STAT_LEVEL = 1793;
constexpr int IDC_P9C_LIMIT_TIME = 1774;
constexpr int IDC_P9C_OFFSET = 1781;
constexpr int IDC_P9C_SAMP_TIME_1 = 1783;  // to 1787
constexpr int IDC_P9C_END_SENSE_LABEL = 1824;
constexpr int IDC_P9C_END_SENSE = 1772;
constexpr int IDC_P9C_ESENSE = 1791;
constexpr int IDC_P9C_ESENSE_DIFF = 1792;
constexpr int IDC_P9C_AUTO_SIMU_LABEL = 1192;
constexpr int IDC_P9C_AUTO_SIMU = 1191;
constexpr int IDC_P9C_CHECK80 = 1882;
constexpr int IDC_P9C_UNIT_1ST = 1754;
constexpr int IDC_P9C_UNIT_2ND = 1755;
constexpr int IDC_P9C_UNIT_REL_CHANGE = 1794;
constexpr int IDC_P9C_UNIT_STAT = 1757;
constexpr int IDC_P9C_UNIT_OFFSET = 1758;

// The Pre-Dose page: step i (0 to 4) has the combo 1829 + i and the button 1834 + i
constexpr int IDC_P9P_DOSE_MODE_1 = 1829;
constexpr int IDC_P9P_DETAILS_1 = 1834;

// The pre-dose dialog
constexpr int IDC_PDP_DOSE_MODE = 1877;
constexpr int IDC_PDP_BURETTE = 1136;
constexpr int IDC_PDP_BURETTE_SPIN = 1867;
constexpr int IDC_PDP_DETECTOR = 1868;
constexpr int IDC_PDP_MAX_VOLUME = 1869;
constexpr int IDC_PDP_STOP_LEVEL = 1870;
constexpr int IDC_PDP_STOP_LEVEL_UNIT = 1879;
constexpr int IDC_PDP_CUTOFF = 1871;
constexpr int IDC_PDP_UNIT_VOLUME = 1872;
constexpr int IDC_PDP_UNIT_FILE = 1878;
constexpr int IDC_PDP_DISP_SPEED = 1873;
constexpr int IDC_PDP_DIRECTION = 1874;
constexpr int IDC_PDP_WAIT_TIME = 1875;
constexpr int IDC_PDP_STIR_SPEED = 1876;

// --- Strings ---------------------------------------------------------------------------
constexpr UINT IDS_DO_NOT_USE = 9071;
constexpr UINT IDS_VIEW_METHOD = 9081;
constexpr UINT IDS_BLANK_OFF = 9275;
constexpr UINT IDS_BLANK_ON = 9276;
constexpr UINT IDS_TAB_PREDOSE = 14100;
constexpr UINT IDS_TAB_TITRATION = 14101;
constexpr UINT IDS_TAB_CONTROL = 14102;
constexpr UINT IDS_CONTROL_SPEED_MODE = 14111;
constexpr UINT IDS_CONTROL_MODE = 14112;
constexpr UINT IDS_PREDOSE_COLUMNS = 24511;  // 24511 and on: "title,width,alignment"
