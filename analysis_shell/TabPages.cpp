#include "TabPages.h"

namespace orv::shell {

void PlaceTabPages(CTabCtrl& tab, std::initializer_list<CWnd*> pages) {
  CRect client;
  CRect item;
  tab.GetClientRect(&client);
  tab.GetItemRect(0, &item);
  for (CWnd* page : pages) {
    if (page && page->m_hWnd)
      page->MoveWindow(client.left + 1, item.bottom + 1, client.Width() - 2, client.bottom - item.bottom - 2);
  }
}

void ShowSelectedTabPage(CTabCtrl& tab, std::initializer_list<CWnd*> pages) {
  const int selected = tab.GetCurSel();
  if (selected < 0) return;
  TCITEM item{};
  item.mask = TCIF_PARAM;
  tab.GetItem(selected, &item);
  for (CWnd* page : pages) {
    if (page && page->m_hWnd) page->ShowWindow(reinterpret_cast<LPARAM>(page) == item.lParam ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace orv::shell
