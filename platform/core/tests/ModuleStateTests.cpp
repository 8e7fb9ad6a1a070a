#include <gtest/gtest.h>

#include <stdexcept>

#include "CodePage.h"
#include "MessageBox.h"
#include "ModuleState.h"

extern const orv::StringEntry TestProgramStrings[];
extern const std::size_t TestProgramStringsCount;

namespace {

const orv::StringEntry kLibraryTable[] = {
    {2053, "library 2053", "library 2053"},
    {7000, "only in the library", "only in the library"},
};

orv::ModuleState& Program() {
  static orv::ModuleState state("program", TestProgramStrings, TestProgramStringsCount);
  return state;
}

orv::ModuleState& Library() {
  static orv::ModuleState state("library", kLibraryTable, 2);
  return state;
}

class ModuleStateTest : public ::testing::Test {
 protected:
  void SetUp() override { orv::SetProgramModuleState(&Program()); }
  void TearDown() override {
    orv::SetProgramModuleState(nullptr);
    orv::ResetLocaleSettings();
  }
};

TEST_F(ModuleStateTest, LookupFollowsTheStateInForce) {
  CString text;
  EXPECT_TRUE(text.LoadString(2053));
  EXPECT_EQ(text, "program's own 2053");
  {
    ORV_MANAGE_STATE(Library());
    EXPECT_TRUE(text.LoadString(2053));
    EXPECT_EQ(text, "library 2053");
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_EQ(text, "");
  }
  EXPECT_TRUE(text.LoadString(1));
  EXPECT_EQ(text, "Hello");
}

TEST_F(ModuleStateTest, GuardRestoresOnException) {
  try {
    ORV_MANAGE_STATE(Library());
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_STREQ(orv::CurrentModuleState().Name(), "program");
}

TEST_F(ModuleStateTest, JapaneseTextsComeInCodePage932) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  CString text;
  ASSERT_TRUE(text.LoadString(1));
  EXPECT_EQ(text, "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD");
  // A text given only in English serves both languages.
  ASSERT_TRUE(text.LoadString(2053));
  EXPECT_EQ(text, "program's own 2053");
}

TEST_F(ModuleStateTest, FormatById) {
  CString text;
  text.Format(2u, 3, "x");
  EXPECT_EQ(text, "Value 3 of x");
}

TEST_F(ModuleStateTest, MessageBoxesGoToThePrompt) {
  orv::ScriptedPrompt prompt({IDNO});
  EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO | MB_ICONQUESTION), IDNO);
  // Script used up: the default button answers.
  EXPECT_EQ(AfxMessageBox(1u, MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(AfxMessageBox("ok"), IDOK);
  ASSERT_EQ(prompt.Requests().size(), 3u);
  EXPECT_EQ(prompt.Requests()[1].text, "Hello");
  EXPECT_EQ(prompt.Requests()[0].type, MB_YESNO | MB_ICONQUESTION);
}

TEST(MessageBoxTest, DefaultAnswers) {
  EXPECT_EQ(orv::DefaultAnswer(MB_OK), IDOK);
  EXPECT_EQ(orv::DefaultAnswer(MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(orv::DefaultAnswer(MB_RETRYCANCEL), IDRETRY);
  EXPECT_EQ(orv::DefaultAnswer(MB_OKCANCEL | MB_DEFBUTTON3), IDOK);
}

}  // namespace
