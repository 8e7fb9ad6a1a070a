// CRecalcPrintLayoutDlg: the Print Layout dialog: one result per page of
// type 1 or type 2, and the report blocks of each type, kept in the module
// ini (section RecalMode). A sample picture shows the page of the type
// chosen.
#pragma once

#include "Dialog.h"
#include "ModuleState.h"
#include "ReportPrinting.h"

class CRecalcPrintLayoutDlg : public CDialog {
 public:
  explicit CRecalcPrintLayoutDlg(CWnd* parent = nullptr);

  // Shows the dialog with the settings of the module ini; OK writes them
  // back, Cancel writes nothing. Answers the dialog's result.
  INT_PTR Run(const char* iniPath);

  // The type chosen: 0 type 1, 1 type 2, -1 none (a stored layout 3).
  int m_nLayout = 0;
  int m_bResult1 = 1;
  int m_bCalc1 = 0;
  int m_bDataList1 = 0;
  int m_bEPInfo1 = 0;
  int m_bResult2 = 1;
  int m_bDataList2 = 0;
  int m_bEPInfo2 = 0;

  // The sample picture shown (its bitmap id), 0 while none.
  UINT GetSampleShown() const { return m_nSample; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  // The checks of the type not chosen are greyed; the picture follows.
  void ApplyChoice();
  orv::pt::PrintLayoutSettings Settings() const;

  UINT m_nSample = 0;
};

namespace orv::pt {
// The dialog's template, for the program's module.
void RegisterPrintLayoutResources(ModuleState& module);
// The sample page of print type 1 (bitmap 261) or type 2 (262) drawn into
// box.
void DrawPrintSample(CDC& dc, UINT bitmapId, const CRect& box);
}  // namespace orv::pt
