// Test side of the DPU-83 importer: a card with its results below a folder
// of the test's own, a data folder, and running the importer over them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DPUCardBuilder.h"
#include "ImpDPUPT83Ext.h"
#include "TdocPT83TitrData.h"
#include "TestSupport.h"

namespace orv::test::pt83card {

// 2 May 2012 07:21:30 on the instruments' clock.
constexpr double kMay2 = 357636090.0;

// A result of defaults with its own serial, titration date and sample.
inline ResultFile Result(const std::u16string& serial, double date, const std::u16string& sample) {
  ResultFile r;
  r.SetText("Unit[1].Serial", serial).Set("Result.TitrDate", date).SetText("SampleInfo.SampleName", sample);
  return r;
}

// The document name the importer gives 2 May 2012 07:21:30 plus seconds.
inline std::string Name(const std::string& serial, int seconds, const std::string& suffix = "") {
  char text[40];
  std::snprintf(text, sizeof text, "PT83%s201205020721%02d%s.tda", serial.c_str(), 30 + seconds,
                suffix.c_str());
  return text;
}

inline std::string ReadBytes(const std::string& path) {
  std::string data;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return data;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
  std::fclose(f);
  return data;
}

inline void WriteBytes(const std::string& path, const std::string& data) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
}

// Seconds since 2001-01-01 00:00:00 of a date-time (the card's clock).
inline long long CardSeconds(const COleDateTime& date) {
  return std::llround((static_cast<double>(date) - static_cast<double>(COleDateTime(2001, 1, 1, 0, 0, 0))) *
                      86400.0);
}

class ImportTest : public ::testing::Test {
 protected:
  std::string Root() const { return cardFolder_.Path(); }
  CString Data() const { return CString(dataFolder_.Path().c_str()); }
  std::string DataFile(const std::string& name) const { return dataFolder_.File(name); }
  std::vector<std::string> Documents() const { return dataFolder_.Entries(); }

  // A card of one folder holding the results, in that order.
  void OneFolder(const std::vector<ResultFile>& results, const std::string& version = "2.00") {
    card_.WriteDirInfo({u"F1"});
    card_.WriteFileInfo("F1", static_cast<int>(results.size()));
    for (std::size_t i = 0; i < results.size(); ++i)
      card_.WriteResult("F1", static_cast<int>(i), results[i], version);
  }

  // The answers of count calls of ConvertTitrData into the data folder.
  std::vector<short> Convert(CImpDPUPT83Ext& importer, int count) {
    std::vector<short> answers;
    for (int i = 0; i < count; ++i) answers.push_back(importer.ConvertTitrData(Root().c_str(), Data()));
    return answers;
  }

  // Lists the card and converts its one result; the written document.
  CTdocPT83TitrData ConvertOne(const ResultFile& result) {
    OneFolder({result});
    CImpDPUPT83Ext importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    CTdocPT83TitrData document;
    const short answer = importer.ConvertTitrData(Root().c_str(), Data());
    EXPECT_EQ(answer, 0);
    const std::vector<std::string> names = Documents();
    EXPECT_EQ(names.size(), 1u);
    if (answer == 0 && names.size() == 1) {
      EXPECT_EQ(document.LoadTitrDataFile(DataFile(names[0]).c_str()), 0);
      std::remove(DataFile(names[0]).c_str());
    }
    return document;
  }

  TempFolder cardFolder_;
  TempFolder dataFolder_;
  Card card_{cardFolder_.Path()};
};

}  // namespace orv::test::pt83card
