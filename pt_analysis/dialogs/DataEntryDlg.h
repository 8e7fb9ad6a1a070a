// The dialogs of the data-entry commands of the Japanese menu:
//   CDataEditDlg         the result's method data on two tabs: method name,
//                        titration mode and form with the pre-titration
//                        steps, and the gain (1 to 10)
//   CDiffZoomDlg         the range of data-list numbers of the first-
//                        derivative zoom
//   CDataListReadDlg     the data-list file to read and the detection method
#pragma once

#include "Dialog.h"
#include "PropertySheet.h"
#include "QListCtrl.h"

class CTdocPT83TitrData;

// Tab "メソッド1": reading it back writes the method name, titration mode and
// titration form straight into the record.
class CDataEditMethodPage : public CPropertyPage {
 public:
  explicit CDataEditMethodPage(CTdocPT83TitrData* record);

  CString m_strMethodName;
  int m_nTitrMode = 0;
  int m_nTitrForm = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // Tabs change without taking the values; OK takes them (OnApply).
  BOOL OnSetActive() override { return TRUE; }
  BOOL OnKillActive() override { return TRUE; }
  BOOL OnApply() override;

 private:
  CTdocPT83TitrData* m_pRecord;
  CQListCtrl m_StepList;
};

// Tab "メソッド2": the control parameter gain.
class CDataEditGainPage : public CPropertyPage {
 public:
  explicit CDataEditGainPage(int gain);

  int m_nGain;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnSetActive() override { return TRUE; }
  BOOL OnKillActive() override { return TRUE; }
  BOOL OnApply() override { return UpdateData(TRUE); }
};

// OK takes the first tab and then the second; a tab that refuses its values
// comes to the front and the dialog stays. The gain reaches the record only
// when both passed.
class CDataEditDlg : public CPropertySheet {
 public:
  explicit CDataEditDlg(CTdocPT83TitrData* record, CWnd* parent = nullptr);

  INT_PTR DoModal() override;

  CDataEditMethodPage m_MethodPage;
  CDataEditGainPage m_GainPage;

 protected:
  BOOL OnInitDialog() override;

 private:
  CTdocPT83TitrData* m_pRecord;
};

class CDiffZoomDlg : public CDialog {
 public:
  // count: the data points of the record; both numbers lie in 1 .. count.
  explicit CDiffZoomDlg(int count, CWnd* parent = nullptr);

  int m_nFirst = 1;
  int m_nLast;
  int m_nCount;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

class CDataListReadDlg : public CDialog {
 public:
  // detectMode: the record's main detection mode (1 "Ch1,mV" to 11).
  explicit CDataListReadDlg(int detectMode, CWnd* parent = nullptr);

  CString m_strPath;
  // Combo index: the detection mode - 1.
  int m_nDetect;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnBrowse();
};
