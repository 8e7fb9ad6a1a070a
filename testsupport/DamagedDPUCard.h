// The card tree of a DPU-83 model (PT-83, HV-83, HC-83) for the damaged-card
// sweep (DamagedCard.h): DIRINFO naming folder F1, its FILEINFO of one file
// and result 000 with a distinct value in every field.
#pragma once

#include <string>
#include <vector>

#include "DPUCardLayout.h"
#include "DamagedCard.h"
#include "DocumentFiles.h"

namespace orv::test::damage {

template <class Model>
std::vector<CardFile> DPUCardFiles(const std::string& root) {
  const dpu::CardOf<Model> card(root);
  card.WriteDirInfo({u"F1"});
  card.WriteFileInfo("F1", 1);
  const dpu::ResultFileOf<Model> result(dpu::ResultFileOf<Model>::kDistinct);
  card.WriteResult("F1", 0, result);

  // Listings: header words and count, the first entries' fields.
  const std::vector<std::size_t> listing = {34, 36, 38, 64, 66, 68, 72, 92, 100, 102, 104, 112};
  // Header words and count, every count field, a sample of block starts.
  std::vector<std::size_t> resultFields = {34, 36, 38};
  std::vector<std::size_t> blockStarts;
  std::string lastBlock;
  for (const dpu::Field& f : *Model::Layout().fields) {
    if (f.name.find("Cnt") != std::string::npos || f.name.find("Count") != std::string::npos)
      resultFields.push_back(f.offset);
    if (f.block != lastBlock) blockStarts.push_back(f.offset);
    lastBlock = f.block;
  }
  for (std::size_t at : Sample(blockStarts, 16)) resultFields.push_back(at);
  return {{card.MeasData() + "/DIRINFO", ReadFileBytes(card.MeasData() + "/DIRINFO"), listing, true},
          {card.Folder("F1") + "/FILEINFO", ReadFileBytes(card.Folder("F1") + "/FILEINFO"), listing, true},
          {card.ResultPath("F1", 0), result.Build().Data(), resultFields, true}};
}

}  // namespace orv::test::damage
