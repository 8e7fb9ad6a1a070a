// Resource and command ids of the PT analysis program (those every analysis
// program shares are the shell's).
#pragma once

#include "ShellIds.h"

// Resources
constexpr UINT IDR_MAINFRAME = 138;  // menu, icon and document template
constexpr UINT IDR_TOOLBAR_SMALL = 135;
constexpr UINT IDR_TOOLBAR_STANDARD = 136;
constexpr UINT IDI_PROGRAM = 128;

// Controls of the About box
constexpr int IDC_ABOUT_ICON = 1409;
constexpr int IDC_ABOUT_PROGRAM = 1411;
constexpr int IDC_ABOUT_FILE_VERSION = 1412;
constexpr int IDC_ABOUT_SUITE_VERSION = 1177;
constexpr int IDC_ABOUT_DESCRIPTION = 1176;
constexpr int IDC_ABOUT_OWNER = 1410;
constexpr int IDC_ABOUT_RIGHTS = 1413;

// Commands of the frame
constexpr UINT ID_HELP_MANUAL = 32772;

// Commands of the document
constexpr UINT ID_REDETECT_EP_CONDITIONS = 32875;
constexpr UINT ID_REDETECT_PINPOINT = 32876;
constexpr UINT ID_REDETECT_COMPULSIVE = 32878;
constexpr UINT ID_REDETECT_DELETE_EP = 32879;
constexpr UINT ID_RECALC_SAMPLE = 32832;
constexpr UINT ID_RECALC_REAGENT = 32873;
constexpr UINT ID_RECALC_FORMULA = 32831;
constexpr UINT ID_RECALC_CONSTANT = 32826;
constexpr UINT ID_RECALC_ALL_CONSTANT = 32827;
constexpr UINT ID_SETUP_DECIMAL = 32874;
constexpr UINT ID_SETUP_TITRATION_CURVE = 32837;
// Data-entry commands of the Japanese menu
constexpr UINT ID_DATA_NEW = 32777;
constexpr UINT ID_DATA_EDIT = 32778;
constexpr UINT ID_DATA_ZOOM_DIFF = 32779;
constexpr UINT ID_DATA_READ_LIST = 32780;

// Strings
constexpr UINT IDS_ABOUT_PROGRAM = 8205;
constexpr UINT IDS_MANUAL_FAILED = 9814;
constexpr UINT IDS_UNIT_ML = 8053;
