// The analysis document without a window: which record a document opens,
// the open failures that leave nothing behind, the save with the operator
// stamp, the questions before a close in their order and in both languages,
// and the print steps' page counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnalysisTestSupport.h"
#include "ByteBuilder.h"
#include "CorlaRecalcPTDoc.h"
#include "MainFrameIds.h"
#include "PT95TestDocument.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "UiModule.h"

using orv::test::AnalysisTest;
using orv::test::ProgramText;

namespace {

class DocumentTest : public AnalysisTest {
 protected:
  // A document as the template makes it: new and empty first.
  std::unique_ptr<CCorlaRecalcPTDoc> NewDocument() {
    auto document = std::make_unique<CCorlaRecalcPTDoc>();
    document->m_bAutoDelete = FALSE;
    EXPECT_TRUE(document->OnNewDocument());
    return document;
  }
  CString IniFolder() {
    CPrivateProfile ini(Ini().c_str(), 0);
    return ini.Get("File", "Folder", "");
  }
  CString SaveQuestion(const char* name) {
    CString text;
    text.Format(ProgramText(IDS_SAVE_QUESTION).GetString(), name);
    return text;
  }
};

// The record after an edit as a later dialog makes it: a new sample name.
void EditSample(CCorlaRecalcPTDoc& document) {
  document.GetPT83TitrData()->SetSampleName("Caustic lye, tank 3");
  document.CommitEdit(HINT_REDRAW, true);
}

}  // namespace

