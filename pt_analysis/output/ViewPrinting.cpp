#include "ViewPrinting.h"

#include "CorlaRecalcPTDoc.h"
#include "FrameworkIds.h"
#include "PrivateProfile.h"

namespace orv::pt {

void AddPrintCommands(CView& view) {
  view.OnCommandId(ID_FILE_PRINT, [&view] { view.OnFilePrint(FALSE); });
  view.OnCommandId(ID_FILE_PRINT_DIRECT, [&view] { view.OnFilePrint(TRUE); });
  view.OnCommandId(ID_FILE_PRINT_PREVIEW, [&view] { view.OnFilePrintPreview(); });
}

BOOL PrepareReportPrinting(CView& view, CCorlaRecalcPTDoc* document, CPrintInfo* info) {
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

void PrintReportPage(CCorlaRecalcPTDoc* document, CDC* dc, CPrintInfo* info) {
  if (document) document->OnPrint(dc, info);
}

void EndReportPrinting(CCorlaRecalcPTDoc* document) {
  if (document) document->InitializePrint();
}

CCorlaRecalcPTDoc* DocumentOf(const CView& view) {
  return dynamic_cast<CCorlaRecalcPTDoc*>(view.CView::GetDocument());
}

int ReadColorMode() {
  CPrivateProfile ini(ProgramIniPath(), 0);
  return ini.Get("Etcetera", "Graph", 1) ? 1 : 0;
}

}  // namespace orv::pt
