#include "DPUFileReader.h"

namespace {

const CDPUCardReader::Layout kPT83Layout{
    "PT83", {'P', 'T', '-', '8', '3', ' ', ' ', ' '}, CDPUFileInfo::kEntries, 80, false, true,
    CDPUFileReader::kBufferSize};

}  // namespace

CDPUFileReader::CDPUFileReader(const CDPUFieldTable& table) : CDPUCardReader(table, kPT83Layout) {}
