// The document template of a single-document program, after the
// framework's classes: it makes the one document, the main frame and its
// views from their classes, opens a path into the document or empties it,
// and closes it. The template's strings (title, filter, extension) are the
// program's string of the resource id, split at '\n'; without one they are
// empty and the file dialogs list all files.
#pragma once

#include <functional>

#include "CmdTarget.h"
#include "OrvString.h"
#include "View.h"

class CDocument;
class CFrameWnd;

namespace orv {
template <typename T>
std::function<CDocument*()> DocumentClass() {
  return [] { return new T; };
}
template <typename T>
std::function<CFrameWnd*()> FrameClass() {
  return [] { return new T; };
}
}  // namespace orv

class CDocTemplate : public CCmdTarget {
 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt };

  CDocTemplate(UINT resourceId, std::function<CDocument*()> docClass, std::function<CFrameWnd*()> frameClass,
               std::function<CView*()> viewClass);
  ~CDocTemplate() override;

  // Opens path (null: a new empty document); the document, or null when it
  // cannot be opened (the framework's message was shown).
  virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
  virtual void SetDefaultTitle(CDocument* document);
  virtual BOOL SaveAllModified() = 0;
  virtual void CloseAllDocuments(BOOL endSession) = 0;
  virtual CDocument* GetOpenDocument() const = 0;
  virtual void RemoveDocument(CDocument* document) = 0;
  BOOL GetDocString(CString& text, DocStringIndex index) const;

  UINT m_nIDResource;

 protected:
  std::function<CDocument*()> m_docClass;
  std::function<CFrameWnd*()> m_frameClass;
  std::function<CView*()> m_viewClass;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;

  CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
  BOOL SaveAllModified() override;
  void CloseAllDocuments(BOOL endSession) override;
  CDocument* GetOpenDocument() const override { return m_pOnlyDoc; }
  void RemoveDocument(CDocument* document) override;

 private:
  CDocument* m_pOnlyDoc = nullptr;
};
