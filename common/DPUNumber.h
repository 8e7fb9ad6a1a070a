// Numbers of the control unit's card and text data: the big-endian 32-bit
// read and fixed-width decimal text.
#pragma once

#include <cstdint>

// A big-endian 32-bit value in host order.
unsigned int DPUSwap32(unsigned int value);

// The number of decimal digits of value, 1 to 10.
int DPUDigitCount(unsigned int value);

// Writes value as exactly width decimal digits with leading zeros and a NUL;
// returns the position of the NUL. A width below 1 means the value's own
// digit count; widths 1 to 9 hold the value to the largest number of that
// width (width 3 writes 999 for 1000 and above); a width above 10 writes
// width - 10 zeros and then the value in 10 digits. out holds width + 1
// characters (11 for widths below 1).
char* DPUFormatFixed(char* out, unsigned int value, int width);

namespace orv::dpu {

// Decided at run time from the first byte of a stored 16-bit constant.
bool HostIsLittleEndian();

// Big-endian numbers in a byte buffer.
std::int16_t ReadBE16(const unsigned char* p);
std::uint32_t ReadBE32(const unsigned char* p);
double ReadBEDouble(const unsigned char* p);

}  // namespace orv::dpu
