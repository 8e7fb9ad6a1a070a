// The log lines of a caught database failure.
#pragma once

#include <new>

#include "DaoDatabase.h"

namespace orv::cache {

// The failure's own text at level 1, when the log grants its message buffer.
void LogExceptionText(const CDaoException& failure);
void LogExceptionText(const std::bad_alloc& failure);

}  // namespace orv::cache
