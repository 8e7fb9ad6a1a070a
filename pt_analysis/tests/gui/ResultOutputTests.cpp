// The CSV command and the data-entry commands driven as the user drives
// them: the format dialog with its message for no section and the name of
// the file in the CSV folder, the PT-95 result without its reagent
// section, the data-entry items of the Japanese menu, reading a data list,
// the zoom's range and clamping, and the data edit's two tabs with the gain
// check; screenshots of the dialogs beside the test program.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/menu.h>
#include <wx/frame.h>

#include "Controls.h"
#include "DataEntryDlg.h"
#include "FileDialog.h"
#include "FrameResources.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "ProgramTestSupport.h"
#include "PropertySheet.h"
#include "ResultOutputIds.h"

using orv::test::ProgramTest;
using orv::test::ProgramText;

namespace {

constexpr int kFileNameEdit = 1030;  // of the family's file-name dialog

CString Text(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return text;
}
void Type(CWnd& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
void Press(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
int Checked(CWnd& dialog, int id) { return dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).GetCheck(); }
void Check(CWnd& dialog, int id, int on) { dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).SetCheck(on); }
CComboBox& Combo(CWnd& dialog, int id) { return dynamic_cast<CComboBox&>(*dialog.GetDlgItem(id)); }

constexpr int kSections[] = {IDC_CSV_TITR_DATE,   IDC_CSV_DEVICE_NO,   IDC_CSV_DATA_NAME, IDC_CSV_METHOD_NAME,
                             IDC_CSV_TITR_TIME,   IDC_CSV_SAMPLE_NAME, IDC_CSV_SAMPLE_SIZE, IDC_CSV_REAGENT,
                             IDC_CSV_END_POINT,   IDC_CSV_CALC_RESULT, IDC_CSV_CALC_CONST, IDC_CSV_DATA_LIST};

class ResultOutputTest : public ProgramTest {
 protected:
  void TearDown() override {
    orv::SetFileDialogHandler({});
    ProgramTest::TearDown();
  }
  void Screenshot(const char* name) {
    orv::test::Pump(150);
    EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(name)));
  }
};

}  // namespace

