// The print steps the three views of the PT analysis program share: the
// document sets the page count and builds the report for the printer the
// framework's preparation gave; each page comes from the built report; the
// end of a print drops it.
#pragma once

#include "View.h"

class CCorlaRecalcPTDoc;

namespace orv::pt {

// The view's print commands: print with the dialog, without it, preview.
void AddPrintCommands(CView& view);
BOOL PrepareReportPrinting(CView& view, CCorlaRecalcPTDoc* document, CPrintInfo* info);
void PrintReportPage(CCorlaRecalcPTDoc* document, CDC* dc, CPrintInfo* info);
void EndReportPrinting(CCorlaRecalcPTDoc* document);
// The colour mode of the views: Etcetera/Graph of the module ini, 1 white
// background (the default), 0 dark.
int ReadColorMode();

// A view of the program's document with the shared print steps; the
// framework's view class it builds on is Base.
template <typename Base>
class ReportPrintingView : public Base {
 public:
  ReportPrintingView() { AddPrintCommands(*this); }

  CCorlaRecalcPTDoc* GetDocument() const;
  BOOL OnPreparePrinting(CPrintInfo* info) override { return PrepareReportPrinting(*this, GetDocument(), info); }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    PrintReportPage(GetDocument(), dc, info);
    Base::OnPrint(dc, info);
  }
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override {
    (void)dc;
    (void)info;
    EndReportPrinting(GetDocument());
  }
};

CCorlaRecalcPTDoc* DocumentOf(const CView& view);

template <typename Base>
CCorlaRecalcPTDoc* ReportPrintingView<Base>::GetDocument() const {
  return DocumentOf(*this);
}

}  // namespace orv::pt
