#include "AnalysisViews.h"

#include <algorithm>

#include "AnalysisDoc.h"
#include "BackBufferDC.h"
#include "Clipboard.h"
#include "FrameworkIds.h"
#include "QListCtrl.h"
#include "WxDC.h"

namespace orv::shell {

void AddPrintCommands(CView& view) {
  view.OnCommandId(ID_FILE_PRINT, [&view] { view.OnFilePrint(FALSE); });
  view.OnCommandId(ID_FILE_PRINT_DIRECT, [&view] { view.OnFilePrint(TRUE); });
  view.OnCommandId(ID_FILE_PRINT_PREVIEW, [&view] { view.OnFilePrintPreview(); });
  // The document's update handler of a print command decides (it greys
  // them without a result); without one the command is on.
  for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
    view.OnUpdateCommandUI(id, [&view, id](CCmdUI* ui) {
      CDocument* document = view.GetDocument();
      if (!document || !document->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, ui)) ui->Enable(TRUE);
    });
  }
}

BOOL PrepareReportPrinting(CView& view, CAnalysisDoc* document, CPrintInfo* info) {
  if (!document || !info) return FALSE;
  const int pages = document->PreparePrintPages(info);
  const BOOL prepared = view.DoPreparePrinting(info);
  if (prepared && info->m_pPD->m_hDC) {
    CDC dc;
    dc.Attach(info->m_pPD->m_hDC);
    document->PrintPage(&dc, info);
    dc.Detach();
  }
  return pages > 0 && prepared ? TRUE : FALSE;
}

void PrintReportPage(CAnalysisDoc* document, CDC* dc, CPrintInfo* info) {
  if (document) document->OnPrint(dc, info);
}

void EndReportPrinting(CAnalysisDoc* document) {
  if (document) document->InitializePrint();
}

CAnalysisDoc* AnalysisDocumentOf(const CView& view) { return dynamic_cast<CAnalysisDoc*>(view.CView::GetDocument()); }

// --- Data list ------------------------------------------------------------------------

void AddDataListStyles(CREATESTRUCT& cs) { cs.style |= WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS; }

void ApplyListColors(CListCtrl& list, int colorMode) {
  const COLORREF paper = colorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  // The toolkit's list has one background for the texts and the empty area,
  // so the dark mode fills the whole pane black.
  list.SetTextBkColor(paper);
  list.SetBkColor(paper);
  list.SetTextColor(colorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

void SetDataListHeader(CListCtrl& list, UINT baseId) { orv::SetListHeader(list, baseId); }

void CopyCellText(LVITEM& item, const CString& text) {
  orv::MbsNCopy(item.pszText, text, static_cast<size_t>(item.cchTextMax - 1));
  item.pszText[item.cchTextMax - 1] = '\0';
}

BOOL AnswerCellRequest(NMHDR* header, LRESULT* result,
                       const std::function<bool(int row, int column, CString& text)>& cell) {
  *result = 0;
  if (header->code == NM_DBLCLK) return TRUE;
  if (header->code != LVN_GETDISPINFO) return FALSE;
  LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return TRUE;
  CString text;
  // A cell outside the record leaves the buffer as it is.
  if (cell(item.iItem, item.iSubItem, text)) CopyCellText(item, text);
  return TRUE;
}

// --- Information ----------------------------------------------------------------------

void CreateInformationFonts(CFont& body, CFont& title) {
  const InformationFonts fonts = ReadInformationFonts();
  body.CreatePointFont(fonts.bodySize, fonts.bodyFace);
  title.CreatePointFont(fonts.titleSize, fonts.titleFace);
}

void DrawInformationBuffered(CScrollView& view, CDC* dc, int colorMode, const std::function<void(CDC& memory)>& draw) {
  if (dc->IsPrinting()) return;
  CRect client;
  view.GetClientRect(&client);
  CBackBufferDC buffer;
  if (!buffer.Create(client.Width(), client.Height(), dc->GetSafeHdc())) return;
  CDC memory;
  memory.Attach(buffer);
  const COLORREF paper = colorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  memory.FillSolidRect(&client, paper);
  memory.SetTextColor(colorMode == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  memory.SetBkColor(paper);
  memory.SetWindowOrg(view.GetScrollPosition());
  draw(memory);
  memory.SetWindowOrg(0, 0);
  dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.Detach();
}

// --- Curve ------------------------------------------------------------------------

void DrawGraphBuffered(CView& view, CDC* dc, int colorMode, int minWidth, int minHeight,
                       const std::function<void(CDC& memory, int width, int height)>& draw) {
  // Reports come from the document's report builder, never from the view.
  if (dc->IsPrinting()) return;
  CRect client;
  view.GetClientRect(&client);
  CBackBufferDC buffer;
  if (!buffer.Create(client.Width(), client.Height(), dc->GetSafeHdc())) return;
  CDC memory;
  memory.Attach(buffer);
  memory.DPtoLP(&client);
  memory.FillSolidRect(&client, colorMode == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const int width = std::max(static_cast<int>(client.Width()), minWidth);
  const int height = std::max(static_cast<int>(client.Height()), minHeight);
  draw(memory, width, height);
  dc->BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
  memory.Detach();
}

BOOL CopyPictureToClipboard(CView& view, int width, int height,
                            const std::function<void(CDC& memory, int screenDpi)>& draw) {
  CClientDC screen(&view);
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, width, height)) return FALSE;
  CBitmap* previous = memory.SelectObject(&bitmap);
  memory.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
  draw(memory, screen.GetDeviceCaps(LOGPIXELSX));
  memory.SelectObject(previous);
  orv::SetClipboardBitmap(bitmap);
  return TRUE;
}

}  // namespace orv::shell
