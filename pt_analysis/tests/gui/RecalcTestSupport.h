// The recalculation dialogs under test: a document opened from a copy of a
// result, a view that records the document's update hints, a PT-95 result
// that recalculates, and the steps a user takes in a modal dialog (found by
// its caption, so a dialog opened from another one is told apart).
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "Controls.h"
#include "CorlaRecalcPTDoc.h"
#include "GuiTest.h"
#include "ModalDialogTest.h"
#include "OperatorCtrl.h"
#include "Tda7DocumentBuilder.h"
#include "View.h"
#include "WxText.h"

namespace orv::test {

// Records the hints of the document's updates.
class HintSpy : public CView {
 public:
  void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(hint); }
  void OnDraw(CDC*) override {}
  std::vector<LPARAM> hints;
};

// A PT-95 result that recalculates: one end point at 7.40 mL and the first
// formula EP1*TF1*C1/S with the sample size 2.0000 (two decimals, half up).
inline CTdocPT95TitrData PT95Result() {
  CTdocPT95TitrData r;
  tda7::NameVariables(r);
  CTdocPT95EPData ep;
  ep.SetType(0);
  ep.SetEnable(1);
  ep.SetVolume("7.4000");
  ep.SetLevel("512.3");
  r.AddEPDataEP(ep);
  r.SetUnitModel("PT-95");
  r.SetSampleName("Vinegar");
  r.SetSampleSize("2.0000");
  r.SetSampleUnit("g");
  r.SetDecimalSampDigit(2);
  r.SetDecimalSampFraction(0);
  r.SetConstTF(0, "1.00000");
  r.SetCalcParaEpPositionSet(0, 1);
  r.SetCalcParaFormula(0, "EP1*TF1*C1/S");
  r.SetCalcParaUnit(0, "%");
  r.SetCalcParaDigit(0, 4);
  r.SetCalcParaFraction(0, 0);
  r.SetCalcParaStdValue(0, "3.70");
  r.SetCalcParaPermit(0, "0.05");
  for (short i = 1; i < 5; ++i) r.SetCalcParaEpPositionSet(i, 0);
  r.SetConstParaConcCoeff(0, "1.00000");
  r.ConcCalculation(0);
  return r;
}

class RecalcDialogTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    COperatorCtrl().SetOperator("Sato");
  }

  // A fresh document on a copy of the file, the hint spy among its views.
  CCorlaRecalcPTDoc& Open(const std::string& from, const std::string& name) {
    document_ = std::make_unique<CCorlaRecalcPTDoc>();
    document_->m_bAutoDelete = FALSE;
    EXPECT_TRUE(document_->OnNewDocument());
    const std::string path = Copy(from, name);
    EXPECT_TRUE(document_->OnOpenDocument(path.c_str()));
    document_->AddView(&spy_);
    spy_.hints.clear();
    return *document_;
  }
  CCorlaRecalcPTDoc& OpenPT83() { return Open(SamplePT83(), "result.tda"); }
  CCorlaRecalcPTDoc& OpenPT95() {
    CTdocPT95TitrData r = PT95Result();
    const std::string path = dir_.File("source.tda7");
    EXPECT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
    return Open(path, "result.tda7");
  }

  // The record's document as it would be saved now.
  template <class Record>
  std::string Saved(Record record) {
    const std::string path = dir_.File("snapshot.bin");
    EXPECT_EQ(record.SaveTitrDataFile(path.c_str()), 0);
    return ReadBytes(path);
  }

  std::unique_ptr<CCorlaRecalcPTDoc> document_;
  HintSpy spy_;  // after the document: it leaves the document before that goes
};

// --- A user in a dialog ------------------------------------------------------------------

inline CString TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return text;
}
inline void Type(CWnd& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
// A click on a button: its command goes to the dialog.
inline void Click(CWnd& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
}
// A click on a check box: it changes, then tells the dialog.
inline void Toggle(CWnd& dialog, int id) {
  auto* box = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
  box->SetCheck(box->GetCheck() ? 0 : 1);
  Click(dialog, id);
}
// An item chosen in a combo box.
inline void Choose(CWnd& dialog, int id, int index) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  combo->SetCurSel(index);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo->m_hWnd));
}
inline int Selection(CWnd& dialog, int id) { return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id))->GetCurSel(); }
inline CString SelectedText(CWnd& dialog, int id) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  CString text;
  if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
  return text;
}
inline bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
inline bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWx()->IsShown(); }
inline bool IsOpen(CWnd& dialog) { return dialog.GetWx()->IsShown(); }

// What a user does to an up-down control and its edit, through the X
// server: a click on the upper (direction 1) or lower arrow; the focused
// edit's text deleted with Backspace from its end and text typed instead.
inline void ClickArrow(CWnd& dialog, int spinId, int direction) {
  wxWindow* spin = dialog.GetDlgItem(spinId)->GetWx();
  const wxSize size = spin->GetClientSize();
  ClickAt(spin, size.x / 2, direction > 0 ? size.y / 4 : size.y * 3 / 4);
}
inline void RetypeFocused(const char* text) {
  PressKey(WXK_END);
  auto* edit = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
  for (long n = edit ? edit->GetLastPosition() : 0; n > 0; --n) PressKey(WXK_BACK);
  TypeText(text);
}
inline bool HasFocus(CWnd& dialog, int id) { return wxWindow::FindFocus() == dialog.GetDlgItem(id)->GetWx(); }

}  // namespace orv::test
