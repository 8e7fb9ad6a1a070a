#include "TitrCurveSetupDlg.h"

#include <cstdio>

#include "ColorDialog.h"
#include "NumText.h"
#include "PaintedControls.h"
#include "QVariant.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"
#include "ViewPrinting.h"
#include "WxDC.h"

using namespace orv::pt;

// A colour swatch: filled with the colour of one style.
class CTitrCurveSetupDlg::Swatch : public CColorSwatch {
 public:
  using CColorSwatch::CColorSwatch;
};

// The preview control: its painting is the dialog's.
class CTitrCurveSetupDlg::PreviewArea : public CPaintedArea {
 public:
  explicit PreviewArea(CTitrCurveSetupDlg& dialog)
      : CPaintedArea([&dialog](CDC& dc, const CRect& client) { dialog.PaintPreview(dc, client); }) {}
};

namespace {

// The index of a combo box as the dialog exchanges it: an item that the
// stored value does not name leaves the value as it was.
void ExchangeIndex(CDataExchange* dx, int id, int& value) {
  int index = value;
  DDX_CBIndex(dx, id, index);
  if (dx->m_bSaveAndValidate && index >= 0) value = index;
}

LOGFONT PreviewFont() {
  LOGFONT font{};
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Liberation Sans");
  font.lfHeight = 90;
  return font;
}

}  // namespace

CTitrCurveSetupDlg::CTitrCurveSetupDlg(CWnd* parent)
    : CDialog(IDD_TITR_CURVE_SETUP, parent), m_pPreview(std::make_unique<PreviewGraph>()) {
  for (int curve = 0; curve < kCurveCount; ++curve) {
    const CurveControlIds& ids = kCurveControls[curve];
    AddCommandHandler(ids.lineButton, BN_CLICKED, [this, curve] { OnColorButton(curve, false); });
    AddCommandHandler(ids.printButton, BN_CLICKED, [this, curve] { OnColorButton(curve, true); });
    AddCommandHandler(ids.sizeCombo, CBN_SELCHANGE, [this, curve] { OnSelchangeLineSize(curve); });
    m_Swatch[curve] = std::make_unique<Swatch>(&m_Settings.lineColor[curve]);
    m_Swatch[kCurveCount + curve] = std::make_unique<Swatch>(&m_Settings.printColor[curve]);
  }
  for (int id : {IDC_CURVE_DIFF1ST, IDC_CURVE_SUBCH, IDC_CURVE_PLOT})
    AddCommandHandler(id, BN_CLICKED, [this] { OnCheck(); });
  for (int id : {IDC_CURVE_XGRAD, IDC_CURVE_YGRAD}) AddCommandHandler(id, EN_CHANGE, [this] { OnChangeDivision(); });
  AddCommandHandler(IDC_CURVE_STAT_TYPE, CBN_SELCHANGE, [this] { OnSelchangeStatType(); });
  AddCommandHandler(IDC_CURVE_RANGE_MODE, CBN_SELCHANGE, [this] { OnSelchangeRangeMode(); });
}

CTitrCurveSetupDlg::~CTitrCurveSetupDlg() = default;

BOOL CTitrCurveSetupDlg::OnInitDialog() {
  m_nColorMode = ReadColorMode();
  m_bInitialized = TRUE;
  m_SpinX.SubclassDlgItem(IDC_CURVE_XGRAD_SPIN, this);
  m_SpinY.SubclassDlgItem(IDC_CURVE_YGRAD_SPIN, this);
  m_SpinX.SetRange(1, 20);
  m_SpinY.SetRange(1, 20);
  for (int curve = 0; curve < kCurveCount; ++curve) {
    m_Swatch[curve]->SubclassDlgItem(kCurveControls[curve].lineSwatch, this);
    m_Swatch[kCurveCount + curve]->SubclassDlgItem(kCurveControls[curve].printSwatch, this);
  }
  m_pPreviewArea = std::make_unique<PreviewArea>(*this);
  m_pPreviewArea->SubclassDlgItem(IDC_CURVE_PREVIEW, this);

  // A PT-95 result has no reference channel.
  if (m_Inputs.kind == kModePT95) m_Settings.subCh = 0;

  FillComboWithStrings(*this, IDC_CURVE_RANGE_MODE, IDS_CURVE_RANGE_AUTO, 2);
  FillComboWithStrings(*this, IDC_CURVE_STAT_TYPE, IDS_CURVE_STAT_TYPE_FIRST, 3);
  for (const CurveControlIds& ids : kCurveControls) FillComboWithStrings(*this, ids.sizeCombo, IDS_CURVE_LINE_SIZE_FIRST, 5);
  CDialog::OnInitDialog();

  CString kind;
  kind.LoadString(CurveKindTextId(m_Inputs.stat));
  GetDlgItem(IDC_CURVE_KIND)->SetWindowText(kind);
  EnableGroups();
  SetSubCaption();
  EnableRangeRows();
  FillPreview();
  ApplyPreviewModes();
  return TRUE;
}

