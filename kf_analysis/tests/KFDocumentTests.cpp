// The KF analysis documents without a window: opening the program's own
// document and refusing every other file with one message and nothing
// written, the save with the operator stamp, the commands' commit order,
// the greyed commands of an empty document, the data-point count held to
// the record, and the page count the report's blocks give.
#include <gtest/gtest.h>

#include "KFDocumentBuilder.h"
#include "KFTestSupport.h"
#include "KfUiTestSupport.h"
#include "MessageBox.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "ShellIds.h"
#include "UiModule.h"

using orv::test::KFTest;
using orv::test::ProgramText;

namespace {

class KFDocumentTest : public KFTest {
 protected:
  CString IniValue(const char* section, const char* key) {
    CPrivateProfile ini(Ini().c_str(), 0);
    return ini.Get(section, key, "(absent)");
  }
};

template <class Model>
std::vector<std::uint8_t> DocumentBytes(orv::test::kf::Values values, const std::string& version = "2.00") {
  return orv::test::kf::DocumentBuilder<Model>(std::move(values)).Build(version).Bytes();
}

}  // namespace

TEST_F(KFDocumentTest, EachProgramOpensItsOwnDocument) {
  orv::ScriptedPrompt prompt;
  {
    auto document = NewDocument<CCorlaRecalcHVDoc>();
    const std::string path = Copy(Fixture("kf/full.tdv"), "full.tdv");
    CTdocHV83TitrData direct;
    ASSERT_EQ(direct.LoadTitrDataFile(path.c_str()), 0);
    ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
    EXPECT_EQ(document->GetTitrData()->GetSampleName(), direct.GetSampleName());
    EXPECT_EQ(document->GetTitrData()->GetDataListCnt(), 300);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetReportBuilder().GetIniFileName(), CString(Ini().c_str()));
    EXPECT_EQ(document->GetReportBuilder().GetIniSection(), "RecalMode");
  }
  // The folder of the last document opened, overwritten by the next.
  EXPECT_EQ(IniValue("File", "Folder"), CString(dir_.Path().c_str()));
  UseProgram(orv::kf::kHCProgram);
  orv::test::TempFolder other("orv-kf-other");
  const std::string path = other.File("full.tdc");
  std::filesystem::copy_file(Fixture("kf/full.tdc"), path);
  auto document = NewDocument<CCorlaRecalcHCDoc>();
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  EXPECT_EQ(document->GetTitrData()->GetDataListCnt(), 300);
  EXPECT_EQ(IniValue("File", "Folder"), CString(other.Path().c_str()));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(KFDocumentTest, AnyOtherFileIsOneOpenFailureAndNothingIsWritten) {
  using orv::test::kf::DefaultValues;
  using orv::test::kf::FullValues;
  using orv::test::kf::HC83;
  using orv::test::kf::HV83;
  orv::test::WriteBytes(dir_.File("coulometric.tdv"), DocumentBytes<HC83>(FullValues(HC83{})));
  orv::test::WriteBytes(dir_.File("version3.tdv"), DocumentBytes<HV83>(FullValues(HV83{}), "3.00"));
  Copy(Fixture("kf/full.tdv"), "full.tdc");
  Copy(Fixture("pt83/default.tda"), "pt83.tda");
  Copy(Fixture("pt83/default.tda"), "pt83.tdv");
  Copy(Fixture("kf/cut-in-curve.tdv"), "cut.tdv");
  const std::string cases[] = {"missing.tdv", "coulometric.tdv", "version3.tdv", "full.tdc",
                               "pt83.tda",    "pt83.tdv",        "cut.tdv"};
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    const std::string path = dir_.File(name);
    const std::string stored = orv::test::ReadBytes(path);
    auto document = NewDocument<CCorlaRecalcHVDoc>();
    // What an earlier result left must not show under the new name.
    document->GetTitrData()->SetSampleName("Earlier result");
    orv::ScriptedPrompt prompt({IDOK});
    EXPECT_FALSE(document->OnOpenDocument(path.c_str()));
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Requests()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(document->GetTitrData()->GetSampleName(), "");
    EXPECT_EQ(document->GetTitrData()->GetDataListCnt(), CTdocHV83TitrData().GetDataListCnt());
    EXPECT_EQ(orv::test::ReadBytes(path), stored);
    EXPECT_EQ(IniValue("File", "Folder"), "(absent)");
  }
}

