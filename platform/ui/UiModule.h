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

// A text of the layer's table.
CString LoadPlatformUiString(UINT id);

}  // namespace orv
