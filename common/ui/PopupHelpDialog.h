// Dialogs of the suite that give context help: a dialog that shows the help
// of the control asked about, a property page that opens its help book on
// F1, and a property sheet that hands F1 to its active page and has no
// Close command. Derived classes name the control-to-topic table and the
// help book; the books lie in the suite's system folder, beside sysinfo.ini.
//
// This toolkit draws no question-mark button in the caption: F1 asks about
// the control that has the focus, and Shift+F1 turns the pointer into the
// question mark until the next click.
#pragma once

#include "Dialog.h"
#include "HtmlHelp.h"
#include "PropertySheet.h"

class CPopupHelpDialog : public CDialog {
 public:
  CPopupHelpDialog();
  CPopupHelpDialog(UINT templateId, CWnd* parent);
  CPopupHelpDialog(const char* templateName, CWnd* parent);
  ~CPopupHelpDialog() override;

  // Pairs of control id and help context id, ended by a control id of 0;
  // null (the default) for none.
  virtual const DWORD* GetHelpIDs();
  virtual const char* GetHelpFilename();

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The book of the popups; empty: the program's help book.
  CString m_strHelpFile;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  virtual BOOL OnHelpInfo(HELPINFO* info);

 private:
  bool IsOwnWindow(HWND window) const;
};

class CPopupHelpPropertyPage : public CPropertyPage {
 public:
  CPopupHelpPropertyPage();
  CPopupHelpPropertyPage(UINT templateId, UINT captionId);
  CPopupHelpPropertyPage(const char* templateName, UINT captionId);
  ~CPopupHelpPropertyPage() override;

  virtual const DWORD* GetHelpIDs();
  virtual const char* GetHelpFilename();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Opens the page's help book from the system folder at its default topic.
  virtual LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
};

class CPopupHelpPropertySheet : public CPropertySheet {
 public:
  CPopupHelpPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  CPopupHelpPropertySheet(const char* caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPopupHelpPropertySheet() override;

  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Hands the help request to the active page.
  virtual LRESULT OnHelp(WPARAM wParam, LPARAM lParam);

 private:
  // A page that passes the request back to the sheet ends it here.
  bool m_bForwarding = false;
};
