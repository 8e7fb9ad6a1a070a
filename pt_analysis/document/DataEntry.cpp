#include "DataEntry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "File.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"

namespace orv::pt {
namespace {

// Name stems by first index; a stem with a count is numbered from first.
struct NameRun {
  int first;
  const char* stem;
  int count;   // 0: the stem alone
  int number;  // the number of the first name of the run
};
constexpr NameRun kNames[] = {
    {0, "EP", 5, 1},    {5, "CEP", 5, 1},   {10, "CO", 5, 1},   {15, "FCO", 5, 1}, {20, "FI", 0, 0},
    {21, "C", 5, 1},    {26, "R", 0, 0},    {27, "K", 5, 1},    {32, "FA", 0, 0},  {33, "BL", 10, 1},
    {43, "S", 0, 0},    {44, "SMW", 0, 0},  {45, "SEQN", 0, 0}, {46, "S1", 0, 0},  {47, "S2", 0, 0},
    {48, "TF", 0, 0},   {49, "TN", 0, 0},   {50, "TMW", 0, 0},  {51, "TEQN", 0, 0}, {52, "PD", 10, 1},
    {62, "PK", 5, 1},   {67, "CAVE", 0, 0}, {68, "FV", 0, 0},   {69, "DV", 0, 0},  {70, "TM", 0, 0},
    {71, "IP", 0, 0},   {72, "FP", 0, 0},   {73, "CONC", 0, 0}, {74, "VT", 5, 1},  {79, "BL", 10, 11},
    {89, "N", 5, 1},    {94, "MW", 0, 0},   {95, "EQN", 0, 0},  {96, "DF", 0, 0},  {97, "DN", 0, 0},
    {98, "DMW", 0, 0},  {99, "DEQN", 0, 0},
};

// Longer lines are cut here: nothing after it can be part of two numbers.
constexpr size_t kLineLimit = 1024;

// A field as a number; one beyond the range of a double ("1e400") reads as
// 0, as text that is no number does, so no infinity reaches the curve.
double Number(const CString& field) {
  const double value = CQVariant::StrToDouble(field);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace

CString DefaultVariableName(int index) {
  for (const NameRun& run : kNames) {
    const int length = run.count == 0 ? 1 : run.count;
    if (index < run.first || index >= run.first + length) continue;
    if (run.count == 0) return run.stem;
    return CString((std::string(run.stem) + std::to_string(run.number + index - run.first)).c_str());
  }
  return CString();
}

void ResetForDataList(CTdocPT83TitrData& record) {
  record.InitParameter();
  record.SetDPUSerial(CString());
  record.SetVarlistRoundUpFlag(1);
  record.SetVarlistRoundUpDigit(8);
  for (short i = 0; i < 100; ++i) record.SetVarlistCalcVarName(i, DefaultVariableName(i));
}

int ReadDataListFile(CTdocPT83TitrData& record, const char* path) {
  CFile file;
  if (!path || !*path || !file.Open(path, CFile::modeRead | CFile::shareDenyNone)) return -1;
  short count = 0;
  auto take = [&](std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    CString text(line.c_str());
    const double volume = Number(CQVariant::Split(text, ','));
    const double level = Number(CQVariant::Split(text, ','));
    record.SetDataListVolume(count, volume);
    record.SetDataListLevel(count, level);
    record.SetDataListTime(count, 0.0);
    record.SetDataListSubVal(count, 0.0);
    ++count;
    line.clear();
  };
  std::string line;
  bool pending = false;  // bytes of a line not yet ended
  char buffer[4096];
  try {
    for (;;) {
      const UINT read = file.Read(buffer, sizeof buffer);
      if (read == 0) break;
      for (UINT k = 0; k < read && count < kDataListFileLines; ++k) {
        if (buffer[k] == '\n') {
          take(line);
          pending = false;
        } else {
          if (line.size() < kLineLimit) line += buffer[k];
          pending = true;
        }
      }
      if (count >= kDataListFileLines) break;
    }
  } catch (const CException&) {
    // What was read before the failure stays.
  }
  if (pending && count < kDataListFileLines) take(line);
  record.SetDataListCnt(count);
  return count;
}

void ClampFirstDerivative(CTdocPT83TitrData& record, int first, int last) {
  const int count = record.GetDataListCnt();
  if (count < 1) return;
  first = std::clamp(first, 1, count);
  last = std::clamp(last, 1, count);
  const double before = record.GetDataListDiff(static_cast<short>(first - 1));
  const double after = record.GetDataListDiff(static_cast<short>(last - 1));
  for (int n = 1; n < first; ++n) record.SetDataListDiff(static_cast<short>(n - 1), before);
  for (int n = last; n <= count; ++n) record.SetDataListDiff(static_cast<short>(n - 1), after);
}

std::vector<CString> PreTitrationStepCells(const CTdocPT83TitrData& record, short step) {
  const CString unused = "xxxxxxxx";
  std::vector<CString> cells(14, unused);
  cells[0] = CQVariant::IntToStr(step + 1);
  cells[1] = record.GetStrBefoParaDoseMode(step);
  cells[2] = record.GetFormattedBefoParaBuretteNo(step);
  cells[7] = CQVariant::IntToStr(record.GetBefoParaCutOffTime(step));
  cells[9] = CQVariant::IntToStr(record.GetBefoParaDispSpeed(step));
  cells[11] = CQVariant::IntToStr(record.GetBefoParaWaitTime(step));
  cells[12] = CQVariant::IntToStr(record.GetBefoParaStirSpeed(step));
  cells[13] = CString();
  return cells;
}

}  // namespace orv::pt
