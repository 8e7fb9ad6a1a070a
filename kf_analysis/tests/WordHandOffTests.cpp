// The word-processor hand-off of both programs: the values of a volumetric
// (44) and a coulometric (43) result with their names, order and texts,
// each program under its own key; the Word report command: the template
// dialog, a cancelled choice writing nothing, the message when no word
// processor is registered, and the registered command started without a
// shell on a stand-in that records its arguments, with and without the
// "%1" placeholder, the template path holding blanks and quotes arriving
// as one argument.
#include <gtest/gtest.h>

#include "FileDialog.h"
#include "SampleKF.h"
#include "KFTestSupport.h"
#include "KFWordHandOff.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ShellIds.h"
#include "WordProcessorStandIn.h"

using orv::test::CurrentUserValues;
using orv::test::RegistryValues;

namespace {

constexpr const char* kHVKey = "Software\\Orvane\\Corla6HV\\WordConvert";
constexpr const char* kHCKey = "Software\\Orvane\\Corla6HC\\WordConvert";

// The toluene result saved as "toluene run.tdv".
const RegistryValues kToluene = {
    {"SampleNo", "01 - 03"},       {"TitrStartTime", "09/12/2024 10:24:36"},
    {"MachineName", "HV-83"},      {"SerialNo", "HV2408-115"},
    {"MeasTime", "00:02:30"},      {"OperatorName", ""},
    {"MethodFilename", "TOLUENE"}, {"TitrSpeed", "3"},
    {"DetectorMode", "1"},         {"EndTime", "30"},
    {"FinalVolume", "0.01"},       {"t-stir", "0"},
    {"t-wait", "0"},               {"t-max", "0"},
    {"t-interval", "0"},           {"Oven", "Off"},
    {"OvenTemp", "---"},           {"PreTreat", "---"},
    {"BackPurge", "-----"},        {"CellPurge", "-----"},
    {"SamplerPurge", "-----"},     {"SampleName", "Toluene"},
    {"LotNo", "Lot 24-0912-A"},    {"SampleSize", "5.0123"},
    {"Wt1", "5.0123"},             {"Wt2", "0.0000"},
    {"Blank", "0.00000"},          {"C1", "1.0000"},
    {"Wt0", "5.0000"},             {"A", "0.00000"},
    {"B", "0.00000"},              {"V1", "1.00000"},
    {"Dens", "1.00000"},           {"V2", "1.00000"},
    {"Temp", "25.00"},             {"CalcResult", "253.9952"},
    {"CalcResultUnit", "ppm"},     {"TitrVolume", "0.2580"},
    {"TitrFactor", "5.0120"},      {"DoseVolume", "0.0000"},
    {"DoseFactor", "0.0000"},      {"Moisture", "1.2731"},
    {"DriftComp", "-----"},        {"DataFilename", "toluene run.tdv"},
};

// The transformer oil result saved as "oil.tdc".
const RegistryValues kOil = {
    {"SampleNo", "02 - 01"},         {"TitrStartTime", "09/12/2024 14:05:12"},
    {"MachineName", "HC-83"},        {"SerialNo", "HC2311-042"},
    {"MeasTime", "00:05:00"},        {"OperatorName", ""},
    {"MethodFilename", "OIL-IEC"},   {"Anode", "0"},
    {"Cathode", "0"},                {"DriftStop", "Rel."},
    {"Rel", "0.10"},                 {"Abs", "-.--"},
    {"ControlGain", "5.0"},          {"t-stir", "0"},
    {"t-wait", "15"},                {"t-max", "0"},
    {"CellType", "1-Comp."},         {"Channel", "1"},
    {"Oven", "Off"},                 {"OvenTemp", "---"},
    {"PreTreat", "---"},             {"BackPurge", "-----"},
    {"CellPurge", "-----"},          {"SamplerPurge", "-----"},
    {"SampleName", "Transformer oil"}, {"LotNo", "TR-7 bottom valve"},
    {"SampleSize", "1.2227"},        {"Wt1", "12.4581"},
    {"Wt2", "11.2354"},              {"Blank", "0.00000"},
    {"Factor", "1.00000"},           {"Wt0", "5.0000"},
    {"A", "0.00000"},                {"B", "0.00000"},
    {"V1", "1.00000"},               {"Dens", "1.00000"},
    {"V2", "1.00000"},               {"Temp", "25.00"},
    {"CalcResult", "22.6548"},       {"CalcResultUnit", "ppm"},
    {"Moisture", "27.7"},            {"DriftComp", "0.01"},
    {"DataFilename", "oil.tdc"},
};

class WordHandOffTest : public orv::test::KFTest {
 protected:
  void TearDown() override {
    orv::SetFileDialogHandler({});
    KFTest::TearDown();
  }
  orv::test::WordProcessorStandIn standIn_{dir_};
};

TEST_F(WordHandOffTest, EachProgramWritesItsValuesInOrderUnderItsOwnKey) {
  ASSERT_EQ(kToluene.size(), 44u);
  ASSERT_EQ(kOil.size(), 43u);
  orv::kf::WriteWordHandOff(orv::test::sample::HC83TransformerOil(), "/data/kf results/oil.tdc");
  EXPECT_EQ(CurrentUserValues(kHCKey), kOil);
  EXPECT_TRUE(CurrentUserValues(kHVKey).empty());
  orv::kf::WriteWordHandOff(orv::test::sample::HV83Toluene(), "/data/kf results/toluene run.tdv");
  EXPECT_EQ(CurrentUserValues(kHVKey), kToluene);
  // The coulometric values stay as they were.
  EXPECT_EQ(CurrentUserValues(kHCKey), kOil);
}

TEST_F(WordHandOffTest, TheCommandAsksForTheTemplateHandsOffAndStartsTheWordProcessorWithoutAShell) {
  const std::string path = dir_.File("toluene run.tdv");
  ASSERT_EQ(orv::test::sample::HV83Toluene().SaveTitrDataFile(path.c_str()), 0);
  auto document = NewDocument<CCorlaRecalcHVDoc>();
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  document->SetPathName(path.c_str(), FALSE);
  CPrivateProfile(Ini().c_str(), 0).Set("WordReport", "TemplateExt", "dotx");
  // Blanks, quotes and a shell's characters in the template's path.
  const std::string templatePath = dir_.File("Word/KF \"moisture\" report; $(id) 'v2'.dot");

  // Cancel: nothing written.
  orv::test::CancelledFileDialog dialog;
  orv::ScriptedPrompt prompt;
  document->RouteCommand(ID_FILE_WORD_REPORT);
  ASSERT_TRUE(dialog.shown);
  EXPECT_TRUE(dialog.open);
  // Another extension changes the default extension only, not the filter.
  EXPECT_EQ(dialog.defExt, "dotx");
  EXPECT_EQ(dialog.filter, "Word Template Files (*.dot)|*.dot|All Files (*.*)|*.*||");
  EXPECT_EQ(dialog.title, "reporting in Word is ready");
  EXPECT_EQ(dialog.folder, CString(dir_.File("Word").c_str()));
  EXPECT_NE(dialog.flags & OFN_HIDEREADONLY, 0u);
  EXPECT_TRUE(CurrentUserValues(kHVKey).empty());
  EXPECT_TRUE(prompt.Texts().empty());

  // No word processor registered: the values go out, then the message.
  orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    dialog.m_strPathName = templatePath.c_str();
    return IDOK;
  });
  document->RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(CurrentUserValues(kHVKey), kToluene);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Microsoft Word 97 or later was not found.");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

  // The placeholder argument gives way to the template path, whole.
  const std::string quoted = "\"" + standIn_.Program() + "\"";
  standIn_.Register(quoted + " /n \"%1\"");
  document->RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(standIn_.Received(), (std::vector<std::string>{"/n", templatePath}));
  // Without a placeholder the template path is added last.
  standIn_.Register(quoted + " /t");
  document->RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(standIn_.Received(), (std::vector<std::string>{"/t", templatePath}));
  EXPECT_EQ(prompt.Texts().size(), 1u);

  // A registered program that does not start is said, not passed over.
  standIn_.Register("\"" + dir_.File("gone/word") + "\" \"%1\"");
  document->RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(prompt.Texts().size(), 2u);
}

