// Both KF programs, started as the user starts them, open the display,
// print layout and method dialogs from their own menu commands.
#include <gtest/gtest.h>

#include "DialogUser.h"
#include "KFProgramTestSupport.h"
#include "SetupDialogTestSupport.h"
#include "ShellIds.h"

namespace {

template <class Record>
class SetupProgram : public orv::test::KFProgramTest<typename orv::test::KFModel<Record>::App, Record> {};
using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(SetupProgram, Records);

}  // namespace

TYPED_TEST(SetupProgram, TheMenuCommandsOpenTheirDialogs) {
  using P = orv::test::KFModel<TypeParam>;
  const std::string sample = this->Copy(std::string(ORV_TESTDATA_DIR) + "/sample/" + P::kSample, P::kSample);
  auto* frame = this->Start({sample});
  ASSERT_NE(frame, nullptr);
  const struct {
    UINT command;
    const char* caption;
  } commands[] = {{P::kGraph, "Graph Setup"},
                  {P::kDecimal, "Decimal"},
                  {ID_FILE_PRINT_LAYOUT, "Print Layout"},
                  {ID_METHOD_VIEW, "Method"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.caption);
    bool shown = false;
    orv::test::WhenDialogShows(c.caption, [&](CWnd& dialog) {
      shown = true;
      orv::test::PressKey(WXK_ESCAPE);
      orv::test::Pump(50);
      if (orv::test::IsOpen(dialog)) orv::test::Click(dialog, IDOK);
    });
    frame->RouteCommand(c.command);
    EXPECT_TRUE(shown);
  }
  EXPECT_FALSE(this->Document()->IsModified());
}
