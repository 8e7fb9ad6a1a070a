// CKFAnalysisDoc: the one document of a KF analysis program: it owns one
// result record (HV-83 in the volumetric program, HC-83 in the coulometric
// one) and the report builder, loads and saves the document through the
// record, runs the recalculation and set-up commands through their dialogs
// (RecordDialogs: filled by the dialogs' code), stamps the operator into
// every change, prepares printing for the views and asks the views to put
// the curve on the clipboard. CCorlaRecalcHVDoc and CCorlaRecalcHCDoc are
// its two programs' documents.
#pragma once

#include <functional>

#include "AnalysisDoc.h"
#include "KFDocumentLogic.h"
#include "KFProgram.h"
#include "KFRecalcPrint.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

template <class Record>
class CKFAnalysisDoc;

// The dialogs behind the document's commands. A record dialog loads copies
// of the record's parts, runs modally and, on IDOK only, writes its values
// back into the record; it answers the dialog's result. Unset: the command
// does nothing.
template <class Record>
struct RecordDialogs {
  std::function<int(Record& record)> sample;
  std::function<int(Record& record)> calcParameter;
  std::function<int(Record& record)> reagent;
  std::function<int(Record& record)> decimal;
  std::function<int(Record& record)> graph;
  std::function<void(Record& record)> viewMethod;
  std::function<void()> printLayout;
  // The exports take the document: its path and its graph go out too.
  std::function<void(CKFAnalysisDoc<Record>& document)> csv;
  std::function<void(CKFAnalysisDoc<Record>& document)> word;
};

template <class Record>
class CKFAnalysisDoc : public CAnalysisDoc {
 public:
  CKFAnalysisDoc();
  ~CKFAnalysisDoc() override;

  Record* GetTitrData() { return &m_TitrData; }
  const Record* GetTitrData() const { return &m_TitrData; }
  CKFRecalcPrint& GetReportBuilder() { return m_Print; }
  // The print layout (1 once a print was prepared).
  int GetPrintLayout() const { return m_nPrintLayout; }

  // The dialogs of this program's commands (one set per program).
  static RecordDialogs<Record>& Dialogs();

  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(LPCTSTR path) override;
  BOOL OnSaveDocument(LPCTSTR path) override;

  // After a confirmed dialog: recalculation when asked, the operator stamp,
  // the modified flag and the views' update with hint.
  void CommitEdit(LPARAM hint, bool recalculate);
  // Runs a record dialog; IDOK commits the edit.
  void RunRecordDialog(const std::function<int(Record&)>& dialog, LPARAM hint, bool recalculate);
  // Asks the views to put the titration curve on the clipboard.
  void CopyGraphToClipboard();

  int FlushPrintOut() override;
  int PreparePrintPages(CPrintInfo* info) override;
  void PrintPage(CDC* dc, CPrintInfo* info) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  void InitializePrint() override;

 protected:
  void SetEditOperator(const CString& name) override;

 private:
  void PrepareReportBuilder();
  void OnUpdateNeedsDocument(CCmdUI* cmdUI);

  int m_nPrintLayout = 0;
  orv::kf::PrintSwitches m_Switches;
  CKFRecalcPrint m_Print;
  Record m_TitrData;
};

class CCorlaRecalcHVDoc : public CKFAnalysisDoc<CTdocHV83TitrData> {};
class CCorlaRecalcHCDoc : public CKFAnalysisDoc<CTdocHC83TitrData> {};

extern template class CKFAnalysisDoc<CTdocHV83TitrData>;
extern template class CKFAnalysisDoc<CTdocHC83TitrData>;
