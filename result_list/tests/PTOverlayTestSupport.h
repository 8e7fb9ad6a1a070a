// Result documents for the superimposed-curves tests: the PT samples of the
// sample data folder and variants of them written into a temporary folder
// (another titration time, another detection mode, a stat titration), the
// PT-95 fixtures, and the program's string table in force.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "ModuleState.h"
#include "OleDateTime.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace orv::test::overlay {

// A copy of a stored document of this process's own: a load holds its file
// exclusively, so test processes running at once must not share one.
inline std::string Testdata(const std::string& name) {
  static const TempFolder copies("orv-overlay-data");
  const std::filesystem::path copy = copies.File(name);
  std::error_code error;
  if (!std::filesystem::exists(copy, error)) {
    std::filesystem::create_directories(copy.parent_path(), error);
    std::filesystem::copy_file(std::string(ORV_SOURCE_DIR) + "/testdata/" + name, copy, error);
  }
  return copy.string();
}
inline std::string SamplePT83() { return Testdata("sample/pt83-two-endpoints.tda"); }
inline std::string SamplePT42() { return Testdata("sample/pt42-one-endpoint.tda"); }
inline std::string FullPT95() { return Testdata("pt95/full.tda7"); }

class OverlayDocuments {
 public:
  // The PT-83 sample (the PT-95 fixture) changed by change, saved as name.
  std::string PT83(const std::string& name, const std::function<void(CTdocPT83TitrData&)>& change) {
    return Changed<CTdocPT83TitrData>(SamplePT83(), name, change);
  }
  std::string PT95(const std::string& name, const std::function<void(CTdocPT95TitrData&)>& change) {
    return Changed<CTdocPT95TitrData>(FullPT95(), name, change);
  }
  // The sample titrated on another day with a larger sample (each day 8 %
  // more titrant to the end points): another result, of the same condition
  // unless change makes it another.
  std::string Series(int day, const std::function<void(CTdocPT83TitrData&)>& change = {}) {
    return PT83("series-" + std::to_string(day) + ".tda", [&](CTdocPT83TitrData& r) {
      r.SetTitrDate(COleDateTime(2024, 3, day, 9, 0, 0));
      const double factor = 1.0 + 0.08 * day;
      for (short i = 0; i < r.GetDataListCnt(); ++i) r.SetDataListVolume(i, r.GetDataListVolume(i) * factor);
      for (short i = 0; i < r.GetEPDataEPCnt(); ++i) r.SetEPDataEPVolume(i, r.GetEPDataEPVolume(i) * factor);
      if (change) change(r);
    });
  }
  std::string Bytes(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string File(const std::string& name) const { return dir_.File(name); }

 private:
  template <class Record>
  std::string Changed(const std::string& source, const std::string& name,
                      const std::function<void(Record&)>& change) {
    Record r;
    EXPECT_EQ(r.LoadTitrDataFile(source.c_str()), 0);
    change(r);
    const std::string path = dir_.File(name);
    EXPECT_EQ(r.SaveTitrDataFile(path.c_str()), 0);
    return path;
  }

  TempFolder dir_{"orv-overlay"};
};


}  // namespace orv::test::overlay
