#include "KFGraphSetupDlg.h"

#include <type_traits>

#include "AnalysisShell.h"
#include "CodePage.h"
#include "ColorDialog.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "MessageBox.h"
#include "SetupDialogIds.h"
#include "WDXGraph.h"
#include "WxDC.h"

using namespace orv::kf;

namespace {

struct LineControls {
  int swatch;
  int setup;
};
// In the order of the line styles: screen unit, screen total, print unit,
// print total.
constexpr LineControls kLineControls[kLineCount] = {{IDC_KF_UNIT_SCREEN_SWATCH, IDC_KF_UNIT_SCREEN_SETUP},
                                                    {IDC_KF_TOTAL_SCREEN_SWATCH, IDC_KF_TOTAL_SCREEN_SETUP},
                                                    {IDC_KF_UNIT_PRINT_SWATCH, IDC_KF_UNIT_PRINT_SETUP},
                                                    {IDC_KF_TOTAL_PRINT_SWATCH, IDC_KF_TOTAL_PRINT_SETUP}};
constexpr int kLineSizeCombos[kGraphCurveCount] = {IDC_KF_UNIT_LINE_SIZE, IDC_KF_TOTAL_LINE_SIZE};

void Fill(CWnd& dialog, int id, std::initializer_list<std::pair<const char*, const char*>> items) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  if (!combo) return;
  combo->ResetContent();
  for (const auto& [english, japanese] : items) combo->AddString(orv::FromUtf8(orv::ByLanguage(english, japanese)).c_str());
}

int Selection(CWnd& dialog, int id) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  return combo ? combo->GetCurSel() : -1;
}

}  // namespace

template <class Graph>
CKFGraphSetupDlg<Graph>::CKFGraphSetupDlg(CWnd* parent)
    : CDialog(IDD_KF_GRAPH_SETUP, parent), m_pPreview(std::make_unique<CWDXGraph>()) {
  m_Graph.InitParameter();
  for (int line = 0; line < kLineCount; ++line) {
    m_Swatch[line] = std::make_unique<CColorSwatch>(&m_Fields.lines[line].color);
    AddCommandHandler(kLineControls[line].setup, BN_CLICKED, [this, line] { OnColorSetup(line); });
  }
  for (int curve = 0; curve < kGraphCurveCount; ++curve)
    AddCommandHandler(kLineSizeCombos[curve], CBN_SELCHANGE, [this, curve] { OnSelchangeLineSize(curve); });
  AddCommandHandler(IDC_KF_GRAPH_TYPE, CBN_SELCHANGE, [this] { OnSelchangeGraphType(); });
  AddCommandHandler(IDC_KF_RANGE_MODE, CBN_SELCHANGE, [this] { OnSelchangeRangeMode(); });
  for (int id : {IDC_KF_X_DIVISION, IDC_KF_Y_DIVISION}) AddCommandHandler(id, EN_CHANGE, [this] { OnChangeDivision(); });
}

template <class Graph>
CKFGraphSetupDlg<Graph>::~CKFGraphSetupDlg() = default;

