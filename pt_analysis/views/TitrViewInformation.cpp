#include "TitrViewInformation.h"

#include "BackBufferDC.h"
#include "CorlaRecalcPTDoc.h"

CTitrViewInformation::CTitrViewInformation() {
  const orv::pt::InformationFonts fonts = orv::pt::ReadInformationFonts();
  m_BodyFont.CreatePointFont(fonts.bodySize, fonts.bodyFace);
  m_TitleFont.CreatePointFont(fonts.titleSize, fonts.titleFace);
  m_nColorMode = orv::pt::ReadColorMode();
}

orv::pt::InformationContent CTitrViewInformation::BuildContent() {
  CCorlaRecalcPTDoc* document = GetDocument();
  if (!document) return {};
  if (document->GetTitrDataKind() == orv::pt::kTitrDataPT95)
    return orv::pt::BuildInformation(*document->GetPT95TitrData());
  return orv::pt::BuildInformation(*document->GetPT83TitrData());
}

void CTitrViewInformation::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hintObject;
  if (hint == HINT_COLOR) m_nColorMode = orv::pt::ReadColorMode();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTitrViewInformation::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (GetMapMode() == 0) SetScrollSizes(MM_TEXT, CSize(orv::pt::InformationContent::kTotalWidth, 10));
  CView::OnPrepareDC(dc, info);
}

void CTitrViewInformation::OnDraw(CDC* dc) {
  if (dc->IsPrinting()) return;
  CRect client;
  GetClientRect(&client);
  CBackBufferDC buffer;
  if (!buffer.Create(client.Width(), client.Height(), dc->GetSafeHdc())) return;
  CDC memory;
  memory.Attach(buffer);
  const COLORREF paper = m_nColorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  memory.FillSolidRect(&client, paper);
  memory.SetTextColor(m_nColorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  memory.SetBkColor(paper);
  memory.SetWindowOrg(GetScrollPosition());

  const orv::pt::InformationContent content = BuildContent();
  constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  auto text = [&memory](const CString& value, CRect box, UINT align) {
    if (!value.IsEmpty()) memory.DrawText(value, &box, align | kLine);
  };
  CFont* previous = memory.SelectObject(&m_TitleFont);
  text(content.title, orv::pt::InfoTitleRect(), DT_CENTER);
  memory.SelectObject(&m_BodyFont);
  for (const orv::pt::InfoLine& line : content.lines) {
    switch (line.kind) {
      case orv::pt::InfoLineKind::kHeader:
        text(line.label, orv::pt::InfoLabelRect(line.row), DT_LEFT);
        text(line.value, orv::pt::InfoValueRect(line), DT_LEFT);
        break;
      case orv::pt::InfoLineKind::kValue:
        text(line.label, orv::pt::InfoLabelRect(line.row), DT_LEFT);
        text(line.value, orv::pt::InfoValueRect(line), DT_RIGHT);
        text(line.unit, orv::pt::InfoUnitRect(line.row), DT_LEFT);
        break;
      case orv::pt::InfoLineKind::kFullWidth:
        text(line.label, orv::pt::InfoValueRect(line), DT_CENTER);
        break;
      case orv::pt::InfoLineKind::kBlockTitle:
        text(line.label, orv::pt::InfoValueRect(line), DT_LEFT);
        break;
    }
  }
  memory.SelectObject(previous);
  SetScrollSizes(MM_TEXT, CSize(orv::pt::InformationContent::kTotalWidth, content.TotalHeight()), CSize(10, 10),
                 CSize(2, 2));
  memory.SetWindowOrg(0, 0);
  dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.Detach();
}
