#include "CmdUI.h"

#include <wx/event.h>

#include "WxText.h"

void CCmdUI::Enable(BOOL on) { m_event->Enable(on != FALSE); }

void CCmdUI::SetCheck(int check) { m_event->Check(check != 0); }

void CCmdUI::SetText(LPCTSTR text) { m_event->SetText(orv::ToWx(text)); }
