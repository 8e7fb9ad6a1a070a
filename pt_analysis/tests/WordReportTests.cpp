// The hand-off to the word processor: the values of a PT-83 and a PT-95
// result in the key's order (values a PT-95 hand-off does not write keep
// an earlier one's), the argument list made from the registered command,
// and the whole command with a stand-in word processor that records its
// arguments: the template path reaches it as one argument, a missing or
// failing word processor says so, a cancelled template choice writes
// nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "AnalysisTestSupport.h"
#include "CorlaRecalcPTDoc.h"
#include "FileDialog.h"
#include "OutputTestResults.h"
#include "PrivateProfile.h"
#include "Process.h"
#include "Registry.h"
#include "ResultOutputIds.h"
#include "WordProcessorStandIn.h"
#include "WordReport.h"

using orv::test::AnalysisTest;
using orv::test::ProgramText;
using Values = std::vector<std::pair<std::string, std::string>>;

namespace {

// Every value of the hand-off key, in the key's order.
Values HandOffValues() { return orv::test::CurrentUserValues("Software\\Orvane\\Corla6PT\\DataConvert\\To Word7"); }

Values EndPointsAndResults(const std::vector<std::pair<std::string, std::string>>& eps,
                           const std::vector<std::vector<std::string>>& results) {
  Values values;
  for (int n = 1; n <= 5; ++n) {
    const bool exists = n <= static_cast<int>(eps.size());
    const std::string p = "EP" + std::to_string(n);
    values.push_back({p + " No", std::to_string(n)});
    values.push_back({p + " Volume", exists ? eps[n - 1].first : ""});
    values.push_back({p + " Level", exists ? eps[n - 1].second : ""});
    values.push_back({p + " ETC", ""});
  }
  for (int n = 1; n <= 5; ++n) {
    const std::string p = "Calc" + std::to_string(n);
    const std::vector<std::string>& r = results[n - 1];
    values.push_back({p + " No", std::to_string(n)});
    values.push_back({p + " Formulate", r.empty() ? "" : r[0]});
    values.push_back({p + " Result", r.empty() ? "" : r[1]});
    values.push_back({p + " Unit", r.empty() ? "" : r[2]});
  }
  return values;
}

Values Expected83(const CTdocPT83TitrData& r) {
  Values values = {
      {"Send", "1"},
      {"Sample Name", "NaOH 0.1 mol/L"},
      {"Lot No", "Lot 7"},
      {"User Name", "Suzuki"},
      {"Etc", "1"},
      {"Size", "1.2345"},
      {"Size Unit", "g"},
      {"Method File Name", "Acid, strong"},
      {"Reagent Name", "HCl \"A\""},
      {"Buret No", "2"},
      {"Preamp", r.GetStrPreamp().GetString()},
      {"Detector No", "1"},
      {"Detector Mode", "Ch1,mV"},
      {"Titr Mode", "Auto Titration"},
      {"Titr Form", "EP Stop"},
      {"Data File Name", "PT83 sample.tda"},
      {"1st Level", "12.3"},
      {"1st Level Unit", "mV"},
      {"1st Temp", "25.0"},
      {"1st Temp Unit", "C"},
      {"Final Level", "456.7"},
      {"Final Level Unit", "mV"},
      {"Final Volume", "10.5000"},
      {"Titr Time", "00:05:30"},
      {"Machine Name", "PT-83"},
      {"Machine No", "2"},
      {"Serial No", "A1234"},
      {"Titr Date", "01/31/2011"},
      {"Titr Start Time", "12:34:56"},
      {"Level Unit", "mV"},
      {"Sample No", "01 - 03"},
  };
  const Values rest = EndPointsAndResults({{"5.1234", "123.4"}, {"9.8765", "-45.6"}},
                                          {{"CO1", "12.35", "mg/L"}, {}, {"CO3", "0.500", "%"}, {}, {}});
  values.insert(values.end(), rest.begin(), rest.end());
  return values;
}

Values Expected95(const CTdocPT95TitrData& r) {
  Values values = {
      {"Send", "1"},
      {"Sample Name", "Oil; lot 7"},
      {"User Name", "Tanaka"},
      {"Etc", "1"},
      {"Size", "2.0005"},
      {"Size Unit", "g"},
      {"Method File Name", "Oil TAN"},
      {"Buret No", "3"},
      {"Preamp", r.GetStrPreamp().GetString()},
      {"Detector Mode", "Ch1,pH"},
      {"Titr Mode", "Auto Titration"},
      {"Titr Form", "EP Stop"},
      {"Data File Name", "pt95 run.tda7"},
      {"1st Level", "3.00"},
      {"1st Level Unit", "pH"},
      {"1st Temp", "24.5"},
      {"1st Temp Unit", "C"},
      {"Final Level", "9.10"},
      {"Final Level Unit", "pH"},
      {"Final Volume", "4.0000"},
      {"Titr Time", "01:00:00"},
      {"Machine Name", "PT-95"},
      {"Machine No", "1"},
      {"Serial No", "B5678"},
      {"Titr Date", "11/22/2013"},
      {"Titr Start Time", "15:16:17"},
      {"Level Unit", "pH"},
      {"Sample No", r.GetFormattedSampleNo().GetString()},
  };
  const Values rest =
      EndPointsAndResults({{"3.2100", "7.85"}}, {{"CO1", "0.4567", "mgKOH/g"}, {}, {}, {}, {}});
  values.insert(values.end(), rest.begin(), rest.end());
  return values;
}

class WordReportTest : public AnalysisTest {
 protected:
  void TearDown() override {
    orv::SetFileDialogHandler({});
    AnalysisTest::TearDown();
  }

