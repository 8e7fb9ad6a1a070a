// Result documents for the statistics tests, written by the records
// themselves: each with its own titration time (so no two are the same
// titration), a method, a sample and the results the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "OleDateTime.h"
#include "OrvPrintJobCommand.h"
#include "StatisticsCompute.h"
#include "StatisticsPrint.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace orv::test::stat {

struct StatDoc {
  std::string method = "Acid value";
  std::string sample = "Oil";
  std::string sampleID = "LOT-1";
  int highSampleNo = 1;
  int contents = 2;  // PT-83 measurement contents
  int digit = 2;     // of the first result
  int fraction = 0;  // of the first result
  std::array<double, 5> results{};
  std::array<std::string, 5> texts{"0", "0", "0", "0", "0"};  // PT-95
  std::array<int, 5> errors{};
  std::string unit;  // KF: of the calculated result
  int second = 0;  // titration time: 2026-01-01 10:00 plus this many seconds
};

inline COleDateTime TitrTime(int second) { return COleDateTime(46023.0 + second / 86400.0); }

inline void WritePt83(const std::string& path, const StatDoc& d) {
  CTdocPT83TitrData r;
  r.SetTitrDate(TitrTime(d.second));
  r.SetMethodName(d.method.c_str());
  r.SetCalcParaMeasContents(static_cast<short>(d.contents));
  r.SetSampleName(d.sample.c_str());
  r.SetSampleID(d.sampleID.c_str());
  r.SetSampleHighSampleNo(static_cast<short>(d.highSampleNo));
  for (short n = 0; n < 5; ++n) {
    r.SetCalcParaDigit(n, static_cast<short>(n == 0 ? d.digit : 3));
    r.SetCalcParaFraction(n, static_cast<short>(n == 0 ? d.fraction : 0));
    r.SetCalcResult(n, d.results[n]);
    r.SetCalcError(n, static_cast<short>(d.errors[n]));
  }
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0) << path;
}

inline void WritePt95(const std::string& path, const StatDoc& d) {
  CTdocPT95TitrData r;
  r.SetTitrDate(TitrTime(d.second));
  r.SetMethodName(d.method.c_str());
  r.SetSampleName(d.sample.c_str());
  r.SetSampleHighSampleNo(static_cast<short>(d.highSampleNo));
  for (short n = 0; n < 5; ++n) {
    r.SetCalcParaDigit(n, static_cast<short>(n == 0 ? d.digit : 3));
    r.SetCalcParaFraction(n, static_cast<short>(n == 0 ? d.fraction : 0));
    r.SetCalcResult(n, d.texts[static_cast<std::size_t>(n)].c_str());
    r.SetCalcSuccess(n, static_cast<short>(d.errors[n] ? 0 : 1));
  }
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0) << path;
}

template <typename Record>
void WriteKf(const std::string& path, const StatDoc& d) {
  Record r;
  r.SetTitrDate(TitrTime(d.second));
  r.SetMethodName(d.method.c_str());
  r.SetSampleName(d.sample.c_str());
  r.SetSampleID(d.sampleID.c_str());
  r.SetSampleHighSampleNo(static_cast<short>(d.highSampleNo));
  r.SetCalcParaUnit(d.unit.c_str());
  r.SetCalcResult(d.results[0]);
  r.SetFlagCalcErr(static_cast<short>(d.errors[0]));
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0) << path;
}

// The program's string table, English, and a module ini of the test's own.
class StatTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    list::SetProgramIniPath(ini_.c_str());
  }
  void TearDown() override {
    list::SetProgramIniPath(nullptr);
  }

  TempFolder dir_{"orv-stat"};
  std::string ini_ = dir_.File("list.ini");
};

// Rows of the items, ticked unless ticks says otherwise.
inline std::vector<list::StatisticsRow> RowsOf(const std::vector<std::unique_ptr<CStatisticsItem>>& items,
                                               const std::vector<bool>& ticks = {}) {
  std::vector<list::StatisticsRow> rows;
  for (std::size_t k = 0; k < items.size(); ++k) rows.push_back({items[k].get(), k >= ticks.size() || ticks[k]});
  return rows;
}

// A text of a printed page: where it stands and its alignment.
struct Text {
  std::string text;
  int left, top, format;
};

// The texts of a page, by their text.
inline std::multimap<std::string, Text> PageTexts(const COrvPrintJobQueueData& queue) {
  std::multimap<std::string, Text> texts;
  COrvPrintJobBlockData block = queue.GetBlock();
  block.ResetGetCommand();
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c)) {
    if (c.Kind == orv::kPrintJobText) texts.emplace(c.Text.GetString(), Text{c.Text.GetString(), c.X1, c.Y1, c.Style});
  }
  return texts;
}

// Page p of the statistics report of the rows; built: what the builder
// answered.
inline std::multimap<std::string, Text> PrintedPage(std::vector<list::StatisticsResultRow>& rows,
                                                    list::StatisticsAccumulators& sums, int p, int* built = nullptr) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(254);  // 0.1 mm to the pixel
  const int answer = list::BuildStatisticsPrintPage(queue, p, rows, sums);
  if (built) *built = answer;
  return PageTexts(queue);
}

inline std::vector<const CStatisticsItem*> PoolOf(const std::vector<std::unique_ptr<CStatisticsItem>>& items) {
  std::vector<const CStatisticsItem*> pool;
  for (const auto& i : items) pool.push_back(i.get());
  return pool;
}

}  // namespace orv::test::stat
