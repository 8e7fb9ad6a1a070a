#include "TitrViewInformation.h"

#include "CorlaRecalcPTDoc.h"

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
  if (hint == HINT_COLOR) m_nColorMode = orv::shell::ReadColorMode();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CTitrViewInformation::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (GetMapMode() == 0) SetScrollSizes(MM_TEXT, CSize(orv::pt::InformationContent::kTotalWidth, 10));
  CView::OnPrepareDC(dc, info);
}

void CTitrViewInformation::OnDraw(CDC* dc) {
  orv::shell::DrawInformationBuffered(*this, dc, m_nColorMode, [this](CDC& memory) {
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
  });
}
