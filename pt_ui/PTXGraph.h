// The titration-curve graph of PT results over the graph engine. Each result
// shown takes five layers of the engine (its data set), found by GetLayer:
//   kind 1  unit volume against time (stat titration)
//   kind 2  total volume against time (stat titration)
//   kind 3  first derivative against volume
//   kind 4  the main curve: level against volume, or against time (stat)
//   kind 5  the sub channel (set up and shown, never given points)
// On top of the engine's drawing come the end-point marks and tangent lines
// of every line layer and four position marks. One graph shows one result
// (data set 0) or up to ten overlaid results (data sets 0 to 9).
//
// The graph keeps no record: each operation reads the record it is handed,
// a PT-83 (or PT-42) record or a PT-95 record, one overload each.
// Texts it loads by id (volume dimension, label font) come from the string
// table of the module in force at the call, the calling program's.
//
// Sources: PTXGraph.cpp (data, end points, marks, drawing), PTXGraphSetup.cpp
// (SetParameter and the range rules), PTXGraphMulti.cpp (overlays).
// The object is large (over half a megabyte): keep it on the heap.
#pragma once

#include "EPDataCtrl.h"
#include "GraphRange.h"
#include "MultiGraphStyle.h"
#include "OrvGraph.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

// One position mark, in the coordinates of the main layer of data set 0.
struct CPTXGraphMark {
  double x = 0.0;
  double y = 0.0;
  int show = 0;
  int kind = 0;  // kept for the caller; the drawing does not use it
};

class CPTXGraph : public COrvGraph {
 public:
  // Data-set indexes whose five layers fit the engine's 512.
  static constexpr int kDataSetMax = 16;
  static constexpr int kMarkCount = 4;

  CPTXGraph();
  CPTXGraph(const CPTXGraph& src);
  CPTXGraph& operator=(const CPTXGraph& src);
  ~CPTXGraph() override;

  // kind 1 to 5: kind + 30 x index + 35; any other kind: 0.
  static int GetLayer(int kind, int index);

  // Loads the record's curve points and end points into data set index
  // (0 to 15); 0 and nothing changed for another index or no record.
  int SetData(const CTdocPT83TitrData* r, int index);
  int SetData(const CTdocPT95TitrData* r, int index);
  // The end points alone.
  int SetEPData(const CTdocPT83TitrData* r, int index);
  int SetEPData(const CTdocPT95TitrData* r, int index);
  // The record's graph settings become the look and ranges of data set
  // index; print nonzero takes the print styles with widths in device
  // pixels of the print resolution.
  int SetParameter(const CTdocPT83TitrData* r, int index, int print);
  int SetParameter(const CTdocPT95TitrData* r, int index, int print);

  // Overlays.
  // Which curves and labels the ten data sets show, by the record's switches.
  void ShowMultiGraph(const CTdocPT83TitrData* r);
  void ShowMultiGraph(const CTdocPT95TitrData* r);
  void SetMultiMode(int mode) { m_MultiMode = mode; }
  const CMultiGraphStyle& GetMultiGraphStyle() const { return m_MultiGraphStyle; }
  void SetMultiGraphStyle(const CMultiGraphStyle& style) { m_MultiGraphStyle = style; }
  // Clears data set index after its result left the caller's list (count:
  // the results left) and frees its list position.
  int DeleteData(int index, int count);
  // Data set index drawn with thick lines and larger marks (nonzero) or
  // normally.
  int EmphasisDisp(int emphasis, int index);

  // A layer above 511 answers 0; a negative one clears every layer. The
  // end points of the layers cleared go too, and the position marks are
  // hidden.
  int InitializeData(int layer) override;
  // The engine's drawing, then the end-point marks and tangents of every
  // line layer and the shown position marks; 0 (and nothing more) when the
  // engine answers 0.
  int GraphDraw(CDC* dc, int a, int b) override;

  // Mark n from 0 to 3 (others are ignored): magenta squares for 0 and 1,
  // black for 2 and 3, on the main layer of data set 0.
  void SetMark(int n, int kind, double x, double y);
  // A negative n hides all four.
  void ResetMark(int n);

