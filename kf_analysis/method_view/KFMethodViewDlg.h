// The KF method views, read-only: the volumetric dialog with the titration
// and control parameter pages on tabs (CKFMethodViewDlg), the coulometric
// dialog on one page (CKFMethodViewHCDlg). Each pane puts the record's
// texts into its read-only edits and greys the rows the method does not
// use; nothing is written back.
#pragma once

#include "Dialog.h"
#include "KFMethodViewContent.h"
#include "TabCtrl.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

class CKFMethodPane : public CDialog {
 public:
  explicit CKFMethodPane(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  UINT GetTemplateId() const { return m_nIDTemplate; }
  // What the pane shows (filled when its controls are loaded).
  const orv::kf::MethodViewContent& GetContent() const { return m_content; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // The pane's texts and enabling for its record; empty without one.
  virtual orv::kf::MethodViewContent Content() const = 0;

  orv::kf::MethodViewContent m_content;
};

class CKFTitrParaPage : public CKFMethodPane {
 public:
  CKFTitrParaPage();
  CTdocHV83TitrData* m_pTitrData = nullptr;

 protected:
  orv::kf::MethodViewContent Content() const override;
};

class CKFCtrlParaPage : public CKFMethodPane {
 public:
  CKFCtrlParaPage();
  CTdocHV83TitrData* m_pTitrData = nullptr;

 protected:
  orv::kf::MethodViewContent Content() const override;
};

class CKFMethodViewDlg : public CKFMethodPane {
 public:
  explicit CKFMethodViewDlg(CWnd* parent = nullptr);
  ~CKFMethodViewDlg() override;

  // The record shown; set before DoModal, not owned.
  CTdocHV83TitrData* m_pTitrData = nullptr;
  CTabCtrl m_tabCtrl;

  // The pages (null before the first start-up).
  CKFTitrParaPage* GetTitrParaPage() const { return m_pTitrParaPage; }
  CKFCtrlParaPage* GetCtrlParaPage() const { return m_pCtrlParaPage; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  orv::kf::MethodViewContent Content() const override;
  // Shows the page of the selected tab and hides the other.
  void OnSelchangeTab();

 private:
  void AddPage(CKFMethodPane* page, int index, UINT titleId);

  CKFTitrParaPage* m_pTitrParaPage = nullptr;
  CKFCtrlParaPage* m_pCtrlParaPage = nullptr;
};

class CKFMethodViewHCDlg : public CKFMethodPane {
 public:
  explicit CKFMethodViewHCDlg(CWnd* parent = nullptr);
  CTdocHC83TitrData* m_pTitrData = nullptr;

 protected:
  orv::kf::MethodViewContent Content() const override;
};