TEST_F(KFDocumentTest, ADamagedCountNeverTakesTheListOrTheReportPastTheRecord) {
  using orv::test::kf::DefaultValues;
  using orv::test::kf::HV83;
  const struct {
    double stored;
    int rows;
    int listPages;
  } cases[] = {{600, 511, 11}, {-3, 0, 1}, {0, 0, 1}, {1, 0, 1}, {2, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string path = dir_.File("count.tdv");
    orv::test::WriteBytes(path, DocumentBytes<HV83>(DefaultValues().Fix("Record.DataListCnt", c.stored)));
    auto document = NewDocument<CCorlaRecalcHVDoc>();
    ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
    const CTdocHV83TitrData& r = *document->GetTitrData();
    EXPECT_EQ(orv::kf::DataListRowCount(r.GetDataListCnt()), c.rows);
    CPrivateProfile(Ini().c_str(), 0).Set("RecalMode", "Print1ResultDataListBlock", 1);
    CPrintInfo info;
    EXPECT_EQ(document->PreparePrintPages(&info), 1);
    EXPECT_EQ(info.GetMaxPage(), static_cast<UINT>(1 + c.listPages));
  }
  // The count itself, whatever a caller hands over.
  for (const auto& [count, rows] : {std::pair{-32768, 0}, {-1, 0}, {512, 511}, {513, 511}, {32767, 511}})
    EXPECT_EQ(orv::kf::DataListRowCount(count), rows) << count;
}

TEST_F(KFDocumentTest, ConfirmedCommandsRecalculateAsTheirTableSaysThenStampAndMarkModified) {
  COperatorCtrl().SetOperator("Suzuki");
  auto& dialogs = CCorlaRecalcHVDoc::Dialogs();
  int answer = IDOK;
  const auto dialog = [&answer](CTdocHV83TitrData& r) {
    if (answer == IDOK) r.SetSampleID("LOT-7");
    return answer;
  };
  dialogs = {};
  dialogs.sample = dialogs.calcParameter = dialogs.reagent = dialogs.decimal = dialogs.graph = dialog;
  const struct {
    UINT id;
    bool recalculates;
  } commands[] = {{ID_KF_SAMPLE, true},   {ID_KF_CALC_PARAMETER, true}, {ID_HV_REAGENT, true},
                  {ID_HV_DECIMAL, false}, {ID_HV_GRAPH, false}};
  for (const auto& c : commands) {
    for (int a : {IDCANCEL, IDOK}) {
      SCOPED_TRACE(c.id * 10 + a);
      answer = a;
      const std::string path = Copy(Fixture("kf/default.tdv"), "edit.tdv");
      auto document = NewDocument<CCorlaRecalcHVDoc>();
      ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
      document->SetPathName(path.c_str(), FALSE);
      document->RouteCommand(c.id);
      const CTdocHV83TitrData& r = *document->GetTitrData();
      EXPECT_EQ(r.GetSampleID(), a == IDOK ? "LOT-7" : "");
      EXPECT_EQ(r.GetFlagRecalc() != 0, a == IDOK && c.recalculates);
      EXPECT_EQ(r.GetEditInfoEditOprator(), a == IDOK ? "Suzuki" : "");
      EXPECT_EQ(document->IsModified() != FALSE, a == IDOK);
    }
  }
  dialogs = {};
}

TEST_F(KFDocumentTest, SaveAsksTheOperatorQuestionAndWritesTheStampedResult) {
  COperatorCtrl().SetOperator("Tanaka");
  CCorlaRecalcHVDoc::Dialogs().decimal = [](CTdocHV83TitrData& r) {
    r.SetDecimalVolumeDigit(2);
    return IDOK;
  };
  const std::string path = Copy(Fixture("kf/default.tdv"), "save.tdv");
  auto document = NewDocument<CCorlaRecalcHVDoc>();
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  document->SetPathName(path.c_str(), FALSE);
  EXPECT_FALSE(orv::QueryCommand(*document, ID_FILE_SAVE).enabled);
  document->RouteCommand(ID_HV_DECIMAL);
  CCorlaRecalcHVDoc::Dialogs() = {};
  EXPECT_TRUE(orv::QueryCommand(*document, ID_FILE_SAVE).enabled);
  {
    // No: nothing is written.
    orv::ScriptedPrompt prompt({IDNO});
    document->RouteCommand(ID_FILE_SAVE);
    CString question;
    question.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), "Tanaka");
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], question);
    EXPECT_EQ(orv::test::ReadBytes(path), orv::test::ReadBytes(Fixture("kf/default.tdv")));
  }
  orv::ScriptedPrompt prompt({IDYES});
  document->RouteCommand(ID_FILE_SAVE);
  EXPECT_FALSE(document->IsModified());
  CTdocHV83TitrData saved;
  ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(saved.GetEditInfoEditOprator(), "Tanaka");
  EXPECT_EQ(saved.GetDecimalVolumeDigit(), 2);
  // Decimals do not recalculate.
  EXPECT_EQ(saved.GetFlagRecalc(), 0);
}

