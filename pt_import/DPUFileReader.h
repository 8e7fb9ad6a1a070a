// The card file layer of the DPU-83 importer: the PT-83 card tree
// <root>/PT83/{METHOD,MEASDATA,SAMPLE}, read by the shared card reader
// (DPUCardReader.h) with the PT-83 model text and the PT-83 result listing
// (100 entries of 80 bytes).
#pragma once

#include "DPUCardReader.h"

class CDPUFileReader : public CDPUCardReader {
 public:
  static constexpr std::size_t kBufferSize = 65536;

  explicit CDPUFileReader(const CDPUFieldTable& table);
};
