// The re-detection drivers: they feed the process's end-point detection
// engine with the method and the curve of a record, run the search of the
// record's titration form (with the re-try the method allows), and write the
// candidates, the end points and the per-point derivative, angle and status
// back into the record. Neither recalculates the results, stamps the
// operator or marks the document changed: their callers do what the
// command asks for.
#pragma once

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

// 1 when the first point is no reference point of the searches: the
// titration doses before it measures (dose mode not 0) or waits first.
short StartOffsetFor(int titrDoseMode, int doseWaitTime, int titrWaitTime);

void RedetectEndPoints(CTdocPT83TitrData& record);
void RedetectEndPoints(CTdocPT95TitrData& record);

}  // namespace orv::pt
