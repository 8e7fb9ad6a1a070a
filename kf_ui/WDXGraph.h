// The titration graph of KF results over the graph engine: the unit
// moisture of each measuring interval and the accumulated moisture over the
// elapsed time, for HV-83 and HC-83 results alike. Data set 0 carries the
// time axis (its curve hidden), set 1 the accumulated moisture, set 2 the
// unit moisture. The same object serves the screen, the settings preview and
// the printed reports (GetPrintJob).
//
// Texts it loads by id (axis font, units) come from the KF library's table
// and the common library's unit texts, whatever program calls.
// The object is large (over half a megabyte): keep it on the heap.
#pragma once

#include "OrvGraph.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;
class CTdocHC83GraphPara;
class CTdocHV83GraphPara;

class CWDXGraph : public COrvGraph {
 public:
  static constexpr int kTimeSet = 0;
  static constexpr int kTotalSet = 1;
  static constexpr int kUnitSet = 2;

  CWDXGraph();
  CWDXGraph(const CWDXGraph& src);
  CWDXGraph& operator=(const CWDXGraph& src);
  ~CWDXGraph() override;

  int InitializeParameter(int set) override;
  int InitializeData(int set) override;
  int GraphDraw(CDC* dc, int x, int y) override;

  // The HC-83 (KC) or HV-83 (KV) look after resetting set (-1: all sets);
  // 0 when the engine refuses the reset, which changes nothing.
  virtual int InitializeKCParameter(int set);
  virtual int InitializeKVParameter(int set);
  // The look and a fixed sample curve for the graph settings preview.
  virtual int InitializeKCPreviewMode();
  virtual int InitializeKVPreviewMode();

  // Nonzero (the default): black frame and axis texts for a light
  // background; 0 white ones. Applied by the next look.
  void SetBGColorMode(int mode) { m_BGColorMode = mode; }
  int GetBGColorMode() const { return m_BGColorMode; }

  // Loads the record's points, sets the axis ranges (computed or stored) and
  // applies its graph settings. dpi: the printer's resolution when printing,
  // 0 on screen. 0 when the points cannot be cleared or for no record.
  int SetData(const CTdocHC83TitrData* r, int dpi);
  int SetData(const CTdocHV83TitrData* r, int dpi);
  // The graph settings alone: pens (screen, or print widths in points made
  // printer pixels), grid divisions and which curves show. 1; 0 for none.
  int SetParameter(const CTdocHC83GraphPara* graph, int dpi);
  int SetParameter(const CTdocHV83GraphPara* graph, int dpi);

  // The automatic time range: 30 s, or the next multiple of 30 s at or above
  // the latest time when that is larger. Non-finite times are left out.
  static double AutoTimeMax(double tMax, double t);
  // Widens [min, max] by halves of its width until value lies within it
  // (at or above max counts as outside). Non-finite values are left out.
  static void AutoWiden(double value, double& min, double& max);

 protected:
  int m_BGColorMode;

 private:
  int ApplyLook(int set, bool volumetric);
  int PreviewMode(bool volumetric);
  template <class Record>
  int SetDataFrom(const Record& r, int dpi);
  template <class Graph>
  int SetParameterFrom(const Graph& graph, int dpi);
  void SetSetRange(int set, double xMin, double xMax, double yMin, double yMax);
};