  std::string StandIn() { return standIn_.Program(); }
  static void Register(const std::string& command) { orv::test::WordProcessorStandIn::Register(command); }
  std::vector<std::string> Received() { return standIn_.Received(); }

  orv::test::WordProcessorStandIn standIn_{dir_};
};

}  // namespace

TEST_F(WordReportTest, APT83HandOffWritesEveryValueInTheKeysOrder) {
  const CTdocPT83TitrData r = orv::test::PT83Result();
  orv::pt::WriteWordHandOff(r, "/data/results/PT83 sample.tda");
  EXPECT_EQ(HandOffValues(), Expected83(r));
}

TEST_F(WordReportTest, APT95HandOffWritesItsValuesInTheKeysOrder) {
  const CTdocPT95TitrData pt95 = orv::test::PT95Result();
  orv::pt::WriteWordHandOff(pt95, "/data/pt95 run.tda7");
  EXPECT_EQ(HandOffValues(), Expected95(pt95));
}

TEST_F(WordReportTest, APT95HandOffKeepsTheValuesOnlyAPT83HandOffWrites) {
  const CTdocPT95TitrData pt95 = orv::test::PT95Result();
  const CTdocPT83TitrData pt83 = orv::test::PT83Result();
  orv::pt::WriteWordHandOff(pt83, "/data/results/PT83 sample.tda");
  orv::pt::WriteWordHandOff(pt95, "/data/pt95 run.tda7");
  Values expected;
  const Values written = Expected95(pt95);
  for (const auto& [name, value] : Expected83(pt83)) {
    auto it = std::find_if(written.begin(), written.end(), [&](const auto& v) { return v.first == name; });
    expected.emplace_back(name, it != written.end() ? it->second : value);
  }
  EXPECT_EQ(HandOffValues(), expected);
  CPrivateProfile key(orv::pt::kWordHandOffKey, 1);
  EXPECT_EQ(key.Get(nullptr, "Lot No", "-"), "Lot 7");
  EXPECT_EQ(key.Get(nullptr, "Reagent Name", "-"), "HCl \"A\"");
  EXPECT_EQ(key.Get(nullptr, "Detector No", "-"), "1");
}

