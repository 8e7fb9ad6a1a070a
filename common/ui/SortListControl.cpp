#include "SortListControl.h"

#include <unordered_set>

#include "NumText.h"
#include "ORVLIB10.h"
#include "OleDateTime.h"

namespace {

// The records of the sorters that exist. A row whose item data is none of
// them (a row added after the sorter was made) sorts as an empty text with
// its own data, instead of being read as a record it is not.
std::unordered_set<const CSortListControl::SortRecord*>& LiveRecords() {
  static std::unordered_set<const CSortListControl::SortRecord*> records;
  return records;
}

const CSortListControl::SortRecord* Record(LPARAM data) {
  auto* record = reinterpret_cast<const CSortListControl::SortRecord*>(data);
  return LiveRecords().count(record) ? record : nullptr;
}

// The order of two numbers without the overflow of subtracting them.
template <typename T>
int Order(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

CSortListControl::CSortListControl(CListCtrl* list, int column) : m_pList(list) {
  ORVLIB10_MANAGE_STATE();
  if (!m_pList) return;
  const int count = m_pList->GetItemCount();
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<SortRecord>();
    record->itemData = m_pList->GetItemData(i);
    record->text = m_pList->GetItemText(i, column);
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = i;
    item.lParam = reinterpret_cast<LPARAM>(record.get());
    m_pList->SetItem(&item);
    LiveRecords().insert(record.get());
    m_records.push_back(std::move(record));
  }
}

CSortListControl::~CSortListControl() {
  ORVLIB10_MANAGE_STATE();
  if (m_pList && m_pList->m_hWnd) {
    std::unordered_set<const SortRecord*> own;
    for (const auto& record : m_records) own.insert(record.get());
    const int count = m_pList->GetItemCount();
    for (int i = 0; i < count; ++i) {
      const auto* record = reinterpret_cast<const SortRecord*>(m_pList->GetItemData(i));
      if (own.count(record)) m_pList->SetItemData(i, record->itemData);
    }
  }
  for (const auto& record : m_records) LiveRecords().erase(record.get());
}

void CSortListControl::Sort(bool ascending, EDataType type) {
  ORVLIB10_MANAGE_STATE();
  if (!m_pList) return;
  const LPARAM key = ascending ? static_cast<LPARAM>(type) : -static_cast<LPARAM>(type);
  m_pList->SortItems(Compare, static_cast<DWORD_PTR>(key));
}

int CSortListControl::Compare(LPARAM a, LPARAM b, LPARAM key) {
  ORVLIB10_MANAGE_STATE();
  const SortRecord* ra = Record(a);
  const SortRecord* rb = Record(b);
  const CString textA = ra ? ra->text : CString();
  const CString textB = rb ? rb->text : CString();
  const int direction = key < 0 ? -1 : 1;
  switch (key < 0 ? -key : key) {
    case TypeInteger:
      return Order(orv::AtoI(textA), orv::AtoI(textB)) * direction;
    case TypeText:
      return orv::MbsCompareNoCase(textA.str(), textB.str()) * direction;
    case TypeDateTime: {
      COleDateTime dateA;
      COleDateTime dateB;
      if (!dateA.ParseDateTime(textA) || !dateB.ParseDateTime(textB)) return 0;
      return (dateA < dateB ? -1 : 1) * direction;
    }
    case TypeDecimal:
      return (orv::AtoF(textA) >= orv::AtoF(textB) ? 1 : -1) * direction;
    case TypeItemData: {
      const auto dataA = static_cast<LPARAM>(ra ? ra->itemData : static_cast<DWORD_PTR>(a));
      const auto dataB = static_cast<LPARAM>(rb ? rb->itemData : static_cast<DWORD_PTR>(b));
      return Order(dataA, dataB) * direction;
    }
    default:
      return 0;
  }
}
