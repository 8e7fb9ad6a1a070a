#include "Corla6_Verup.h"

#include <cstring>

#include "SetupExtension.h"

extern "C" ORV_SETUP_EXPORT LONG ORV_SETUP_CALL
EXEpressExtension(const orv::SetupEventRecord* record) {
  try {
    // Built on the first call, which reads the system language once for
    // the life of the loaded library.
    static orv::SetupExtension extension(orv::IsJapaneseSystem());
    if (!record) return 1;
    // The size field alone is read before the size is known to be enough.
    DWORD size = 0;
    std::memcpy(&size, record, sizeof size);
    if (size < orv::kSetupEventRecordMinSize) return 1;
    return extension.OnEvent(*record);
  } catch (...) {
    // Nothing may cross into the installer; stop rather than go on unchecked.
    return 1;
  }
}
