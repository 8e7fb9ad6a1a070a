// The document checks every analysis program shares, on a document whose
// save the test decides: the end of the session and the close of the frame
// with their questions in order, and the save command's question.
#include <gtest/gtest.h>

#include "AnalysisDoc.h"
#include "File.h"
#include "MessageBox.h"
#include "ShellIds.h"
#include "WaitCursor.h"

namespace {

class TestDoc : public CAnalysisDoc {
 public:
  TestDoc() { m_bAutoDelete = FALSE; }

  bool saveWorks = true;
  int saves = 0;
  int flushes = 0;
  CString stamped;

  // Set: the save goes through the shell's writer step with it.
  std::function<int()> writer;

  BOOL OnSaveDocument(LPCTSTR path) override {
    ++saves;
    if (writer) return SaveRecord(path, writer);
    if (!saveWorks) {
      ReportSaveFailure(path);
      return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
  }
  int FlushPrintOut() override {
    ++flushes;
    return 1;
  }
  int PreparePrintPages(CPrintInfo*) override { return 0; }
  void PrintPage(CDC*, CPrintInfo*) override {}
  void OnPrint(CDC*, CPrintInfo*) override {}
  void InitializePrint() override {}

 protected:
  void SetEditOperator(const CString& name) override { stamped = name; }
};

}  // namespace

TEST(AnalysisDoc, TheSessionEndsOnlyWhenTheChangesAreSavedOrGivenUp) {
  const struct {
    const char* what;
    bool modified;
    bool saveWorks;
    std::vector<int> answers;
    size_t questions;
    bool ends;
    bool stillModified;
  } cases[] = {
      {"unchanged", false, true, {}, 0, true, false},
      {"saved", true, true, {IDYES}, 1, true, false},
      // The save reports why it failed; the changes would be lost.
      {"save fails", true, false, {IDYES, IDOK}, 2, false, true},
      {"kept", true, true, {IDNO, IDNO}, 2, false, true},
      {"given up", true, true, {IDNO, IDYES}, 2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDoc document;
    document.SetPathName("/nonexistent-folder/result.tdv", FALSE);
    document.SetModifiedFlag(c.modified);
    document.saveWorks = c.saveWorks;
    orv::ScriptedPrompt prompt(c.answers);
    EXPECT_EQ(document.QueryEndSession() != FALSE, c.ends);
    EXPECT_EQ(prompt.Texts().size(), c.questions);
    for (const auto& request : prompt.Requests()) {
      if (request.type & MB_YESNO) {
        EXPECT_EQ(request.type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
      }
    }
    EXPECT_EQ(document.IsModified() != FALSE, c.stillModified);
    // Left-over print blocks go out only when the session may end.
    EXPECT_EQ(document.flushes, c.ends ? 1 : 0);
  }
}

TEST(AnalysisDoc, SaveAsksFirstAndNoSavesNothing) {
  for (int answer : {IDYES, IDNO}) {
    TestDoc document;
    document.SetPathName("/tmp/result.tdv", FALSE);
    document.SetModifiedFlag(TRUE);
    orv::ScriptedPrompt prompt({answer});
    document.RouteCommand(ID_FILE_SAVE);
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(document.saves, answer == IDYES ? 1 : 0);
  }
}

TEST(AnalysisDoc, CloseFlushesPrintsBeforeItAsks) {
  TestDoc document;
  document.SetPathName("/tmp/result.tdv", FALSE);
  document.SetModifiedFlag(TRUE);
  orv::ScriptedPrompt prompt({IDNO, IDNO});
  EXPECT_FALSE(document.CanCloseFrame(nullptr));
  EXPECT_EQ(document.flushes, 1);
  EXPECT_TRUE(document.IsModified());
}

TEST(AnalysisDoc, TheRecordIsWrittenUnderTheWaitCursorAndAFailureReportedWithoutIt) {
  const struct {
    const char* what;
    int answer;
    bool throws;
    bool saved;
  } cases[] = {{"written", 0, false, true}, {"refused", -1, false, false}, {"damaged", 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestDoc document;
    document.SetPathName("/tmp/result.tdv", FALSE);
    document.SetModifiedFlag(TRUE);
    bool waitWhileWriting = false;
    document.writer = [&] {
      waitWhileWriting = orv::IsWaitCursorShown();
      if (c.throws) CFileException::Throw(CFileException::diskFull, 28, "/tmp/result.tdv");
      return c.answer;
    };
    std::vector<bool> waitAtMessages;
    const orv::Prompt previous = orv::SetPrompt([&](const orv::MessageBoxRequest& request) {
      waitAtMessages.push_back(orv::IsWaitCursorShown());
      return orv::DefaultAnswer(request.type);
    });
    EXPECT_EQ(document.OnSaveDocument("/tmp/result.tdv") != FALSE, c.saved);
    orv::SetPrompt(previous);
    EXPECT_TRUE(waitWhileWriting);
    EXPECT_FALSE(orv::IsWaitCursorShown());
    EXPECT_EQ(waitAtMessages, std::vector<bool>(c.saved ? 0 : 1, false));
    EXPECT_EQ(document.IsModified() == FALSE, c.saved);
  }
}
