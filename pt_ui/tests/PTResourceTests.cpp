#include "PTResource.h"

#include <gtest/gtest.h>

#include "CodePage.h"
#include "ModuleState.h"
#include "PtUiTestSupport.h"
#include "QVariant.h"

namespace {

// The library's table answers whatever program calls, and the caller's
// table is in force again afterwards.
TEST(PTResourceTest, FamilyTextsComeFromTheLibrarysTable) {
  ptuitest::ProgramInForce program;
  EXPECT_EQ(CQVariant::LoadStringA(26000), "program text 26000");
  EXPECT_EQ(CPTResource::LoadStringA(0), "CPTResource::LoadString TopIndex");
  EXPECT_EQ(&orv::CurrentModuleState(), &ptuitest::Program());
  EXPECT_EQ(CPTResource::LoadStringA(999), "");
}

TEST(PTResourceTest, OneBufferServesEveryCall) {
  const CString& first = CPTResource::LoadStringA(0);
  const CString& second = CPTResource::LoadStringA(999);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first, "");
  CPTResource::LoadStringA(0);
  EXPECT_EQ(second, "CPTResource::LoadString TopIndex");
}

}  // namespace
