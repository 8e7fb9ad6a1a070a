// The window layer's own module: its string table (data-exchange messages,
// message-box buttons), in force only while the layer loads its texts.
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

// A text of the layer's table.
CString LoadPlatformUiString(UINT id);
// The text with "%1" replaced by argument, as the framework formats its
// messages.
CString FormatPlatformUiString(UINT id, const char* argument);
// The text of id in the string table of the module in force (the
// program's); the layer's own text fallbackId when the program has none.
CString LoadProgramString(UINT id, UINT fallbackId = 0);

}  // namespace orv