TEST_F(WordHandOffTest, TheCoulometricCommandUsesItsOwnFilterAndKey) {
  UseProgram(orv::kf::kHCProgram);
  const std::string path = dir_.File("oil.tdc");
  ASSERT_EQ(orv::test::sample::HC83TransformerOil().SaveTitrDataFile(path.c_str()), 0);
  auto document = NewDocument<CCorlaRecalcHCDoc>();
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  document->SetPathName(path.c_str(), FALSE);
  CString defExt, filter;
  orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    defExt = dialog.m_strDefExt;
    filter = dialog.m_strFilter;
    dialog.m_strPathName = dir_.File("Word/oil report.dot").c_str();
    return IDOK;
  });
  standIn_.Register("\"" + standIn_.Program() + "\" \"%1\"");
  orv::ScriptedPrompt prompt;
  document->RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(standIn_.Received(), std::vector<std::string>{dir_.File("Word/oil report.dot")});
  EXPECT_EQ(defExt, "dot");
  EXPECT_EQ(filter, "Word Template Files (*.dot)|*.dot|All Files (*.*)|*.*||");
  EXPECT_EQ(CurrentUserValues(kHCKey), kOil);
  EXPECT_TRUE(CurrentUserValues(kHVKey).empty());
  EXPECT_TRUE(prompt.Texts().empty());
}

}  // namespace
