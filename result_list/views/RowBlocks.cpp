#include "RowBlocks.h"

namespace orv::list {

void RowBlocks::Clear() {
  m_nFirst = -1;
  m_rows.clear();
}

const CResultCacheRecord& RowBlocks::Row(int row, const Reader& read) {
  if (row < 0) return m_empty;
  if (m_nFirst < 0 || row < m_nFirst || row >= m_nFirst + static_cast<int>(m_rows.size())) {
    m_nFirst = row - row % kBlockRows;
    m_rows.clear();
    for (int r = m_nFirst; r < m_nFirst + kBlockRows; ++r) {
      CResultCacheRecord record;
      if (read(r, record) != 1) break;
      m_rows.push_back(record);
    }
  }
  const int index = row - m_nFirst;
  return index < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(index)] : m_empty;
}

}  // namespace orv::list
