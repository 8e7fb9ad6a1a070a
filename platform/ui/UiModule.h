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
constexpr UINT IDS_UI_BUTTON_YES = 13;
constexpr UINT IDS_UI_BUTTON_NO = 14;
// The document framework's standard messages and texts.
constexpr UINT IDS_UI_FAILED_TO_OPEN_DOC = 20;
constexpr UINT IDS_UI_FAILED_TO_SAVE_DOC = 21;
constexpr UINT IDS_UI_ASK_TO_SAVE = 22;
constexpr UINT IDS_UI_INVALID_PATH = 23;
constexpr UINT IDS_UI_INVALID_FORMAT = 24;
constexpr UINT IDS_UI_ACCESS_READ = 25;
constexpr UINT IDS_UI_ACCESS_WRITE = 26;
constexpr UINT IDS_UI_DISK_FULL = 27;
constexpr UINT IDS_UI_UNTITLED = 28;
constexpr UINT IDS_UI_READY = 29;
constexpr UINT IDS_UI_ALL_FILES_FILTER = 30;
constexpr UINT IDS_UI_FAILED_TO_START_PRINT = 31;
constexpr UINT IDS_UI_NO_PRINTER_PAGES = 32;
// Print preview window.
constexpr UINT IDS_UI_PREVIEW_PRINT = 40;
constexpr UINT IDS_UI_PREVIEW_NEXT = 41;
constexpr UINT IDS_UI_PREVIEW_PREV = 42;
constexpr UINT IDS_UI_PREVIEW_CLOSE = 43;
constexpr UINT IDS_UI_PREVIEW_PAGE = 44;
constexpr UINT IDS_UI_PREVIEW_TITLE = 45;
constexpr UINT IDS_UI_PRINT_TITLE = 60;
constexpr UINT IDS_UI_PRINT_SETUP_TITLE = 61;
constexpr UINT IDS_UI_PRINT_PRINTER = 62;
constexpr UINT IDS_UI_PRINT_PAPER = 63;
constexpr UINT IDS_UI_PRINT_ORIENTATION = 64;
constexpr UINT IDS_UI_PRINT_PORTRAIT = 65;
constexpr UINT IDS_UI_PRINT_LANDSCAPE = 66;
constexpr UINT IDS_UI_PRINT_COPIES = 67;
constexpr UINT IDS_UI_PRINT_RANGE = 68;
constexpr UINT IDS_UI_PRINT_ALL_PAGES = 69;
constexpr UINT IDS_UI_PRINT_PAGES_FROM = 70;
constexpr UINT IDS_UI_PRINT_PAGES_TO = 71;
constexpr UINT IDS_UI_PRINT_FILE = 72;
constexpr UINT IDS_UI_PRINT_BROWSE = 73;
constexpr UINT IDS_UI_PRINT_FILE_TITLE = 74;
constexpr UINT IDS_UI_PRINT_FILE_FILTER = 75;
constexpr UINT IDS_UI_PRINT_NO_FILE = 76;
constexpr UINT IDS_UI_PRINT_NO_FOLDER = 77;
constexpr UINT IDS_UI_PRINT_REPLACE = 78;
constexpr UINT IDS_UI_PRINT_OWN_PAPER = 79;
constexpr UINT IDS_UI_BUTTON_OK = 80;
constexpr UINT IDS_UI_BUTTON_CANCEL = 81;
constexpr UINT IDS_UI_PRINT_PAGE_RANGE = 82;
constexpr UINT IDS_UI_PRINT_PDF_FILE_PRINTER = 83;
constexpr UINT IDS_UI_FOLDER_TITLE = 90;
constexpr UINT IDS_UI_FOLDER_FOLDER = 91;
constexpr UINT IDS_UI_FOLDER_MISSING = 92;

// A text of the layer's table.
CString LoadPlatformUiString(UINT id);
// The text with "%1" replaced by argument, as the framework formats its
// messages.
CString FormatPlatformUiString(UINT id, const char* argument);
// The text of id in the string table of the module in force (the
// program's); the layer's own text fallbackId when the program has none.
CString LoadProgramString(UINT id, UINT fallbackId = 0);

}  // namespace orv
