// What the three views of every analysis program share: the print steps
// (the document counts and builds the report, each page comes from it, the
// end of a print drops it), the data list's style, columns and colours, the
// information view's fonts and colour mode, and the off-screen drawing of
// the curve and the information with the clipboard picture of the curve.
#pragma once

#include <functional>

#include "AnalysisShell.h"
#include "DC.h"
#include "ListView.h"
#include "ScrollView.h"
#include "View.h"

class CAnalysisDoc;
class CListCtrl;


namespace orv::shell {

// The view's print commands: print with the dialog, without it, preview.
void AddPrintCommands(CView& view);
BOOL PrepareReportPrinting(CView& view, CAnalysisDoc* document, CPrintInfo* info);
void PrintReportPage(CAnalysisDoc* document, CDC* dc, CPrintInfo* info);
void EndReportPrinting(CAnalysisDoc* document);
CAnalysisDoc* AnalysisDocumentOf(const CView& view);

// A view of the program's document (Doc) with the shared print steps; the
// framework's view class it builds on is Base.
template <typename Base, typename Doc>
class ReportPrintingView : public Base {
 public:
  ReportPrintingView() { AddPrintCommands(*this); }

  Doc* GetDocument() const { return dynamic_cast<Doc*>(CView::GetDocument()); }
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    return PrepareReportPrinting(*this, AnalysisDocumentOf(*this), info);
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    PrintReportPage(AnalysisDocumentOf(*this), dc, info);
    Base::OnPrint(dc, info);
  }
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override {
    (void)dc;
    (void)info;
    EndReportPrinting(AnalysisDocumentOf(*this));
  }
};

// --- Data list ------------------------------------------------------------------------

// Report style, owner data, selection always shown, bordered.
void AddDataListStyles(CREATESTRUCT& cs);
// Black on white (1) or white on black (0).
void ApplyListColors(CListCtrl& list, int colorMode);
// A cell text into the list's buffer, cut to its size.
void CopyCellText(LVITEM& item, const CString& text);
// The display-text request of an owner-data list: the cell the handler
// gives for (row, column) when it answers true. Other notifications: FALSE.
BOOL AnswerCellRequest(NMHDR* header, LRESULT* result,
                       const std::function<bool(int row, int column, CString& text)>& cell);

template <typename Doc>
class DataListView : public ReportPrintingView<CListView, Doc> {
 public:
  DataListView() { m_nColorMode = ReadColorMode(); }

  // The text of a cell of the current record; false outside its rows and
  // columns (the list's buffer stays as it is).
  virtual bool CellText(int row, int column, CString& text) = 0;

  // The columns of the set whose first string is baseId.
  void SetHeader(UINT baseId);
  // The colour mode from the module ini.
  void ApplyColorMode() {
    m_nColorMode = ReadColorMode();
    ApplyListColors(this->GetListCtrl(), m_nColorMode);
  }
  int GetColorMode() const { return m_nColorMode; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    AddDataListStyles(cs);
    return CListView::PreCreateWindow(cs);
  }
  // The owner-data list asks each shown cell's text.
  BOOL OnNotifyReflect(NMHDR* header, LRESULT* result) override {
    return AnswerCellRequest(header, result,
                             [this](int row, int column, CString& text) { return CellText(row, column, text); });
  }

  int m_nColorMode = 1;
};

void SetDataListHeader(CListCtrl& list, UINT baseId);
template <typename Doc>
void DataListView<Doc>::SetHeader(UINT baseId) {
  SetDataListHeader(this->GetListCtrl(), baseId);
}

// --- Information ----------------------------------------------------------------------

// Body and title font from the module ini with the program's defaults.
void CreateInformationFonts(CFont& body, CFont& title);
// Draws through a buffer of the client size: paper of the colour mode,
// text black on white or white on black, origin at the scroll position.
void DrawInformationBuffered(CScrollView& view, CDC* dc, int colorMode, const std::function<void(CDC& memory)>& draw);

template <typename Doc>
class InformationView : public ReportPrintingView<CScrollView, Doc> {
 public:
  InformationView() {
    CreateInformationFonts(m_BodyFont, m_TitleFont);
    m_nColorMode = ReadColorMode();
  }

  int GetColorMode() const { return m_nColorMode; }
  const CFont& GetBodyFont() const { return m_BodyFont; }
  const CFont& GetTitleFont() const { return m_TitleFont; }

 protected:
  CFont m_BodyFont;
  CFont m_TitleFont;
  int m_nColorMode = 1;
};

// --- Curve ------------------------------------------------------------------------

// The sizes of the curve: a smaller pane shows the top-left part of the
// smallest drawing; the clipboard's picture has one size.
struct GraphSizes {
  static constexpr int kMinDrawWidth = 250;
  static constexpr int kMinDrawHeight = 200;
  static constexpr int kClipboardWidth = 300;
  static constexpr int kClipboardHeight = 240;
};

// The curve's view of the program's document, with its colour mode.
template <typename Doc>
class GraphView : public ReportPrintingView<CView, Doc>, public GraphSizes {
 public:
  int GetColorMode() const { return m_nColorMode; }

 protected:
  int m_nColorMode = 1;
};

// The curve through a buffer of the client size on the paper of the colour
// mode; draw gets the buffer and the drawing size (the client size, at
// least minWidth x minHeight).
void DrawGraphBuffered(CView& view, CDC* dc, int colorMode, int minWidth, int minHeight,
                       const std::function<void(CDC& memory, int width, int height)>& draw);
// A width x height picture on white, drawn by draw (with the screen's
// horizontal resolution in dots per inch), put on the clipboard. FALSE when
// the picture cannot be made.
BOOL CopyPictureToClipboard(CView& view, int width, int height,
                            const std::function<void(CDC& memory, int screenDpi)>& draw);

}  // namespace orv::shell
