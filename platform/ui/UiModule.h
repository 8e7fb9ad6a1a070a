// The window layer's own module: its string table (data-exchange messages,
// message-box buttons, the print dialog and the folder browser), in force
// only while the layer loads its texts.
#pragma once

#include "ModuleState.h"

namespace orv {

ModuleState& PlatformUiModuleState();

// Ids of the layer's string table.
constexpr UINT IDS_UI_PARSE_INT = 1;
constexpr UINT IDS_UI_PARSE_REAL = 2;
constexpr UINT IDS_UI_RANGE_INT = 3;
constexpr UINT IDS_UI_RANGE_UINT = 4;
constexpr UINT IDS_UI_RANGE_REAL = 5;
constexpr UINT IDS_UI_MAX_CHARS = 6;
constexpr UINT IDS_UI_BUTTON_ABORT = 10;
constexpr UINT IDS_UI_BUTTON_RETRY = 11;
constexpr UINT IDS_UI_BUTTON_IGNORE = 12;
constexpr UINT IDS_UI_PRINT_TITLE = 20;
constexpr UINT IDS_UI_PRINT_SETUP_TITLE = 21;
constexpr UINT IDS_UI_PRINT_PRINTER = 22;
constexpr UINT IDS_UI_PRINT_PAPER = 23;
constexpr UINT IDS_UI_PRINT_ORIENTATION = 24;
constexpr UINT IDS_UI_PRINT_PORTRAIT = 25;
constexpr UINT IDS_UI_PRINT_LANDSCAPE = 26;
constexpr UINT IDS_UI_PRINT_COPIES = 27;
constexpr UINT IDS_UI_PRINT_RANGE = 28;
constexpr UINT IDS_UI_PRINT_ALL_PAGES = 29;
constexpr UINT IDS_UI_PRINT_PAGES_FROM = 30;
constexpr UINT IDS_UI_PRINT_PAGES_TO = 31;
constexpr UINT IDS_UI_PRINT_FILE = 32;
constexpr UINT IDS_UI_PRINT_BROWSE = 33;
constexpr UINT IDS_UI_PRINT_FILE_TITLE = 34;
constexpr UINT IDS_UI_PRINT_FILE_FILTER = 35;
constexpr UINT IDS_UI_PRINT_NO_FILE = 36;
constexpr UINT IDS_UI_PRINT_NO_FOLDER = 37;
constexpr UINT IDS_UI_PRINT_REPLACE = 38;
constexpr UINT IDS_UI_PRINT_OWN_PAPER = 39;
constexpr UINT IDS_UI_BUTTON_OK = 40;
constexpr UINT IDS_UI_BUTTON_CANCEL = 41;
constexpr UINT IDS_UI_PRINT_PAGE_RANGE = 42;
constexpr UINT IDS_UI_PRINT_PDF_FILE_PRINTER = 43;
constexpr UINT IDS_UI_FOLDER_TITLE = 50;
constexpr UINT IDS_UI_FOLDER_FOLDER = 51;
constexpr UINT IDS_UI_FOLDER_MISSING = 52;

// A text of the layer's table.
CString LoadPlatformUiString(UINT id);

}  // namespace orv
