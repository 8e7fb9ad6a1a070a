// The wide printf of the control unit's texts. It formats UTF-16 text with
// its own number conversion, so that formulas and texts come out exactly as
// the instruments print them, whatever the C library would do:
// - flags "-", "+", " ", "#", "0"; width and precision in digits ("*" is not
//   supported); size prefix "h" (16-bit argument), "l" and "L" change nothing,
//   so every integer argument is a 32-bit int;
// - d i u o x X p (p: a pointer, upper-case hexadecimal without prefix);
//   s (a UTF-16 text, at most the precision or 10,000 characters);
//   f e E g G (a double, digits made one by one from the value);
// - any other conversion prints "???"; a text wider than the given width
//   prints the width in "*" (except e, E, g, G).
#pragma once

#include <cstdarg>
#include <cstddef>

// Receives the formatted text one character at a time.
using DPUWOutput = void (*)(char16_t ch, void* data);

// Formats and returns the number of characters passed to output.
int DPUWFormat(const char16_t* format, DPUWOutput output, void* data, va_list args);

// The output of DPUWVSPrintf: stores each character at next while it stays
// before end (the place kept for the terminator), and advances.
struct DPUWPutCursor {
  char16_t* next;
  char16_t* end;
};
void DPUWPutChar(char16_t ch, void* cursor);

// Formats into buffer, which holds size characters: at most size - 1 are
// stored, then a NUL. Returns the number of characters stored.
int DPUWVSPrintf(char16_t* buffer, std::size_t size, const char16_t* format, va_list args);
