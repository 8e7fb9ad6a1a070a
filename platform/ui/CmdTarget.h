// CCmdTarget: an object that menu and toolbar commands are routed to (the
// application, documents, views and frames), with its command map: a handler
// per command id and an update handler that sets the command's user
// interface (enabled, checked). Toolkit-free: routing and the enabling rule
// are tested without a display.
#pragma once

#include <functional>
#include <map>

#include "CmdUI.h"
#include "UiTypes.h"

// Command notification codes of OnCmdMsg.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // The object's own map, then the targets it passes commands on to
  // (a frame: the active view, which passes to its document; then the frame
  // itself; then the application). CN_COMMAND runs the handler;
  // CN_UPDATE_COMMAND_UI runs the update handler, and a command that has a
  // handler but no update handler is enabled. TRUE when something handled it.
  virtual BOOL OnCmdMsg(UINT id, int code, CCmdUI* cmdUI);

  // Message-map entries.
  void OnCommandId(UINT id, std::function<void()> handler);
  void OnCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
  void OnUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler);

  // Runs the command through OnCmdMsg; FALSE when nobody handled it.
  BOOL RouteCommand(UINT id) { return OnCmdMsg(id, CN_COMMAND, nullptr); }
  // Asks OnCmdMsg for the command's state; a command nobody handles is
  // disabled (the framework's automatic disabling of menu items).
  void RouteUpdate(CCmdUI* cmdUI);

 private:
  std::map<UINT, std::function<void()>> m_commands;
  std::map<UINT, std::function<void(CCmdUI*)>> m_updates;
  struct Range {
    UINT last;
    std::function<void(UINT)> handler;
  };
  std::map<UINT, Range> m_ranges;  // by first id
};

namespace orv {

// The state an update handler set, for code that asks without a toolkit
// event (tests, the layer's own checks of commands).
class CmdState : public CCmdUI {
 public:
  explicit CmdState(UINT id) : CCmdUI(nullptr, id) {}
  void Enable(BOOL on = TRUE) override { enabled = on != FALSE; enableSet = true; }
  void SetCheck(int check = 1) override { checked = check; }
  void SetText(LPCTSTR) override {}

  // An update handler that leaves the state alone leaves the item enabled.
  bool enabled = true;
  bool enableSet = false;
  int checked = -1;  // -1: not set
};

// The state of command id as target routes it.
CmdState QueryCommand(CCmdTarget& target, UINT id);

}  // namespace orv
