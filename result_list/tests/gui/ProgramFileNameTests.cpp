// Document names as the file system writes them, in the list of both
// builds and both languages: a name in UTF-8 (as Linux writes it) and one
// written through code page 932 (a copy from a Windows computer).
#include <algorithm>
#include <filesystem>

#include <wx/listctrl.h>

#include "ListProgramTest.h"
#include "VirtualList.h"

namespace orv::test {
namespace {

const std::string kUtf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
const std::string kCp932Sample = "\x8E\x8E\x97\xBF";        // 試料 in code page 932

class ProgramFileNames : public ListProgramTest {
 protected:
  // Two documents of the build renamed: one to a UTF-8 name, one to a name
  // in code page 932.
  void RenameDocuments() {
    namespace fs = std::filesystem;
    fs::rename(data_ + (kKf ? "/f.tdv" : "/a.tda"), data_ + "/" + kUtf8Sample + (kKf ? "_UTF8.tdv" : "_UTF8.tda"));
    fs::rename(data_ + (kKf ? "/g.tdc" : "/b.TDA"), data_ + "/" + kCp932Sample + (kKf ? "_CP932.tdc" : "_CP932.tda"));
  }
  // The "Data filename" cells as the list shows them on the screen.
  std::vector<std::string> ShownFileNames() const {
    auto* list = dynamic_cast<detail::VirtualListWindow*>(List().GetWx());
    std::vector<std::string> names;
    if (!list) return names;
    const int position = list->PositionOf(list::ThisBuild().fileNameField);
    for (long row = 0; row < list->GetItemCount(); ++row) names.push_back(list->GetItemText(row, position).utf8_string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ProgramFileNames, TheDataFilenameColumnShowsNamesAsTheFileSystemWritesThem) {
  RenameDocuments();
  // Code page 1252 reads the code-page-932 name as its own characters.
  const std::string cp932InEnglish = "\xC5\xBD\xC5\xBD\xE2\x80\x94\xC2\xBF";
  struct Case {
    UILanguage language;
    std::vector<std::string> shown;
  } cases[] = {
      {UILanguage::English,
       kKf ? std::vector<std::string>{cp932InEnglish + "_CP932.tdc", kUtf8Sample + "_UTF8.tdv"}
           : std::vector<std::string>{"c.tda7", "e.tda", cp932InEnglish + "_CP932.tda", kUtf8Sample + "_UTF8.tda"}},
      {UILanguage::Japanese,
       kKf ? std::vector<std::string>{kUtf8Sample + "_CP932.tdc", kUtf8Sample + "_UTF8.tdv"}
           : std::vector<std::string>{"c.tda7", "e.tda", kUtf8Sample + "_CP932.tda", kUtf8Sample + "_UTF8.tda"}},
  };
  for (const Case& c : cases) {
    const std::string language = c.language == UILanguage::Japanese ? "ja" : "en";
    SCOPED_TRACE(language);
    UseLanguage(c.language);
    ASSERT_NE(Start(), nullptr);
    Frame()->MoveWindow(0, 0, 1000, 400);
    List().SetColumnWidth(list::ThisBuild().fileNameField, 160);
    Pump(100);
    EXPECT_EQ(ShownFileNames(), c.shown);
    SaveScreenshot(Picture(std::string("list-file-names-") + (kKf ? "kf-" : "pt-") + language));
    Stop();
  }
}

}  // namespace
}  // namespace orv::test
