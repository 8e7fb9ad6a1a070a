#include "CmdTarget.h"

#include <iterator>

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, CCmdUI* cmdUI) {
  if (code == CN_UPDATE_COMMAND_UI) {
    if (auto it = m_updates.find(id); it != m_updates.end()) {
      auto handler = it->second;
      if (cmdUI) handler(cmdUI);
      return TRUE;
    }
  }
  std::function<void()> run;
  if (auto it = m_commands.find(id); it != m_commands.end()) {
    run = it->second;
  } else if (auto r = m_ranges.upper_bound(id); r != m_ranges.begin()) {
    r = std::prev(r);
    if (id >= r->first && id <= r->second.last) {
      auto handler = r->second.handler;
      run = [handler, id] { handler(id); };
    }
  }
  if (!run) return FALSE;
  if (code == CN_UPDATE_COMMAND_UI) {
    if (cmdUI) cmdUI->Enable(TRUE);
    return TRUE;
  }
  // A copy: the handler may change the map (or end this object's window).
  run();
  return TRUE;
}

void CCmdTarget::OnCommandId(UINT id, std::function<void()> handler) { m_commands[id] = std::move(handler); }

void CCmdTarget::OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
  m_ranges[first] = Range{last, std::move(handler)};
}

void CCmdTarget::OnUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler) {
  m_updates[id] = std::move(handler);
}

void CCmdTarget::RouteUpdate(CCmdUI* cmdUI) {
  if (!cmdUI) return;
  if (!OnCmdMsg(cmdUI->m_nID, CN_UPDATE_COMMAND_UI, cmdUI)) cmdUI->Enable(FALSE);
}

namespace orv {

CmdState QueryCommand(CCmdTarget& target, UINT id) {
  CmdState state(id);
  target.RouteUpdate(&state);
  return state;
}

}  // namespace orv
