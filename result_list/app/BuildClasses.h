// The classes of the two builds by their own names; each program makes
// those of its build (BuildPT.cpp, BuildKF.cpp) and nothing else differs.
#pragma once

#include "ResultListApp.h"
#include "ResultListDoc.h"
#include "ResultListView.h"

class CCorlaAnalyzePTApp : public orv::list::ResultListApp {};
class CCorlaAnalyzePTDoc : public orv::list::ResultListDoc {};
class CCorlaAnalyzePTView : public orv::list::ResultListView {};
class CCorlaAnalyzeKFApp : public orv::list::ResultListApp {};
class CCorlaAnalyzeKFDoc : public orv::list::ResultListDoc {};
class CCorlaAnalyzeKFView : public orv::list::ResultListView {};
