#include "CheckRepeatExec.h"

CCheckRepeatExec::CCheckRepeatExec() = default;

CCheckRepeatExec::~CCheckRepeatExec() = default;

int CCheckRepeatExec::CheckRepeatExecute(const char* name) {
  if (!name) name = "";
  {
    orv::NamedMutex other;
    if (other.Open(name)) return TRUE;
  }
  auto mutex = std::make_unique<orv::NamedMutex>();
  bool existed = false;
  if (!mutex->Create(name, &existed)) return FALSE;
  // Another instance created it between the two steps.
  if (existed) return TRUE;
  m_hMutex.push_back(std::move(mutex));
  return FALSE;
}
