// Resource ids of the KF method view: dialog 1289 of either program, the
// volumetric program's two tab pages and their texts.
#pragma once

#include "OrvTypes.h"

constexpr UINT IDD_KF_METHOD_VIEW = 1289;
constexpr UINT IDD_KF_TITR_PARA_PAGE = 1306;
constexpr UINT IDD_KF_CTRL_PARA_PAGE = 1307;
constexpr UINT IDS_KF_TAB_TITR_PARA = 12821;
constexpr UINT IDS_KF_TAB_CTRL_PARA = 12822;

// Volumetric dialog
constexpr int IDC_HV_METHOD_TAB = 1021;
constexpr int IDC_HV_METHOD_NAME = 1157;

// Volumetric titration parameter page
constexpr int IDC_HV_TITR_MODE = 1136;
constexpr int IDC_HV_TSTIR = 1137;
constexpr int IDC_HV_TWAIT = 1138;
constexpr int IDC_HV_TMAX = 1141;
constexpr int IDC_HV_TINTERVAL_LABEL = 1006;
constexpr int IDC_HV_TINTERVAL = 1142;
constexpr int IDC_HV_TINTERVAL_UNIT = 1007;
constexpr int IDC_HV_MAX_VOLUME = 1143;
constexpr int IDC_HV_TITR_BURET = 1139;
constexpr int IDC_HV_DOSE_MODE = 1140;
constexpr int IDC_HV_DOSE_BURET_LABEL = 1002;
constexpr int IDC_HV_DOSE_BURET = 1144;
constexpr int IDC_HV_DOSE_VOLUME_LABEL = 1003;
constexpr int IDC_HV_DOSE_VOLUME = 1145;
constexpr int IDC_HV_DOSE_VOLUME_UNIT = 1004;

// Volumetric control parameter page
constexpr int IDC_HV_END_TIME = 1129;
constexpr int IDC_HV_FINAL_VOLUME = 1130;
constexpr int IDC_HV_TITR_SPEED = 1131;
constexpr int IDC_HV_DETECTOR_MODE = 1132;
constexpr int IDC_HV_DRIFT_TITR = 1133;
constexpr int IDC_HV_START_LABEL = 1005;
constexpr int IDC_HV_START = 1112;
constexpr int IDC_HV_END_LEVEL = 1115;
constexpr int IDC_HV_LAG_TIME = 1117;
constexpr int IDC_HV_STIRRER = 1118;

// Coulometric dialog
constexpr int IDC_HC_METHOD_NAME = 1006;
constexpr int IDC_HC_TITR_MODE = 1001;
constexpr int IDC_HC_TSTIR = 1048;
constexpr int IDC_HC_TWAIT = 1007;
constexpr int IDC_HC_TMAX = 1008;
constexpr int IDC_HC_DRIFT_STOP = 1003;
constexpr int IDC_HC_REL_LABEL = 1012;
constexpr int IDC_HC_REL = 1050;
constexpr int IDC_HC_REL_UNIT = 1013;
constexpr int IDC_HC_ABS_LABEL = 1010;
constexpr int IDC_HC_ABS = 1051;
constexpr int IDC_HC_ABS_UNIT = 1011;
constexpr int IDC_HC_CELL_TYPE_LABEL = 1009;
constexpr int IDC_HC_CELL_TYPE = 1002;
constexpr int IDC_HC_STABLE = 1053;
constexpr int IDC_HC_CTRL_GAIN = 1052;
constexpr int IDC_HC_ELEC_MODE = 1005;
constexpr int IDC_HC_START = 1004;
constexpr int IDC_HC_END_LEVEL = 1054;
constexpr int IDC_HC_LAG_TIME = 1055;
constexpr int IDC_HC_STIRRER = 1056;