TEST_F(ResultOutputTest, TheCsvCommandAsksForSectionsAndANameThenWritesTheFile) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    const bool japanese = language == orv::UILanguage::Japanese;
    UseLanguage(language);
    std::filesystem::remove_all(dir_.File("CsvFile"));
    std::filesystem::remove(Ini());
    std::filesystem::create_directory(dir_.File("CsvFile"));
    const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
    CMainFrame* frame = Start({path});
    ASSERT_NE(frame, nullptr);
    orv::ScriptedPrompt prompt;
    int delimiter = -1;
    bool reagentEnabled = false;
    bool stayedWithoutSection = false;
    bool stayedWithoutName = false;
    CString nameTitle;
    WhenDialogShows([&](CWnd& dialog) {
      delimiter = Combo(dialog, IDC_CSV_DELIMITER).GetCurSel();
      for (int id : kSections) EXPECT_EQ(Checked(dialog, id), 1) << id;
      reagentEnabled = dialog.GetDlgItem(IDC_CSV_REAGENT)->IsWindowEnabled();
      Screenshot(japanese ? "CorlaRecalcPT-csv-ja" : "CorlaRecalcPT-csv-en");
      // Nothing chosen: the message, and the dialog stays.
      for (int id : kSections) Check(dialog, id, 0);
      Press(dialog, IDOK);
      stayedWithoutSection = dialog.IsWindowVisible();
      // The end points and the data list with semicolons; no name: stays.
      Check(dialog, IDC_CSV_END_POINT, 1);
      Check(dialog, IDC_CSV_DATA_LIST, 1);
      Combo(dialog, IDC_CSV_DELIMITER).SetCurSel(3);
      WhenDialogShows([&](CWnd& input) {
        input.GetWindowText(nameTitle);
        Press(input, IDCANCEL);
      });
      Press(dialog, IDOK);
      stayedWithoutName = dialog.IsWindowVisible();
      WhenDialogShows([&](CWnd& input) {
        Type(input, kFileNameEdit, "run 1");
        Press(input, IDOK);
      });
      Press(dialog, IDOK);
    });
    frame->RouteCommand(ID_FILE_CSV);
    EXPECT_EQ(delimiter, 2);
    EXPECT_TRUE(reagentEnabled);
    EXPECT_TRUE(stayedWithoutSection);
    EXPECT_TRUE(stayedWithoutName);
    EXPECT_EQ(nameTitle, ProgramText(IDS_CSV_TITLE));
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], ProgramText(IDS_CSV_NOTHING_CHOSEN));
    EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));

    const std::string written = orv::test::ReadBytes(dir_.File("CsvFile/run 1.csv"));
    const CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
    CString firstEP;
    firstEP.Format("%s;%s;mL;%s;mV;\r\n", japanese ? orv::FromUtf8("終点1").c_str() : "EP1",
                   r.GetFormattedEPDataVolume(0).GetString(), r.GetFormattedEPDataLevel(0).GetString());
    EXPECT_EQ(written.rfind("\r\n" + std::string(ProgramText(IDS_CSV_END_POINT).GetString()) + "\r\n", 0), 0u);
    EXPECT_NE(written.find(firstEP.GetString()), std::string::npos);
    EXPECT_NE(written.find(std::string("\r\n") + std::to_string(r.GetDataListCnt()) + ";"), std::string::npos);
    // The switches as chosen, in the module ini.
    CPrivateProfile ini(Ini().c_str(), 0);
    EXPECT_EQ(ini.Get("ReCalcCsv", "Delimiter", -1), 3);
    EXPECT_EQ(ini.Get("ReCalcCsv", "EndPoint", -1), 1);
    EXPECT_EQ(ini.Get("ReCalcCsv", "DataList", -1), 1);
    EXPECT_EQ(ini.Get("ReCalcCsv", "TitrDate", -1), 0);
    EXPECT_EQ(ini.Get("ReCalcCsv", "TitrReagent", -1), 0);
    Stop();
  }
}

TEST_F(ResultOutputTest, APT95ResultHasNoReagentSectionAndCancelWritesNothing) {
  const std::string path = Copy(std::string(ORV_TESTDATA_DIR) + "/pt95/full.tda7", "result.tda7");
  CMainFrame* frame = Start({path});
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(Document()->GetTitrDataKind(), 1);
  int reagent = -1;
  bool reagentEnabled = true;
  WhenDialogShows([&](CWnd& dialog) {
    reagent = Checked(dialog, IDC_CSV_REAGENT);
    reagentEnabled = dialog.GetDlgItem(IDC_CSV_REAGENT)->IsWindowEnabled();
    Press(dialog, IDCANCEL);
  });
  frame->RouteCommand(ID_FILE_CSV);
  EXPECT_EQ(reagent, 0);
  EXPECT_FALSE(reagentEnabled);
  EXPECT_EQ(CPrivateProfile(Ini().c_str(), 0).Get("ReCalcCsv", "Delimiter", -1), -1);
}

TEST_F(ResultOutputTest, TheDataEntryItemsAreOnTheJapaneseMenuOnly) {
  for (const char* language : {"ja", "en"}) {
    env_.Set("ORV_LANGUAGE", language);
    orv::ResetLocaleSettings();
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    wxMenuBar* bar = frame->GetFrameWx()->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const bool japanese = std::string(language) == "ja";
    for (UINT id : {ID_DATA_NEW, ID_DATA_EDIT, ID_DATA_ZOOM_DIFF, ID_DATA_READ_LIST})
      EXPECT_EQ(bar->FindItem(orv::detail::ToolkitCommandId(id)) != nullptr, japanese) << language << " " << id;
    if (japanese) {
      wxMenuItem* item = bar->FindItem(orv::detail::ToolkitCommandId(ID_DATA_READ_LIST));
      EXPECT_EQ(item->GetItemLabel().utf8_string(), "データリスト読込(&R)");
      // No data points: the zoom is off; the others are on.
      EXPECT_FALSE(orv::QueryCommand(*frame, ID_DATA_ZOOM_DIFF).enabled);
      EXPECT_TRUE(orv::QueryCommand(*frame, ID_DATA_READ_LIST).enabled);
      EXPECT_TRUE(orv::QueryCommand(*frame, ID_DATA_EDIT).enabled);
      EXPECT_TRUE(orv::QueryCommand(*frame, ID_DATA_NEW).enabled);
    }
    Stop();
  }
}

