// The keys of the result list pressed in its list as the user presses
// them: print with its question, new document, save, and the keys of the
// table that have no handler (nor, without a selection, Ctrl+O). Select
// all, refresh and open with a selection are pressed in the list and open
// tests.
#include <filesystem>
#include <fstream>

#include "CancelledDialogs.h"
#include "ListProgramTest.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

class ProgramKeys : public ListProgramTest {
 protected:
  void StartInTheList() {
    ASSERT_NE(Start(), nullptr);
    Frame()->MoveWindow(0, 0, 1000, 500);
    Pump(100);
    Focus(List().GetWx());
  }
  void SelectAll() {
    PressKey('A', wxMOD_CONTROL);
    Pump(50);
    ASSERT_EQ(View()->SelectedCount(), List().GetItemCount());
  }
};

TEST_F(ProgramKeys, CtrlPAsksAboutTheSelectionThenShowsThePrintDialog) {
  StartInTheList();
  CancelledDialogs dialogs;
  SelectAll();
  {
    ScriptedPrompt prompt({IDCANCEL});
    PressKey('P', wxMOD_CONTROL);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], "Do you want to print selected data only?\nIf No, all data are printed out.");
    EXPECT_EQ(dialogs.printShown, 0);
  }
  List().SetItemState(-1, 0, LVIS_SELECTED);
  Focus(List().GetWx());
  ScriptedPrompt prompt;
  PressKey('P', wxMOD_CONTROL);
  WaitFor([&] { return dialogs.printShown > 0; });
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(dialogs.printShown, 1);
}

// Ctrl+N reruns the first update: with InitMDB set again it rescans the
// data folder and clears the key.
TEST_F(ProgramKeys, CtrlNRerunsTheFirstUpdate) {
  StartInTheList();
  const int all = List().GetItemCount();
  std::filesystem::remove(data_ + (kKf ? "/f.tdv" : "/a.tda"));
  CPrivateProfile(ini_.c_str(), 0).Set("Files", "InitMDB", 1);
  ScriptedPrompt prompt;
  PressKey('N', wxMOD_CONTROL);
  Pump(100);
  EXPECT_EQ(List().GetItemCount(), all - 1);
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Files", "InitMDB", -1), 0);
  EXPECT_TRUE(prompt.Texts().empty());
}

// Ctrl+S is the framework's save: the list has no file, so the save
// dialog asks for one; cancelled, nothing is written.
TEST_F(ProgramKeys, CtrlSAsksWhereToSave) {
  StartInTheList();
  CancelledDialogs dialogs;
  namespace fs = std::filesystem;
  const auto files = [this] { return std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()); };
  const auto before = files();
  PressKey('S', wxMOD_CONTROL);
  EXPECT_EQ(dialogs.fileShown, 1);
  EXPECT_FALSE(dialogs.fileOpen);
  EXPECT_TRUE(Document()->GetPathName().IsEmpty());
  EXPECT_EQ(files(), before);
}

// The editing, pane and help keys have no handler, and Ctrl+O none while
// nothing is selected: the list, its selection and the log stay as they
// were, and no message or dialog shows.
TEST_F(ProgramKeys, KeysWithoutAHandlerDoNothing) {
  const std::string log = dir_.File("list.log");
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("Log", "Level", 2);
    ini.Set("Log", "File", log.c_str());
  }
  StartInTheList();
  const int all = List().GetItemCount();
  List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  const std::vector<std::string> column = Column(list::ThisBuild().fileNameField);
  CancelledDialogs dialogs;
  ScriptedPrompt prompt;
  std::vector<std::pair<int, int>> keys = {
      {'C', wxMOD_CONTROL},     {WXK_INSERT, wxMOD_CONTROL}, {'V', wxMOD_CONTROL}, {WXK_INSERT, wxMOD_SHIFT},
      {'X', wxMOD_CONTROL},     {WXK_DELETE, wxMOD_SHIFT},   {'Z', wxMOD_CONTROL}, {WXK_BACK, wxMOD_ALT},
      {WXK_F6, wxMOD_NONE},     {WXK_F6, wxMOD_SHIFT}};
  if (!kKf) keys.push_back({WXK_F1, wxMOD_SHIFT});
  for (const auto& [key, modifiers] : keys) PressKey(key, modifiers);
  EXPECT_EQ(View()->SelectedCount(), 1);
  EXPECT_EQ(Column(list::ThisBuild().fileNameField), column);

  List().SetItemState(-1, 0, LVIS_SELECTED);
  Focus(List().GetWx());
  PressKey('O', wxMOD_CONTROL);
  Pump(300);
  EXPECT_EQ(List().GetItemCount(), all);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(dialogs.fileShown + dialogs.printShown, 0);
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("],Execute "), std::string::npos);  // no analysis program started
  EXPECT_NE(Frame(), nullptr);
}

}  // namespace
}  // namespace orv::test
