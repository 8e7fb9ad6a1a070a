// The sample setup dialog of both programs and the volumetric reagent
// dialog driven as a user does: the fields the formula opens (the
// coulometric dialog greys only from the first Calculate on), the rounding
// Calculate shows, the refusals that keep the dialog open with nothing
// written, and after Re-Calc. the record changed, recalculated, stamped,
// marked modified and the views told; Cancel leaves everything as it was.
#include <gtest/gtest.h>

#include "KFDialogIds.h"
#include "KFDialogTestSupport.h"
#include "MessageBox.h"
#include "UiModule.h"

using namespace orv::test;

namespace {

using HVSampleDialog = KFDialogTest<CTdocHV83TitrData>;
using HCSampleDialog = KFDialogTest<CTdocHC83TitrData>;
using HVReagentDialog = KFDialogTest<CTdocHV83TitrData>;

const int kQuantities[] = {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_WT0, IDC_KF_SAMPLE_B,
                           IDC_KF_SAMPLE_A,   IDC_KF_SAMPLE_V1,  IDC_KF_SAMPLE_DENS, IDC_KF_SAMPLE_V2,
                           IDC_KF_SAMPLE_TEMP, IDC_KF_SAMPLE_C1};

std::vector<int> EnabledQuantities(CWnd& dialog) {
  std::vector<int> open;
  for (int id : kQuantities)
    if (Enabled(dialog, id)) open.push_back(id);
  return open;
}

TEST_F(HVSampleDialog, FormulaTwoOpensTheWeighingsAndCalculateShowsTheRoundedValues) {
  auto& document = Open([](CTdocHV83TitrData& r) { r.SetCalcParaCalcNo(2); });
  CTdocHV83TitrData& record = *document.GetTitrData();
  const double before = record.GetCalcResult();
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Sample setup", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_HIGH_NO), "1");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_LOW_NO), "3");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_NAME), "Toluene");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_WT1), "5.0123");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_NET), "5.0123");
    EXPECT_EQ(EnabledQuantities(dialog), (std::vector<int>{IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2}));
    EXPECT_TRUE(Enabled(dialog, IDC_KF_SAMPLE_BLANK));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_KF_SAMPLE_NET)->GetStyle() & ES_READONLY);
    EXPECT_TRUE(dialog.GetDlgItem(IDC_KF_SAMPLE_HIGH_NO)->GetStyle() & ES_READONLY);
    Screenshot(dialog, "CorlaRecalcHV-sample-en");
    TypeInto(dialog, IDC_KF_SAMPLE_WT1, "1.23456");
    TypeInto(dialog, IDC_KF_SAMPLE_WT2, "0.2");
    TypeInto(dialog, IDC_KF_SAMPLE_BLANK, "0.123456");
    Click(dialog, IDC_KF_SAMPLE_CALCULATE);
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_WT1), "1.2346");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_BLANK), "0.12346");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_NET), "1.0346");
    // The name takes 20 characters: the 21st typed is not taken.
    TypeInto(dialog, IDC_KF_SAMPLE_NAME, "Toluene, drum 12 of 9");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_NAME), "Toluene, drum 12 of ");
    TypeInto(dialog, IDC_KF_SAMPLE_ID, "Lot 24-0912-B");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_KF_SAMPLE);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(record.GetSampleName(), "Toluene, drum 12 of ");
  EXPECT_EQ(record.GetSampleID(), "Lot 24-0912-B");
  EXPECT_DOUBLE_EQ(record.GetSampleWt1(), 1.2346);
  EXPECT_DOUBLE_EQ(record.GetSampleWt2(), 0.2);
  EXPECT_DOUBLE_EQ(record.GetSampleBlank(), 0.12346);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  // The same water (in mg, K 1000 for ppm) less the blank over a smaller
  // sample.
  const double water = before * 5.0123 / 1000.0;
  EXPECT_NEAR(record.GetCalcResult(), (water - 0.12346) * 1000.0 / 1.0346, 0.1);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{KF_HINT_REDRAW});
}

TEST_F(HVSampleDialog, ANumberThatDoesNotReadKeepsTheDialogAndCancelWritesNothing) {
  auto& document = Open([](CTdocHV83TitrData& r) { r.SetCalcParaCalcNo(7); });
  CTdocHV83TitrData& record = *document.GetTitrData();
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Sample setup", [](CWnd& dialog) {
    EXPECT_EQ(EnabledQuantities(dialog), (std::vector<int>{IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_C1}));
    TypeInto(dialog, IDC_KF_SAMPLE_NAME, "changed");
    TypeInto(dialog, IDC_KF_SAMPLE_C1, "5,5");
    Click(dialog, IDC_KF_SAMPLE_CALCULATE);
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_C1), "5,5");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_KF_SAMPLE);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0], orv::LoadPlatformUiString(orv::IDS_UI_PARSE_REAL));
  EXPECT_EQ(record.GetSampleName(), "Toluene");
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