TEST_F(KFDocumentTest, AFailedSaveIsReportedAndTheDocumentStaysModified) {
  auto document = NewDocument<CCorlaRecalcHVDoc>();
  ASSERT_TRUE(document->OnOpenDocument(Copy(Fixture("kf/default.tdv"), "a.tdv").c_str()));
  const std::string path = dir_.File("gone") + "/a.tdv";
  document->SetPathName(path.c_str(), FALSE);
  document->SetModifiedFlag(TRUE);
  orv::ScriptedPrompt prompt({IDOK});
  EXPECT_FALSE(document->OnSaveDocument(path.c_str()));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_ACCESS_WRITE, path.c_str()));
  EXPECT_TRUE(document->IsModified());
}

TEST_F(KFDocumentTest, WithoutADocumentTheResultCommandsAreGreyed) {
  const UINT hv[] = {ID_KF_SAMPLE,  ID_KF_CALC_PARAMETER, ID_HV_REAGENT,          ID_METHOD_VIEW, ID_FILE_WORD_REPORT,
                     ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_LAYOUT, ID_HV_DECIMAL, ID_HV_GRAPH};
  auto document = NewDocument<CCorlaRecalcHVDoc>();
  for (UINT id : hv) EXPECT_FALSE(orv::QueryCommand(*document, id).enabled) << id;
  EXPECT_FALSE(orv::QueryCommand(*document, ID_FILE_SAVE).enabled);
  document->SetPathName(dir_.File("a.tdv").c_str(), FALSE);
  for (UINT id : hv) EXPECT_TRUE(orv::QueryCommand(*document, id).enabled) << id;

  UseProgram(orv::kf::kHCProgram);
  auto hc = NewDocument<CCorlaRecalcHCDoc>();
  for (UINT id : {ID_KF_SAMPLE, ID_KF_CALC_PARAMETER, ID_HC_DECIMAL, ID_HC_GRAPH, ID_FILE_PRINT_LAYOUT})
    EXPECT_FALSE(orv::QueryCommand(*hc, id).enabled) << id;
  // No reagent command in the coulometric program: 32771 is its Decimal.
  EXPECT_EQ(ID_HC_DECIMAL, ID_HV_REAGENT);
  EXPECT_EQ(orv::kf::kHCProgram.reagentCommand, 0u);
}

TEST_F(KFDocumentTest, PageCountFollowsTheBlockSwitchesWithTheirDefaults) {
  const struct {
    const char* result;  // nullptr: key absent
    const char* dataList;
    int points;
    UINT pages;
  } cases[] = {
      {nullptr, nullptr, 51, 1},  // data list off by default
      {nullptr, "1", 0, 2},       {nullptr, "1", 50, 2}, {nullptr, "1", 51, 3}, {nullptr, "1", 101, 4},
      {"0", "1", 51, 2},          {"0", "0", 51, 0},     {"1", "0", 300, 1},
  };
  auto document = NewDocument<CCorlaRecalcHVDoc>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + (c.dataList ? c.dataList : "-") + (c.result ? c.result : "-"));
    std::filesystem::remove(Ini());
    CPrivateProfile ini(Ini().c_str(), 0);
    if (c.result) ini.Set("RecalMode", "Print1ResultResultBlock", c.result);
    if (c.dataList) ini.Set("RecalMode", "Print1ResultDataListBlock", c.dataList);
    *document->GetTitrData() = *kfuitest::HvRecord(c.points);
    CPrintInfo info;
    EXPECT_EQ(document->PreparePrintPages(&info), c.pages > 0 ? 1 : 0);
    EXPECT_EQ(info.GetMaxPage(), c.pages);
    EXPECT_EQ(document->GetPrintLayout(), 1);
    if (c.pages == 0) {
      EXPECT_EQ(info.GetMinPage(), 0u);
      EXPECT_EQ(info.GetFromPage(), 0u);
      EXPECT_EQ(info.GetToPage(), 0u);
    }
  }
}
