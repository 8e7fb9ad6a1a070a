// The mark a row of the PT list carries while the superimpose window shows
// its result's curve (icon 138): two titration curves on a sheet of graph
// paper, drawn in code.
#pragma once

#include "ModuleState.h"
#include "UiTypes.h"

namespace orv::list {

constexpr UINT IDI_SUPERIMPOSE_MARK = 138;
constexpr int kSuperimposeMarkSize = 16;
// The sheet behind the curves.
constexpr COLORREF kSuperimposeMarkPaper = RGB(255, 248, 214);

void RegisterSuperimposeMark(ModuleState& program);

}  // namespace orv::list
