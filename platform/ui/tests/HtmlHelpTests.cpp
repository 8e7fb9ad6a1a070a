#include <gtest/gtest.h>
#include <wx/window.h>

#include <fstream>
#include <string>

#include "GuiTest.h"
#include "HtmlHelp.h"
#include "TestSupport.h"

namespace {

TEST(HtmlHelp, WithoutAHookAMissingBookShowsNothing) {
  orv::test::TempFolder folder("orv-help");
  EXPECT_EQ(HtmlHelpA(nullptr, folder.File("missing.htb").c_str(), HH_DISPLAY_TOPIC, 0), nullptr);
  EXPECT_EQ(HtmlHelpA(nullptr, (folder.Path() + "/").c_str(), HH_DISPLAY_TOPIC, 0), nullptr);
  EXPECT_EQ(HtmlHelpA(nullptr, "", HH_DISPLAY_TOPIC, 0), nullptr);
}

TEST(HtmlHelp, AnExistingBookOpensInTheViewer) {
  orv::test::TempFolder folder("orv-help");
  const std::string book = folder.File("lab.hhp");
  std::ofstream(book) << "[OPTIONS]\nTitle=Lab\nDefault topic=index.htm\n\n[FILES]\nindex.htm\n\n"
                         "[MAP]\n#define IDH_SAMPLE 4711\n\n[ALIAS]\nIDH_SAMPLE=index.htm\n";
  std::ofstream(folder.File("index.htm")) << "<html><body>Sample size</body></html>";
  HWND viewer = HtmlHelpA(nullptr, book.c_str(), HH_DISPLAY_TOPIC, 0);
  ASSERT_NE(viewer, nullptr);
  auto* frame = static_cast<wxWindow*>(viewer);
  EXPECT_TRUE(orv::test::WaitFor([frame] { return frame->IsShown(); }));
  EXPECT_EQ(HtmlHelpA(nullptr, (book + "::index.htm").c_str(), HH_DISPLAY_TOPIC, 0), viewer);  // one viewer a book
  frame->Close(true);
  orv::test::Pump(50);
}

}  // namespace
