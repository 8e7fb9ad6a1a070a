#include "View.h"

#include <wx/window.h>

#include "ControlWindows.h"
#include "DocWinApp.h"
#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "MessageBox.h"
#include "PrintPreview.h"
#include "Splitter.h"
#include "UiModule.h"
#include "WxDC.h"

CView::CView() {
  for (const UINT id : {ID_NEXT_PANE, ID_PREV_PANE}) {
    OnCommandId(id, [this, id] {
      if (CSplitterWnd* splitter = ParentSplitter()) splitter->ActivateNext(id == ID_PREV_PANE);
    });
    OnUpdateCommandUI(id, [this, id](CCmdUI* cmdUI) {
      CSplitterWnd* splitter = ParentSplitter();
      cmdUI->Enable(splitter && splitter->CanActivateNext(id == ID_PREV_PANE));
    });
  }
}

CSplitterWnd* CView::ParentSplitter() const {
  return GetWx() ? dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(GetWx()->GetParent())) : nullptr;
}

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect, DWORD style) {
  if (!orv::detail::CreateAs(*this, orv::ControlKind::Plain, "", style, 0, rect, parent, id)) return FALSE;
  // The view paints every pixel itself: nothing is erased before.
  GetWx()->SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return TRUE;
}

CFrameWnd* CView::GetParentFrame() const {
  for (wxWindow* window = GetWx() ? GetWx()->GetParent() : nullptr; window; window = window->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(window))) return frame;
  }
  return nullptr;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
  (void)sender;
  (void)hint;
  (void)hintObject;
  Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  (void)dc;
  if (info) info->m_bContinuePrinting = info->m_nCurPage <= info->GetMaxPage() || info->GetMaxPage() == 0;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CView::OnDestroy() {
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() { delete this; }

BOOL CView::OnCmdMsg(UINT id, int code, CCmdUI* cmdUI) {
  if (CCmdTarget::OnCmdMsg(id, code, cmdUI)) return TRUE;
  return m_pDocument ? m_pDocument->OnCmdMsg(id, code, cmdUI) : FALSE;
}

// --- Printing ------------------------------------------------------------------

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  (void)dc;
  (void)info;
}

void CView::OnPrint(CDC* dc, CPrintInfo* info) {
  (void)info;
  OnDraw(dc);
}

void CView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  (void)dc;
  (void)info;
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  if (!info || !info->m_pPD) return FALSE;
  CPrintDialog& dialog = *info->m_pPD;
  CDocWinApp* app = AfxGetDocApp();
  orv::PrinterInfo printer;
  DEVMODE settings;
  if (app) {
    app->GetPrinterDeviceDefaults(printer, settings);
  } else {
    printer = orv::GetDefaultPrinter();
    settings = printer.defaults;
  }
  if (info->m_bPreview || info->m_bDirect) {
    if (printer.isPdfFile && !info->m_bPreview && settings.outputFile.IsEmpty())
      settings.outputFile = orv::DirectPrintOutput(m_pDocument ? m_pDocument->GetPathName() : CString());
    dialog.SetChoice(printer, settings);
    if (dialog.m_hDC) ::DeleteDC(dialog.m_hDC);
    dialog.m_hDC = orv::CreatePrinterDC(printer, &settings);
  } else {
    dialog.SetChoice(printer, settings);
    if (dialog.DoModal() != IDOK) return FALSE;
    dialog.m_hDC = dialog.GetPrinterDC();
    orv::PrinterInfo chosen;
    if (app && dialog.GetDevMode() && orv::GetPrinterInfo(dialog.GetDeviceName(), chosen))
      app->SelectPrinter(chosen, *dialog.GetDevMode());
  }
  if (!dialog.m_hDC) return FALSE;
  // Pages count from 1, also where the page range was left at 0.
  if (dialog.m_nMinPage == 0 && dialog.m_nMaxPage > 0) dialog.m_nMinPage = 1;
  if (dialog.m_nFromPage == 0 && dialog.m_nToPage == 0) {
    dialog.m_nFromPage = dialog.m_nMinPage;
    dialog.m_nToPage = dialog.m_nMaxPage;
  }
  return TRUE;
}

void CView::OnFilePrint(BOOL direct) {
  CPrintInfo info;
  info.m_bDirect = direct;
  const bool printed = OnPreparePrinting(&info) && orv::RunPrintLoop(*this, info);
  if (CDocWinApp* app = AfxGetDocApp(); app && direct) app->OnDirectPrintEnded(printed);
}

void CView::OnFilePrintPreview() { orv::ShowPrintPreview(*this); }

namespace orv {

BOOL RunPrintLoop(CView& view, CPrintInfo& info) {
  if (!info.m_pPD || !info.m_pPD->m_hDC) return FALSE;
  CDC dc;
  dc.Attach(info.m_pPD->m_hDC);
  info.m_pPD->m_hDC = nullptr;
  view.OnBeginPrinting(&dc, &info);

  CString title = view.GetDocument() ? view.GetDocument()->GetTitle() : CString();
  DOCINFO docInfo{};
  docInfo.cbSize = sizeof docInfo;
  docInfo.lpszDocName = title;
  if (dc.StartDoc(&docInfo) < 0) {
    const CString why = GetLastDocumentError(dc.GetSafeHdc());
    view.OnEndPrinting(&dc, &info);
    CString text = LoadPlatformUiString(IDS_UI_FAILED_TO_START_PRINT);
    if (!why.IsEmpty()) text += CString("\n\n") + why;
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    return FALSE;
  }
  const UINT from = info.GetFromPage() ? info.GetFromPage() : info.GetMinPage();
  const UINT to = info.GetToPage() ? info.GetToPage() : info.GetMaxPage();
  bool failed = false;
  for (UINT page = from; page <= to && page != 0; ++page) {
    info.m_nCurPage = page;
    view.OnPrepareDC(&dc, &info);
    if (!info.m_bContinuePrinting) break;
    if (dc.StartPage() < 0) {
      failed = true;
      break;
    }
    info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    view.OnPrint(&dc, &info);
    if (dc.EndPage() < 0) {
      failed = true;
      break;
    }
  }
  if (failed) {
    dc.AbortDoc();
  } else {
    failed = dc.EndDoc() < 0;
  }
  const CString why = failed ? GetLastDocumentError(dc.GetSafeHdc()) : CString();
  view.OnEndPrinting(&dc, &info);
  if (failed) {
    CString text = LoadPlatformUiString(IDS_UI_FAILED_TO_START_PRINT);
    if (!why.IsEmpty()) text += CString("\n\n") + why;
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

}  // namespace orv
