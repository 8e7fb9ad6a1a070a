// Ids every analysis program shares: the frame's toolbar and pane commands,
// the Option, Person responsible and print-layout commands, the About box
// and the operator questions.
#pragma once

#include "FrameworkIds.h"

// Resources
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_GRAPH_OPTION = 1288;
constexpr int IDC_OPTION_WHITE = 1013;

// Commands of the frame
constexpr UINT ID_VIEW_TOOLBAR_NONE = 32810;
constexpr UINT ID_VIEW_TOOLBAR_SMALL = ID_VIEW_TOOLBAR;  // 59392
constexpr UINT ID_VIEW_TOOLBAR_STANDARD = 32708;
constexpr UINT ID_VIEW_CLOSE_GRAPH = 32798;
constexpr UINT ID_VIEW_CLOSE_INFORMATION = 32799;
constexpr UINT ID_VIEW_CLOSE_DATALIST = 32700;
constexpr UINT ID_VIEW_ALL = 32864;
constexpr UINT ID_SETUP_OPTION = 32786;

// Commands of the document
constexpr UINT ID_SETUP_PERSON_RESPONSIBLE = 32775;
constexpr UINT ID_FILE_CSV = 32865;
constexpr UINT ID_FILE_WORD_REPORT = 32843;
constexpr UINT ID_FILE_PRINT_LAYOUT = 32866;
constexpr UINT ID_METHOD_VIEW = 32812;

// Strings
constexpr UINT IDS_SAVE_QUESTION = 408;
constexpr UINT IDS_SAVE_QUESTION_NO_OPERATOR = 409;
constexpr UINT IDS_DISCARD_QUESTION = 410;
constexpr UINT IDS_INFO_BODY_FONT_NAME = 12501;
constexpr UINT IDS_INFO_BODY_FONT_SIZE = 12502;
constexpr UINT IDS_INFO_TITLE_FONT_NAME = 12503;
constexpr UINT IDS_INFO_TITLE_FONT_SIZE = 12504;
