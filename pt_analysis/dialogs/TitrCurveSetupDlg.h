// CTitrCurveSetupDlg: how the current result's curve is drawn: which curves
// show, the screen and paper colour and line size of each, marker plotting,
// the axis divisions, and automatic or fixed axis ranges per quantity. A
// small preview draws example curves with the chosen styles.
#pragma once

#include <memory>

#include "Controls.h"
#include "CurveSetupFields.h"
#include "Dialog.h"
#include "PTXGraph.h"

class CDC;

namespace orv::pt {
// The preview's graph: the PT graph, of which the preview uses the graph
// engine's own operations on eight layers of example curves.
using PreviewGraph = CPTXGraph;
}  // namespace orv::pt

class CTitrCurveSetupDlg : public CDialog {
 public:
  explicit CTitrCurveSetupDlg(CWnd* parent = nullptr);
  ~CTitrCurveSetupDlg() override;

  // The record's graph parameters, in and out.
  orv::pt::GraphSettings m_Settings;
  // What the dialog knows of the record besides them.
  orv::pt::CurveSetupInputs m_Inputs;

  const orv::pt::PreviewGraph& GetPreviewGraph() const { return *m_pPreview; }
  bool IsRangeRowEnabled(int row) const { return m_bRangeEnabled[row]; }
  // Draws the preview into the rectangle (the preview control's client area).
  void PaintPreview(CDC& dc, const CRect& area);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnColorButton(int curve, bool print);
  void OnSelchangeLineSize(int curve);
  void OnCheck();
  void OnChangeDivision();
  void OnSelchangeStatType();
  void OnSelchangeRangeMode();

 private:
  class Swatch;
  class PreviewArea;

  void EnableRangeRows();
  void EnableGroups();
  void SetSubCaption();
  void FillPreview();
  void ApplyPreviewModes();
  void RepaintPreview();

  int m_nColorMode = 1;
  BOOL m_bInitialized = FALSE;
  bool m_bRangeEnabled[orv::pt::kRangeRowCount] = {};
  std::unique_ptr<orv::pt::PreviewGraph> m_pPreview;
  CSpinButtonCtrl m_SpinX;
  CSpinButtonCtrl m_SpinY;
  std::unique_ptr<Swatch> m_Swatch[2 * orv::pt::kCurveCount];
  std::unique_ptr<PreviewArea> m_pPreviewArea;
};