TEST_F(DocumentTest, OpensThePT83AndThePT42SampleIntoThePT83Record) {
  auto document = NewDocument();
  orv::ScriptedPrompt prompt;
  const std::string pt83 = Copy(orv::test::SamplePT83(), "pt83.tda");
  ASSERT_TRUE(document->OnOpenDocument(pt83.c_str()));
  EXPECT_EQ(document->GetTitrDataKind(), 0);
  const CTdocPT83TitrData& r = *document->GetPT83TitrData();
  EXPECT_EQ(r.GetUnitModel(), "PT-83");
  EXPECT_EQ(r.GetSampleID(), "Lot 2405-17");
  EXPECT_EQ(r.GetEPCount(), 2);
  EXPECT_FALSE(document->IsModified());
  // The document's folder is where the next Open starts.
  EXPECT_EQ(IniFolder(), CString(dir_.Path().c_str()));
  EXPECT_EQ(document->m_Print.GetIniFileName(), CString(Ini().c_str()));
  EXPECT_EQ(document->m_Print.GetIniSection(), "RecalMode");

  const std::string pt42 = orv::test::SamplePT42();
  ASSERT_TRUE(document->OnOpenDocument(pt42.c_str()));
  EXPECT_EQ(document->GetPT83TitrData()->GetUnitModel(), "PT-42");
  EXPECT_EQ(document->GetPT83TitrData()->GetEPCount(), 1);
  EXPECT_EQ(IniFolder(), CString(orv::test::SampleFolder().c_str()));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(DocumentTest, AFileTheRecordDoesNotReadIsAnOpenFailureAndNothingIsWritten) {
  // A PT-95 document named in capitals, a KF document, a foreign tag, an
  // unknown version, a document cut inside its curve, and no file at all.
  orv::test::ByteBuilder kf;
  kf.Header("CTdocHV83TitrData", "1.00");
  kf.Double(2.5);
  orv::test::WriteBytes(dir_.File("result.tdv"), kf.Bytes());
  orv::test::ByteBuilder future;
  future.Header("CTdocPT83TitrData", "3.00");
  future.Double(2.5);
  orv::test::WriteBytes(dir_.File("future.tda"), future.Bytes());
  const std::string pt83 = std::string(ORV_TESTDATA_DIR) + "/pt83/";
  const struct {
    std::string path;
    UINT expected;  // the framework's message
    int kind;
  } cases[] = {
      {Copy(pt83 + "foreign-tag.tda", "result.TDA7"), orv::IDS_UI_INVALID_FORMAT, 0},
      {dir_.File("result.tdv"), orv::IDS_UI_INVALID_FORMAT, 0},
      {Copy(pt83 + "foreign-tag.tda", "foreign.tda"), orv::IDS_UI_INVALID_FORMAT, 0},
      {dir_.File("future.tda"), orv::IDS_UI_INVALID_FORMAT, 0},
      {Copy(pt83 + "cut-in-curve.tda", "cut.tda"), orv::IDS_UI_INVALID_FORMAT, 0},
      {dir_.File("missing.tda"), orv::IDS_UI_INVALID_PATH, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto document = NewDocument();
    // A result shown before: none of it may stay under the new name.
    ASSERT_TRUE(document->OnOpenDocument(orv::test::SamplePT83().c_str()));
    std::filesystem::remove(Ini());
    const std::string before = orv::test::ReadBytes(c.path);
    orv::ScriptedPrompt prompt;
    EXPECT_FALSE(document->OnOpenDocument(c.path.c_str()));
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(c.expected, c.path.c_str()));
    EXPECT_EQ(document->GetTitrDataKind(), c.kind);
    EXPECT_EQ(document->GetPT83TitrData()->GetDataListCnt(), 0);
    EXPECT_EQ(document->GetPT83TitrData()->GetEPCount(), 0);
    // Changed by the attempt: the framework empties it instead of keeping
    // the old result under its name.
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(orv::test::ReadBytes(c.path), before);
    EXPECT_FALSE(std::filesystem::exists(Ini()));
  }
}

TEST_F(DocumentTest, APathEndingInTda7ChoosesThePT95Record) {
  auto document = NewDocument();
  orv::ScriptedPrompt prompt;
  // A PT-83 document under a PT-95 name: the PT-95 record reads none of it.
  const std::string path = Copy(std::string(ORV_TESTDATA_DIR) + "/pt83/foreign-tag.tda", "result.tda7");
  const std::string before = orv::test::ReadBytes(path);
  EXPECT_FALSE(document->OnOpenDocument(path.c_str()));
  EXPECT_EQ(document->GetTitrDataKind(), 1);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_INVALID_FORMAT, path.c_str()));
  EXPECT_EQ(orv::test::ReadBytes(path), before);

  // A damaged PT-95 document or one of another record: an open failure
  // that leaves the PT-95 record empty.
  const std::string pt95 = std::string(ORV_TESTDATA_DIR) + "/pt95/";
  const std::string good = Copy(pt95 + "full.tda7", "good.tda7");
  for (const std::string& from : {std::string(ORV_TESTDATA_DIR) + "/pt83/default.tda", pt95 + "foreign-tag.tda7",
                                  pt95 + "cut-in-curve.tda7"}) {
    SCOPED_TRACE(from);
    const std::string bad = Copy(from, "bad.tda7");
    ASSERT_TRUE(document->OnOpenDocument(good.c_str()));
    orv::ScriptedPrompt failure;
    EXPECT_FALSE(document->OnOpenDocument(bad.c_str()));
    ASSERT_EQ(failure.Texts().size(), 1u);
    EXPECT_EQ(failure.Texts()[0], orv::FormatPlatformUiString(orv::IDS_UI_INVALID_FORMAT, bad.c_str()));
    EXPECT_EQ(document->GetTitrDataKind(), 1);
    EXPECT_EQ(document->GetPT95TitrData()->GetDataListCnt(), 0);
  }
}

