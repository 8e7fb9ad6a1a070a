// Printing of the current result: the layout and report blocks the user
// chose (module ini, section RecalMode), and the document's print flow over
// the report builder. The flow speaks to the builder through ReportBuilder,
// so that it can be followed call by call without a printer.
//
// Layouts: 1 one result per page (type 1), 2 two results to a sheet, 3 four
// results to a sheet, 4 one result per page (type 2). Layouts 2 and 3 keep
// the results of a sheet that is not full in the builder between prints; the
// print that fills the sheet prints it, and FlushPrintOut prints a sheet
// left part-filled.
#pragma once

#include "DC.h"
#include "PrintInfo.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

namespace orv::pt {

// Section of the layout and block switches; the report builder reads the
// block switches there too.
inline constexpr const char* kReportSection = "RecalMode";

struct PrintLayoutSettings {
  int layout = 1;  // PrintLayout as stored
  // Type 1 blocks: result page, formulas and constants, data list, end sense.
  int result1 = 1;
  int calc1 = 0;
  int dataList1 = 0;
  int epInfo1 = 0;
  // Type 2 blocks: result page, data list, end sense.
  int result2 = 1;
  int dataList2 = 0;
  int epInfo2 = 0;
};

PrintLayoutSettings ReadPrintLayoutSettings(const char* iniPath);
void WritePrintLayoutSettings(const char* iniPath, const PrintLayoutSettings& settings);

// The dialog's choice of a stored layout: 0 type 1, 1 type 2; a layout 2
// shows as type 2; layout 3 (and any value outside 1 to 4) as neither.
int LayoutChoiceFromStored(int layout);
// The layout stored for a choice: type 2 is 4, type 1 is 1. Without a
// choice the layout stored before stays when it is one the program prints
// (2 or 3 to a sheet), else type 1 is stored, so that OK never leaves a
// layout that prints nothing.
int StoredLayoutFromChoice(int choice, int previous);
// OK is refused when the chosen type has none of its blocks switched on.
bool HasBlockOfChoice(int choice, const PrintLayoutSettings& settings);

// What the print flow needs of the report builder.
class ReportBuilder {
 public:
  virtual ~ReportBuilder() = default;
  virtual void Initialize() = 0;
  virtual int GetBlockCount() = 0;
  virtual int IsPrintOutBlockExist() = 0;
  virtual int PrintOut() = 0;
  virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
  virtual int GetPrintLayout1DataPageCount(CTdocPT83TitrData* r, int result, int calc, int dataList, int epInfo) = 0;
  virtual int GetPrintLayout1DataPageCount(CTdocPT95TitrData* r, int result, int calc, int dataList, int epInfo) = 0;
  virtual int PrintPage1Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) = 0;
  virtual int PrintPage1Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) = 0;
  virtual int PrintPage2Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) = 0;
  virtual int PrintPage2Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) = 0;
  virtual int PrintPage4Data(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) = 0;
  virtual int PrintPage4Data(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) = 0;
  virtual int PrintPage1DataT2(CDC* dc, CPrintInfo* info, CTdocPT83TitrData* r) = 0;
  virtual int PrintPage1DataT2(CDC* dc, CPrintInfo* info, CTdocPT95TitrData* r) = 0;
};

// The calls forwarded to a report builder object of the program.
template <class Print>
class ReportBuilderOf final : public ReportBuilder {
 public:
  explicit ReportBuilderOf(Print& print) : print_(print) {}
  void Initialize() override { print_.Initialize(); }
  int GetBlockCount() override { return print_.GetBlockCount(); }
  int IsPrintOutBlockExist() override { return print_.IsPrintOutBlockExist(); }
  int PrintOut() override { return print_.PrintOut(); }
  void OnPrint(CDC* dc, CPrintInfo* info) override { print_.OnPrint(dc, info); }
  int GetPrintLayout1DataPageCount(CTdocPT83TitrData* r, int a, int b, int c, int d) override {
    return print_.GetPrintLayout1DataPageCount(r, a, b, c, d);
  }
  int GetPrintLayout1DataPageCount(CTdocPT95TitrData* r, int a, int b, int c, int d) override {
    return print_.GetPrintLayout1DataPageCount(r, a, b, c, d);
  }
  int PrintPage1Data(CDC* dc, CPrintInfo* i, CTdocPT83TitrData* r) override { return print_.PrintPage1Data(dc, i, r); }
  int PrintPage1Data(CDC* dc, CPrintInfo* i, CTdocPT95TitrData* r) override { return print_.PrintPage1Data(dc, i, r); }
  int PrintPage2Data(CDC* dc, CPrintInfo* i, CTdocPT83TitrData* r) override { return print_.PrintPage2Data(dc, i, r); }
  int PrintPage2Data(CDC* dc, CPrintInfo* i, CTdocPT95TitrData* r) override { return print_.PrintPage2Data(dc, i, r); }
  int PrintPage4Data(CDC* dc, CPrintInfo* i, CTdocPT83TitrData* r) override { return print_.PrintPage4Data(dc, i, r); }
  int PrintPage4Data(CDC* dc, CPrintInfo* i, CTdocPT95TitrData* r) override { return print_.PrintPage4Data(dc, i, r); }
  int PrintPage1DataT2(CDC* dc, CPrintInfo* i, CTdocPT83TitrData* r) override {
    return print_.PrintPage1DataT2(dc, i, r);
  }
  int PrintPage1DataT2(CDC* dc, CPrintInfo* i, CTdocPT95TitrData* r) override {
    return print_.PrintPage1DataT2(dc, i, r);
  }

 private:
  Print& print_;
};

// The current record of the document: exactly one of the two.
struct PrintRecord {
  CTdocPT83TitrData* pt83 = nullptr;
  CTdocPT95TitrData* pt95 = nullptr;
};

// The page count of the print about to start; it reads the layout into
// layout and sets the print dialog's page range (all 0 without a page).
// Nonzero when there is a page. A direct print (info's m_bDirect) of
// layout 2 or 3 prints its sheet as it stands.
int PreparePrintPages(ReportBuilder& builder, const PrintRecord& record, const char* iniPath, CPrintInfo* info,
                      int& layout);
// Builds the report of the record for the printer of the print. Layouts 1
// and 4 start from an empty builder; 2 and 3 add the result to the sheet
// held, and when that sheet refuses it (begun on another printer or paper)
// print the held sheet first and start a new one with the result.
void PrintPage(ReportBuilder& builder, const PrintRecord& record, int layout, CDC* dc, CPrintInfo* info);
// Prints what the builder holds at once; the builder empties when that
// succeeded. Always 1.
int FlushPrintOut(ReportBuilder& builder);

}  // namespace orv::pt
