// The keys of both KF analysis programs pressed as the user presses them,
// with the focus in a pane: copy graph, save, print and new document run
// their commands, F6 and Shift+F6 go round the three panes, the keys
// without a handler do nothing, and a modal dialog keeps its own keys.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/window.h>

#include "CancelledDialogs.h"
#include "Clipboard.h"
#include "KFProgramTestSupport.h"
#include "MessageBox.h"
#include "OperatorCtrl.h"
#include "ShellIds.h"
#include "UiModule.h"

using orv::test::PressKey;
using orv::test::ProgramText;

namespace {

template <class Record>
class KFKeys : public orv::test::KFProgramTest<typename orv::test::KFProgramKind<Record>::App, Record> {
 protected:
  using Graph = CKFTitrViewGraph<Record>;
  using Information = CKFTitrViewInformation<Record>;
  using DataList = CKFTitrViewDataList<Record>;

  // The sample open in a window large enough for its three panes.
  std::string StartOnSample() {
    const std::string path = this->Sample();
    auto* frame = this->Start({path});
    EXPECT_NE(frame, nullptr);
    if (!frame) return path;
    frame->GetWx()->SetSize(1000, 720);
    orv::test::Pump(100);
    return path;
  }
  Graph* GraphPane() const { return this->template Pane<Graph>(this->MainFrame()->InnerSplitter(), 0, 0); }
  Information* InformationPane() const {
    return this->template Pane<Information>(this->MainFrame()->InnerSplitter(), 0, 1);
  }
  DataList* DataListPane() const { return this->template Pane<DataList>(this->MainFrame()->OuterSplitter(), 1, 0); }
  // The focus in the list of the data-list pane, where the user clicks.
  void FocusDataList() { orv::test::Focus(DataListPane()->GetListCtrl().GetWx()); }
  static bool HasFocus(CView* view) {
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
      if (focus == view->GetWx()) return true;
    return false;
  }
  static bool ClipboardHasPicture() {
    HBITMAP bitmap = orv::GetClipboardBitmap();
    if (!bitmap) return false;
    const bool graph = bitmap->Width() == 300 && bitmap->Height() == 240;
    ::DeleteObject(bitmap);
    return graph;
  }
};

using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(KFKeys, Records);

}  // namespace

TYPED_TEST(KFKeys, CopySavePrintAndNewRunFromTheDataList) {
  COperatorCtrl().SetOperator("Tanaka");
  const std::string path = this->StartOnSample();
  ASSERT_NE(this->MainFrame(), nullptr);
  const std::string stored = orv::test::ReadBytes(path);
  orv::test::CancelledDialogs dialogs;
  this->FocusDataList();

  // Ctrl+C and its older form Ctrl+Insert copy the graph.
  for (const int key : {int('C'), int(WXK_INSERT)}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(orv::SetClipboardText("before"));
    PressKey(key, wxMOD_CONTROL);
    EXPECT_TRUE(this->ClipboardHasPicture());
  }

  // Save runs only while there is something to save; then it asks first.
  {
    orv::ScriptedPrompt prompt({IDNO});
    PressKey('S', wxMOD_CONTROL);
    EXPECT_TRUE(prompt.Texts().empty());
    this->Edit();
    PressKey('S', wxMOD_CONTROL);
    CString question;
    question.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), "Tanaka");
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{question}));
    EXPECT_TRUE(this->Document()->IsModified());
    EXPECT_EQ(orv::test::ReadBytes(path), stored);
  }

  // Print: the print dialog with the report's one page.
  PressKey('P', wxMOD_CONTROL);
  EXPECT_EQ(dialogs.printShown, 1);
  EXPECT_EQ(dialogs.printMaxPage, 1u);

  // New: the framework's question for the changed document; Cancel keeps
  // it, No drops it for an empty document.
  const CString askToSave = orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, path.c_str());
  {
    orv::ScriptedPrompt prompt({IDCANCEL});
    PressKey('N', wxMOD_CONTROL);
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{askToSave}));
    EXPECT_EQ(this->Document()->GetPathName(), CString(path.c_str()));
    EXPECT_TRUE(this->Document()->IsModified());
  }
  {
    orv::ScriptedPrompt prompt({IDNO});
    PressKey('N', wxMOD_CONTROL);
    EXPECT_EQ(prompt.Texts(), (std::vector<CString>{askToSave}));
    EXPECT_TRUE(this->Document()->GetPathName().IsEmpty());
    EXPECT_FALSE(this->Document()->IsModified());
  }
  EXPECT_EQ(orv::test::ReadBytes(path), stored);
  EXPECT_EQ(dialogs.fileShown, 0);
}

