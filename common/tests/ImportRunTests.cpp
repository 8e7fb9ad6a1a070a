#include "ImportRun.h"

#include <gtest/gtest.h>

#include "CodePage.h"

namespace {

// Card texts in document names: what a file name may not hold, and runs of
// dots, become "_"; the trail byte of a double-byte character is no
// separator, but a byte that is no trail byte ends the pair, and a
// backslash byte never stays.
TEST(ImportNamePart, KeepsTheNameInsideItsFolder) {
  const struct {
    UINT codePage;
    const char* text;
    const char* name;
  } cases[] = {
      {1252, "SN000083", "SN000083"},
      {1252, "V1.2", "V1.2"},
      {1252, "../../x", "______x"},
      {1252, "..\\y", "___y"},
      {1252, "a/b:c,d;e*f?g\"h<i>j|k", "a_b_c_d_e_f_g_h_i_j_k"},
      {1252, "a...b.", "a___b."},
      // Control characters from a card never reach a file name.
      {1252, "SN\t01\x1f\x7f", "SN_01__"},
      {1252, "", ""},
      // 0x83 0x7C is one character in code page 932; 0x83 0x5C too, but the
      // path helpers would split at its second byte.
      {932, "\x83\x7C/", "\x83\x7C_"},
      {932, "A\x83\x5C" "B", "A_B"},
      {932, "\x83\x5C\x83\x5C", "__"},
      {1252, "\x83\x5C", "\x83_"},
      // Lead bytes before bytes that are no trail bytes: each byte stands
      // alone, and the separators, colon, controls and dot runs go.
      {932, "\x81/\x81/X", "\x81_\x81_X"},
      {932, "\x81:\x81\t\x81..", "\x81_\x81_\x81__"},
      {932, "\x81", "\x81"},
  };
  for (const auto& c : cases) {
    orv::SetACP(c.codePage);
    EXPECT_EQ(orv::ImportNamePart(c.text), c.name) << c.text;
  }
  orv::ResetLocaleSettings();
}

// Without an installed question nothing is replaced unasked.
TEST(OverwriteQuestion, WithoutAnAskerTheAnswerIsCancel) {
  const orv::OverwriteAsker previous = orv::SetOverwriteAsker(nullptr);
  orv::OverwriteQuestion question;
  question.overwrite = 1;
  const orv::OverwriteAnswer answer = orv::AskOverwrite(question);
  EXPECT_FALSE(answer.ok);
  orv::SetOverwriteAsker(previous);
}

}  // namespace
