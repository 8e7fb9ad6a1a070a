#include "RowBlocks.h"

namespace orv::list {

void RowBlocks::Clear() {
  m_nFirst = -1;
  m_nCount = 0;
}

const CResultCacheRecord& RowBlocks::Row(int row, const Reader& read) {
  if (row < 0) return m_empty;
  if (m_nFirst < 0 || row < m_nFirst || row >= m_nFirst + m_nCount) {
    m_nFirst = row - row % kBlockRows;
    m_nCount = 0;
    // The records of the last block take the new rows: their texts' memory
    // is used again.
    m_rows.resize(kBlockRows);
    while (m_nCount < kBlockRows && read(m_nFirst + m_nCount, m_rows[static_cast<size_t>(m_nCount)]) == 1)
      ++m_nCount;
  }
  const int index = row - m_nFirst;
  return index < m_nCount ? m_rows[static_cast<size_t>(index)] : m_empty;
}

}  // namespace orv::list
