// Helpers of the KF report builder's tests: records with a value in every
// field a report prints, and the texts of a built page read back by their
// place in the grid (boxes in 0.1 mm: without a printer the builder keeps
// them unscaled).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KfUiTestSupport.h"
#include "OleDateTime.h"
#include "OrvPrintJobCommand.h"
#include "WDXPrint.h"

namespace kfprinttest {

template <class Record>
void FillReport(Record& r) {
  r.SetTitrDate(COleDateTime(2024, 5, 17, 9, 41, 0));
  r.SetMeasTime(COleDateTime(1899, 12, 30, 0, 4, 10));
  r.SetUnitModel("KF-83");
  r.SetUnitSerial("S1234");
  r.SetEditInfoEditOprator("Hana");
  r.SetMethodName("WATER-STD");
  r.SetSampleHighSampleNo(3);
  r.SetSampleLowSampleNo(7);
  r.SetSampleName("Toluene");
  r.SetSampleID("LOT-42");
  r.SetSampleWt1(12.5);
  r.SetSampleWt2(2.25);
  r.SetSampleBlank(1.5);
  r.SetTitrParaTstir(11);
  r.SetTitrParaTwait(12);
  r.SetTitrParaTmax(613);
  r.SetOptionParaBackPurge(181);
  r.SetOptionParaCellPurge(121);
  r.SetOptionParaSamplePurge(182);
  r.SetOptionParaPreTreat(1);
  r.SetOptionParaTempSeekMode(0);
  r.SetSampleOption(1);
  r.SetPeakTemp(85.25);
  r.SetMoisture(720.0);
  r.SetDrift(0.25);
  r.SetCalcResult(57.6);
  r.SetCalcParaUnit("ppm");
}

inline std::unique_ptr<CTdocHC83TitrData> ReportHc(int points = 25) {
  auto r = kfuitest::HcRecord(points);
  FillReport(*r);
  r->SetAnodeCapa(3.25);
  r->SetCathodeCapa(0.75);
  r->SetCtrlParaCellType(1);
  r->SetTitrParaDriftStop(1);
  return r;
}

inline std::unique_ptr<CTdocHV83TitrData> ReportHv(int points = 25) {
  auto r = kfuitest::HvRecord(points);
  FillReport(*r);
  r->SetMoisture(7.2);
  r->SetCtrlParaTitrSpeed(2);
  r->SetCtrlParaDetectorMode(1);
  r->SetCtrlParaEndTime(20);
  r->SetTitrParaTinterval(31);
  r->SetTitrFactor(5.0123);
  r->SetDoseFactor(4.9876);
  r->SetTitrParaDoseMode(1);
  return r;
}

struct Item {
  int x, y, width, height, align;
  std::string text;
};

// The texts and the number of lines of block n of the builder's document.
struct Page {
  std::vector<Item> texts;
  int lines = 0;
  bool exists = false;

  // The text whose box starts at (x, y); "<none>" when none does.
  std::string At(int x, int y) const {
    for (const Item& t : texts)
      if (t.x == x && t.y == y) return t.text;
    return "<none>";
  }
  const Item* Find(const std::string& text) const {
    for (const Item& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  bool Has(const std::string& text) const { return Find(text) != nullptr; }
  // Label, colon, value and unit of a row of the left (0) or right (1)
  // column, as "label|:|value|unit".
  std::string Row(int column, int row) const {
    const int x = column ? 900 : 0;
    const int y = 40 * row;
    return At(x, y) + "|" + At(x + 400, y) + "|" + At(x + 450, y) + "|" + At(x + 670, y);
  }
};

inline Page ReadPage(const CWDXPrint& builder, int n) {
  Page page;
  const COrvPrintJobBlockData* stored = builder.GetPrintJobDocument().GetBlock(n);
  if (!stored) return page;
  page.exists = true;
  COrvPrintJobBlockData block = *stored;
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c)) {
    if (c.Kind == orv::kPrintJobText)
      page.texts.push_back({c.X1, c.Y1, c.X2, c.Y2, c.Style, c.Text.GetString()});
    if (c.Kind == orv::kPrintJobLine) ++page.lines;
  }
  return page;
}

}  // namespace kfprinttest