void CTitrCurveSetupDlg::DoDataExchange(CDataExchange* dx) {
  GraphSettings& s = m_Settings;
  ExchangeIndex(dx, IDC_CURVE_RANGE_MODE, s.autoRange);
  ExchangeIndex(dx, IDC_CURVE_STAT_TYPE, s.statType);
  DDX_Check(dx, IDC_CURVE_DIFF1ST, s.diff1st);
  DDX_Check(dx, IDC_CURVE_SUBCH, s.subCh);
  DDX_Check(dx, IDC_CURVE_PLOT, s.plotMode);
  DDX_Text(dx, IDC_CURVE_XGRAD, s.xGrad);
  DDV_MinMaxInt(dx, s.xGrad, 1, 20);
  DDX_Text(dx, IDC_CURVE_YGRAD, s.yGrad);
  DDV_MinMaxInt(dx, s.yGrad, 1, 20);
  for (int curve = 0; curve < kCurveCount; ++curve) {
    int size = s.lineWidth[curve] - 1;
    DDX_CBIndex(dx, kCurveControls[curve].sizeCombo, size);
    if (dx->m_bSaveAndValidate && size >= 0) SetCurveWidth(s, curve, size);
  }
  for (int row = 0; row < kRangeRowCount; ++row) {
    const RangeRowInfo& info = RangeRowOf(row);
    DDX_Text(dx, info.minId, s.rangeMin[row]);
    DDV_MinMaxDouble(dx, s.rangeMin[row], info.lowest, info.highest);
    DDX_Text(dx, info.maxId, s.rangeMax[row]);
    DDV_MinMaxDouble(dx, s.rangeMax[row], info.lowest, info.highest);
  }
}

// --- Enabling -------------------------------------------------------------------------

void CTitrCurveSetupDlg::EnableRangeRows() {
  for (int row = 0; row < kRangeRowCount; ++row) {
    const bool enabled = orv::pt::IsRangeRowEnabled(row, m_Settings.autoRange, m_Inputs);
    m_bRangeEnabled[row] = enabled;
    const RangeRowInfo& info = RangeRowOf(row);
    for (int id : {IDC_CURVE_RANGE_LABEL + 2 * row, IDC_CURVE_RANGE_TILDE + 2 * row, info.minId, info.maxId})
      EnableControl(*this, id, enabled);
  }
}

void CTitrCurveSetupDlg::EnableGroups() {
  const CurveGroupEnabling groups = CurveGroupsFor(m_Inputs, m_Settings.statType);
  for (int id : {IDC_CURVE_STAT_GROUP, IDC_CURVE_STAT_LABEL, IDC_CURVE_STAT_TYPE})
    EnableControl(*this, id, groups.statControls);
  const bool curves[kCurveCount] = {groups.mainCurve, groups.subCurve, groups.diffCurve, groups.tangCurve};
  for (int curve = 0; curve < kCurveCount; ++curve) {
    const CurveControlIds& ids = kCurveControls[curve];
    for (int id : {ids.group, ids.lineSwatch, ids.lineButton, ids.printSwatch, ids.printButton, ids.sizeLabel,
                   ids.sizeCombo})
      EnableControl(*this, id, curves[curve]);
  }
  EnableControl(*this, IDC_CURVE_DIFF1ST, groups.normalChecks);
  EnableControl(*this, IDC_CURVE_SUBCH, groups.normalChecks && groups.subCurve);
}

void CTitrCurveSetupDlg::SetSubCaption() {
  CString caption;
  caption.LoadString(SubCurveCaptionId(m_Inputs.stat, m_Settings.statType));
  GetDlgItem(IDC_CURVE_SUB_CAPTION)->SetWindowText(caption);
}

// --- Control events ---------------------------------------------------------------------

void CTitrCurveSetupDlg::OnColorButton(int curve, bool print) {
  COLORREF& color = print ? m_Settings.printColor[curve] : m_Settings.lineColor[curve];
  CColorDialog dialog(color, CC_FULLOPEN | CC_RGBINIT, this);
  if (dialog.DoModal() != IDOK) return;
  color = dialog.GetColor();
  ApplyPreviewModes();
  Invalidate();
  for (const auto& swatch : m_Swatch) swatch->Invalidate();
  RepaintPreview();
}

void CTitrCurveSetupDlg::OnSelchangeLineSize(int curve) {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kCurveControls[curve].sizeCombo));
  if (!combo || combo->GetCurSel() < 0) return;
  SetCurveWidth(m_Settings, curve, combo->GetCurSel());
  ApplyPreviewModes();
  RepaintPreview();
}

void CTitrCurveSetupDlg::OnCheck() {
  UpdateData(TRUE);
  ApplyPreviewModes();
  RepaintPreview();
}

