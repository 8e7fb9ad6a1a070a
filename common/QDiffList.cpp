#include "QDiffList.h"

CDiffItem::CDiffItem() { InitParameter(); }

CDiffItem::CDiffItem(const CDiffItem& src)
    : CObject(src), Name(src.Name), Before(src.Before), After(src.After) {}

CDiffItem::~CDiffItem() = default;

CDiffItem& CDiffItem::operator=(const CDiffItem& src) {
  Name = src.Name;
  Before = src.Before;
  After = src.After;
  return *this;
}

void CDiffItem::InitParameter() {
  Name.Empty();
  Before.Empty();
  After.Empty();
}

CQDiffList::CQDiffList() { InitParameter(); }

CQDiffList::~CQDiffList() = default;

void CQDiffList::InitParameter() { m_Items.clear(); }

int CQDiffList::GetCount() const { return static_cast<int>(m_Items.size()); }

BOOL CQDiffList::GetDiffItemIndex(int index, CDiffItem* out) const {
  if (out == nullptr || index < 0 || index >= GetCount()) return FALSE;
  *out = m_Items[static_cast<size_t>(index)];
  return TRUE;
}

void CQDiffList::AddDiffItem(CDiffItem item) { m_Items.push_back(item); }
