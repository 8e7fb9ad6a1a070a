// CKFGraphSetupDlg: how the curve of the current KF result is drawn: graph
// type, the screen and print colour and line size of both curves, the
// axis divisions and automatic or fixed ranges, with a preview of the KF
// library's sample curve drawn with the dialog's settings. Graph is the
// program's graph settings (CTdocHV83GraphPara or CTdocHC83GraphPara).
#pragma once

#include <memory>

#include "Controls.h"
#include "Dialog.h"
#include "GraphSetupFields.h"
#include "PaintedControls.h"
#include "TdocHC83GraphPara.h"
#include "TdocHV83GraphPara.h"

class CWDXGraph;

template <class Graph>
class CKFGraphSetupDlg : public CDialog {
 public:
  explicit CKFGraphSetupDlg(CWnd* parent = nullptr);
  ~CKFGraphSetupDlg() override;

  // The record's graph settings, in and out.
  Graph m_Graph;

  const orv::kf::GraphSetupFields& GetFields() const { return m_Fields; }
  const CWDXGraph& GetPreviewGraph() const { return *m_pPreview; }
  int GetPreviewWhite() const { return m_bPreviewWhite; }
  // How often the preview was drawn (a redraw shows in it).
  int GetPreviewDrawCount() const { return m_nPreviewDraws; }
  // Draws the preview into the rectangle (the preview control's client area).
  void PaintPreview(CDC& dc, const CRect& area);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelchangeGraphType();
  void OnSelchangeRangeMode();
  void OnColorSetup(int line);
  void OnSelchangeLineSize(int curve);
  void OnChangeDivision();

 private:
  // The controls read back where they read; a field that does not read
  // keeps its value until OK reports it.
  void SaveControls();
  void EnableRanges();
  void Redraw();

  orv::kf::GraphSetupFields m_Fields;
  CSpinButtonCtrl m_SpinX;
  CSpinButtonCtrl m_SpinY;
  std::unique_ptr<CColorSwatch> m_Swatch[orv::kf::kLineCount];
  std::unique_ptr<CPaintedArea> m_pPreviewArea;
  std::unique_ptr<CWDXGraph> m_pPreview;
  BOOL m_bInitialized = FALSE;
  int m_bPreviewWhite = 1;
  int m_nPreviewDraws = 0;
};

extern template class CKFGraphSetupDlg<CTdocHV83GraphPara>;
extern template class CKFGraphSetupDlg<CTdocHC83GraphPara>;
