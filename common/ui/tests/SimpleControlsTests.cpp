#include <gtest/gtest.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "Clipboard.h"
#include "CommonUiTestSupport.h"
#include "GuiTest.h"
#include "NumericEdit.h"
#include "QComboBox.h"
#include "QListCtrl.h"
#include "WxText.h"

using namespace commonuitest;

namespace {

class SimpleControlsTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    ASSERT_TRUE(host.Create(kHostTemplate));
  }
  CString Text(CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text;
  }
  Host host;
};

struct Column {
  std::string title;
  int width;
  int format;
};

std::vector<Column> Columns(CListCtrl& list) {
  std::vector<Column> columns;
  for (int i = 0; i < list.GetColumnCount(); ++i) {
    char title[64] = {};
    LVCOLUMN column{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, 0, 0, title, sizeof title, 0};
    EXPECT_TRUE(list.GetColumn(i, &column));
    columns.push_back({title, column.cx, column.fmt});
  }
  return columns;
}

}  // namespace

TEST_F(SimpleControlsTest, HeaderColumnsComeFromTheProgramsStrings) {
  CQListCtrl list;
  ASSERT_TRUE(list.SubclassDlgItem(kList, &host));
  list.InsertColumn(0, "left over");
  EXPECT_TRUE(list.SetHeader(8001));
  const std::vector<Column> columns = Columns(list);
  ASSERT_EQ(columns.size(), 5u);
  const Column expected[] = {{"Result", 50, LVCFMT_RIGHT},
                             {"Sample", 60, LVCFMT_LEFT},
                             {"Title", 50, LVCFMT_LEFT},
                             {"Lower", 70, LVCFMT_LEFT},
                             {"Middle", 50, LVCFMT_CENTER}};
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].title, expected[i].title) << i;
    EXPECT_EQ(columns[i].width, expected[i].width) << i;
    EXPECT_EQ(columns[i].format, expected[i].format) << i;
  }
  // No string at the first id: no columns at all.
  EXPECT_TRUE(list.SetHeader(9990));
  EXPECT_EQ(list.GetColumnCount(), 0);
}

TEST_F(SimpleControlsTest, ComboItemsComeFromTheProgramsStrings) {
  CQComboBox sorted;
  ASSERT_TRUE(sorted.SubclassDlgItem(kDropCombo, &host));
  sorted.AddString("left over");
  sorted.LoadDataFromResource(8101);
  ASSERT_EQ(sorted.GetCount(), 3);
  CString item;
  sorted.GetLBText(0, item);
  EXPECT_EQ(item, "alpha");

  CQComboBox withData;
  ASSERT_TRUE(withData.SubclassDlgItem(kListCombo, &host));
  withData.LoadDataFromResourceWithParam(8201);
  ASSERT_EQ(withData.GetCount(), 3);
  const struct {
    const char* text;
    DWORD data;
  } expected[] = {{"Twelve", 12}, {"", 0}, {"Minus three", static_cast<DWORD>(-3)}};
  for (int i = 0; i < 3; ++i) {
    withData.GetLBText(i, item);
    EXPECT_EQ(item, expected[i].text) << i;
    EXPECT_EQ(static_cast<DWORD>(withData.GetItemData(i)), expected[i].data) << i;
  }
}

TEST_F(SimpleControlsTest, TheReadOnlyOverlayFollowsTheEnabledState) {
  CQComboBox combo;
  ASSERT_TRUE(combo.SubclassDlgItem(kListCombo, &host));
  combo.LoadDataFromResource(8101);
  combo.SetCurSel(1);
  combo.SetReadOnly(TRUE);
  ASSERT_NE(combo.m_pReadOnlyEdit, nullptr);
  CEdit& overlay = *combo.m_pReadOnlyEdit;
  EXPECT_EQ(overlay.GetDlgCtrlID(), kListCombo + 999);
  EXPECT_TRUE(overlay.IsWindowVisible());
  EXPECT_TRUE(overlay.GetStyle() & ES_READONLY);
  EXPECT_EQ(Text(overlay), "alpha");
  EXPECT_FALSE(combo.IsWindowEnabled());

  struct Step {
    BOOL enable;
    bool overlayShown;
  } steps[] = {{FALSE, false}, {TRUE, true}, {FALSE, false}, {TRUE, true}};
  for (const Step& step : steps) {
    EXPECT_TRUE(combo.EnableWindow(step.enable));
    EXPECT_EQ(overlay.IsWindowVisible() != FALSE, step.overlayShown);
    EXPECT_FALSE(combo.IsWindowEnabled());
  }
  // A later selection is not mirrored until read-only mode is set again.
  combo.SetCurSel(2);
  EXPECT_EQ(Text(overlay), "alpha");
  combo.SetReadOnly(TRUE);
  EXPECT_EQ(Text(overlay), "Gamma");

  combo.SetReadOnly(FALSE);
  EXPECT_FALSE(overlay.IsWindowVisible());
  EXPECT_TRUE(combo.IsWindowEnabled());
  combo.EnableWindow(FALSE);
  EXPECT_FALSE(combo.IsWindowEnabled());
  EXPECT_FALSE(overlay.IsWindowVisible());
}

