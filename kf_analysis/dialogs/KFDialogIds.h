// Resource ids of the KF analysis programs' calculation, sample and reagent
// dialogs (the same in both languages and, where both have the dialog, in
// both programs).
#pragma once

#include "OrvTypes.h"

constexpr UINT IDD_KF_SAMPLE_SETUP = 133;
constexpr UINT IDD_KF_CALC_PARA = 134;
constexpr UINT IDD_KF_REAGENT = 1283;

// Calculation parameter dialog.
constexpr int IDC_KF_CALC_CONTENTS = 1000;
constexpr int IDC_KF_CALC_NO = 1020;
constexpr int IDC_KF_CALC_FORMULA = 1001;
constexpr int IDC_KF_CALC_UNIT = 1018;
constexpr int IDC_KF_CALC_DRIFT_COMP = 1032;
constexpr int IDC_KF_CALC_DRIFT = 1031;
constexpr int IDC_KF_CALC_EVALUATION = 1026;
constexpr int IDC_KF_CALC_DECIMAL = 1025;
constexpr int IDC_KF_CALC_ROUNDING = 1021;
constexpr int IDC_KF_CALC_TARGET = 1022;
constexpr int IDC_KF_CALC_CRITERION = 1029;
constexpr int IDC_KF_CALC_COEFFICIENT = 6029;

// Sample setup dialog.
constexpr int IDC_KF_SAMPLE_HIGH_NO = 1581;
constexpr int IDC_KF_SAMPLE_LOW_NO = 1588;
constexpr int IDC_KF_SAMPLE_NAME = 1053;
constexpr int IDC_KF_SAMPLE_ID = 1503;
constexpr int IDC_KF_SAMPLE_BLANK = 1047;
constexpr int IDC_KF_SAMPLE_WT1 = 1068;
constexpr int IDC_KF_SAMPLE_WT2 = 1073;
constexpr int IDC_KF_SAMPLE_NET = 1074;
constexpr int IDC_KF_SAMPLE_WT0 = 1076;
constexpr int IDC_KF_SAMPLE_B = 1079;
constexpr int IDC_KF_SAMPLE_A = 1083;
constexpr int IDC_KF_SAMPLE_V1 = 1085;
constexpr int IDC_KF_SAMPLE_DENS = 1087;
constexpr int IDC_KF_SAMPLE_V2 = 1090;
constexpr int IDC_KF_SAMPLE_TEMP = 1094;
constexpr int IDC_KF_SAMPLE_C1 = 1095;  // coulometric: D
constexpr int IDC_KF_SAMPLE_FA = 1096;  // coulometric only
constexpr int IDC_KF_SAMPLE_CALCULATE = 1003;

// Reagent dialog (volumetric program).
constexpr int IDC_KF_REAGENT_TITR_NAME = 1001;
constexpr int IDC_KF_REAGENT_TITR_FACTOR = 1023;
constexpr int IDC_KF_REAGENT_DOSE_NAME = 1055;
constexpr int IDC_KF_REAGENT_DOSE_FACTOR = 1024;

// Strings.
constexpr UINT IDS_KF_CONVERSION_COEFFICIENT = 20503;