TEST_F(WordReportTest, TheRegisteredCommandBecomesAnArgumentList) {
  const CString path = "/home/lab/My Templates/Report \"A\" 1.dot";
  const std::string t = path.GetString();
  const struct {
    const char* command;
    std::vector<std::string> expected;
  } cases[] = {
      {"\"/opt/word/word processor\" /n \"%1\"", {"/opt/word/word processor", "/n", t}},
      {"/usr/bin/wp %1", {"/usr/bin/wp", t}},
      {"wp \"%1\" --view", {"wp", "--view", t}},
      {"wp", {"wp", t}},
      {"wp \"%1\"\"%1\"", {"wp", t}},
      {"\"%1\"", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::pt::WordProcessorArguments(c.command, path), c.expected) << c.command;
}

TEST_F(WordReportTest, TheStandInGetsTheTemplateAsOneArgument) {
  const std::string program = StandIn();
  const std::string templatePath = dir_.File("Word templates/Result report; v2 $(x).dot");
  Register("\"" + program + "\" /n \"%1\"");
  EXPECT_EQ(orv::pt::StartWordProcessor(templatePath.c_str()), orv::pt::WordStart::Started);
  EXPECT_EQ(Received(), (std::vector<std::string>{"/n", templatePath}));

  // Without a placeholder the template goes last.
  Register("\"" + program + "\" --print");
  EXPECT_EQ(orv::pt::StartWordProcessor(templatePath.c_str()), orv::pt::WordStart::Started);
  EXPECT_EQ(Received(), (std::vector<std::string>{"--print", templatePath}));

  Register("");
  EXPECT_EQ(orv::pt::StartWordProcessor(templatePath.c_str()), orv::pt::WordStart::NotRegistered);
  Register("\"" + dir_.File("no such program") + "\" \"%1\"");
  EXPECT_EQ(orv::pt::StartWordProcessor(templatePath.c_str()), orv::pt::WordStart::Failed);
}

TEST_F(WordReportTest, TheCommandAsksForTheTemplateHandsOffAndStartsTheWordProcessor) {
  CCorlaRecalcPTDoc document;
  document.m_bAutoDelete = FALSE;
  ASSERT_TRUE(document.OnNewDocument());
  *document.GetPT83TitrData() = orv::test::PT83Result();
  document.SetPathName("/data/results/PT83 sample.tda", FALSE);
  CPrivateProfile(Ini().c_str(), 0).Set("WordReport", "TemplateExt", "dotx");
  const std::string templatePath = dir_.File("Word/Report.dot");

  // Cancel: nothing written anywhere.
  orv::test::CancelledFileDialog dialog;
  orv::ScriptedPrompt prompt;
  document.RouteCommand(ID_FILE_WORD_REPORT);
  ASSERT_TRUE(dialog.shown);
  EXPECT_TRUE(dialog.open);
  EXPECT_EQ(dialog.defExt, "dotx");
  EXPECT_EQ(dialog.filter, "Word Template Files (*.dot)|*.dot|All Files (*.*)|*.*||");
  EXPECT_EQ(dialog.title, "reporting in Word is ready");
  EXPECT_EQ(dialog.folder, CString(dir_.File("Word").c_str()));
  EXPECT_NE(dialog.flags & OFN_HIDEREADONLY, 0u);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_TRUE(HandOffValues().empty());
  EXPECT_EQ(CPrivateProfile(Ini().c_str(), 0).Get("WordReport", "Filename", "-"), "-");

  // OK with no word processor registered: the values are handed off, then
  // the message (error icon).
  orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    dialog.m_strPathName = templatePath.c_str();
    return IDOK;
  });
  document.RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(CPrivateProfile(Ini().c_str(), 0).Get("WordReport", "Filename", "-"), CString(templatePath.c_str()));
  EXPECT_EQ(HandOffValues(), Expected83(*document.GetPT83TitrData()));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Microsoft Word 97 or later was not found.");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));

  // Registered: started with the template, nothing said.
  Register("\"" + StandIn() + "\" \"%1\"");
  document.RouteCommand(ID_FILE_WORD_REPORT);
  EXPECT_EQ(Received(), std::vector<std::string>{templatePath});
  EXPECT_EQ(prompt.Texts().size(), 1u);

  // A registered program that cannot be started is reported, not passed over.
  Register("\"" + dir_.File("gone/word") + "\" \"%1\"");
  document.RouteCommand(ID_FILE_WORD_REPORT);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[1], ProgramText(IDS_WORD_NOT_FOUND));
}
