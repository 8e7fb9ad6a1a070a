// The pictures of the drive kinds (bitmap 150): six 16-pixel squares side by
// side in the order of the DriveImage numbers, drawn on white, which the
// image list makes transparent.
#pragma once

#include "ModuleState.h"
#include "UiTypes.h"

namespace orv::list {

constexpr UINT IDB_DRIVES = 150;
constexpr int kDrivePictureSize = 16;
constexpr int kDrivePictureCount = 6;

void RegisterDrivePictures(ModuleState& program);

}  // namespace orv::list