TEST_F(ResultOutputTest, ReadDataListTakesTheFileAndTheDetectionMethod) {
  UseLanguage(orv::UILanguage::Japanese);
  const std::string list = dir_.File("list.csv");
  orv::test::WriteBytes(list, std::string("0.00,120.5\r\n0.10,125.0\r\n0.20,180.25\r\n"));
  CMainFrame* frame = Start({Copy(orv::test::SamplePT83(), "result.tda")});
  ASSERT_NE(frame, nullptr);
  CString browsedFilter;
  orv::SetFileDialogHandler([&](CFileDialog& dialog) {
    browsedFilter = dialog.m_strFilter;
    EXPECT_EQ(dialog.m_strDefExt, "txt");
    EXPECT_NE(dialog.m_dwFlags & OFN_FILEMUSTEXIST, 0u);
    dialog.m_strPathName = list.c_str();
    return IDOK;
  });
  int shownMode = -1;
  CString shownPath;
  WhenDialogShows([&](CWnd& dialog) {
    shownMode = Combo(dialog, IDC_DATA_LIST_DETECT).GetCurSel();
    Press(dialog, IDC_DATA_LIST_BROWSE);
    shownPath = Text(dialog, IDC_DATA_LIST_PATH);
    Combo(dialog, IDC_DATA_LIST_DETECT).SetCurSel(1);
    Screenshot("CorlaRecalcPT-read-data-list-ja");
    Press(dialog, IDOK);
  });
  frame->RouteCommand(ID_DATA_READ_LIST);
  EXPECT_EQ(shownMode, 0);  // a reset record measures Ch1,mV
  EXPECT_EQ(shownPath, CString(list.c_str()));
  EXPECT_EQ(browsedFilter, CString(orv::FromUtf8("CSVファイル(*.csv)|*.csv|テキストファイル(*.txt)|*.txt|すべて(*.*)|*.*|").c_str()));
  const CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
  EXPECT_EQ(r.GetTitrParaDetectMain(), 2);
  ASSERT_EQ(r.GetDataListCnt(), 3);
  EXPECT_EQ(r.GetDataListLevel(2), 180.25);
  EXPECT_EQ(r.GetEPCount(), 0);
  EXPECT_EQ(r.GetVarlistCalcVarName(99), "DEQN");
  // The command neither stamps nor marks the document changed.
  EXPECT_FALSE(Document()->IsModified());
  EXPECT_TRUE(orv::QueryCommand(*frame, ID_DATA_ZOOM_DIFF).enabled);

  // The list is a new result: the one that was open is no longer its file.
  EXPECT_EQ(Document()->GetPathName(), "");
}

