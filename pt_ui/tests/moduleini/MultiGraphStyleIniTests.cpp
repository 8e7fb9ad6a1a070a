// The overlay styles' defaults from the running program's module ini. This
// program is a test program of its own, with this one test, because it
// writes its module ini: no other test may read that file meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "PTXGraph.h"
#include "TdocPT83TitrData.h"
#include "QFile.h"

namespace {

// The module ini for the life of the object.
class ModuleIni {
 public:
  explicit ModuleIni(const char* text) : path_(CQFile::GetModuleIniFile(nullptr).GetString()) {
    std::ofstream(path_) << text;
  }
  ~ModuleIni() { std::filesystem::remove(path_); }
  ModuleIni(const ModuleIni&) = delete;
  ModuleIni& operator=(const ModuleIni&) = delete;

 private:
  std::string path_;
};

TEST(MultiGraphStyleIni, DefaultsFromSectionMultiGraphStyle) {
  ModuleIni ini(
      "[Other]\n"
      "Color1=1\n"
      "[MultiGraphStyle]\n"
      "Color0=65280\n"   // green instead of red
      "Style0=2\n"
      "Width0=3\n"
      "Color7=1193046\n"  // 0x123456
      "Width9=5\n"
      "Width8=1000000\n");
  auto graph = std::make_unique<CPTXGraph>();
  const CMultiGraphStyle& style = graph->GetMultiGraphStyle();
  EXPECT_EQ(style.GetIndexedLineStyle(0), CLineGraphStyle(0x00FF00, 2, 3));
  EXPECT_EQ(style.GetIndexedLineStyle(7), CLineGraphStyle(0x123456, 0, 1));
  EXPECT_EQ(style.GetIndexedLineStyle(9), CLineGraphStyle(0x00FFFF, 0, 5));
  // Keys missing: the built-in defaults; other sections are not read.
  EXPECT_EQ(style.GetIndexedLineStyle(1), CLineGraphStyle(0xFF0000, 0, 1));
  EXPECT_EQ(style.GetIndexedLineStyle(5), CLineGraphStyle(0x000000, 0, 1));
  EXPECT_EQ(CMultiGraphStyle::GetDefaultLineStyle(10), CLineGraphStyle(0x00FF00, 2, 3));

  // Overlaid, the curves take these styles; an absurd width is held.
  CTdocPT83TitrData record;
  graph->SetMultiMode(1);
  graph->SetParameter(&record, 0, 0);
  graph->SetParameter(&record, 8, 0);
  EXPECT_EQ(graph->GetLineGraphStyle(CPTXGraph::GetLayer(4, 0)), CLineGraphStyle(0x00FF00, 2, 3));
  EXPECT_EQ(graph->GetLineGraphStyle(CPTXGraph::GetLayer(4, 8)), CLineGraphStyle(0x0080FF, 0, 100));
  EXPECT_EQ(style.GetIndexedLineStyle(8).GetWidth(), 1000000);
}

}  // namespace
