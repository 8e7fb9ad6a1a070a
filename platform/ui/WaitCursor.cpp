#include "WaitCursor.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace {

int g_depth = 0;

}  // namespace

CWaitCursor::CWaitCursor() : m_shown(true), m_toolkit(wxTheApp != nullptr) {
  ++g_depth;
  // Without the toolkit (logic tests) only the count is kept.
  if (m_toolkit) wxBeginBusyCursor();
}

CWaitCursor::~CWaitCursor() { Release(); }

void CWaitCursor::Release() {
  if (!m_shown) return;
  m_shown = false;
  --g_depth;
  if (m_toolkit) wxEndBusyCursor();
}

namespace orv {

bool IsWaitCursorShown() { return g_depth > 0; }

}  // namespace orv
