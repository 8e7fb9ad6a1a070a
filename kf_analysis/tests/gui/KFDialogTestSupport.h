// The KF result dialogs under test: a document opened from a sample result
// of the program, a view that records the document's update hints, and
// typing into a dialog's edit as a user does (focus, clear, type).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DialogUser.h"
#include "HintSpy.h"
#include "SampleKF.h"
#include "KFTestSupport.h"
#include "OperatorCtrl.h"

namespace orv::test {

template <class Record>
class KFDialogTest : public KFTest {
 protected:
  using Doc = CKFAnalysisDoc<Record>;

  void SetUp() override {
    KFTest::SetUp();
    UseProgram(kf::ProgramOf<Record>());
    COperatorCtrl().SetOperator("Sato");
  }

  // The program's sample result, changed by edit first, saved and opened.
  template <class Edit>
  Doc& Open(Edit edit) {
    Record record = SampleRecord();
    edit(record);
    const std::string path = dir_.File(std::string("result") + kf::ProgramOf<Record>().extension);
    EXPECT_EQ(record.SaveTitrDataFile(path.c_str()), 0);
    document_ = NewDocument<Doc>();
    EXPECT_TRUE(document_->OnOpenDocument(path.c_str()));
    document_->SetPathName(path.c_str(), FALSE);
    document_->AddView(&spy_);
    spy_.hints.clear();
    return *document_;
  }
  Doc& Open() {
    return Open([](Record&) {});
  }

  static Record SampleRecord() {
    if constexpr (std::is_same_v<Record, CTdocHV83TitrData>) {
      return sample::HV83Toluene();
    } else {
      return sample::HC83TransformerOil();
    }
  }

  std::unique_ptr<Doc> document_;
  HintSpy spy_;  // after the document: it leaves the document before that goes
};


inline std::vector<std::string> ComboItems(CWnd& dialog, int id) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  std::vector<std::string> items;
  for (int i = 0; i < combo->GetCount(); ++i) {
    CString text;
    combo->GetLBText(i, text);
    items.push_back(text.str());
  }
  return items;
}

// Chooses the item with the text in a combo box, as a click on it does.
inline void ChooseText(CWnd& dialog, int id, const char* text) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  const int index = combo->FindStringExact(-1, text);
  ASSERT_GE(index, 0) << text;
  Choose(dialog, id, index);
}

inline void Screenshot(CWnd& dialog, const std::string& name) {
  dialog.GetWx()->Raise();
  Pump(200);
  SaveScreenshot(ScreenshotPath(name));
}

}  // namespace orv::test