TEST_F(DocumentTest, APT95DocumentOpensIntoThePT95RecordAndSavesAsOne) {
  COperatorCtrl().SetOperator("Sato");
  const std::string path = dir_.File("result.tda7");
  ASSERT_EQ(orv::test::WritePT95TestDocument(path), 0);
  auto document = NewDocument();
  orv::ScriptedPrompt prompt({IDYES});
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  document->SetPathName(path.c_str(), FALSE);
  EXPECT_EQ(document->GetTitrDataKind(), 1);
  EXPECT_EQ(document->GetPT95TitrData()->GetMethodName(), "HCl 0.1 mol/L");
  EXPECT_EQ(document->GetPT95TitrData()->GetSampleName(), "Soda ash");
  EXPECT_FALSE(document->IsModified());

  // An edit of the PT-95 result is stamped into the PT-95 record and saved
  // as a PT-95 document.
  document->GetPT95TitrData()->SetSampleName("Soda ash, lot 7");
  document->CommitEdit(HINT_REDRAW, true);
  EXPECT_EQ(document->GetPT95TitrData()->GetEditInfoEditOprator(), "Sato");
  EXPECT_NE(document->GetPT95TitrData()->GetFlagRecalc(), 0);
  document->RouteCommand(ID_FILE_SAVE);
  EXPECT_FALSE(document->IsModified());
  CTdocPT95TitrData saved;
  ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(saved.GetSampleName(), "Soda ash, lot 7");
  EXPECT_EQ(saved.GetEditInfoEditOprator(), "Sato");
  EXPECT_EQ(saved.GetMethod().GetAfterMethodNo(), 4);
  orv::pt::DocumentHeader header;
  ASSERT_EQ(orv::pt::ReadDocumentHeader(path.c_str(), header), 1);
  EXPECT_TRUE(orv::pt::IsReadableHeader(1, header));
}

TEST_F(DocumentTest, SaveAsksWithTheOperatorAndStampsTheResult) {
  COperatorCtrl().SetOperator("Suzuki");
  auto document = NewDocument();
  const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
  ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
  document->SetPathName(path.c_str(), FALSE);
  const std::string stored = orv::test::ReadBytes(path);
  const COleDateTime before = COleDateTime::GetCurrentTime();
  EditSample(*document);
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(orv::QueryCommand(*document, ID_FILE_SAVE).enabled, true);

  {
    // No keeps the document as it is.
    orv::ScriptedPrompt prompt({IDNO});
    document->RouteCommand(ID_FILE_SAVE);
    ASSERT_EQ(prompt.Requests().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], SaveQuestion("Suzuki"));
    EXPECT_EQ(prompt.Requests()[0].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_EQ(orv::test::ReadBytes(path), stored);
    EXPECT_TRUE(document->IsModified());
  }
  orv::ScriptedPrompt prompt({IDYES});
  document->RouteCommand(ID_FILE_SAVE);
  EXPECT_FALSE(document->IsModified());
  EXPECT_FALSE(orv::QueryCommand(*document, ID_FILE_SAVE).enabled);

  CTdocPT83TitrData saved;
  ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(saved.GetSampleName(), "Caustic lye, tank 3");
  EXPECT_EQ(saved.GetEditInfoEditOprator(), "Suzuki");
  EXPECT_NE(saved.GetFlagRecalc(), 0);
  EXPECT_GE(saved.GetRecalcDate().m_dt, before.m_dt - 1.0 / 86400);
  EXPECT_NEAR(saved.GetCalcResult(0), document->GetPT83TitrData()->GetCalcResult(0), 1e-12);
}

TEST_F(DocumentTest, WithoutAnOperatorTheQuestionSaysNoneAndTheStampStays) {
  COperatorCtrl().SetOperator("");
  auto document = NewDocument();
  ASSERT_TRUE(document->OnOpenDocument(orv::test::SamplePT83().c_str()));
  EditSample(*document);
  EXPECT_EQ(document->GetPT83TitrData()->GetEditInfoEditOprator(), "");
  EXPECT_TRUE(document->IsModified());
  orv::ScriptedPrompt prompt({IDNO});
  document->RouteCommand(ID_FILE_SAVE);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], ProgramText(IDS_SAVE_QUESTION_NO_OPERATOR));
}