  // The curve values of a device position in the main layer of data set 0;
  // 0 outside the plot area of the last drawing. The first argument is not used.
  int GetTitrValueFromPos(int unused, int px, int py, double* x, double* y);
  virtual int DrawTitrCrossPoint(CDC* dc, int unused, double x, double y);

  // Points added while a titration runs, to data set 0; the first argument
  // is not used.
  void AddRealtimeData(int unused, double x, double y);
  void AddRealtimeDiffData(int unused, double x, double y);
  // Level and total volume against time, and the volume added since the
  // previous call as the unit volume.
  void AddRealtimeStatData(int unused, double time, double volume, double level);
  int UpdateAutoRange(int unused);

  // n nonzero: preview at n dots per inch, which also becomes the print
  // resolution; 0 ends the preview only.
  void SetPreviewMode(int n);
  void SetPrintDPI(int dpi) { m_PrintDPI = dpi; }
  // Nonzero: black frame and labels for a light background; 0 white ones.
  // Applied by the next SetParameter.
  void SetBGColorMode(int mode) { m_BGColorMode = mode; }

  // Range rules.
  // x 0 to 1, y by the detection's unit (mV -50 to 50 ...).
  static CGraphRange GetGraphDefaultRange(int detectMode);
  // |v| rounded up to a whole number, tenths counting and hundredths not
  // (12.34 gives 13, 12.05 gives 12); the sign kept.
  static double GetGraphRangeVolume(double v);
  // v rounded up in magnitude to the step of the detection's unit.
  static double GetGraphRangeLevel(int detectMode, double v);

 protected:
  void SetGraphRangeStandardTitr(const CTdocPT83TitrData* r, int index);
  void SetGraphRangeStandardTitr(const CTdocPT95TitrData* r, int index);
  void SetGraphRangeStatTitr(const CTdocPT83TitrData* r, int index);
  void SetGraphRangeStatTitr(const CTdocPT95TitrData* r, int index);
  // The auto-range rules over the points of a layer. first, when given, is
  // in and out: nonzero moves the default range to the first point found.
  // Points that are not finite numbers are skipped.
  void CalcAutoRangeLevel(int layer, CGraphRange* range, int detectMode, int* first);
  void CalcAutoRangeSubCh(int layer, CGraphRange* range, int detectMode, int* first);
  void CalcAutoRangeStatLevel(int layer, CGraphRange* range, int detectMode, int* first);
  void CalcAutoRangeDiffLevel(int layer, CGraphRange* range);
  void CalcAutoRangeVolume(int layer, CGraphRange* range);

  static bool ValidDataSet(int index) { return index >= 0 && index < kDataSetMax; }
  static bool ValidLayer(int layer) { return layer >= 0 && layer < orv::kGraphDataMax; }

  CEPDataCtrl m_EPDataCtrl[orv::kGraphDataMax];  // one per layer of the engine
  int m_MultiMode;
  CPTXGraphMark m_Mark[kMarkCount];
  int m_PreviewFlag;
  int m_PreviewValue;
  int m_PrintDPI;     // dots per inch of the output device, for print styles
  int m_BGColorMode;  // nonzero: light background
  double m_LastStatVolume;
  CMultiGraphStyle m_MultiGraphStyle;

 private:
  // One body per operation for both record classes.
  template <class Record>
  int SetDataFrom(const Record& r, int index);
  template <class Record>
  int SetEPDataFrom(const Record& r, int index);
  template <class Record>
  int SetParameterFrom(const Record& r, int index, int print);
  template <class Record>
  void SetGraphRangeStandardFrom(const Record& r, int index);
  template <class Record>
  void SetGraphRangeStatFrom(const Record& r, int index);
  template <class Record>
  void ShowMultiGraphFrom(const Record& r);

  // The kinds of auto range over a layer's points.
  enum class AutoRange { kLevel, kSubCh, kStatLevel };
  void CalcAutoRange(int layer, CGraphRange* range, int detectMode, int* first, AutoRange kind);
  void SetMultiRange(int detectMode);
  void SetLayerRange(int layer, double xMin, double xMax, double yMin, double yMax);
  void SetLayerLineWidth(int layer, int width);
  // Label font, colours and decimals of an axis of a layer.
  void SetAxisLabel(int layer, bool xAxis, const LOGFONTA& font, int decimals);
};
