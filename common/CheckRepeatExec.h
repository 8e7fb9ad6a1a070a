// CCheckRepeatExec: the single-instance guard. The first program to ask for a
// name creates the named mutex and holds it for the object's life; a later
// one learns that another instance runs. A guard held by a process that died
// (even killed) ends with it.
#pragma once

#include <memory>
#include <vector>

#include "NamedMutex.h"
#include "OrvTypes.h"

class CCheckRepeatExec {
 public:
  CCheckRepeatExec();
  virtual ~CCheckRepeatExec();
  // Two objects must never close one handle, so copies are not offered.
  CCheckRepeatExec(const CCheckRepeatExec&) = delete;
  CCheckRepeatExec& operator=(const CCheckRepeatExec&) = delete;

  // TRUE when another holder of the name exists; FALSE when this object now
  // holds it, or when no mutex can be made at all (the program then runs
  // unguarded rather than not at all).
  int CheckRepeatExecute(const char* name);

 protected:
  // Every guard this object took lasts until it is destroyed.
  std::vector<std::unique_ptr<orv::NamedMutex>> m_hMutex;
};
