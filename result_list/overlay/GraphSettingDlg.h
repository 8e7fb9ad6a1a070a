// The graph setting dialog of the superimpose window: the range of the
// overlay graph (Auto, or Manual with four limits) and the colour of each
// of its ten lines, shown at once on a preview of ten sample curves. It
// edits a copy of the graph's style, which goes back on OK.
#pragma once

#include <memory>

#include "ColorPickerButton.h"
#include "Dialog.h"
#include "MultiGraphStyle.h"
#include "OrvGraph.h"
#include "PaintedArea.h"

class CGraphSettingDlg : public CDialog {
 public:
  static constexpr int kLines = 10;
  // The limits the number checks allow.
  static constexpr double kXLow = 0.0, kXHigh = 9999.9999;
  static constexpr double kYLow = -99999.999, kYHigh = 99999.999;

  explicit CGraphSettingDlg(CWnd* parent = nullptr);
  ~CGraphSettingDlg() override;

  CMultiGraphStyle m_Style;
  int m_nRangeMode = -1;
  double m_dXMax = 0.0;
  double m_dXMin = 0.0;
  double m_dYMax = 0.0;
  double m_dYMin = 0.0;
  CColorPickerButton m_ColorButton[kLines];

  // The preview's line colour, for the tests' look.
  COLORREF PreviewColor(int line) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnRangeModeChange();
  void OnChangeSelectColor(WPARAM id, LPARAM color);

  std::unique_ptr<COrvGraph> m_preview;
  orv::overlay::PaintedArea m_previewArea;
};