namespace {

class NumericEditTest : public SimpleControlsTest {
 protected:
  void SetUp() override {
    SimpleControlsTest::SetUp();
    ASSERT_TRUE(edit.SubclassDlgItem(kNumeric, &host));
    orv::test::Focus(edit.GetWx());
  }
  // Pastes text over the edit's whole content; answers the beeps it caused.
  long PasteOver(const char* text) {
    EXPECT_TRUE(orv::SetClipboardText(text));
    edit.SetWindowText("7");
    edit.SetSel(0, -1);
    const long before = orv::BeepCount();
    edit.Paste();
    orv::test::Pump(30);
    return orv::BeepCount() - before;
  }
  CNumericEdit edit;
};

}  // namespace

TEST_F(NumericEditTest, PasteTakesOnlyTheAllowedCharacters) {
  const std::string fullWidth = orv::FromUtf8("１２");
  struct Case {
    const char* clipboard;
    BOOL allowComma;
    BOOL allowMinus;
    BOOL beep;
    BOOL noCheck;
    long beeps;
    const char* result;  // "7" where the paste was refused
  } cases[] = {
      {"12.5", FALSE, TRUE, TRUE, FALSE, 0, "12.5"},
      {"1,5", FALSE, TRUE, TRUE, FALSE, 1, "7"},
      {"1,5", TRUE, TRUE, TRUE, FALSE, 0, "1,5"},
      {"-1", TRUE, FALSE, TRUE, FALSE, 1, "7"},
      // A double-byte character fails byte by byte (every byte from 0x80 up).
      {fullWidth.c_str(), TRUE, TRUE, TRUE, FALSE, 1, "7"},
      {"abc", TRUE, TRUE, FALSE, FALSE, 0, "7"},
      {"abc", TRUE, TRUE, TRUE, TRUE, 0, "abc"},
  };
  for (const Case& c : cases) {
    edit.m_bAllowComma = c.allowComma;
    edit.m_bAllowMinus = c.allowMinus;
    edit.m_bBeep = c.beep;
    edit.m_bNoCheck = c.noCheck;
    EXPECT_EQ(PasteOver(c.clipboard), c.beeps) << c.clipboard;
    EXPECT_EQ(Text(edit), c.result) << c.clipboard;
  }
}

TEST_F(NumericEditTest, TypingTakesDigitsSignsAndEditingKeysOnly) {
  edit.SetWindowText("");
  const long before = orv::BeepCount();
  orv::test::TypeText("1e 2.-+,3");
  EXPECT_EQ(Text(edit), "12.-+3");
  EXPECT_EQ(orv::BeepCount() - before, 3);  // e, blank and the comma

  // Ctrl+A is refused (nothing gets selected); Ctrl+C copies.
  edit.SetSel(1, 1);
  orv::test::PressKey('A', wxMOD_CONTROL);
  int start = 0;
  int end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(start, end);
  edit.SetSel(0, 2);
  ASSERT_TRUE(orv::SetClipboardText("none"));
  orv::test::PressKey('C', wxMOD_CONTROL);
  CString copied;
  ASSERT_TRUE(orv::GetClipboardText(copied));
  EXPECT_EQ(copied, "12");
  orv::test::PressKey(WXK_BACK);
  EXPECT_EQ(Text(edit), ".-+3");
}

#ifdef __WXGTK__
TEST_F(NumericEditTest, TheInputMethodIsAskedForNumbers) {
  auto* entry = GTK_ENTRY(edit.GetWx()->GetHandle());
  EXPECT_EQ(gtk_entry_get_input_purpose(entry), GTK_INPUT_PURPOSE_NUMBER);
  edit.m_bNoCheck = TRUE;
  host.GetDlgItem(kEdit)->SetFocus();
  orv::test::Pump(50);
  orv::test::Focus(edit.GetWx());
  EXPECT_EQ(gtk_entry_get_input_purpose(entry), GTK_INPUT_PURPOSE_FREE_FORM);
}
#endif
