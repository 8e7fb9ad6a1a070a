// Helpers of the PT report builder tests: a builder that opens its document
// and page blocks to the tests, a recording printer with the print loop's
// information, the commands of a built page in 0.1 mm, the expected rows of
// the result pages, and the result records the reports are made of.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CodePage.h"
#include "OleDateTime.h"
#include "OrvPrintJobCommand.h"
#include "PTXPrint.h"
#include "PrintInfo.h"
#include "PtxGraphTestSupport.h"
#include "RecordingBackend.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace ptxprinttest {

class PtxPrintProbe : public CPTXPrint {
 public:
  using CPTXPrint::CheckVariablePrint;
  using CPTXPrint::m_IniFileName;
  using CPTXPrint::m_IniSection;
  using CPTXPrint::m_PrintJobDocument;
  using CPTXPrint::PrintPage1Calc;
  using CPTXPrint::PrintPage1DataList;
  using CPTXPrint::PrintPage1EPJudge;
  using CPTXPrint::PrintPage1Result;
  using CPTXPrint::PrintPage1T2Result;
};

// A printer that records, and the print loop's information with its
// settings: A4 portrait at dpi, so that at 254 dpi a printer dot is 0.1 mm.
struct RecordedPrint {
  explicit RecordedPrint(int dpi = 254, BOOL preview = FALSE)
      : dc(orv::RecordingBackend::PrinterPage(dpi, 2100, 2970)) {
    DEVMODE settings;
    settings.SetDeviceName("orv-test-report-printer");
    settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
    settings.dmPaperSize = DMPAPER_A4;
    settings.dmOrientation = DMORIENT_PORTRAIT;
    settings.dmPrintQuality = static_cast<short>(dpi);
    info.m_pPD->m_devMode = settings;
    info.m_pPD->m_bHasDevMode = TRUE;
    info.m_bPreview = preview;
  }
  orv::RecordingDC dc;
  CPrintInfo info;
};

// One command of a page: a text (kind 'T') in its box (left, top, right,
// bottom) with its format, a line (kind 'L') from (left, top) to (right,
// bottom), a move ('M') or line-to ('N') to (left, top); any other command
// (the curve's pens and clipping) has kind '?'. Texts are UTF-8.
struct Cmd {
  char kind = '?';
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
  int format = 0;
  bool operator==(const Cmd& o) const {
    return kind == o.kind && left == o.left && top == o.top && right == o.right &&
           bottom == o.bottom && text == o.text && format == o.format;
  }
};
inline void PrintTo(const Cmd& c, std::ostream* os) {
  *os << c.kind << "(" << c.left << "," << c.top << "," << c.right << "," << c.bottom << ",\""
      << c.text << "\"," << c.format << ")";
}

inline Cmd T(int l, int t, int r, int b, const std::string& text, int format = 1) {
  return Cmd{'T', l, t, r, b, text, format};
}
inline Cmd L(int x1, int y1, int x2, int y2) { return Cmd{'L', x1, y1, x2, y2, "", 0}; }

inline std::vector<Cmd> BlockCommands(const COrvPrintJobBlockData& source) {
  COrvPrintJobBlockData block = source;
  std::vector<Cmd> out;
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c)) {
    Cmd cmd;
    if (c.Kind == orv::kPrintJobText) {
      cmd = T(c.X1, c.Y1, c.X1 + c.X2, c.Y1 + c.Y2, orv::ToUtf8(c.Text.GetString()), c.Style);
    } else if (c.Kind == orv::kPrintJobLine) {
      cmd = L(c.X1, c.Y1, c.X2, c.Y2);
    } else if (c.Kind == orv::kPrintJobMoveTo || c.Kind == orv::kPrintJobLineTo) {
      cmd = Cmd{c.Kind == orv::kPrintJobMoveTo ? 'M' : 'N', c.X1, c.Y1, c.X1, c.Y1, "", 0};
    }
    out.push_back(cmd);
  }
  return out;
}

// The commands of page index (from 0) of the builder's document.
inline std::vector<Cmd> PageCommands(const PtxPrintProbe& print, int index) {
  const COrvPrintJobBlockData* block = print.m_PrintJobDocument.GetBlock(index);
  return block ? BlockCommands(*block) : std::vector<Cmd>();
}

// The curve a page must hold: the record's PT graph at the print's
// resolution, drawn into rect (0.1 mm) as a print job of its own.
template <class Record>
std::vector<Cmd> CurveOf(const Record& r, RecordedPrint& print, CRect rect) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().GetPrinterFromDC(&print.dc, &print.info);
  auto graph = std::make_unique<CPTXGraph>();
  graph->SetPrintDPI(queue.GetPageStyle().GetDpi());
  graph->SetData(&r, 0);
  graph->SetParameter(&r, 0, 1);
  graph->ShowMultiGraph(&r);
  queue.GetPageStyle().ConvertMillimetreToPixel(rect);
  graph->GetPrintJob(&queue, rect, &print.dc);
  return BlockCommands(queue.GetBlock());
}

