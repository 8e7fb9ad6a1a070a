// Each build links the records its cache reads (PT-83, PT-42 and PT-95, or
// HV-83 and HC-83) and no others; the export reads the same ones. The build
// shows in which cache's headers its program sees.
#pragma once

#if __has_include("PtCacheRow.h")
#define ORV_EXPORT_PT_RECORDS 1
#define ORV_EXPORT_KF_RECORDS 0
#else
#define ORV_EXPORT_PT_RECORDS 0
#define ORV_EXPORT_KF_RECORDS 1
#endif
