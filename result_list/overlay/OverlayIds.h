// Templates, controls and strings of the superimposed-curves window, its
// graph setting dialog and the colour picker (PT build).
#pragma once

#include "OrvTypes.h"

namespace orv::overlay {

// Templates
constexpr UINT IDD_SUPERIMPOSE = 135;
constexpr UINT IDD_GRAPH_SETTING = 132;
constexpr UINT IDD_COLOR_PALETTE = 5100;

// Superimpose window
constexpr int IDC_GRAPH_AREA = 1010;
constexpr int IDC_DELETE_RESULTS = 1011;
constexpr int IDC_CURVE_LIST = 1012;
constexpr int IDC_GRAPH_SETUP = 1013;
constexpr int IDC_GRAPH_TAB = 1032;
constexpr int IDC_PRINT = 3;

// Graph setting dialog
constexpr int IDC_PREVIEW = 1010;
constexpr int IDC_Y_MAX = 1014;
constexpr int IDC_Y_MIN = 1015;
constexpr int IDC_X_MIN = 1016;
constexpr int IDC_X_MAX = 1017;
constexpr int IDC_RANGE_MODE = 1018;
constexpr int IDC_LINE_COLOR_FIRST = 1029;  // to 1038, lines 1 to 10

// Palette popup
constexpr int IDC_PALETTE_FIRST = 5101;  // to 5120
constexpr int IDC_PALETTE_OTHER = 5121;

// Strings
constexpr UINT IDS_ADD_FAILED = 20005;
constexpr UINT IDS_OVER_MAX = 20006;
constexpr UINT IDS_READ_FAILED = 20007;
constexpr UINT IDS_ALREADY_ADDED = 20008;
constexpr UINT IDS_DIFFERENT_CONDITION = 20009;
constexpr UINT IDS_STAT_REFUSED = 20010;
constexpr UINT IDS_CURVE_COLUMN_FIRST = 25001;
constexpr UINT IDS_EP_NAME = 25011;
constexpr UINT IDS_EP_NOT_FOUND = 25012;
constexpr UINT IDS_NO_VOLUME = 25013;
constexpr UINT IDS_NO_LEVEL = 25014;
constexpr UINT IDS_GRAPH_TAB = 25021;
constexpr UINT IDS_ASK_DELETE = 25051;
constexpr UINT IDS_PRINT_TITLE = 31001;
constexpr UINT IDS_PRINT_EP_NAME = 31003;
constexpr UINT IDS_PRINT_NO = 31004;
constexpr UINT IDS_PRINT_EP_VOLUME = 31005;
constexpr UINT IDS_PRINT_EP_LEVEL = 31006;
constexpr UINT IDS_PRINT_STYLE_NAME = 31007;
constexpr UINT IDS_PRINT_EP = 31008;
constexpr UINT IDS_PRINT_UNIT = 31009;
constexpr UINT IDS_PRINT_COLON = 31010;
constexpr UINT IDS_VOLUME_UNIT = 8053;
constexpr UINT IDS_PRINT_FONT_NAME = 8401;
constexpr UINT IDS_PRINT_FONT_SIZE = 8402;
constexpr UINT IDS_AXIS_FONT_NAME = 9901;
constexpr UINT IDS_AXIS_FONT_SIZE = 9902;

// At most this many curves share the graph.
constexpr int kMaxCurves = 10;

}  // namespace orv::overlay