// The first commands of a page, those of the report itself (the curve's
// come last).
inline std::vector<Cmd> Head(const std::vector<Cmd>& commands, size_t count) {
  return std::vector<Cmd>(commands.begin(), commands.begin() + std::min(count, commands.size()));
}

// The first commands of a page against the expected rows, one by one, so
// that a difference names its row.
inline void ExpectRows(const std::vector<Cmd>& page, const std::vector<Cmd>& expected) {
  ASSERT_GE(page.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(page[i], expected[i]) << "command " << i;
}

// Rows of the result pages as the layout tables give them: a label with its
// colon and a value; the left item from x 0, the right one from x 900.
inline void Item(std::vector<Cmd>& out, int x, int y, const std::string& label) {
  out.push_back(T(x, y, x + 400, y + 40, label));
  out.push_back(T(x + 400, y, x + 450, y + 40, ":"));
}
inline void LeftText(std::vector<Cmd>& out, int y, const std::string& label,
                     const std::string& value, int right = 900) {
  Item(out, 0, y, label);
  out.push_back(T(450, y, right, y + 40, value));
}
inline void RightText(std::vector<Cmd>& out, int y, const std::string& label,
                      const std::string& value) {
  Item(out, 900, y, label);
  out.push_back(T(1350, y, 1800, y + 40, value));
}
inline void LeftNumber(std::vector<Cmd>& out, int y, const std::string& label,
                       const std::string& value, const std::string& unit) {
  Item(out, 0, y, label);
  out.push_back(T(450, y, 650, y + 40, value, 4));
  out.push_back(T(670, y, 870, y + 40, unit));
}
inline void RightNumber(std::vector<Cmd>& out, int y, const std::string& label,
                        const std::string& value, const std::string& unit) {
  Item(out, 900, y, label);
  out.push_back(T(1350, y, 1550, y + 40, value, 4));
  out.push_back(T(1570, y, 1770, y + 40, unit));
}

// The end-point table with its headings at e: per column the volume, the
// corrected volume (with compensation) and the level; an empty volume
// stands for a missing end point (dashes).
struct EndPointColumn {
  std::string volume, corrected, level;
};
inline void EndPointTable(std::vector<Cmd>& out, int e, bool compensated,
                          const std::string& levelUnit,
                          const std::vector<EndPointColumn>& columns) {
  out.push_back(L(0, e + 37, 1700, e + 37));
  const int level = compensated ? e + 120 : e + 80;
  auto head = [&](int y, const std::string& label, const std::string& unit) {
    out.push_back(T(0, y, 250, y + 40, label));
    out.push_back(T(250, y, 400, y + 40, "[" + unit + "]"));
    out.push_back(T(400, y, 450, y + 40, ":"));
  };
  head(e + 40, "EP volume", "mL");
  if (compensated) head(e + 80, "Optimal volume", "mL");
  head(level, "EP level", levelUnit);
  for (int c = 0; c < 5; ++c) {
    const int x0 = 500 + 220 * c, x1 = x0 + 220;
    out.push_back(T(x0, e, x1, e + 40, "EP" + std::to_string(c + 1), 2));
    const bool present = c < static_cast<int>(columns.size()) && !columns[c].volume.empty();
    if (present) {
      out.push_back(T(x0, e + 40, x1, e + 80, columns[c].volume, 4));
      if (compensated) out.push_back(T(x0, e + 80, x1, e + 120, columns[c].corrected, 4));
      out.push_back(T(x0, level, x1, level + 40, columns[c].level, 4));
    } else {
      out.push_back(T(x0, e + 40, x1, e + 80, "-", 2));
      if (compensated) out.push_back(T(x0, e + 80, x1, e + 120, "-", 4));
      out.push_back(T(x0, level, x1, level + 40, "-", 4));
    }
  }
}

inline std::string U8(const CString& text) { return orv::ToUtf8(text.GetString()); }

// A PT-83 result of the two-step curve: sample 03-07, two end points, four
// results (the third failed, the second without a unit) and used variables.
inline std::unique_ptr<CTdocPT83TitrData> ReportRecord() {
  auto r = ptxtest::StandardRecord();
  r->SetFlagRecalc(0);
  r->SetFlagCombine(0);
  r->SetSampleHighSampleNo(3);
  r->SetSampleLowSampleNo(7);
  r->SetCombGroupNo(2);
  r->SetTitrDate(COleDateTime(2024, 5, 17, 9, 41, 0));
  r->SetUnitModel("PT-83");
  r->SetUnitSerial("A1234");
  COleDateTime measTime;
  measTime.SetTime(0, 12, 34);
  r->SetMeasTime(measTime);
  r->SetEditInfoEditOprator("Suzuki");
  r->SetMethodName("NaOH assay");
  r->SetTitrParaBuretteNo(2);
  r->SetReagentName("0.1 mol/L HCl");
  r->SetCalcParaLiquComp(0);
  r->SetCalcParaCompTemp(20.0);
  r->SetCalcParaLiquTemp(23.0);
  r->SetSampleName("Caustic lye");
  r->SetSampleID("LOT-0042");
  r->SetSampleSize1(5.0123);
  r->SetSampleSize2(0.0);
  r->SetDecimalSampDigit(4);
  r->SetDecimalSampFraction(0);
  r->SetSampleSizeUnit("g");
  r->SetInitTempFlag(1);
  r->SetInitTemp(23.4);
  r->SetFinalVolume(15.0);
  r->SetInitLevel(120.3);
  r->SetFinalLevel(385.1);
  const char* units[5] = {"%", "", "%", "mg/L", "g/L"};
  const char* formulas[5] = {"EP1*TF*C1/S", "EP2*TF*C2/S", "EP2-EP1", "(EP2-EP1)*C3", "FV*C4"};
  const double results[5] = {1.41234, 2.5, 0.0, 3.98, 12.0};
  for (short i = 0; i < 5; ++i) {
    r->SetCalcParaFormulaFlag(i, 1);
    r->SetCalcParaFormula(i, formulas[i]);
    r->SetCalcParaUnit(i, units[i]);
    r->SetCalcParaDigit(i, 2);
    r->SetCalcParaFraction(i, 0);
    r->SetCalcResult(i, results[i]);
    r->SetCalcError(i, i == 2 ? 1 : 0);
  }
  return r;
}

// The PT-95 result of the same titration, its values as the instrument's
// texts.
inline std::unique_ptr<CTdocPT95TitrData> ReportRecord95() {
  auto r83 = ReportRecord();
  auto r = ptxtest::Pt95Like(*r83);
  r->SetFlagRecalc(0);
  r->SetSampleHighSampleNo(3);
  r->SetSampleLowSampleNo(7);
  r->SetTitrDate(COleDateTime(2024, 5, 17, 9, 41, 0));
  r->SetUnitModel("PT-95");
  r->SetUnitSerial("B7781");
  r->SetMeasTime(r83->GetMeasTime());
  r->SetEditInfoEditOprator("Suzuki");
  r->SetMethodName("NaOH assay");
  r->SetTitrParaBuretteNo(1);
  r->SetCalcParaCalcTempComp(0);
  r->SetCalcParaLiquTemp("23.0");
  r->SetCalcParaCompTemp("20.0");
  r->SetSampleName("Caustic lye");
  r->SetSampleSize("5.0123");
  r->SetSampleUnit("g");
  r->SetInitTemp("23.4");
  r->SetFinalVolume("15.0000");
  r->SetInitLevel("120.3");
  r->SetFinalLevel("385.1");
  const char* units[5] = {"%", "", "%", "mg/L", "g/L"};
  const char* values[5] = {"1.41", "2.50", "", "3.98", "12.00"};
  for (short i = 0; i < 5; ++i) {
    r->SetCalcParaFormula(i, r83->GetCalcParaFormula(i));
    r->SetCalcParaUnit(i, units[i]);
    r->SetCalcResult(i, values[i]);
    r->SetCalcSuccess(i, i == 2 ? 0 : 1);
  }
  return r;
}

// A settings file with the given text, in a temporary folder.
class IniFile {
 public:
  explicit IniFile(const std::string& text) {
    std::ofstream(path_) << text;
  }
  const char* Path() const { return path_.c_str(); }

 private:
  orv::test::TempFolder folder_{"ptx-print"};
  std::string path_ = folder_.File("program.ini");
};

// Layout 1 with every block of a result with one constant: result, formula
// and constant, data-list (151 points: four pages) and end-sense pages, seven
// in all.
inline void PrintAllBlocks(CPTXPrint& b, CDC* dc, CPrintInfo* info) {
  IniFile ini(
      "[RecalMode]\nPrint1ResultCalcBlock=1\nPrint1ResultDataListBlock=1\n"
      "Print1ResultEPInfoBlock=1\n");
  b.SetIniFileName(ini.Path());
  b.SetIniSection("RecalMode");
  auto r = ReportRecord();
  r->SetVarlistCalcVarName(0, "F1");
  r->SetVarlistCalcVarValue(0, 1.25);
  r->SetVarlistCalcVarUseFlag(0, 1);
  b.PrintPage1Data(dc, info, r.get());
}

}  // namespace ptxprinttest
