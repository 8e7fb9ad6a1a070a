// Resource ids of the KF analysis programs' CSV format dialog and of the
// texts of the CSV and word-processor outputs.
#pragma once

#include "OrvTypes.h"

constexpr UINT IDD_HV_CSV_FORMAT = 1282;
constexpr UINT IDD_HC_CSV_FORMAT = 131;

constexpr int IDC_KF_CSV_DELIMITER = 1408;
constexpr int IDC_KF_CSV_DATE = 1521;
constexpr int IDC_KF_CSV_COM_PORT = 1526;
constexpr int IDC_KF_CSV_DATA_FILE = 1530;
constexpr int IDC_KF_CSV_METHOD = 1519;
constexpr int IDC_KF_CSV_TIME = 1532;
constexpr int IDC_KF_CSV_SAMPLE = 1528;
constexpr int IDC_KF_CSV_DRIFT = 1013;
constexpr int IDC_KF_CSV_MOISTURE = 1374;
constexpr int IDC_HV_CSV_REAGENT_FACTOR = 1000;
constexpr int IDC_HC_CSV_REAGENT_LIFE = 1375;
constexpr int IDC_KF_CSV_CALC = 1376;
constexpr int IDC_KF_CSV_CONST = 1377;
constexpr int IDC_KF_CSV_DATA_LIST = 1534;

// Texts of the KF library (CKFResource).
constexpr UINT IDS_KF_CSV_TITLE = 1103;
constexpr UINT IDS_KF_CSV_NAME_PROMPT = 1153;

// Texts of the program.
constexpr UINT IDS_KF_TITR_DATE_FORMAT = 20501;
constexpr UINT IDS_KF_MEAS_TIME_FORMAT = 20502;
constexpr UINT IDS_KF_WORD_NOT_FOUND = 21009;
constexpr UINT IDS_KF_CSV_NOTHING_CHOSEN = 21011;
constexpr UINT IDS_HV_WORD_TEMPLATE_FILTER = 132;
constexpr UINT IDS_HC_WORD_TEMPLATE_FILTER = 131;
constexpr UINT IDS_KF_WORD_TEMPLATE_TITLE = 12201;
