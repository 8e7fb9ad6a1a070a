// CCorlaRecalcPTDoc: the one document of the PT analysis program. It owns
// the PT-83 record (PT-83 and PT-42 results), the PT-95 record and the
// report builder, picks
// the record by the document's name, loads and saves the document through
// the record, asks the operator before a save and before changes are
// dropped, stamps the current operator into every changed result, and tells
// the views what changed through update hints.
#pragma once

#include <functional>

#include "AnalysisLogic.h"
#include "EPEditing.h"
#include "AnalysisDoc.h"
#include "PTXPrint.h"
#include "PrintInfo.h"
#include "ReportPrinting.h"
#include "TdocPT83EPData.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95EPData.h"
#include "TdocPT95TitrData.h"

class CWnd;
class CFrameWnd;

// Update hints.
constexpr LPARAM HINT_REDRAW = 0;
constexpr LPARAM HINT_RESULT = 4;
constexpr LPARAM HINT_COLOR = 6;
constexpr LPARAM HINT_OPENED = 9;
constexpr LPARAM HINT_NEW = 10;

class CCorlaRecalcPTDoc : public CAnalysisDoc {
 public:
  CCorlaRecalcPTDoc();
  ~CCorlaRecalcPTDoc() override;

  int GetTitrDataKind() const { return m_nTitrDataKind; }
  CTdocPT83TitrData* GetPT83TitrData() { return &m_PT83; }
  CTdocPT95TitrData* GetPT95TitrData() { return &m_PT95; }

  // Steps 2 to 5 of every accepted edit, after the change was written into
  // the record: recalculation when results depend on it, the operator
  // stamp, the modified flag and the views' update with hint.
  void CommitEdit(LPARAM hint, bool recalculate);
  // Asks the views to put the titration curve on the clipboard.
  void CopyGraphToClipboard(int mode);
  // Prints what the report builder still holds; always 1.
  int FlushPrintOut() override;

  // Printing (the views hand their print steps here; CorlaRecalcPTDocPrint.cpp).
  int PreparePrintPages(CPrintInfo* info) override;
  void PrintPage(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void InitializePrint() override;
  // The Print Layout command: a sheet left part-filled is printed first.
  void OnPrintLayout();
  // The report builder the print steps call; null puts the document's own
  // back (tests follow the calls through one of theirs).
  void UseReportBuilder(orv::pt::ReportBuilder* builder) { m_pReportBuilder = builder ? builder : &m_PrintCalls; }
  orv::pt::PrintRecord GetPrintRecord();

  // The pin-point EP dialog exists and shows.
  bool IsPinPointEPDlgVisible() const;
  // A click on the curve for the pin-point EP dialog: found 1 with the
  // titration values at the point, else (0, 0, 0).
  void SetPinPointFromCurve(int found, double volume, double potential);
  // Where SetPinPointFromCurve hands the values (the pin-point dialog).
  std::function<void(int found, double volume, double potential)> m_PinPointCurveHandler;

  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(LPCTSTR path) override;
  BOOL OnSaveDocument(LPCTSTR path) override;
  void Serialize(CArchive& ar) override;

  // Command handlers.
  void OnUpdateFileSave(CCmdUI* cmdUI) override;
  void OnCopyTitrCurve();
  // The method of the current result, read-only.
  void OnViewMethod();
  // What a result is computed from and how its curve is drawn
  // (CorlaRecalcPTDocRecalc.cpp).
  void OnSample();
  void OnReagent();
  void OnUpdateReagent(CCmdUI* cmdUI);
  void OnFormula();
  void OnConstantList();
  void OnAllConstantList();
  void OnDecimal();
  void OnTitrCurveSetup();

  // CSV export, word-processor report and the data-entry commands
  // (CorlaRecalcPTDocOutput.cpp).
  void OnCsvFormat();
  void OnWordReport();
  // The save and discard questions of a close when the document is
  // changed; false when the user keeps it or its save failed.
  bool SaveOrDropChanges();
  void OnDataNew();
  void OnDataEdit();
  void OnDataZoom();
  void OnUpdateDataZoom(CCmdUI* cmdUI);
  void OnDataReadList();
  // The end points of the PT-83 / PT-95 record detected again from its
  // curve and method (no recalculation, stamp or modified flag).
  void RedetectPT83();
  void RedetectPT95();

  // The end-point commands (CorlaRecalcPTDocEdit.cpp): detection
  // conditions, Delete EP, Pin-point EP, Compulsive intersection.
  void OnEPConditions();
  void OnUpdateEPConditions(CCmdUI* cmdUI);
  void OnDeleteEP();
  void OnUpdateDeleteEP(CCmdUI* cmdUI);
  void OnPinPointEP();
  void OnUpdatePinPointEP(CCmdUI* cmdUI);
  void OnCompulsiveIntersection();
  void OnUpdateCompulsiveIntersection(CCmdUI* cmdUI);
  // The tentative end points of an editing dialog: the four slots of the
  // current kind cleared, then written from points (type 5 or 6); cross 1
  // draws the cross point too; the views redraw.
  void ShowEPPreview(short type, const orv::pt::CurvePoint* points, int count, int cross);
  // All four slots disabled, no cross point; nothing redrawn.
  void ClearEPPreview();
  // A hand-set end point (type 5 or 6, enabled) into the current record,
  // with the four tangent points of a compulsive intersection (else null).
  void AddHandSetEP(short type, const orv::pt::CurvePoint& point, const double* tanVol = nullptr,
                    const double* tanLev = nullptr);
  // The end of a pin-point edit: 1 adds the end point with the edit commit
  // sequence, 2 cancels; the preview is cleared and the views rebuilt.
  void FinishPinPointEP(int how, const orv::pt::CurvePoint& point = {});

  // The modeless pin-point EP dialog while it exists, else null.
  CWnd* m_pPinPointEPDlg = nullptr;
  // Direct pin-point preview on: the curve view also draws a cross point.
  int m_bEPPreview = 0;
  CTdocPT83EPData m_EPPreview83[4];
  CTdocPT95EPData m_EPPreview95[4];
  // The report layout read at the start of a print (1 to 4).
  int m_nPrintLayout = 1;
  CPTXPrint m_Print;

 private:
  orv::pt::ReportBuilderOf<CPTXPrint> m_PrintCalls{m_Print};
  orv::pt::ReportBuilder* m_pReportBuilder = &m_PrintCalls;

 protected:
  void SetEditOperator(const CString& name) override;

 private:
  // Hands the module ini and its section "RecalMode" to the report builder.
  void PrepareReportBuilder();
  void AddRecalcCommands();
  void AddEPEditCommands();
  void ShowConstantList(int displayMode);
  void MapOutputCommands();

  int m_nTitrDataKind = orv::pt::kTitrDataPT83;
  CTdocPT83TitrData m_PT83;
  CTdocPT95TitrData m_PT95;
};

namespace orv::pt {
// The id of the message "ORV::PTX::CoptGraphToClipboard" the views answer.
UINT CopyGraphMessage();
}  // namespace orv::pt