TEST_F(DocumentTest, CloseAsksTheSaveQuestionThenTheDiscardQuestionInBothLanguages) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    UseLanguage(language);
    COperatorCtrl().SetOperator("Tanaka");
    const struct {
      std::vector<int> answers;
      size_t questions;
      bool closes;
      bool saved;
    } cases[] = {
        {{IDYES}, 1, true, true},
        {{IDNO, IDNO}, 2, false, false},
        {{IDNO, IDYES}, 2, true, false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.answers.size() * 10 + static_cast<size_t>(c.answers.back()));
      auto document = NewDocument();
      const std::string path = Copy(orv::test::SamplePT83(), "close.tda");
      ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
      document->SetPathName(path.c_str(), FALSE);
      const std::string stored = orv::test::ReadBytes(path);
      EditSample(*document);
      orv::ScriptedPrompt prompt(c.answers);
      EXPECT_EQ(document->CanCloseFrame(nullptr) != FALSE, c.closes);
      ASSERT_EQ(prompt.Texts().size(), c.questions);
      EXPECT_EQ(prompt.Texts()[0], SaveQuestion("Tanaka"));
      if (c.questions > 1) {
        EXPECT_EQ(prompt.Texts()[1], ProgramText(IDS_DISCARD_QUESTION));
        EXPECT_EQ(prompt.Requests()[1].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
      }
      EXPECT_EQ(orv::test::ReadBytes(path) != stored, c.saved);
      EXPECT_EQ(document->IsModified() != FALSE, !c.closes);
    }
    // The texts are the table's in the language in force.
    if (language == orv::UILanguage::Japanese) {
      EXPECT_EQ(ProgramText(IDS_DISCARD_QUESTION),
                CString(orv::FromUtf8("このまま終了した場合、変更内容は破棄されますがよろしいですか？").c_str()));
    }
  }
  // An unchanged document closes without a question.
  UseLanguage(orv::UILanguage::English);
  auto document = NewDocument();
  orv::ScriptedPrompt prompt;
  EXPECT_TRUE(document->CanCloseFrame(nullptr));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(DocumentTest, AFailedSaveKeepsTheDocumentModifiedAndTheFrameworkAsksAgain) {
  auto document = NewDocument();
  ASSERT_TRUE(document->OnOpenDocument(orv::test::SamplePT83().c_str()));
  const std::string folder = dir_.File("gone");
  document->SetPathName((folder + "/result.tda").c_str(), FALSE);
  EditSample(*document);
  // Yes to save: the save fails (its folder does not exist), the framework
  // reports it and asks its own question, which Cancel answers.
  orv::ScriptedPrompt prompt({IDYES, IDOK, IDCANCEL});
  EXPECT_FALSE(document->CanCloseFrame(nullptr));
  ASSERT_EQ(prompt.Texts().size(), 3u);
  EXPECT_EQ(prompt.Texts()[1],
            orv::FormatPlatformUiString(orv::IDS_UI_ACCESS_WRITE, (folder + "/result.tda").c_str()));
  EXPECT_EQ(prompt.Texts()[2], orv::FormatPlatformUiString(orv::IDS_UI_ASK_TO_SAVE, (folder + "/result.tda").c_str()));
  EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentTest, PageCountsFollowThePrintLayout) {
  auto document = NewDocument();
  ASSERT_TRUE(document->OnOpenDocument(orv::test::SamplePT83().c_str()));
  const struct {
    int layout;
    UINT pages;
  } cases[] = {{1, 1}, {4, 1}, {2, 0}, {3, 0}, {5, 0}, {0, 0}};
  for (const auto& c : cases) {
    CPrivateProfile(Ini().c_str(), 0).Set("RecalMode", "PrintLayout", c.layout);
    CPrintInfo info;
    EXPECT_EQ(document->PreparePrintPages(&info), c.pages > 0 ? 1 : 0) << c.layout;
    EXPECT_EQ(info.GetMaxPage(), c.pages) << c.layout;
    EXPECT_EQ(document->m_nPrintLayout, c.layout);
    if (c.pages == 0) {
      EXPECT_EQ(info.GetMinPage(), 0u);
      EXPECT_EQ(info.GetFromPage(), 0u);
      EXPECT_EQ(info.GetToPage(), 0u);
    }
  }
  // Nothing held: flushing prints nothing and answers 1.
  EXPECT_EQ(document->FlushPrintOut(), 1);
}