// F6 goes from the pane the user is in to the next one (graph, information,
// data list, graph again), Shift+F6 back; the pane it reaches is the one
// the commands go to.
TYPED_TEST(KFKeys, F6AndShiftF6GoRoundThePanes) {
  this->StartOnSample();
  auto* frame = this->MainFrame();
  ASSERT_NE(frame, nullptr);
  CView* graph = this->GraphPane();
  CView* information = this->InformationPane();
  CView* list = this->DataListPane();
  ASSERT_TRUE(graph && information && list);
  this->FocusDataList();
  const struct {
    int modifiers;
    CView* reached;
  } steps[] = {{wxMOD_NONE, graph},     {wxMOD_NONE, information}, {wxMOD_NONE, list},
               {wxMOD_SHIFT, information}, {wxMOD_SHIFT, graph},   {wxMOD_SHIFT, list}};
  for (const auto& step : steps) {
    PressKey(WXK_F6, step.modifiers);
    EXPECT_TRUE(this->HasFocus(step.reached));
    EXPECT_EQ(frame->GetActiveView(), step.reached);
  }
}

// The keys of the table whose commands the programs do not handle change
// nothing and open nothing.
TYPED_TEST(KFKeys, KeysWithoutAHandlerDoNothing) {
  const std::string path = this->StartOnSample();
  ASSERT_NE(this->MainFrame(), nullptr);
  this->Edit();
  orv::test::CancelledDialogs dialogs;
  orv::ScriptedPrompt prompt;
  ASSERT_TRUE(orv::SetClipboardText("kept"));
  this->FocusDataList();
  const std::pair<int, int> keys[] = {{'O', wxMOD_CONTROL},     {'Z', wxMOD_CONTROL},      {'X', wxMOD_CONTROL},
                                      {'V', wxMOD_CONTROL},     {WXK_BACK, wxMOD_ALT},     {WXK_DELETE, wxMOD_SHIFT},
                                      {WXK_INSERT, wxMOD_SHIFT}};
  for (const auto& [key, modifiers] : keys) PressKey(key, modifiers);
  orv::test::Pump(100);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(dialogs.fileShown + dialogs.printShown, 0);
  EXPECT_EQ(this->Document()->GetPathName(), CString(path.c_str()));
  EXPECT_TRUE(this->Document()->IsModified());
  CString text;
  EXPECT_TRUE(orv::GetClipboardText(text));
  EXPECT_EQ(text, "kept");
}

// In a modal dialog the frame's keys are the dialog's: no save question and
// no copied graph while the Option dialog shows.
TYPED_TEST(KFKeys, AModalDialogKeepsItsOwnKeys) {
  this->StartOnSample();
  auto* frame = this->MainFrame();
  ASSERT_NE(frame, nullptr);
  this->Edit();
  ASSERT_TRUE(orv::SetClipboardText("kept"));
  orv::ScriptedPrompt prompt;
  bool shown = false;
  orv::test::WhenModalShows([&](wxWindow* dialog) {
    shown = true;
    PressKey('S', wxMOD_CONTROL);
    PressKey('C', wxMOD_CONTROL);
    PressKey(WXK_F6);
    EXPECT_TRUE(dialog->IsShown());
    PressKey(WXK_ESCAPE);
    if (dialog->IsShown()) dynamic_cast<wxDialog*>(dialog)->EndModal(wxID_CANCEL);
  });
  frame->RouteCommand(ID_SETUP_OPTION);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_FALSE(this->ClipboardHasPicture());
  EXPECT_TRUE(this->Document()->IsModified());
}
