// Pictures of the result list of the build in both languages over a data
// folder of a lab's week: several results of every model of the build. The
// pictures are written beside the test program (screenshots/) to be looked
// at; the test checks that the list drew its rows under the program's title.
#include <wx/listctrl.h>

#include "ListProgramTest.h"

namespace orv::test {
namespace {

// A week of results of the build's models, written by the document builders.
void WriteWeek(const std::string& data) {
  namespace fs = std::filesystem;
  fs::remove_all(data);
  fs::create_directories(data);
  const char* samples[] = {"Vinegar", "Tap water", "Orange juice", "Motor oil", "Wine", "Milk", "Soy sauce",
                           "River water"};
  for (int k = 0; k < 8; ++k) {
    const double day = folder::Day(2024, 5, 13 + k % 5, 9 + k, 5 * k, 10 + k);
    if (list::ThisBuild().kf) {
      doc::Values v = k % 2 ? folder::Hv83Values() : folder::Hc83Values();
      v.Fix("Record.TitrDate", day)
          .FixText("Sample.SampleName", samples[k])
          .Fix("Record.Moisture", 40.0 + 13.7 * k)
          .Fix("Record.FlagCalcErr", 0)
          .Fix("Record.CalcResult", 0.0123 * (k + 1) * 100)
          .Fix("Sample.LowSampleNo", k + 1)
          .FixText("EditInfo.EditOprator", k % 3 ? "Suzuki" : "Miller");
      const std::string name = data + "/kf" + std::to_string(k) + (k % 2 ? ".tdv" : ".tdc");
      if (k % 2) {
        WriteFileBytes(name, kf::DocumentBuilder<kf::HV83>(v).Build().Bytes());
      } else {
        WriteFileBytes(name, kf::DocumentBuilder<kf::HC83>(v).Build().Bytes());
      }
    } else if (k % 4 == 3) {
      doc::Values v = folder::Pt95Values();
      v.Fix("Record.TitrDate", day).FixText("Sample.SampleName", samples[k]);
      WriteFileBytes(data + "/pt95-" + std::to_string(k) + ".tda7", tda7::DocumentBuilder(v).Build().Bytes());
    } else {
      doc::Values v = folder::Pt83Values(samples[k], day);
      v.Fix("Record[0].CalcResult", 3.5 + 1.75 * k)
          .Fix("Sample.LowSampleNo", k + 1)
          .FixText("EditInfo.EditOprator", k % 3 ? "Suzuki" : "Miller");
      if (k % 4 == 2) v.FixText("Unit.Model", "PT-42   ");
      WriteFileBytes(data + "/pt-" + std::to_string(k) + ".tda", tda::DocumentBuilder(v).Build().Bytes());
    }
  }
}

class ListScreenshotTest : public ListProgramTest, public ::testing::WithParamInterface<UILanguage> {};

TEST_P(ListScreenshotTest, MainWindowWithAWeekOfResults) {
  WriteWeek(data_);
  // The columns as a user widened them (all stored, so the order applies).
  const int columns = list::ThisBuild().kf ? 18 : 20;
  const int dateField = list::ThisBuild().kf ? 1 : 4;
  CPrivateProfile ini(ini_.c_str(), 0);
  for (int i = 0; i < columns; ++i) {
    const int width = i == dateField ? 135 : (!list::ThisBuild().kf && i == 0) ? 20 : 78;
    ini.Set("ViewColumns", ("Width" + std::to_string(i)).c_str(), width);
    ini.Set("ViewColumns", ("Order" + std::to_string(i)).c_str(), i);
  }
  UseLanguage(GetParam());
  ASSERT_NE(Start(), nullptr);
  Frame()->MoveWindow(0, 0, 1240, 420);
  Pump(300);
  EXPECT_EQ(List().GetItemCount(), 8);
  const bool ja = GetParam() == UILanguage::Japanese;
  const std::string name = std::string("result-list-") + (list::ThisBuild().kf ? "kf" : "pt") + (ja ? "-ja" : "-en");
  EXPECT_TRUE(SaveScreenshot(Picture(name)));
  CString title;
  Frame()->GetWindowText(title);
  EXPECT_EQ(ToUtf8(title.GetString()),
            kKf ? (ja ? "結果一覧（HV/HC）" : "Results list (HV/HC)") : (ja ? "結果一覧 (PT)" : "Results List (PT)"));
  // Texts in every row of the list.
  EXPECT_GT(CountDarkPixels(List().GetWx()), 2000);
}

INSTANTIATE_TEST_SUITE_P(Languages, ListScreenshotTest,
                         ::testing::Values(UILanguage::English, UILanguage::Japanese),
                         [](const auto& info) { return info.param == UILanguage::Japanese ? "Japanese" : "English"; });

}  // namespace
}  // namespace orv::test
