// Each build links the records its cache reads (PT-83, PT-42 and PT-95, or
// HV-83 and HC-83) and no others; the export reads the same ones.
#pragma once

#if ORV_LIST_BUILD_KF
#define ORV_EXPORT_PT_RECORDS 0
#define ORV_EXPORT_KF_RECORDS 1
#else
#define ORV_EXPORT_PT_RECORDS 1
#define ORV_EXPORT_KF_RECORDS 0
#endif