void CTitrCurveSetupDlg::OnChangeDivision() {
  // Loading the controls changes the edits too; only the user's typing
  // counts. A division outside 1 to 20 leaves the preview as it is, and OK
  // reports it.
  if (!m_bInitialized || !m_pPreviewArea || !m_pPreviewArea->m_hWnd) return;
  bool changed = false;
  for (auto [id, division] : {std::pair{IDC_CURVE_XGRAD, &m_Settings.xGrad}, std::pair{IDC_CURVE_YGRAD, &m_Settings.yGrad}}) {
    CString text;
    GetDlgItem(id)->GetWindowText(text);
    int value = 0;
    if (orv::ParseIntText(text, value) && value >= 1 && value <= 20 && value != *division) {
      *division = value;
      changed = true;
    }
  }
  if (!changed) return;
  ApplyPreviewModes();
  RepaintPreview();
}

void CTitrCurveSetupDlg::OnSelchangeStatType() {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CURVE_STAT_TYPE));
  if (!combo || combo->GetCurSel() < 0 || combo->GetCurSel() == m_Settings.statType) return;
  // What the user typed stays when a field does not read.
  if (UpdateData(TRUE)) {
    UpdateData(FALSE);
  } else {
    m_Settings.statType = combo->GetCurSel();
  }
  EnableGroups();
  SetSubCaption();
  ApplyPreviewModes();
  RepaintPreview();
}

void CTitrCurveSetupDlg::OnSelchangeRangeMode() {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CURVE_RANGE_MODE));
  if (!combo || combo->GetCurSel() < 0) return;
  m_Settings.autoRange = combo->GetCurSel();
  EnableRangeRows();
}

// --- Preview ------------------------------------------------------------------------------

void CTitrCurveSetupDlg::FillPreview() {
  PreviewGraph& graph = *m_pPreview;
  for (int layer = 0; layer < kPreviewLayerCount; ++layer) {
    graph.InitializeData(layer);
    for (const PreviewPoint& p : PreviewExampleLayer(layer)) graph.AddData(layer, p.x, p.y);
  }
}

void CTitrCurveSetupDlg::ApplyPreviewModes() {
  PreviewGraph& graph = *m_pPreview;
  const COLORREF ink = m_nColorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255);
  graph.SetFrameStyle(CLineGraphStyle(ink, PS_SOLID, 1));
  graph.SetAxisStyle(CLineGraphStyle(m_nColorMode == 1 ? RGB(192, 192, 192) : RGB(96, 96, 96), PS_DOT, 1));
  graph.SetLeftMargin(6);
  graph.SetRightMargin(10);
  graph.SetTopMargin(8);
  graph.SetBottomMargin(6);
  // Labels on layer 0 only; every layer spans 0 to 100 both ways.
  for (int layer = 0; layer < kPreviewLayerCount; ++layer) {
    CAxisStyle x;
    CAxisStyle y;
    graph.GetXRangeStyle(layer, &x);
    graph.GetYRangeStyle(layer, &y);
    for (CAxisStyle* axis : {&x, &y}) {
      axis->SetMinRange(0.0);
      axis->SetMaxRange(100.0);
      axis->SetLabelType(2);
      axis->SetLabelFont(PreviewFont());
      axis->SetDimFont(PreviewFont());
      axis->SetLabelColor(ink);
      axis->SetDimColor(ink);
      axis->SetViewMode(0);
    }
    if (layer == 0) {
      x.SetViewMode(2);
      x.SetDimStr("mL");
      x.SetMinStr(CQVariant::DoubleToStr(0.0, 1, 0));
      x.SetMaxStr(CQVariant::DoubleToStr(20.0, 1, 0));
      y.SetViewMode(3);
      y.SetDimStr("Unit");
      y.SetMinStr(CQVariant::DoubleToStr(0.0, 1, 0));
      y.SetMaxStr(CQVariant::DoubleToStr(1.0, 1, 0));
    }
    graph.SetXRangeStyle(layer, x);
    graph.SetYRangeStyle(layer, y);
    const int curve = PreviewCurveOfLayer(layer);
    graph.SetLineGraphStyle(layer, CLineGraphStyle(m_Settings.lineColor[curve], m_Settings.lineStyle[curve],
                                                   m_Settings.lineWidth[curve]));
  }
  graph.SetDivX(m_Settings.xGrad);
  graph.SetDivY(m_Settings.yGrad);
  const PreviewModes modes = PreviewModesFor(m_Inputs.stat, m_Settings);
  for (int layer = 0; layer < kPreviewLayerCount; ++layer) {
    graph.SetGraphViewMode(layer, modes.shown[layer] ? 1 : 0);
    graph.SetGraphPlotflg(layer, modes.markers[layer] ? 1 : 0);
  }
}

void CTitrCurveSetupDlg::RepaintPreview() {
  if (m_pPreviewArea && m_pPreviewArea->m_hWnd) m_pPreviewArea->Invalidate();
}

void CTitrCurveSetupDlg::PaintPreview(CDC& dc, const CRect& area) {
  orv::shell::FillArea(dc, area, m_nColorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  m_pPreview->SetDrawSize(area.Width(), area.Height());
  m_pPreview->GraphDraw(&dc, area.left, area.top);
}
