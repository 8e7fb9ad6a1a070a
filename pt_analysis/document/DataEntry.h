// What the data-entry commands do to the PT-83 record, without a window:
// the record made ready for a data list read from a text file, the reading
// of that file, the clamping of the first derivative outside a range of
// points, and the cells of the pre-titration step list of the data edit.
#pragma once

#include <vector>

#include "OrvString.h"

class CTdocPT83TitrData;

namespace orv::pt {

// At most this many lines of a data-list file are read.
constexpr int kDataListFileLines = 512;

// The name calculation variable index (0 to 99) gets with a data list read
// by hand: EP1 ... EP5, CEP1 ..., up to DEQN.
CString DefaultVariableName(int index);

// The record reset to its defaults, the first unit's serial number empty,
// values rounded to 8 digits, the 100 variables named.
void ResetForDataList(CTdocPT83TitrData& record);

// Reads a volume and a potential per line ("volume,potential"; a line
// without a comma is a volume with potential 0, an empty line a point at 0,
// 0; a field that is no finite number, "1e400" too, reads as 0) into the
// curve points, with time 0 and sub value 0, up to 512 lines;
// the count of points becomes the number of lines read. Answers that number,
// or -1 (record unchanged) when the file does not open.
int ReadDataListFile(CTdocPT83TitrData& record, const char* path);

// Points before number first (counting from 1) take the first derivative of
// point first; points from number last on take that of point last.
void ClampFirstDerivative(CTdocPT83TitrData& record, int first, int last);

// The 14 cells of pre-titration step (0 to 9) in the data edit's list.
std::vector<CString> PreTitrationStepCells(const CTdocPT83TitrData& record, short step);

}  // namespace orv::pt
