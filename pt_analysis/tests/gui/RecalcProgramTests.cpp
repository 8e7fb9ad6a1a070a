// The recalculation and set-up commands reached from the program's main
// window: their menu items in both languages, the reagent greyed for a PT-95
// result, and a dialog's OK making the result savable.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>

#include "FrameResources.h"
#include "MainFrameIds.h"
#include "ProgramTestSupport.h"
#include "RecalcIds.h"
#include "RecalcTestSupport.h"

using orv::test::ProgramTest;

namespace {

std::string Label(CMainFrame& frame, UINT id) {
  wxMenuItem* item = frame.GetFrameWx()->GetMenuBar()->FindItem(orv::detail::ToolkitCommandId(id));
  return item ? item->GetItemLabel().utf8_string() : std::string();
}

TEST_F(ProgramTest, RecalculationCommandsReachTheDocumentFromTheMainWindow) {
  CTdocPT95TitrData result = orv::test::PT95Result();
  const std::string path = dir_.File("vinegar.tda7");
  ASSERT_EQ(result.SaveTitrDataFile(path.c_str()), 0);
  CMainFrame* frame = Start({path});
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(Document(), nullptr);
  EXPECT_EQ(Document()->GetTitrDataKind(), 1);
  EXPECT_FALSE(orv::QueryCommand(*frame, ID_RECALC_REAGENT).enabled);
  for (UINT id : {ID_RECALC_SAMPLE, ID_RECALC_FORMULA, ID_RECALC_CONSTANT, ID_RECALC_ALL_CONSTANT, ID_SETUP_DECIMAL,
                  ID_SETUP_TITRATION_CURVE})
    EXPECT_TRUE(orv::QueryCommand(*frame, id).enabled) << id;
  EXPECT_EQ(Label(*frame, ID_RECALC_SAMPLE), "&Sample...");
  EXPECT_FALSE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);

  orv::test::WhenDialogShows("Decimal", [](CWnd& dialog) {
    orv::test::Type(dialog, IDC_DECIMAL_DIGITS, "3");
    orv::test::Click(dialog, IDOK);
  });
  frame->RouteCommand(ID_SETUP_DECIMAL);
  EXPECT_EQ(Document()->GetPT95TitrData()->GetDecimalSampDigit(), 3);
  EXPECT_TRUE(orv::QueryCommand(*frame, ID_FILE_SAVE).enabled);
  Stop();

  // The Japanese menu names them as the program's Japanese texts do.
  UseLanguage(orv::UILanguage::Japanese);
  frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(orv::QueryCommand(*frame, ID_RECALC_REAGENT).enabled);
  const std::pair<UINT, const char*> labels[] = {
      {ID_RECALC_SAMPLE, "サンプル設定(&S)..."},   {ID_RECALC_REAGENT, "試薬設定(&R)..."},
      {ID_RECALC_FORMULA, "計算式(&M)..."},        {ID_RECALC_CONSTANT, "使用定数一覧(&V)..."},
      {ID_RECALC_ALL_CONSTANT, "全定数一覧(&A)..."}, {ID_SETUP_DECIMAL, "小数点以下桁数(&D)..."},
  };
  for (const auto& [id, label] : labels) EXPECT_EQ(Label(*frame, id), label) << id;
}

}  // namespace
