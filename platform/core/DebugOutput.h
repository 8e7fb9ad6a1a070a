// The debugger output of the original platform. There is no debugger channel
// here: the text goes to standard error, converted from the code page to
// UTF-8, and only while the environment sets ORV_DEBUG_OUTPUT=1, so programs
// stay quiet on the console otherwise.
#pragma once

void OutputDebugString(const char* text);