TEST_F(ResultOutputTest, ReadDataListAsksBeforeItDropsChangesAndCancelKeepsTheResult) {
  UseLanguage(orv::UILanguage::Japanese);
  COperatorCtrl().SetOperator("Sato");
  const std::string list = dir_.File("list.csv");
  orv::test::WriteBytes(list, std::string("0.00,120.5\n0.10,125.0\n"));
  const std::string path = Copy(orv::test::SamplePT83(), "result.tda");
  const std::string stored = orv::test::ReadBytes(path);
  CMainFrame* frame = Start({path});
  ASSERT_NE(frame, nullptr);
  CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
  const short points = r.GetDataListCnt();
  ASSERT_GT(points, 2);
  r.SetSampleName("changed");
  Document()->CommitEdit(HINT_REDRAW, false);

  // Changed: No, No keeps it, and no dialog opens.
  bool shown = false;
  {
    orv::ScriptedPrompt prompt({IDNO, IDNO});
    WhenDialogShows([&](CWnd& dialog) {
      shown = true;
      Press(dialog, IDCANCEL);
    });
    frame->RouteCommand(ID_DATA_READ_LIST);
    EXPECT_EQ(prompt.Texts().size(), 2u);
  }
  orv::test::Pump(300);
  EXPECT_FALSE(shown);
  EXPECT_EQ(r.GetSampleName(), "changed");
  EXPECT_TRUE(Document()->IsModified());

  // No, Yes, then Cancel in the dialog: the open result stays as it was,
  // under its name, with its points.
  {
    orv::ScriptedPrompt prompt({IDNO, IDYES});
    WhenDialogShows([](CWnd& dialog) { Press(dialog, IDCANCEL); });
    frame->RouteCommand(ID_DATA_READ_LIST);
    EXPECT_EQ(prompt.Texts().size(), 2u);
  }
  EXPECT_EQ(Document()->GetPathName(), CString(path.c_str()));
  EXPECT_EQ(r.GetSampleName(), "changed");
  EXPECT_EQ(r.GetDataListCnt(), points);

  // Yes saves the changes first; the list read then is untitled, and a
  // Save after an edit asks for a name instead of writing over the result.
  {
    orv::ScriptedPrompt prompt({IDYES});
    WhenDialogShows([&](CWnd& dialog) {
      Type(dialog, IDC_DATA_LIST_PATH, list.c_str());
      Press(dialog, IDOK);
    });
    frame->RouteCommand(ID_DATA_READ_LIST);
    EXPECT_EQ(prompt.Texts().size(), 1u);
  }
  CTdocPT83TitrData saved;
  ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(saved.GetSampleName(), "changed");
  EXPECT_EQ(Document()->GetPathName(), "");
  EXPECT_EQ(Document()->GetPT83TitrData()->GetDataListCnt(), 2);
  EXPECT_EQ(Document()->GetPT83TitrData()->GetSampleName(), CTdocPT83TitrData().GetSampleName());
  const std::string afterSave = orv::test::ReadBytes(path);
  Document()->GetPT83TitrData()->SetSampleName("list");
  Document()->CommitEdit(HINT_REDRAW, false);
  int asked = 0;
  orv::SetFileDialogHandler([&](CFileDialog&) {
    ++asked;
    return IDCANCEL;
  });
  {
    orv::ScriptedPrompt prompt({IDYES});
    frame->RouteCommand(ID_FILE_SAVE);
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(orv::test::ReadBytes(path), afterSave);
  EXPECT_NE(afterSave, stored);
}

TEST_F(ResultOutputTest, TheZoomChecksItsRangeThenClampsTheDerivative) {
  UseLanguage(orv::UILanguage::Japanese);
  CMainFrame* frame = Start({Copy(orv::test::SamplePT83(), "result.tda")});
  ASSERT_NE(frame, nullptr);
  const int count = Document()->GetPT83TitrData()->GetDataListCnt();
  ASSERT_GT(count, 60);
  orv::ScriptedPrompt prompt;
  CString first, last;
  bool stayed = false;
  WhenDialogShows([&](CWnd& dialog) {
    first = Text(dialog, IDC_ZOOM_FIRST);
    last = Text(dialog, IDC_ZOOM_LAST);
    Type(dialog, IDC_ZOOM_LAST, std::to_string(count + 1).c_str());
    Press(dialog, IDOK);
    stayed = dialog.IsWindowVisible();
    Type(dialog, IDC_ZOOM_FIRST, "10");
    Type(dialog, IDC_ZOOM_LAST, "50");
    Press(dialog, IDOK);
  });
  frame->RouteCommand(ID_DATA_ZOOM_DIFF);
  EXPECT_EQ(first, "1");
  EXPECT_EQ(last, CString(std::to_string(count).c_str()));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(prompt.Texts().size(), 1u);  // the range check's message
  const CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
  EXPECT_EQ(r.GetEPCount(), 2);  // detected again
  for (short i = 0; i < 9; ++i) EXPECT_EQ(r.GetDataListDiff(i), r.GetDataListDiff(9)) << i + 1;
  for (short i = 49; i < count; ++i) EXPECT_EQ(r.GetDataListDiff(i), r.GetDataListDiff(49)) << i + 1;
  EXPECT_NE(r.GetDataListDiff(9), r.GetDataListDiff(49));
  EXPECT_FALSE(Document()->IsModified());
}

TEST_F(ResultOutputTest, DataEditTakesBothTabsAndKeepsAGainOutsideOneToTen) {
  UseLanguage(orv::UILanguage::Japanese);
  CMainFrame* frame = Start({Copy(orv::test::SamplePT83(), "result.tda")});
  ASSERT_NE(frame, nullptr);
  CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
  const CString method = r.GetMethodName();
  orv::ScriptedPrompt prompt;
  CString caption, shownName, firstStep;
  int columns = 0, rows = 0, activeAfterRefusal = -1;
  bool stayed = false;
  WhenDialogShows([&](CWnd& dialog) {
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
    ASSERT_NE(sheet, nullptr);
    dialog.GetWindowText(caption);
    EXPECT_FALSE(dialog.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
    CWnd& page = *sheet->GetPage(0);
    shownName = Text(page, IDC_DATA_EDIT_METHOD_NAME);
    auto& steps = dynamic_cast<CListCtrl&>(*page.GetDlgItem(IDC_DATA_EDIT_STEPS));
    columns = steps.GetColumnCount();
    rows = steps.GetItemCount();
    firstStep = steps.GetItemText(0, 3);
    Type(page, IDC_DATA_EDIT_METHOD_NAME, "Hand data");
    Combo(page, IDC_DATA_EDIT_TITR_FORM).SetCurSel(3);
    Screenshot("CorlaRecalcPT-data-edit-ja");
    // The gain on the second tab: 11 is refused, that tab comes to the front.
    sheet->SetActivePage(1);
    CWnd& gain = *sheet->GetPage(1);
    Type(gain, IDC_DATA_EDIT_GAIN, "11");
    sheet->SetActivePage(0);
    Press(dialog, IDOK);
    stayed = dialog.IsWindowVisible();
    activeAfterRefusal = sheet->GetActiveIndex();
    Type(gain, IDC_DATA_EDIT_GAIN, "5");
    Press(dialog, IDOK);
  });
  frame->RouteCommand(ID_DATA_EDIT);
  EXPECT_EQ(caption, CString(orv::FromUtf8("結果データ編集").c_str()));
  EXPECT_EQ(shownName, method);
  EXPECT_EQ(columns, 14);
  EXPECT_EQ(rows, 10);
  EXPECT_EQ(firstStep, "xxxxxxxx");
  EXPECT_TRUE(stayed);
  EXPECT_EQ(activeAfterRefusal, 1);
  EXPECT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(r.GetMethodName(), "Hand data");
  EXPECT_EQ(r.GetModeParaTitrForm(), 3);
  EXPECT_EQ(r.GetCtrlParaGain(), 5);
  EXPECT_FALSE(Document()->IsModified());

  // Cancel: the gain stays as it was.
  WhenDialogShows([&](CWnd& dialog) {
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
    sheet->SetActivePage(1);
    Type(*sheet->GetPage(1), IDC_DATA_EDIT_GAIN, "7");
    Press(dialog, IDCANCEL);
  });
  frame->RouteCommand(ID_DATA_EDIT);
  EXPECT_EQ(r.GetCtrlParaGain(), 5);
}
