#include "QListCtrl.h"

#include "ListColumnDefinition.h"

namespace orv {

void SetListHeader(CListCtrl& list, UINT firstId) {
  while (list.DeleteColumn(0)) {
  }
  const std::vector<ListColumnDefinition> columns = LoadListColumnDefinitions(firstId);
  for (size_t i = 0; i < columns.size(); ++i) {
    const int n = static_cast<int>(i);
    list.InsertColumn(n, columns[i].title, static_cast<int>(columns[i].align), columns[i].width, n);
  }
}

}  // namespace orv

BOOL CQListCtrl::SetHeader(UINT firstId) {
  orv::SetListHeader(*this, firstId);
  return TRUE;
}
