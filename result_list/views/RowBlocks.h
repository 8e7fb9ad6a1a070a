// The rows the list shows, read from the cache's query a block at a time:
// the list asks for every cell on screen, and a block of whole rows answers
// them all without going back to the query for each cell.
#pragma once

#include <functional>
#include <vector>

#include "ResultCacheRecord.h"

namespace orv::list {

class RowBlocks {
 public:
  static constexpr int kBlockRows = 64;
  // Reads one whole row of the query; 1 when read.
  using Reader = std::function<int(int row, CResultCacheRecord& record)>;

  // Every row is forgotten: the query changed.
  void Clear();
  // The row, from the block that holds it (read when not held). A row that
  // cannot be read gives the empty record, as a refused read leaves it.
  const CResultCacheRecord& Row(int row, const Reader& read);

 private:
  int m_nFirst = -1;
  int m_nCount = 0;  // rows of the block read
  std::vector<CResultCacheRecord> m_rows;
  CResultCacheRecord m_empty;
};

}  // namespace orv::list
