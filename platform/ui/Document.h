// CDocument: the data of a document program with its path, title, modified
// flag and views, after the framework's class. The framework's open and save
// steps, the save question before changes are dropped, the standard reports
// of a failed load or save, and the broadcast of changes to the views with a
// hint (UpdateAllViews). Toolkit-free apart from the views it holds.
#pragma once

#include <exception>
#include <vector>

#include "CmdTarget.h"
#include "Collections.h"
#include "Object.h"
#include "OrvString.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CObject, public CCmdTarget {
 public:
  CDocument();
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  // Also the caption of the document's frames.
  virtual void SetTitle(LPCTSTR title);
  const CString& GetPathName() const { return m_strPathName; }
  // The title becomes the file name; addToMRU: the path joins the
  // application's recent-file list.
  virtual void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE);
  void ClearPathName() { m_strPathName.Empty(); }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  // Views, in the order they joined.
  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& position) const;
  const std::vector<CView*>& GetViews() const { return m_viewList; }
  // OnUpdate of every view but sender, in view order.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  virtual void DeleteContents() {}
  // Empties the document (no path, not modified).
  virtual BOOL OnNewDocument();
  // Reads the document through Serialize; a failure is reported with the
  // framework's message and answers FALSE.
  virtual BOOL OnOpenDocument(LPCTSTR path);
  // Writes it through Serialize, crash-safely; FALSE after a reported failure.
  virtual BOOL OnSaveDocument(LPCTSTR path);
  // Destroys the document's frames, then the document (when auto-deleted).
  virtual void OnCloseDocument();
  // The framework's report of a failed load or save: the message that fits
  // the exception (a missing file, a file in use, a bad format, a full
  // disk), else defaultId (0: the standard open or save failure).
  virtual void ReportSaveLoadException(LPCTSTR path, const std::exception* e, BOOL saving, UINT defaultId);
  // Asked before the frame closes; TRUE lets it close.
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  // The framework's question "Save changes to ...?" for a modified document
  // (Yes saves, No drops the changes, Cancel keeps the document open);
  // FALSE to keep it.
  virtual BOOL SaveModified();
  // Saves under path (null: asks for a name first); replace: the document
  // takes the new path.
  virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
  // Saves in place, asking for a name only when the document has none.
  virtual BOOL DoFileSave();
  // The frame asks this when the last view went.
  virtual void OnChangedViewList();

  void Serialize(CArchive& ar) override;

  BOOL m_bAutoDelete = TRUE;
  CDocTemplate* m_pDocTemplate = nullptr;

 protected:
  // ID_FILE_SAVE and ID_FILE_SAVE_AS of the document's map.
  void OnFileSave();
  void OnFileSaveAs();

  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  std::vector<CView*> m_viewList;
};

namespace orv {
// The message the framework shows for a failed load or save of path.
CString SaveLoadFailureText(const char* path, const std::exception* e, bool saving);
}  // namespace orv
