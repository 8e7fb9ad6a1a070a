// The log lines of a caught database failure.
#pragma once

#include <new>

#include "DaoDatabase.h"

namespace orv::cache {

// Whether the log would write a line of the level, so that a long text is
// built only for a log that takes it.
bool LogWanted(int level);
// The line of format with text in place of its %s, at the level; built only
// when the log takes it.
void LogLine(int level, const char* format, const char* text);

// The failure's own text at level 1, when the log grants its message buffer.
void LogExceptionText(const CDaoException& failure);
void LogExceptionText(const std::bad_alloc& failure);
// The text of an exhausted memory.
const char* OutOfMemoryText();

}  // namespace orv::cache
