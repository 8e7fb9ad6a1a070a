// The text panes: result information and data list.
#include <algorithm>
#include <cstdio>

#include "CorlaRecalcPTDoc.h"
#include "MainFrameIds.h"
#include "TitrViewDataList.h"
#include "TitrViewInformation.h"

namespace {

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Fills the pane and selects the font and text colour of the colour mode.
void Prepare(CDC* dc, CView& view, int colorMode, CFont& font, int height) {
  CRect client;
  view.GetClientRect(&client);
  dc->FillSolidRect(&client, colorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  dc->SetTextColor(colorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  LOGFONT lf{};
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Liberation Serif");
  lf.lfHeight = -height;
  font.CreateFontIndirect(&lf);
  dc->SelectObject(&font);
}

void Text(CDC* dc, int left, int top, int right, const CString& text, UINT align) {
  CRect box(left, top, right, top + 16);
  dc->DrawText(text, &box, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

void CTitrViewInformation::OnInitialUpdate() {
  m_nColorMode = orv::pt::ReadColorMode();
  CView::OnInitialUpdate();
}

void CTitrViewInformation::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_COLOR || hint == HINT_OPENED) m_nColorMode = orv::pt::ReadColorMode();
  Invalidate(FALSE);
}

void CTitrViewInformation::OnDraw(CDC* dc) {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (dc->IsPrinting() || !document) return;
  const CTdocPT83TitrData& record = *document->GetPT83TitrData();
  CFont title;
  Prepare(dc, *this, m_nColorMode, title, 21);
  CRect titleBox(0, 0, 330, 40);
  dc->DrawText(Load(record.GetFlagRecalc() ? IDS_INFO_TITLE_RECALC : IDS_INFO_TITLE), &titleBox,
               DT_CENTER | DT_SINGLELINE | DT_VCENTER);
  CFont body;
  LOGFONT lf{};
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Liberation Serif");
  lf.lfHeight = -12;
  body.CreateFontIndirect(&lf);
  dc->SelectObject(&body);
  int row = 0;
  auto line = [&](const CString& label, const CString& value, const CString& unit) {
    const int top = 50 + 16 * row++;
    Text(dc, 20, top, 100, label, DT_LEFT);
    Text(dc, 100, top, 210, value, DT_RIGHT);
    Text(dc, 212, top, 332, unit, DT_LEFT);
  };
  line(Load(IDS_INFO_SAMPLE_NO), record.GetFormattedSampleNo(), CString());
  line(Load(IDS_INFO_SAMPLE_ID), record.GetSampleID(), CString());
  ++row;
  for (int i = 0; i < 5; ++i) {
    if (!record.GetCalcParaFormulaFlag(static_cast<short>(i))) continue;
    CString label;
    label.Format(Load(IDS_INFO_CONC).GetString(), i + 1);
    line(label, record.GetFormattedCalcResult(i),
         record.GetCalcError(static_cast<short>(i)) ? CString() : record.GetCalcParaUnit(static_cast<short>(i)));
  }
  if (record.GetEPCount() < 1) {
    ++row;
    Text(dc, 0, 50 + 16 * row++, 330, Load(IDS_INFO_NO_EP), DT_CENTER);
  }
  for (int j = 0; j < record.GetEPCount(); ++j) {
    ++row;
    CString label;
    label.Format(Load(IDS_INFO_EP).GetString(), j + 1);
    line(label, record.GetFormattedEPDataVolume(j), Load(IDS_UNIT_ML));
    line(CString(), record.GetFormattedEPDataLevel(j), record.GetStrTitrParaDetectMainUnit());
  }
}

void CTitrViewDataList::OnInitialUpdate() {
  m_nColorMode = orv::pt::ReadColorMode();
  CView::OnInitialUpdate();
}

void CTitrViewDataList::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_COLOR || hint == HINT_OPENED) m_nColorMode = orv::pt::ReadColorMode();
  Invalidate(FALSE);
}

void CTitrViewDataList::OnDraw(CDC* dc) {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (dc->IsPrinting() || !document) return;
  const CTdocPT83TitrData& record = *document->GetPT83TitrData();
  CFont font;
  Prepare(dc, *this, m_nColorMode, font, 12);
  CRect client;
  GetClientRect(&client);
  Text(dc, 4, 2, 60, "No.", DT_RIGHT);
  Text(dc, 64, 2, 164, Load(IDS_UNIT_ML), DT_RIGHT);
  Text(dc, 168, 2, 268, record.GetStrTitrParaDetectMainUnit(), DT_RIGHT);
  const int rows = std::min<int>(record.GetDataListCnt(), std::max(0, static_cast<int>(client.Height()) - 20) / 16);
  for (int i = 0; i < rows; ++i) {
    const int top = 20 + 16 * i;
    CString number;
    number.Format("%d", i + 1);
    Text(dc, 4, top, 60, number, DT_RIGHT);
    Text(dc, 64, top, 164, record.GetFormattedDataListVolume(i), DT_RIGHT);
    Text(dc, 168, top, 268, record.GetFormattedDataListLevel(i), DT_RIGHT);
  }
}
