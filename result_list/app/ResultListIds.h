// Resource and command ids of both result lists. The ids that differ between
// the builds are in their build data (ListBuild.h).
#pragma once

#include "FrameworkIds.h"
#include "OrvTypes.h"

constexpr UINT IDR_MAINFRAME = 128;  // menu, icon, document strings, small toolbar
constexpr UINT IDR_TOOLBAR_SMALL = 128;
constexpr UINT IDR_TOOLBAR_STANDARD = 129;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDI_MARK = 138;

// Commands of the list view and the frame.
constexpr UINT ID_FILE_PRINT_LAYOUT = 32771;
constexpr UINT ID_FILE_CONVERT_LIST = 32772;
constexpr UINT ID_VIEW_CUSTOMIZE = 32773;
constexpr UINT ID_VIEW_REFRESH = 32776;
constexpr UINT ID_DATA_CONDITION = 32777;
constexpr UINT ID_DATA_SUPERIMPOSE = 32778;
constexpr UINT ID_DATA_STATISTICS = 32779;
constexpr UINT ID_DATA_EXECUTE_FILTER = 32786;
constexpr UINT ID_VIEW_TOOLBAR_NONE = 32789;
constexpr UINT ID_VIEW_TOOLBAR_SMALL = ID_VIEW_TOOLBAR;  // 59392
constexpr UINT ID_VIEW_TOOLBAR_STANDARD = 32790;
constexpr UINT ID_SETUP_OPTION = 32791;
constexpr UINT ID_SETUP_PERSON_RESPONSIBLE = 32800;

// Strings both builds share.
constexpr UINT IDS_PRINT_SELECTED_ONLY = 32001;
constexpr UINT IDS_COLUMN_FIRST = 10001;
constexpr UINT IDS_ABOUT_TITLE = 29500;
constexpr int IDC_ABOUT_ICON = 1100;  // the program's icon in the About box

// Column fields beyond the columns.
constexpr int kFieldId = 101;
constexpr int kFieldFolder = 102;
