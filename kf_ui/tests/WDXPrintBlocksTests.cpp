// Layouts 2 and 4: one block a result, two or four to a page, read back
// from the builder's document.
#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "KfPrintTestSupport.h"
#include "WDXPrint.h"

using kfprinttest::Page;
using kfprinttest::ReadPage;
using kfprinttest::ReportHc;
using kfprinttest::ReportHv;

namespace {

constexpr int L = 0, R = 1;

std::string RowOf(const char* label, const std::string& value, const char* unit = "<none>") {
  return std::string(label) + "|:|" + value + "|" + unit;
}
std::string S(const CString& text) { return text.GetString(); }
const std::string kNoRow = "<none>|<none>|<none>|<none>";

template <class Record>
Page Block2(const Record& r) {
  CWDXPrint builder;
  EXPECT_EQ(builder.PrintPage2Data(nullptr, nullptr, &r), 1);
  EXPECT_EQ(builder.GetBlockCount(), 1);
  EXPECT_EQ(builder.GetPrintJobDocument().GetPageStyle().GetPrintBlock(), CSize(1, 2));
  return ReadPage(builder, 0);
}

template <class Record>
Page Block4(const Record& r) {
  CWDXPrint builder;
  EXPECT_EQ(builder.PrintPage4Data(nullptr, nullptr, &r), 1);
  EXPECT_EQ(builder.GetBlockCount(), 1);
  EXPECT_EQ(builder.GetPrintJobDocument().GetPageStyle().GetPrintBlock(), CSize(1, 4));
  return ReadPage(builder, 0);
}

TEST(WDXPrintBlocksTest, Layout2OfAnHC83Result) {
  auto r = ReportHc();
  r->SetFlagBeforeWt(1);
  Page p = Block2(*r);
  EXPECT_EQ(p.Row(L, 2), RowOf("Sample No.", "03-07"));
  EXPECT_EQ(p.Row(R, 3), RowOf("Titration time", "00:04:10"));
  EXPECT_EQ(p.Row(L, 6), RowOf("Method filename", "WATER-STD"));
  EXPECT_EQ(p.Row(L, 7), RowOf("Reagent consumption(anode)", S(r->GetFormattedAnodeCapa()), "mg"));
  EXPECT_EQ(p.Row(L, 9), RowOf("Sample name", "Toluene"));
  EXPECT_EQ(p.Row(R, 10), RowOf("Net *", S(r->GetFormattedSampleNetWeight()), "g"));
  EXPECT_EQ(p.Row(L, 11), RowOf("Wt1 *", S(r->GetFormattedSampleWt1()), "g"));
  EXPECT_EQ(p.Row(R, 11), RowOf("Wt2 *", S(r->GetFormattedSampleWt2()), "g"));
  EXPECT_EQ(p.Row(L, 12), RowOf("Blank", S(r->GetFormattedSampleBlank()), "ug"));
  EXPECT_EQ(p.Row(L, 13), "Note|:|<none>|<none>");
  EXPECT_EQ(p.At(0, 600), "[Result]");
  EXPECT_EQ(p.Row(L, 16), RowOf("Result", S(r->GetFormattedCalcResult()), "ppm"));
  EXPECT_EQ(p.Row(L, 17), RowOf("Detection temp.", S(r->GetFormattedPeakTemp()), "degree C."));
  EXPECT_EQ(p.Row(L, 18), RowOf("Moisture", S(r->GetFormattedMoisture()), "ug"));
  const std::string perMinute = orv::FromUtf8("µg/min", 1252);
  EXPECT_EQ(p.Row(L, 19), RowOf("Drift", S(r->GetFormattedDrift()), perMinute.c_str()));
  EXPECT_FALSE(p.Has("1 / 1"));

  // seek 1: no detection row; moisture on row 17, drift on row 18.
  r->SetOptionParaTempSeekMode(1);
  p = Block2(*r);
  EXPECT_FALSE(p.Has("Detection temp."));
  EXPECT_EQ(p.Row(L, 17), RowOf("Moisture", S(r->GetFormattedMoisture()), "ug"));
  EXPECT_EQ(p.Row(L, 18), RowOf("Drift", S(r->GetFormattedDrift()), perMinute.c_str()));
  EXPECT_EQ(p.Row(L, 19), kNoRow);
}

// A recalculated result is told from an original on a shared sheet: each
// block opens with its title, left in (0, 0, 600, 40).
TEST(WDXPrintBlocksTest, EveryBlockOpensWithTheTitleOfItsResult) {
  for (int recalc : {0, 1}) {
    auto hc = ReportHc();
    auto hv = ReportHv();
    hc->SetFlagRecalc(recalc);
    hv->SetFlagRecalc(recalc);
    const std::string title = recalc ? "<< Re-Calculation >>" : "<< Titration Result >>";
    const std::string other = recalc ? "<< Titration Result >>" : "<< Re-Calculation >>";
    for (const Page& p : {Block2(*hc), Block4(*hc), Block2(*hv), Block4(*hv)}) {
      EXPECT_EQ(p.At(0, 0), title);
      const auto* item = p.Find(title);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->width, 600);
      EXPECT_EQ(item->height, 40);
      EXPECT_EQ(item->align, 1);
      EXPECT_FALSE(p.Has(other));
    }
  }
}