template <class Graph>
BOOL CKFGraphSetupDlg<Graph>::OnInitDialog() {
  Fill(*this, IDC_KF_GRAPH_TYPE,
       {{"Time vs Unit", "時間 vs 単位水分量"}, {"Time vs Total", "時間 vs 総水分量"},
        {"Time vs Unit&Total", "時間 vs 単位水分量&総水分量"}});
  Fill(*this, IDC_KF_RANGE_MODE, {{"Auto", "オート"}, {"Fixed", "固定"}});
  for (int id : kLineSizeCombos)
    Fill(*this, id,
         {{"Thin line", "細線"}, {"Standard", "標準"}, {"Bold line1", "太線1"}, {"Bold line2", "太線2"},
          {"Bold line3", "太線3"}});
  for (int line = 0; line < kLineCount; ++line) m_Swatch[line]->SubclassDlgItem(kLineControls[line].swatch, this);
  m_pPreviewArea = std::make_unique<CPaintedArea>([this](CDC& dc, const CRect& area) { PaintPreview(dc, area); });
  m_pPreviewArea->SubclassDlgItem(IDC_KF_GRAPH_PREVIEW, this);
  m_SpinX.SubclassDlgItem(IDC_KF_X_DIVISION_SPIN, this);
  m_SpinY.SubclassDlgItem(IDC_KF_Y_DIVISION_SPIN, this);
  CDialog::OnInitDialog();

  m_bPreviewWhite = orv::shell::ReadColorMode();
  m_pPreview->SetBGColorMode(m_bPreviewWhite);
  m_bInitialized = TRUE;
  m_SpinX.SetRange(kDivisionLowest, kDivisionHighest);
  m_SpinY.SetRange(kDivisionLowest, kDivisionHighest);
  UpdateData(FALSE);
  if constexpr (std::is_same_v<Graph, CTdocHV83GraphPara>) {
    m_pPreview->InitializeKVPreviewMode();
  } else {
    m_pPreview->InitializeKCPreviewMode();
  }
  EnableRanges();
  return TRUE;
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::DoDataExchange(CDataExchange* dx) {
  GraphSetupFields& f = m_Fields;
  if (!dx->m_bSaveAndValidate && !m_bInitialized) LoadGraphSetupFields(m_Graph, f);
  DDX_CBIndex(dx, IDC_KF_GRAPH_TYPE, f.graphType);
  DDX_CBIndex(dx, IDC_KF_RANGE_MODE, f.rangeMode);
  for (int curve = 0; curve < kGraphCurveCount; ++curve) {
    int size = LineSizeSelection(f, curve);
    DDX_CBIndex(dx, kLineSizeCombos[curve], size);
    if (dx->m_bSaveAndValidate) SetLineSize(f, curve, size);
  }
  DDX_Text(dx, IDC_KF_X_DIVISION, f.xDivision);
  DDV_MinMaxInt(dx, f.xDivision, kDivisionLowest, kDivisionHighest);
  DDX_Text(dx, IDC_KF_Y_DIVISION, f.yDivision);
  DDV_MinMaxInt(dx, f.yDivision, kDivisionLowest, kDivisionHighest);
  for (int field = 0; field < kRangeFieldCount; ++field) {
    const RangeFieldInfo& info = RangeFieldOf(field);
    DDX_Text(dx, info.id, f.range[field]);
    DDV_MinMaxDouble(dx, f.range[field], info.lowest, info.highest);
  }
  if (dx->m_bSaveAndValidate) SaveGraphSetupFields(f, m_Graph);
}

// --- Changes ----------------------------------------------------------------------------

template <class Graph>
void CKFGraphSetupDlg<Graph>::SaveControls() {
  const int graphType = Selection(*this, IDC_KF_GRAPH_TYPE);
  const int rangeMode = Selection(*this, IDC_KF_RANGE_MODE);
  if (UpdateData(TRUE)) return;
  // The choice just made counts even while another field does not read.
  if (graphType >= 0) m_Fields.graphType = graphType;
  if (rangeMode >= 0) m_Fields.rangeMode = rangeMode;
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::OnSelchangeGraphType() {
  SaveControls();
  EnableRanges();
  Redraw();
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::OnSelchangeRangeMode() {
  SaveControls();
  EnableRanges();
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::OnColorSetup(int line) {
  CColorDialog dialog(m_Fields.lines[line].color, CC_FULLOPEN | CC_RGBINIT, this);
  if (dialog.DoModal() == IDOK) m_Fields.lines[line].color = dialog.GetColor();
  SaveControls();
  Redraw();
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::OnSelchangeLineSize(int curve) {
  SetLineSize(m_Fields, curve, Selection(*this, kLineSizeCombos[curve]));
  SaveControls();
  Redraw();
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::OnChangeDivision() {
  // Loading the edits changes them too; only what is typed afterwards
  // counts. A division outside 1 to 20 is left to OK, which reports it;
  // the preview keeps the last one it could draw.
  if (!m_bInitialized) return;
  bool changed = false;
  for (auto [id, division] : {std::pair{IDC_KF_X_DIVISION, &m_Fields.xDivision},
                              std::pair{IDC_KF_Y_DIVISION, &m_Fields.yDivision}}) {
    CWnd* edit = GetDlgItem(id);
    if (!edit) continue;
    CString text;
    edit->GetWindowText(text);
    int value = 0;
    if (orv::ParseIntText(text, value) && IsDivisionInRange(value) && value != *division) {
      *division = value;
      changed = true;
    }
  }
  if (changed) Redraw();
}

// --- Enabling and drawing ------------------------------------------------------------------

template <class Graph>
void CKFGraphSetupDlg<Graph>::EnableRanges() {
  const RangeEnabling enabling = RangeEnablingFor(m_Fields.rangeMode, m_Fields.graphType);
  for (int field = 0; field < kRangeFieldCount; ++field) {
    if (CWnd* edit = GetDlgItem(RangeFieldOf(field).id)) edit->EnableWindow(IsRangeFieldEnabled(enabling, field));
  }
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::Redraw() {
  for (const auto& swatch : m_Swatch)
    if (swatch->m_hWnd) swatch->Invalidate();
  if (m_pPreviewArea && m_pPreviewArea->m_hWnd) m_pPreviewArea->Invalidate();
}

template <class Graph>
void CKFGraphSetupDlg<Graph>::PaintPreview(CDC& dc, const CRect& area) {
  orv::shell::FillArea(dc, area, m_bPreviewWhite ? RGB(255, 255, 255) : RGB(0, 0, 0));
  // Drawn with what the dialog holds now, never the result's own points.
  Graph shown = m_Graph;
  SaveGraphSetupFields(m_Fields, shown);
  m_pPreview->SetParameter(&shown, 0);
  m_pPreview->SetDrawSize(area.Width(), area.Height());
  m_pPreview->GraphDraw(&dc, 0, 0);
  ++m_nPreviewDraws;
}

template class CKFGraphSetupDlg<CTdocHV83GraphPara>;
template class CKFGraphSetupDlg<CTdocHC83GraphPara>;
