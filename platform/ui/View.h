// CView: a child window that shows a document, after the framework's class.
// It draws in OnDraw (screen, print and preview alike), hears the document's
// changes in OnUpdate, passes the commands it does not handle to its
// document, and runs the framework's print and preview flow: the program's
// OnPreparePrinting sets the page count and calls DoPreparePrinting (the
// print dialog, or the default printer for a direct print and the preview),
// OnBeginPrinting, then OnPrepareDC and OnPrint for each page, and
// OnEndPrinting. Views are made on the heap and delete themselves with their
// window.
#pragma once

#include <functional>

#include "CmdTarget.h"
#include "PrintInfo.h"
#include "Wnd.h"

class CDocument;
class CFrameWnd;
class CDocTemplate;
class CObject;
class CView;
class CSplitterWnd;

// What a frame's client area needs to build its views.
struct CCreateContext {
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  std::function<CView*()> m_pNewViewClass;
  CFrameWnd* m_pCurrentFrame = nullptr;
  CView* m_pLastView = nullptr;
};

namespace orv {
template <typename T>
std::function<CView*()> ViewClass() {
  return [] { return new T; };
}
}  // namespace orv

class CView : public CWnd, public CCmdTarget {
 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  // The child window under parent; the context's document takes the view.
  virtual BOOL Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect,
                      DWORD style = WS_CHILD | WS_VISIBLE);
  CFrameWnd* GetParentFrame() const;

  // After the document was opened or made: by default an update with hint 0.
  virtual void OnInitialUpdate();
  // By default the whole view is repainted.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

  // Printing. By default the preparation is DoPreparePrinting and a page
  // is OnDraw.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  // The print dialog (or, for a direct print and the preview, the
  // application's printer); on confirmation info->m_pPD->m_hDC holds the
  // printer context. FALSE when cancelled or no context can be made.
  BOOL DoPreparePrinting(CPrintInfo* info);
  // The framework's handlers, for the program's map: ID_FILE_PRINT with the
  // dialog, ID_FILE_PRINT_DIRECT without it, ID_FILE_PRINT_PREVIEW.
  void OnFilePrint(BOOL direct = FALSE);
  void OnFilePrintPreview();

  // The view's own map, then the document's. Every view takes the
  // framework's next and previous pane (ID_NEXT_PANE, ID_PREV_PANE) to its
  // splitter; outside a splitter both are off.
  BOOL OnCmdMsg(UINT id, int code, CCmdUI* cmdUI) override;

 protected:
  void OnPaint() override;
  void OnDestroy() override;
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

 private:
  friend class CDocument;
  // The splitter whose pane the view is; null outside one.
  CSplitterWnd* ParentSplitter() const;
};

namespace orv {
// Runs the print loop of view on the printer context the preparation left
// in info (the context is taken over). FALSE when the printer refused the
// document; the message was shown then.
BOOL RunPrintLoop(CView& view, CPrintInfo& info);
}  // namespace orv