TEST_F(HCSampleDialog, EveryEditIsOpenUntilTheFirstCalculate) {
  auto& document = Open([](CTdocHC83TitrData& r) { r.SetCalcParaCalcNo(5); });
  CTdocHC83TitrData& record = *document.GetTitrData();
  WhenDialogShows("Sample setup", [](CWnd& dialog) {
    EXPECT_EQ(EnabledQuantities(dialog).size(), std::size(kQuantities));
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_WT1), "12.4581");
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_NET), "1.2227");
    Screenshot(dialog, "CorlaRecalcHC-sample-en");
    TypeInto(dialog, IDC_KF_SAMPLE_FA, "0.98765");
    TypeInto(dialog, IDC_KF_SAMPLE_BLANK, "0.123456");
    Click(dialog, IDC_KF_SAMPLE_CALCULATE);
    // Formula 5: gas volume, temperature and density; FA always.
    EXPECT_EQ(EnabledQuantities(dialog),
              (std::vector<int>{IDC_KF_SAMPLE_DENS, IDC_KF_SAMPLE_V2, IDC_KF_SAMPLE_TEMP}));
    EXPECT_TRUE(Enabled(dialog, IDC_KF_SAMPLE_FA));
    EXPECT_EQ(TextOf(dialog, IDC_KF_SAMPLE_BLANK), "0.12346");
    PressKey(WXK_ESCAPE);
    WaitFor([&] { return !IsOpen(dialog); });
  });
  document.RouteCommand(ID_KF_SAMPLE);
  EXPECT_DOUBLE_EQ(record.GetSampleFactor(), 1.0);
  EXPECT_FALSE(document.IsModified());

  // Formulas 4 and 8 open V1; OK takes FA as typed.
  for (short calcNo : {4, 8}) {
    auto& again = Open([calcNo](CTdocHC83TitrData& r) { r.SetCalcParaCalcNo(calcNo); });
    WhenDialogShows("Sample setup", [calcNo](CWnd& dialog) {
      TypeInto(dialog, IDC_KF_SAMPLE_FA, "0.98765");
      Click(dialog, IDC_KF_SAMPLE_CALCULATE);
      EXPECT_TRUE(Enabled(dialog, IDC_KF_SAMPLE_V1)) << calcNo;
      EXPECT_FALSE(Enabled(dialog, IDC_KF_SAMPLE_DENS)) << calcNo;
      EXPECT_EQ(Enabled(dialog, IDC_KF_SAMPLE_C1), calcNo == 8);
      Click(dialog, IDOK);
    });
    again.RouteCommand(ID_KF_SAMPLE);
    EXPECT_DOUBLE_EQ(again.GetTitrData()->GetSampleFactor(), 0.98765);
    EXPECT_TRUE(again.IsModified());
  }
}

TEST_F(HVSampleDialog, TheJapaneseDialogs) {
  auto& document = Open();
  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("サンプル設定", [](CWnd& dialog) {
    Screenshot(dialog, "CorlaRecalcHV-sample-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_KF_SAMPLE);
  WhenDialogShows("試薬情報", [](CWnd& dialog) {
    Screenshot(dialog, "CorlaRecalcHV-reagent-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_HV_REAGENT);
  EXPECT_FALSE(document.IsModified());
}

TEST_F(HCSampleDialog, TheJapaneseDialog) {
  auto& document = Open();
  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("サンプル設定", [](CWnd& dialog) {
    Screenshot(dialog, "CorlaRecalcHC-sample-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_KF_SAMPLE);
}

TEST_F(HVReagentDialog, FactorsShowFourDecimalsAndAreStoredAsTyped) {
  auto& document = Open([](CTdocHV83TitrData& r) {
    r.SetTitrFactor(5.01234567);
    r.SetDoseReagentName("Solvent");
    r.SetDoseFactor(0.99995);
  });
  CTdocHV83TitrData& record = *document.GetTitrData();
  const double before = record.GetCalcResult();
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Reagent information", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_KF_REAGENT_TITR_NAME), "One-component reagent 5");
    EXPECT_EQ(TextOf(dialog, IDC_KF_REAGENT_TITR_FACTOR), "5.0123");
    EXPECT_EQ(TextOf(dialog, IDC_KF_REAGENT_DOSE_NAME), "Solvent");
    EXPECT_EQ(TextOf(dialog, IDC_KF_REAGENT_DOSE_FACTOR), "1");
    Screenshot(dialog, "CorlaRecalcHV-reagent-en");
    TypeInto(dialog, IDC_KF_REAGENT_TITR_FACTOR, "abc");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    TypeInto(dialog, IDC_KF_REAGENT_TITR_FACTOR, "5.123456789");
    TypeInto(dialog, IDC_KF_REAGENT_TITR_NAME, "Reagent SS");
    PressKey(WXK_RETURN);
    WaitFor([&] { return !IsOpen(dialog); });
  });
  document.RouteCommand(ID_HV_REAGENT);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(record.GetTitrReagentName(), "Reagent SS");
  EXPECT_DOUBLE_EQ(record.GetTitrFactor(), 5.123456789);
  EXPECT_DOUBLE_EQ(record.GetDoseFactor(), 1.0);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_NEAR(record.GetCalcResult(), before * 5.123456789 / 5.01234567, before * 0.001);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{KF_HINT_REDRAW});
}

}  // namespace
