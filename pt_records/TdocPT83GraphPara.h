// Settings of the titration-curve graph of a result: which curves are drawn,
// grid counts, line and point styles of the main, sub-channel, first
// derivative and tangent curves, and the axis ranges per measuring unit.
#pragma once

#include "Object.h"
#include "OrvTypes.h"
#include "TdocBlock.h"

// A curve's pen: colour (red in the low byte), line style code and width.
// Kind L is a line style, P a point style.
#define ORV_PT83_GRAPH_PEN(X, Kind, Curve, color) \
  X(COLORREF, Kind##Color##Curve, color)          \
  X(int, Kind##Style##Curve, 0)                   \
  X(int, Kind##Width##Curve, 2)

// A pair of axis ends.
#define ORV_PT83_GRAPH_RANGE(X, Name, min, max) \
  X(double, Min##Name, min)                     \
  X(double, Max##Name, max)

// Fields of version "1.00", in class and stored order: X(type, Name, default).
#define ORV_PT83_GRAPH_FIELDS_V100(X)        \
  X(short, AutoRange, 0)                     \
  X(short, StatType, 0)                      \
  X(short, Diff1stGraph, 0)                  \
  X(short, SubChGraph, 0)                    \
  X(short, XGradCount, 10)                   \
  X(short, YGradCount, 10)                   \
  ORV_PT83_GRAPH_PEN(X, L, Main, 0x0000FF)   \
  ORV_PT83_GRAPH_PEN(X, L, Sub, 0x008000)    \
  ORV_PT83_GRAPH_PEN(X, L, Diff, 0xFF0000)   \
  ORV_PT83_GRAPH_PEN(X, L, Tang, 0x006400)   \
  ORV_PT83_GRAPH_PEN(X, P, Main, 0x0000FF)   \
  ORV_PT83_GRAPH_PEN(X, P, Sub, 0x008000)    \
  ORV_PT83_GRAPH_PEN(X, P, Diff, 0xFF0000)   \
  ORV_PT83_GRAPH_PEN(X, P, Tang, 0x006400)   \
  ORV_PT83_GRAPH_RANGE(X, Volume, 0.0, 1.0)  \
  ORV_PT83_GRAPH_RANGE(X, LevMV, 0.0, 100.0) \
  ORV_PT83_GRAPH_RANGE(X, LevPH, 0.0, 1.0)   \
  ORV_PT83_GRAPH_RANGE(X, LevUA, 0.0, 1.0)   \
  ORV_PT83_GRAPH_RANGE(X, LevPT, 0.0, 1.0)   \
  ORV_PT83_GRAPH_RANGE(X, LevABS, 0.0, 1.0)  \
  ORV_PT83_GRAPH_RANGE(X, LevUS, 0.0, 1.0)   \
  ORV_PT83_GRAPH_RANGE(X, Temp, 0.0, 1.0)    \
  ORV_PT83_GRAPH_RANGE(X, Time, 0.0, 60.0)   \
  ORV_PT83_GRAPH_RANGE(X, AllVol, 0.0, 1.0)  \
  ORV_PT83_GRAPH_RANGE(X, UniVol, 0.0, 1.0)

// Added by version "1.10".
#define ORV_PT83_GRAPH_FIELDS_V110(X) X(short, PLOTMode, 0)

#define ORV_PT83_GRAPH_FIELDS(X) ORV_PT83_GRAPH_FIELDS_V100(X) ORV_PT83_GRAPH_FIELDS_V110(X)

class CTdocPT83GraphPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83GraphPara, ORV_PT83_GRAPH_FIELDS)
};
