// CAnalysisDoc: what the documents of the analysis programs share: the
// operator questions before a save and before changes are dropped, the
// operator stamp, the close and end-of-session checks, Save with the
// operator question, Person responsible, the failure reports of an open,
// and the print steps the views hand over (the program's report builder
// does the work).
#pragma once

#include <functional>

#include "Document.h"
#include "PrintInfo.h"

class CAnalysisDoc : public CDocument {
 public:
  CAnalysisDoc();
  ~CAnalysisDoc() override;

  // The question before a save or before changes are dropped: 408 with the
  // current operator's name, 409 without one (Yes/No, No the default).
  int AskSaveQuestion();
  // 410: dropping the changes (Yes/No, No the default).
  int AskDiscardQuestion();
  // The current operator's name as the editing operator of the record;
  // nothing without a current operator.
  void StampOperator();

  // The frame asks before it closes: left-over print blocks go to the
  // printer, then the operator questions for a modified document.
  BOOL CanCloseFrame(CFrameWnd* frame) override;
  // The desktop session asks whether it may end: the operator questions for
  // a modified document first, then left-over print blocks go out. FALSE
  // keeps the session (the user kept the changes, or their save failed).
  BOOL QueryEndSession();

  // Command handlers.
  void OnFileSaveConfirm();
  virtual void OnUpdateFileSave(CCmdUI* cmdUI);
  void OnPersonResponsible();

  // Sends message to every view in the framework's order.
  void SendToViews(UINT message, WPARAM wParam);

  // Printing, forwarded to the program's report builder.
  // Prints what the report builder still holds; always 1.
  virtual int FlushPrintOut() = 0;
  virtual int PreparePrintPages(CPrintInfo* info) = 0;
  virtual void PrintPage(CDC* dc, CPrintInfo* info) = 0;
  virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
  virtual void InitializePrint() = 0;

 protected:
  // Writes name into the record as its editing operator.
  virtual void SetEditOperator(const CString& name) = 0;

  // The framework's open-failure message: cannotOpen for a file that does
  // not open (missing or held), else for one the record cannot read.
  void ReportOpenFailure(LPCTSTR path, bool cannotOpen);
  // The framework's save-failure message.
  void ReportSaveFailure(LPCTSTR path);
  // The folder of an opened document as the module ini's File/Folder (where
  // the next Open starts).
  void RememberFolder(LPCTSTR path);
  // Saves through the record's writer (0 when written) under the wait
  // cursor: a failure is reported and keeps the document modified; success
  // clears the flag.
  BOOL SaveRecord(LPCTSTR path, const std::function<int()>& save);
};

namespace orv::shell {
// The print dialog's pages: at most pages; none at all (0 to 0) without a
// page.
void SetPrintPageRange(CPrintInfo* info, int pages);
}  // namespace orv::shell
