#include "GraphSettingDlg.h"

#include <cstdlib>
#include <cstring>

#include "AxisStyle.h"
#include "CodePage.h"
#include "Controls.h"
#include "DialogTemplate.h"
#include "DataExchange.h"
#include "OverlayIds.h"

using namespace orv::overlay;

namespace {

constexpr double kSampleLevels[11] = {5.8, 7.3, 10.0, 15.2, 25.2, 45.5, 72.0, 85.8, 91.2, 93.3, 94.3};

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

CGraphSettingDlg::CGraphSettingDlg(CWnd* parent)
    : CDialog(IDD_GRAPH_SETTING, parent), m_preview(std::make_unique<COrvGraph>()) {}

CGraphSettingDlg::~CGraphSettingDlg() = default;

BOOL CGraphSettingDlg::OnInitDialog() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_RANGE_MODE));
  combo->ResetContent();
  // The list's entries as the template's initial data gives them.
  combo->AddString(orv::FromUtf8(orv::ByLanguage("Auto", "自動")).c_str());
  combo->AddString(orv::FromUtf8(orv::ByLanguage("Manual", "手動")).c_str());
  for (int i = 0; i < kLines; ++i) m_ColorButton[i].SubclassDlgItem(IDC_LINE_COLOR_FIRST + i, this);
  CDialog::OnInitDialog();

  m_previewArea.SubclassDlgItem(IDC_PREVIEW, this);
  m_previewArea.paint = [this](CDC& dc, const CRect& client) {
    const int saved = dc.SaveDC();
    dc.SelectStockObject(WHITE_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(&client);
    dc.RestoreDC(saved);
    m_preview->SetDrawSize(client.right, client.bottom);
    m_preview->GraphDraw(&dc, 0, 0);
  };

  LOGFONTA font{};
  font.lfHeight = std::atoi(Text(IDS_AXIS_FONT_SIZE).GetString());
  font.lfWeight = 400;
  font.lfCharSet = 1;  // the default character set
  std::strncpy(font.lfFaceName, Text(IDS_AXIS_FONT_NAME).GetString(), 31);
  font.lfFaceName[31] = '\0';
  CAxisStyle axis;
  m_preview->GetXRangeStyle(0, &axis);
  axis.SetLabelFont(font);
  m_preview->SetXRangeStyle(0, axis);
  m_preview->GetYRangeStyle(0, &axis);
  axis.SetLabelFont(font);
  m_preview->SetYRangeStyle(0, axis);
  m_preview->SetXLabelViewMode(0, 0);
  m_preview->SetYLabelViewMode(0, 0);
  for (int i = 0; i < kLines; ++i) {
    for (int k = 0; k <= 10; ++k) m_preview->AddData(i, -25.0 + 5.0 * i + 10.0 * k, kSampleLevels[k]);
    m_preview->SetGraphViewMode(i, 1);
    CLineGraphStyle line = m_preview->GetLineGraphStyle(i);
    line.SetColor(m_Style.GetIndexedLineStyle(i).GetColor());
    m_preview->SetLineGraphStyle(i, line);
  }
  AddCommandHandler(IDC_RANGE_MODE, CBN_SELCHANGE, [this] { OnRangeModeChange(); });
  OnRangeModeChange();
  return TRUE;
}

void CGraphSettingDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  const int g = m_Style.GetSelectSlot();
  if (!dx->m_bSaveAndValidate) {
    for (int i = 0; i < kLines; ++i) m_ColorButton[i].SetColor(m_Style.GetIndexedLineStyle(i).GetColor());
    m_nRangeMode = m_Style.GetRangeSwitch(g);
    m_dXMax = m_Style.GetRangeXMax(g);
    m_dXMin = m_Style.GetRangeXMin(g);
    m_dYMax = m_Style.GetRangeYMax(g);
    m_dYMin = m_Style.GetRangeYMin(g);
  }
  DDX_CBIndex(dx, IDC_RANGE_MODE, m_nRangeMode);
  DDX_Text(dx, IDC_X_MAX, m_dXMax);
  DDV_MinMaxDouble(dx, m_dXMax, kXLow, kXHigh);
  DDX_Text(dx, IDC_X_MIN, m_dXMin);
  DDV_MinMaxDouble(dx, m_dXMin, kXLow, kXHigh);
  DDX_Text(dx, IDC_Y_MAX, m_dYMax);
  DDV_MinMaxDouble(dx, m_dYMax, kYLow, kYHigh);
  DDX_Text(dx, IDC_Y_MIN, m_dYMin);
  DDV_MinMaxDouble(dx, m_dYMin, kYLow, kYHigh);
  if (dx->m_bSaveAndValidate) {
    for (int i = 0; i < kLines; ++i) m_Style.GetIndexedLineStyle(i).SetColor(m_ColorButton[i].GetColor());
    m_Style.SetRangeSwitch(g, m_nRangeMode);
    m_Style.SetRangeXMax(g, m_dXMax);
    m_Style.SetRangeXMin(g, m_dXMin);
    m_Style.SetRangeYMax(g, m_dYMax);
    m_Style.SetRangeYMin(g, m_dYMin);
  }
}

void CGraphSettingDlg::OnRangeModeChange() {
  const auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_RANGE_MODE));
  const BOOL manual = combo->GetCurSel() > 0 ? TRUE : FALSE;
  for (int id : {IDC_Y_MAX, IDC_Y_MIN, IDC_X_MIN, IDC_X_MAX}) GetDlgItem(id)->EnableWindow(manual);
}

LRESULT CGraphSettingDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == CColorPickerButton::ChangeSelectColorMessage()) {
    OnChangeSelectColor(wParam, lParam);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CGraphSettingDlg::OnChangeSelectColor(WPARAM id, LPARAM color) {
  if (id < static_cast<WPARAM>(IDC_LINE_COLOR_FIRST) || id >= static_cast<WPARAM>(IDC_LINE_COLOR_FIRST + kLines))
    return;
  const int line = static_cast<int>(id) - IDC_LINE_COLOR_FIRST;
  CLineGraphStyle style = m_preview->GetLineGraphStyle(line);
  style.SetColor(static_cast<COLORREF>(color));
  m_preview->SetLineGraphStyle(line, style);
  if (m_previewArea.m_hWnd) {
    m_previewArea.Invalidate(FALSE);
    m_previewArea.UpdateWindow();
  }
}

COLORREF CGraphSettingDlg::PreviewColor(int line) const { return m_preview->GetLineGraphStyle(line).GetColor(); }
