#include "KFResource.h"

#include <gtest/gtest.h>

#include "Corla6KF10.h"
#include "ModuleState.h"
#include "QVariant.h"
#include "Wnd.h"

namespace {

// The library's table answers whatever program calls, and the state in
// force before is in force again afterwards.
TEST(KFResourceTest, FamilyTextsComeFromTheLibrarysTable) {
  orv::ModuleState* before = &orv::CurrentModuleState();
  EXPECT_EQ(CKFResource::LoadStringA(0), "CKFResource::LoadString TopIndex");
  EXPECT_EQ(CKFResource::LoadStringA(401), "Times New Roman");
  EXPECT_EQ(CKFResource::LoadStringA(402), "90");
  EXPECT_EQ(CKFResource::LoadStringA(601), "\r\n");
  EXPECT_EQ(CKFResource::LoadStringA(20001), "ORV Corla6KF Result Print");
  EXPECT_EQ(CKFResource::LoadStringA(999), "");
  EXPECT_EQ(&orv::CurrentModuleState(), before);
  EXPECT_EQ(CQVariant::LoadStringA(10401), "");
}

TEST(KFResourceTest, OneBufferServesEveryCall) {
  const CString& first = CKFResource::LoadStringA(401);
  const CString& second = CKFResource::LoadStringA(999);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first, "");
  CKFResource::LoadStringA(2002);
  EXPECT_EQ(second, "100");
}

// The programs register the same names and so meet the library's ids.
TEST(KFResourceTest, TheFamilysMessagesAreRegisteredAtLoad) {
  EXPECT_NE(orv::KfCopyGraphMessage(), 0u);
  EXPECT_NE(orv::KfGraphColorMessage(), orv::KfCopyGraphMessage());
  EXPECT_EQ(RegisterWindowMessage("ORV::WDX::CopyGraphToClipboard"), orv::KfCopyGraphMessage());
  EXPECT_EQ(RegisterWindowMessage("ORV::WDX::GraphColor"), orv::KfGraphColorMessage());
}

}  // namespace
