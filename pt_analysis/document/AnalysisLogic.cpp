#include "AnalysisLogic.h"

#include <cstring>

#include "TdocSerialize.h"

namespace orv::pt {

int TitrDataKindFromPath(const char* path) {
  const size_t length = path ? std::strlen(path) : 0;
  return length >= 5 && std::strcmp(path + length - 5, ".tda7") == 0 ? kTitrDataPT95 : kTitrDataPT83;
}

bool IsReadableHeader(int kind, const DocumentHeader& header) {
  if (kind == kTitrDataPT83) {
    return header.tag.str() == orv::tdoc::HeaderTag("CTdocPT83TitrData").str() &&
           (header.version.str() == "1.00" || header.version.str() == "2.00");
  }
  if (kind == kTitrDataPT95) {
    return header.tag.str() == orv::tdoc::HeaderTag("CTdocPT95TitrData").str() && header.version.str() == "1.00";
  }
  return false;
}

}  // namespace orv::pt
