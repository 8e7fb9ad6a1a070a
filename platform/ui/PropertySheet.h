// Property sheets and their pages, after the framework's classes. A sheet is
// a dialog with one tab per page and the OK, Cancel and Apply buttons; a page
// is made from a dialog template of the module that was in force when the
// page was constructed, the first time its tab is shown. Only pages made so
// far take part in OK, Apply and Cancel.
#pragma once

#include <memory>
#include <vector>

#include "Dialog.h"
#include "ModuleState.h"

class wxBookCtrlEvent;
class wxNotebook;
class wxString;
class wxWindow;

constexpr int ID_APPLY_NOW = 0x3021;

class CPropertySheet;

namespace orv {
struct DialogTemplate;
// A template named "#<id>" is the template of that id; this layer knows no
// templates by other names (0).
UINT TemplateIdFromName(const char* name);
}  // namespace orv

class CPropertyPage : public CDialog {
 public:
  CPropertyPage();
  explicit CPropertyPage(UINT templateId, UINT captionId = 0);
  explicit CPropertyPage(const char* templateName, UINT captionId = 0);
  // Leaves the sheet it belongs to.
  ~CPropertyPage() override;

  // A modified page enables the sheet's Apply button.
  void SetModified(BOOL changed = TRUE);

  // The sheet's notifications. OnKillActive takes the page's values and
  // answers whether they passed; OnApply calls OnOK; OnQueryCancel lets
  // Cancel go ahead.
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  void OnOK() override;
  void OnCancel() override;
  virtual BOOL OnApply();
  virtual BOOL OnQueryCancel();

  BOOL PreTranslateMessage(MSG* msg) override;
  // WM_HELP that the page does not handle goes on to its sheet, as a child
  // window's help request goes to its parent.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  UINT m_nIDCaption = 0;

 private:
  friend class CPropertySheet;
  // Builds the page's controls on the sheet's empty tab window; FALSE when
  // the template is missing.
  BOOL CreateOn(wxWindow* tab);
  // The caption string when the page has one, else the template's caption.
  wxString TabText(const orv::DialogTemplate& pageTemplate) const;

  orv::ModuleState* m_pModule;
  CPropertySheet* m_pSheet = nullptr;
  BOOL m_bModified = FALSE;
  bool m_bShownBefore = false;
};

class CPropertySheet : public CWnd {
 public:
  CPropertySheet();
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;

  // Pages stay owned by the caller.
  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const;
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // With a window the page that is left must accept (OnKillActive).
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page);
  void SetTitle(const char* title);
  // The toolkit lays the tabs out on its own; the choice is only kept.
  void EnableStackedTabs(BOOL stacked) { m_bStacked = stacked; }

  // IDOK or IDCANCEL; -1 when a page's template is missing.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // The close box acts as Cancel.
  void OnClose() override;
  void OnDestroy() override;

  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;
  UINT m_nCurPage = 0;  // the page shown first
  BOOL m_bStacked = TRUE;

 private:
  friend class CPropertyPage;
  BOOL MakeWindow();
  void ActivatePage(int index);
  void OnPageChanging(wxBookCtrlEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  void PressOK();
  void PressCancel();
  void PressApply();
  void UpdateApplyButton();
  std::vector<CPropertyPage*> MadePages() const;

  std::vector<CPropertyPage*> m_pages;
  wxNotebook* m_book = nullptr;
  // The toolkit's handlers reach the sheet through this while it has its
  // window; a window deleted late by the toolkit finds null.
  std::shared_ptr<CPropertySheet*> m_self;
  bool m_bChangingPages = false;  // pages added or removed: no notifications
  bool m_modal = false;
  bool m_endRequested = false;
  int m_nModalResult = -1;
};
