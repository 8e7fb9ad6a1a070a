#include "CmdUI.h"

#include <wx/event.h>

#include "WxText.h"

void CCmdUI::Enable(BOOL on) {
  if (m_event) m_event->Enable(on != FALSE);
}

void CCmdUI::SetCheck(int check) {
  if (m_event) m_event->Check(check != 0);
}

void CCmdUI::SetText(LPCTSTR text) {
  if (m_event) m_event->SetText(orv::ToWx(text));
}
