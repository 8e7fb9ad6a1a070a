// The KF print layout dialog (at least one block, kept in the module ini)
// and the Option dialog, used from the keyboard, and the display dialogs'
// screenshots in both languages kept beside the test program.
#include <gtest/gtest.h>

#include "KFPrintLayoutDlg.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "SampleDecimalDlg.h"
#include "SetupDialogIds.h"
#include "SetupDialogTestSupport.h"
#include "ShellIds.h"

using namespace orv::test;

namespace {

class PrintLayoutTest : public KFSetupDialogTest<CTdocHV83TitrData> {
 protected:
  CString IniValue(const char* key) { return CPrivateProfile(Ini().c_str(), 0).Get("RecalMode", key, "(absent)"); }
  static bool Checked(CWnd& dialog, int id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() != 0; }
};

TEST_F(PrintLayoutTest, NoBlockIsRefusedAndOkKeepsBothSwitches) {
  auto& document = Open();
  orv::ScriptedPrompt prompt;
  bool result = false, dataList = true, stayed = false;
  WhenDialogShows("Print Layout", [&](CWnd& dialog) {
    // Absent keys: the result block alone.
    result = Checked(dialog, IDC_KF_LAYOUT_RESULT);
    dataList = Checked(dialog, IDC_KF_LAYOUT_DATALIST);
    Focus(dialog.GetDlgItem(IDC_KF_LAYOUT_RESULT)->GetWx());
    PressKey(WXK_SPACE);
    PressKey(WXK_RETURN);
    stayed = IsOpen(dialog);
    Focus(dialog.GetDlgItem(IDC_KF_LAYOUT_DATALIST)->GetWx());
    PressKey(WXK_SPACE);
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(ID_FILE_PRINT_LAYOUT);
  EXPECT_TRUE(result);
  EXPECT_FALSE(dataList);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Output at least one or more.");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(IniValue("Print1ResultResultBlock"), "0");
  EXPECT_EQ(IniValue("Print1ResultDataListBlock"), "1");
  // Neither stamped nor modified; the page count follows the new switches.
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
  EXPECT_EQ(document.GetTitrData()->GetEditInfoEditOprator(), "");
  const orv::kf::PrintSwitches read = orv::kf::ReadPrintSwitches(Ini().c_str());
  EXPECT_EQ(read.resultBlock, 0);
  EXPECT_EQ(read.dataListBlock, 1);

  // Cancel after a change writes nothing.
  WhenDialogShows("Print Layout", [&](CWnd& dialog) {
    EXPECT_FALSE(Checked(dialog, IDC_KF_LAYOUT_RESULT));
    EXPECT_TRUE(Checked(dialog, IDC_KF_LAYOUT_DATALIST));
    Focus(dialog.GetDlgItem(IDC_KF_LAYOUT_RESULT)->GetWx());
    PressKey(WXK_SPACE);
    PressKey(WXK_ESCAPE);
  });
  document.RouteCommand(ID_FILE_PRINT_LAYOUT);
  EXPECT_EQ(IniValue("Print1ResultResultBlock"), "0");
  EXPECT_EQ(IniValue("Print1ResultDataListBlock"), "1");
}

// --- Screenshots ------------------------------------------------------------------------

template <class Record>
class DisplayDialogShots : public KFSetupDialogTest<Record> {};
using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(DisplayDialogShots, Records);

TYPED_TEST(DisplayDialogShots, EachDialogInBothLanguages) {
  const struct {
    orv::UILanguage language;
    const char* suffix;
    const char* graph;
    const char* decimal;
    const char* layout;
    const char* option;
  } languages[] = {
      {orv::UILanguage::English, "en", "Graph Setup", "Decimal", "Print Layout", "Option"},
      {orv::UILanguage::Japanese, "ja", "グラフの設定", "小数点以下桁数の設定", "印刷の設定", "オプション"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.suffix);
    this->Use(l.language);
    auto& document = this->Open();
    const std::string suffix = std::string("-") + l.suffix;
    WhenDialogShows(l.graph, [&](CWnd& dialog) {
      Choose(dialog, IDC_KF_RANGE_MODE, 1);
      this->Screenshot(dialog, "graph-setup" + suffix);
      Click(dialog, IDCANCEL);
    });
    document.RouteCommand(TestFixture::Model::kGraph);
    WhenDialogShows(l.decimal, [&](CWnd& dialog) {
      EXPECT_EQ(Selection(dialog, IDC_DECIMAL_FRACTION), document.GetTitrData()->GetDecimalSampFraction() + 1);
      this->Screenshot(dialog, "decimal" + suffix);
      Click(dialog, IDCANCEL);
    });
    document.RouteCommand(TestFixture::Model::kDecimal);
    WhenDialogShows(l.layout, [&](CWnd& dialog) {
      this->Screenshot(dialog, "print-layout" + suffix);
      Click(dialog, IDCANCEL);
    });
    document.RouteCommand(ID_FILE_PRINT_LAYOUT);
    // The Option dialog is the frame's; its template is the program's.
    WhenDialogShows(l.option, [&](CWnd& dialog) {
      EXPECT_TRUE(dialog.GetDlgItem(IDC_OPTION_WHITE) != nullptr);
      this->Screenshot(dialog, "option" + suffix);
      Click(dialog, IDCANCEL);
    });
    CDialog option(IDD_GRAPH_OPTION);
    EXPECT_EQ(option.DoModal(), IDCANCEL);
  }
}

}  // namespace
