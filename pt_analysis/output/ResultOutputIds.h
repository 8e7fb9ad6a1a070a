// Resource ids of the PT analysis program's CSV export, word-processor
// report and data-entry commands.
#pragma once

#include "MainFrameIds.h"

// Dialogs
constexpr UINT IDD_CSV_FORMAT = 1277;
constexpr UINT IDD_DATA_EDIT = 1309;
constexpr UINT IDD_DATA_EDIT_METHOD1 = 1310;
constexpr UINT IDD_DATA_EDIT_METHOD2 = 1311;
constexpr UINT IDD_DIFF_ZOOM = 1312;
constexpr UINT IDD_DATA_LIST_READ = 141;

// Controls of the CSV format dialog
constexpr int IDC_CSV_DELIMITER = 1408;
constexpr int IDC_CSV_TITR_DATE = 1521;
constexpr int IDC_CSV_DEVICE_NO = 1526;
constexpr int IDC_CSV_DATA_NAME = 1530;
constexpr int IDC_CSV_METHOD_NAME = 1519;
constexpr int IDC_CSV_TITR_TIME = 1532;
constexpr int IDC_CSV_SAMPLE_NAME = 1528;
constexpr int IDC_CSV_SAMPLE_SIZE = 1013;
constexpr int IDC_CSV_REAGENT = 1374;
constexpr int IDC_CSV_END_POINT = 1375;
constexpr int IDC_CSV_CALC_RESULT = 1376;
constexpr int IDC_CSV_CALC_CONST = 1377;
constexpr int IDC_CSV_DATA_LIST = 1534;

// Controls of the data-entry dialogs
constexpr int IDC_DATA_EDIT_METHOD_NAME = 1157;
constexpr int IDC_DATA_EDIT_TITR_MODE = 1171;
constexpr int IDC_DATA_EDIT_TITR_FORM = 1084;
constexpr int IDC_DATA_EDIT_STEPS = 1170;
constexpr int IDC_DATA_EDIT_GAIN = 1024;
constexpr int IDC_ZOOM_FIRST = 1174;
constexpr int IDC_ZOOM_LAST = 1175;
constexpr int IDC_DATA_LIST_PATH = 1176;
constexpr int IDC_DATA_LIST_BROWSE = 1177;
constexpr int IDC_DATA_LIST_DETECT = 1178;

// Strings of the CSV export
constexpr UINT IDS_CSV_FORMULA_NAME = 7953;    // "CO%1d"
constexpr UINT IDS_UNIT_CELSIUS = 8054;
constexpr UINT IDS_UNIT_MV_PER_ML = 8074;
constexpr UINT IDS_UNIT_DEG = 8099;
constexpr UINT IDS_CSV_METHOD_NAME = 8507;
constexpr UINT IDS_CSV_SAMPLE_SIZE = 8509;
constexpr UINT IDS_CSV_TITRATION_TIME = 8514;
constexpr UINT IDS_CSV_CHANNEL = 8516;
constexpr UINT IDS_CSV_REAGENT = 8517;
constexpr UINT IDS_CSV_DATE_TIME = 8519;
constexpr UINT IDS_CSV_END_POINT = 8521;
constexpr UINT IDS_CSV_EP_VOLUME = 8522;
constexpr UINT IDS_CSV_EP_LEVEL = 8523;
constexpr UINT IDS_CSV_RESULT = 8526;
constexpr UINT IDS_CSV_EP_NUMBER = 8527;       // "EP%d"
constexpr UINT IDS_TIME_FORMAT = 8533;         // "%H:%M:%S"
constexpr UINT IDS_CSV_NO = 8534;
constexpr UINT IDS_CSV_DATA_LIST = 8538;
constexpr UINT IDS_CSV_FORMULA_NUMBER = 8548;  // "Formula%d"
constexpr UINT IDS_CSV_CONSTANT_LIST = 8549;
constexpr UINT IDS_CSV_VOLUME = 8550;
constexpr UINT IDS_CSV_POTENTIAL = 8551;
constexpr UINT IDS_CSV_SUB_CHANNEL = 8552;
constexpr UINT IDS_CSV_DIFF_POT = 8553;
constexpr UINT IDS_CSV_STATUS = 8554;
constexpr UINT IDS_CSV_DATE_FORMAT = 8560;     // "%m/%d/%Y", Japanese "%Y/%m/%d"
constexpr UINT IDS_CSV_DATA_FILENAME = 8561;
constexpr UINT IDS_CSV_SAMPLE_NAME = 8562;
constexpr UINT IDS_CSV_EP_NOT_FOUND = 8565;
constexpr UINT IDS_CSV_EQUATION = 8566;
constexpr UINT IDS_CSV_CONC = 8567;
constexpr UINT IDS_CSV_UNUSED = 8568;
constexpr UINT IDS_CSV_CONSTANT_NAME = 8569;
constexpr UINT IDS_CSV_VALUE = 8570;
constexpr UINT IDS_CSV_UNIT_BRACKETS = 8572;   // "[%s]"
constexpr UINT IDS_CSV_DEGREE = 8573;
constexpr UINT IDS_CSV_ELAPSED_TIME = 8574;
constexpr UINT IDS_CSV_UNIT_VOLUME = 8575;
constexpr UINT IDS_CSV_CRLF = 8600;
constexpr UINT IDS_CSV_TITLE = 9103;
constexpr UINT IDS_CSV_NAME_PROMPT = 9153;
constexpr UINT IDS_CSV_CANNOT_OPEN = 9812;
constexpr UINT IDS_CSV_NOTHING_CHOSEN = 21011;

// Strings of the word-processor report
constexpr UINT IDS_WORD_TEMPLATE_FILTER = 130;
constexpr UINT IDS_WORD_TEMPLATE_TITLE = 12521;
constexpr UINT IDS_WORD_NOT_FOUND = 21002;

// Strings of the data-entry dialogs
constexpr UINT IDS_DATA_EDIT_TAB1 = 12801;
constexpr UINT IDS_DATA_EDIT_TAB2 = 12802;
constexpr UINT IDS_DATA_EDIT_STEP_COLUMNS = 12811;  // "title,width,alignment" from here on
