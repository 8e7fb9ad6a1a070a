// Corla6_Verup, the set-up extension: the suite's own steps of an
// installation. The installer loads the library and calls its one export,
// EXEpressExtension (looked up by name), with an event record at each step.
#pragma once

#include <cstddef>

#include "OrvTypes.h"

#if defined(_WIN32)
#define ORV_SETUP_CALL __stdcall
#if defined(ORV_SETUP_BUILDING)
#define ORV_SETUP_EXPORT __declspec(dllexport)
#else
#define ORV_SETUP_EXPORT
#endif
#else
#define ORV_SETUP_CALL
#define ORV_SETUP_EXPORT __attribute__((visibility("default")))
#endif

namespace orv {

// Events the extension acts on; it answers 0 to every other one.
constexpr LONG kSetupEventCheckInstallation = 1000;
constexpr LONG kSetupEventInstallFolder = 1002;
constexpr LONG kSetupEventAfterCopy = 1004;

// The installer's event record, owned by the installer. The fields keep the
// installer's order; handles and texts are native pointers, so the offsets
// depend on the pointer size:
//
//   field           32-bit system     64-bit system
//   cbSize           0  (4 bytes)      0  (4 bytes)   size of the record
//   nEvent           4  (4)            4  (4)         event number
//   hwndOwner        8  (4)            8  (8)         owner of message boxes
//   pszCaption      12  (4)           16  (8)         caption of message boxes
//   dwUnused        16  (4)           24  (4)         not used (4 bytes padding follow on 64-bit)
//   pszSetupIni     20  (4)           32  (8)         full path of the set-up ini
//   pszInstallPath  24  (4)           40  (8)         a full path inside the install folder
//   pszInstallTail  28  (4)           48  (8)         the last part of pszInstallPath
//   unused          32  (16)          56  (16)        not used
//   size            48                72
//
// A record whose cbSize is below the size of the whole record (48 bytes on a
// 32-bit system, 72 on a 64-bit one) is refused: it cannot hold every field.
struct SetupEventRecord {
  DWORD cbSize;
  LONG nEvent;
  HWND hwndOwner;
  LPCSTR pszCaption;
  DWORD dwUnused;
  LPCSTR pszSetupIni;
  LPCSTR pszInstallPath;
  LPCSTR pszInstallTail;
  BYTE unused[16];
};

constexpr DWORD kSetupEventRecordMinSize = sizeof(SetupEventRecord);

static_assert(sizeof(void*) != 4 ||
              (offsetof(SetupEventRecord, pszCaption) == 12 &&
               offsetof(SetupEventRecord, pszSetupIni) == 20 &&
               offsetof(SetupEventRecord, pszInstallPath) == 24 &&
               offsetof(SetupEventRecord, pszInstallTail) == 28 && sizeof(SetupEventRecord) == 48));
static_assert(sizeof(void*) != 8 ||
              (offsetof(SetupEventRecord, hwndOwner) == 8 &&
               offsetof(SetupEventRecord, pszCaption) == 16 &&
               offsetof(SetupEventRecord, dwUnused) == 24 &&
               offsetof(SetupEventRecord, pszSetupIni) == 32 &&
               offsetof(SetupEventRecord, pszInstallPath) == 40 &&
               offsetof(SetupEventRecord, pszInstallTail) == 48 && sizeof(SetupEventRecord) == 72));

}  // namespace orv

// The export, as the installer finds it by name.
extern "C" {
// Answers 1 to stop the installation (no record, a record too small, the
// suite not installed at event 1000), 0 otherwise.
ORV_SETUP_EXPORT LONG ORV_SETUP_CALL EXEpressExtension(const orv::SetupEventRecord* record);
}

namespace orv {
using EXEpressExtensionProc = LONG(ORV_SETUP_CALL*)(const SetupEventRecord* record);
}  // namespace orv
