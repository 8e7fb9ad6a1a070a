// The CSV command of both programs driven as a user does: the blocks and
// the delimiter chosen in the CSV format dialog, the file name typed in the
// file-name dialog, and the file written byte for byte as the files written
// by hand from the block tables (kf_analysis/tests/CsvExportExpected); the
// choice kept in ReCalcCsv; nothing chosen, a cancelled name and Cancel
// write nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "KFDialogTestSupport.h"
#include "KFOutputIds.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ShellIds.h"

using namespace orv::test;

namespace {

constexpr int kNameEdit = 6000;

std::string Expected(const char* name) {
  return ReadBytes(std::string(ORV_SOURCE_DIR) + "/kf_analysis/tests/CsvExportExpected/" + name);
}

// In the CSV format dialog: the delimiter and the blocks that are to be
// off clicked, then Save and the file's name typed.
void ExportWith(int delimiter, std::vector<int> off, const char* name, const char* screenshot = nullptr) {
  WhenDialogShows("CSV format", [=](CWnd& dialog) {
    Choose(dialog, IDC_KF_CSV_DELIMITER, delimiter);
    for (int id : off) {
      Focus(dialog.GetDlgItem(id)->GetWx());
      PressKey(WXK_SPACE);
      Pump(10);
    }
    if (screenshot) Screenshot(dialog, screenshot);
    WhenDialogShows("Store in CSV format", [=](CWnd& input) {
      TypeInto(input, kNameEdit, name);
      PressKey(WXK_RETURN);
      WaitFor([&] { return !IsOpen(input); });
    });
    Click(dialog, IDOK);
    WaitFor([&] { return !IsOpen(dialog); });
  });
}

template <class Record>
class CsvExportTest : public KFDialogTest<Record> {
 protected:
  std::string CsvFolder() const { return this->dir_.File("CsvFile"); }
  std::string Written(const char* name) const { return ReadBytes(CsvFolder() + "/" + name + ".csv"); }
};
using HVCsvExport = CsvExportTest<CTdocHV83TitrData>;
using HCCsvExport = CsvExportTest<CTdocHC83TitrData>;

TEST_F(HVCsvExport, CommaAndTabFilesOfBothDoseModes) {
  std::filesystem::create_directories(CsvFolder());
  auto& document = Open();
  ExportWith(2, {IDC_KF_CSV_CONST, IDC_KF_CSV_DATA_LIST}, "toluene comma", "CorlaRecalcHV-csv-format-en");
  document.RouteCommand(ID_FILE_CSV);
  EXPECT_EQ(Written("toluene comma"), Expected("hv83-dose0-comma.csv"));

  auto& dosed = Open([](CTdocHV83TitrData& r) {
    r.SetTitrParaDoseMode(1);
    r.SetTitrParaDoseBuretNo(2);
    r.SetDRU2Volume(1.5);
    r.SetDoseFactor(4.9876);
  });
  ExportWith(0, {}, "toluene tab");
  dosed.RouteCommand(ID_FILE_CSV);
  EXPECT_EQ(Written("toluene tab"), Expected("hv83-dose1-tab.csv"));
}

TEST_F(HCCsvExport, CommaAndTabFiles) {
  std::filesystem::create_directories(CsvFolder());
  auto& document = Open();
  ExportWith(2, {IDC_KF_CSV_CONST, IDC_KF_CSV_DATA_LIST}, "oil comma", "CorlaRecalcHC-csv-format-en");
  document.RouteCommand(ID_FILE_CSV);
  EXPECT_EQ(Written("oil comma"), Expected("hc83-comma.csv"));
  ExportWith(0, {}, "oil tab");
  document.RouteCommand(ID_FILE_CSV);
  EXPECT_EQ(Written("oil tab"), Expected("hc83-tab.csv"));
  // The choice stays for the next export.
  CPrivateProfile ini(Ini().c_str(), 0);
  EXPECT_EQ(ini.Get("ReCalcCsv", "Delimiter", -1), 0);
  EXPECT_EQ(ini.Get("ReCalcCsv", "Const", -1), 0);
  EXPECT_EQ(ini.Get("ReCalcCsv", "RLife", -1), 1);

  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("CSV形式で保存", [](CWnd& dialog) {
    Screenshot(dialog, "CorlaRecalcHC-csv-format-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_FILE_CSV);
}

TEST_F(HVCsvExport, NothingChosenACancelledNameAndCancelWriteNothing) {
  auto& document = Open();
  orv::ScriptedPrompt prompt;
  WhenDialogShows("CSV format", [](CWnd& dialog) {
    for (int id : {IDC_KF_CSV_DATE, IDC_KF_CSV_COM_PORT, IDC_KF_CSV_DATA_FILE, IDC_KF_CSV_METHOD, IDC_KF_CSV_TIME,
                   IDC_KF_CSV_SAMPLE, IDC_KF_CSV_DRIFT, IDC_KF_CSV_MOISTURE, IDC_HV_CSV_REAGENT_FACTOR,
                   IDC_KF_CSV_CALC, IDC_KF_CSV_CONST, IDC_KF_CSV_DATA_LIST})
      Toggle(dialog, id);
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Toggle(dialog, IDC_KF_CSV_CALC);
    WhenDialogShows("Store in CSV format", [](CWnd& input) { Click(input, IDCANCEL); });
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    PressKey(WXK_ESCAPE);
    WaitFor([&] { return !IsOpen(dialog); });
  });
  document.RouteCommand(ID_FILE_CSV);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Check more than one item.");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_FALSE(std::filesystem::exists(CsvFolder()));
  EXPECT_EQ(CPrivateProfile(Ini().c_str(), 0).Get("ReCalcCsv", "Calc", -1), -1);

  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("CSV形式で保存", [](CWnd& dialog) {
    Screenshot(dialog, "CorlaRecalcHV-csv-format-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_FILE_CSV);
}

}  // namespace