// No dose check in layout 2: dose mode 0 still prints the dose values.
TEST(WDXPrintBlocksTest, Layout2OfAnHV83Result) {
  auto r = ReportHv();
  r->SetTitrParaDoseMode(0);
  r->SetPeakTemp(40.0);
  r->SetSampleOption(0);
  const Page p = Block2(*r);
  EXPECT_EQ(p.Row(L, 7), kNoRow);
  EXPECT_EQ(p.Row(L, 12), RowOf("Blank", S(r->GetFormattedSampleBlank()), "mg"));
  EXPECT_EQ(p.Row(L, 17), RowOf("Moisture", S(r->GetFormattedMoisture()), "mg"));
  EXPECT_EQ(p.Row(L, 18), RowOf("Titration volume", S(r->GetFormattedTitrationVolume()), "mL"));
  EXPECT_EQ(p.Row(L, 19), RowOf("Titration burette factor", S(r->GetFormattedTitrFactor()), "mg/mL"));
  EXPECT_EQ(p.Row(L, 20), RowOf("Dose volume", S(r->GetFormattedDoseVolume()), "mL"));
  EXPECT_EQ(p.Row(L, 21), RowOf("Dose burette factor", S(r->GetFormattedDoseFactor()), "mg/mL"));
  EXPECT_EQ(p.Row(L, 22), RowOf("Detection temp.", "---", "degree C."));
}

TEST(WDXPrintBlocksTest, Layout4OfBothModels) {
  auto hc = ReportHc();
  hc->SetPeakTemp(40.0);
  hc->SetCalcParaCalcNo(1);
  Page p = Block4(*hc);
  EXPECT_EQ(p.Row(L, 2), RowOf("Sample No.", "03-07"));
  EXPECT_EQ(p.Row(R, 2), RowOf("Method filename", "WATER-STD"));
  EXPECT_EQ(p.Row(L, 3), RowOf("Operator", "Hana"));
  EXPECT_EQ(p.Row(L, 4), RowOf("Sample name", "Toluene"));
  EXPECT_EQ(p.Row(L, 5), RowOf("Sample ID", "LOT-42"));
  EXPECT_EQ(p.Find("LOT-42")->width, 450);  // 450 to 900
  EXPECT_EQ(p.Row(L, 6), RowOf("Net", "-----", "g"));
  EXPECT_EQ(p.Row(L, 1), kNoRow);
  EXPECT_EQ(p.Row(L, 7), kNoRow);
  EXPECT_EQ(p.Row(L, 8), RowOf("Result", S(hc->GetFormattedCalcResult()), "ppm"));
  EXPECT_EQ(p.Row(L, 9), RowOf("Detection temp.", "---", "degree C."));
  EXPECT_EQ(p.Row(L, 10), RowOf("Moisture", S(hc->GetFormattedMoisture()), "ug"));
  EXPECT_EQ(p.Row(L, 11), RowOf("Drift", S(hc->GetFormattedDrift()), "ug/sec"));
  // Nothing of the method line reaches the curve's box (1050-1700, 120-560).
  for (const auto& t : p.texts) EXPECT_FALSE(t.x + t.width > 1050 && t.y + t.height > 120) << t.text;

  hc->SetOptionParaTempSeekMode(1);
  hc->SetCalcParaCalcNo(3);
  p = Block4(*hc);
  EXPECT_EQ(p.Row(L, 6), RowOf("Net", S(hc->GetFormattedSampleNetWeight()), "g"));
  EXPECT_EQ(p.Row(L, 9), RowOf("Moisture", S(hc->GetFormattedMoisture()), "ug"));
  EXPECT_EQ(p.Row(L, 10), RowOf("Drift", S(hc->GetFormattedDrift()), "ug/sec"));

  auto hv = ReportHv();
  p = Block4(*hv);
  EXPECT_EQ(p.Row(L, 9), RowOf("Moisture", S(hv->GetFormattedMoisture()), "mg"));
  EXPECT_EQ(p.Row(L, 10), RowOf("Titration volume", S(hv->GetFormattedTitrationVolume()), "mL"));
  EXPECT_EQ(p.Row(L, 11), RowOf("Dose volume", S(hv->GetFormattedDoseVolume()), "mL"));
  EXPECT_EQ(p.Row(L, 12), RowOf("Detection temp.", S(hv->GetFormattedPeakTemp()), "degree C."));
}

// Consecutive blocks join one document: the print-job model places them
// two (layout 2) or four (layout 4) to a page.
TEST(WDXPrintBlocksTest, BlocksGatherInOneDocument) {
  CWDXPrint builder;
  auto hc = ReportHc();
  auto hv = ReportHv();
  for (int i = 0; i < 5; ++i) builder.PrintPage4Data(nullptr, nullptr, hc.get());
  builder.PrintPage4Data(nullptr, nullptr, hv.get());
  EXPECT_EQ(builder.GetBlockCount(), 6);
  // A full page of four is there to print.
  EXPECT_EQ(builder.IsPrintOutPageExist(0), 1);
  // A layout-2 block has another page style: refused while layout 4 holds
  // the document.
  builder.PrintPage2Data(nullptr, nullptr, hc.get());
  EXPECT_EQ(builder.GetBlockCount(), 6);
}

}  // namespace
