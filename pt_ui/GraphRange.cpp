#include "GraphRange.h"

#include <cmath>

#include "QVariant.h"
#include "TdocPT83Common.h"

double CGraphRange::GetXSize() const { return std::fabs(XMax - XMin); }

double CGraphRange::GetYSize() const { return std::fabs(YMax - YMin); }

void CGraphRange::RoundRange(int detectMode) {
  int n = -1;
  switch (CTdocPT83Common::GetUnitFromDetectMode(static_cast<short>(detectMode))) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 9: n = 0; break;
    case 8: n = -2; break;
    default: n = -1; break;
  }
  YMin = CQVariant::fround(YMin, n, YMin < 0 ? 1 : -1);
  YMax = CQVariant::fround(YMax, n, YMax < 0 ? -1 : 1);
}
