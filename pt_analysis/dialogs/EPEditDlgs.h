// The dialogs of the end-point commands:
//   CEPConditionsDlg             "Set EP conditions": the detection conditions
//                                of the method copy it holds
//   CDeleteEPDlg                 "Delete EP": one enabled end point, confirmed
//   CPinPointEPDlg               "Pin-point EP", modeless, owned by the
//                                document: an end point at a volume or fitted
//                                between two data points
//   CCompulsiveIntersectionDlg   "Compulsive intersection": the end point
//                                where two tangents cross
// The last two show their tentative end points in the document's preview.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "EPEditing.h"
#include "TdocPT83Method.h"
#include "TdocPT95Method.h"

class CCorlaRecalcPTDoc;

class CEPConditionsDlg : public CDialog {
 public:
  // kind: 0 a PT-83/PT-42 result, 1 a PT-95 result; detectMain: the main
  // detection mode, for the unit of the end levels.
  CEPConditionsDlg(int kind, short detectMain, CWnd* parent = nullptr);

  // The method copy; OK writes the conditions into it.
  CTdocPT83Method m_Method83;
  CTdocPT95Method m_Method95;
  orv::pt::EPConditionFields m_Fields;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void ApplyEnabling();

  int m_nKind;
  short m_nDetectMain;
};

class CDeleteEPDlg : public CDialog {
 public:
  explicit CDeleteEPDlg(CCorlaRecalcPTDoc* document, CWnd* parent = nullptr);

 protected:
  BOOL OnInitDialog() override;
  // "Delete": asks, then deletes the chosen end point from the record.
  void OnOK() override;

 private:
  void ShowSelected();

  CCorlaRecalcPTDoc* m_pDocument;
};

class CPinPointEPDlg : public CDialog {
 public:
  explicit CPinPointEPDlg(CCorlaRecalcPTDoc* document);
  ~CPinPointEPDlg() override;

  // Each command: ranges, labels and the first data point, then shown.
  void Start();
  // A click on the curve at volume (found 0: outside the plot).
  void OnCurveClick(int found, double volume);

  // 0 the direct method, 1 from two data points.
  int m_nMethod = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  int DataCount() const;
  orv::pt::CurvePoint PointAt(int n) const;
  void ApplyMethod();
  void ShowPoints();
  void WritePreview();
  void OnVolumeChange();
  void OnAdd();

  CCorlaRecalcPTDoc* m_pDocument;
  CSpinButtonCtrl m_Spin1;
  CSpinButtonCtrl m_Spin2;
  orv::pt::CurvePoint m_Pending;  // the direct method's end point
  double m_dVolume = 0.0;
  int m_nFirst = 1;
  int m_nSecond = 1;
  bool m_bShowing = false;  // the dialog writes its own controls
};

class CCompulsiveIntersectionDlg : public CDialog {
 public:
  explicit CCompulsiveIntersectionDlg(CCorlaRecalcPTDoc* document, CWnd* parent = nullptr);

  orv::pt::TangentNumbers m_Numbers;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ReadNumbers();
  void ShowPoints();

  CCorlaRecalcPTDoc* m_pDocument;
  CSpinButtonCtrl m_Spin[4];
  bool m_bShowing = false;
};
