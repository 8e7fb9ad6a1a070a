#include "DocTemplate.h"

#include <string>

#include "DocWinApp.h"
#include "Document.h"
#include "FrameWnd.h"
#include "UiModule.h"

CDocTemplate::CDocTemplate(UINT resourceId, std::function<CDocument*()> docClass,
                           std::function<CFrameWnd*()> frameClass, std::function<CView*()> viewClass)
    : m_nIDResource(resourceId),
      m_docClass(std::move(docClass)),
      m_frameClass(std::move(frameClass)),
      m_viewClass(std::move(viewClass)) {}

CDocTemplate::~CDocTemplate() = default;

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
  text.Empty();
  const CString all = orv::LoadProgramString(m_nIDResource);
  std::string rest = all.str();
  for (int i = 0; i < index; ++i) {
    const size_t newline = rest.find('\n');
    if (newline == std::string::npos) return FALSE;
    rest.erase(0, newline + 1);
  }
  text = CString(rest.substr(0, rest.find('\n')));
  return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_docClass) return nullptr;
  CDocument* document = m_docClass();
  if (document) document->m_pDocTemplate = this;
  return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other) {
  if (!m_frameClass) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = document;
  context.m_pNewViewClass = m_viewClass;
  context.m_pNewDocTemplate = this;
  CFrameWnd* frame = m_frameClass();
  if (!frame) return nullptr;
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    // A frame whose window could not be made never reached PostNcDestroy.
    if (!frame->m_hWnd) delete frame;
    return nullptr;
  }
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
  if (frame) frame->InitialUpdateFrame(document, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* document) {
  if (!document) return;
  CString title;
  if (!GetDocString(title, docName) || title.IsEmpty())
    title = orv::LoadProgramString(AFX_IDS_UNTITLED, orv::IDS_UI_UNTITLED);
  document->SetTitle(title);
}

CSingleDocTemplate::~CSingleDocTemplate() {
  // The document outlives its frame only when the program ends without
  // closing it.
  if (m_pOnlyDoc) {
    CDocument* document = m_pOnlyDoc;
    m_pOnlyDoc = nullptr;
    document->m_pDocTemplate = nullptr;
    if (document->m_bAutoDelete) delete document;
  }
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible) {
  CDocument* document = nullptr;
  CFrameWnd* frame = nullptr;
  bool created = false;
  bool frameCreated = false;
  if (m_pOnlyDoc) {
    document = m_pOnlyDoc;
    if (!document->SaveModified()) return nullptr;
    frame = AfxGetMainFrame();
  } else {
    document = CreateNewDocument();
    if (!document) return nullptr;
    m_pOnlyDoc = document;
    created = true;
  }
  if (!frame) {
    frame = CreateNewFrame(document, nullptr);
    if (!frame) {
      if (created) {
        m_pOnlyDoc = nullptr;
        delete document;
      }
      return nullptr;
    }
    frameCreated = true;
  }

  if (!path) {
    SetDefaultTitle(document);
    if (!document->OnNewDocument()) {
      if (frameCreated) frame->DestroyWindow();  // the document goes with it
      return nullptr;
    }
  } else {
    if (!document->OnOpenDocument(path)) {
      if (frameCreated) {
        frame->DestroyWindow();
      } else if (document->IsModified()) {
        // The failed load has already changed the document: it becomes a
        // new, empty one, never the old content under its old path.
        SetDefaultTitle(document);
        document->ClearPathName();
        if (!document->OnNewDocument()) {
          frame->DestroyWindow();
          return nullptr;
        }
        document->UpdateAllViews(nullptr);
      }
      return nullptr;
    }
    document->SetPathName(path);
  }

  CDocWinApp* app = AfxGetDocApp();
  if (frameCreated && app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  InitialUpdateFrame(frame, document, makeVisible);
  return document;
}

BOOL CSingleDocTemplate::SaveAllModified() { return m_pOnlyDoc ? m_pOnlyDoc->SaveModified() : TRUE; }

void CSingleDocTemplate::CloseAllDocuments(BOOL endSession) {
  (void)endSession;
  if (m_pOnlyDoc) m_pOnlyDoc->OnCloseDocument();
}

void CSingleDocTemplate::RemoveDocument(CDocument* document) {
  if (document == m_pOnlyDoc) m_pOnlyDoc = nullptr;
}
