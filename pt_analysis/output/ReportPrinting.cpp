#include "ReportPrinting.h"

#include "AnalysisDoc.h"

#include "PrivateProfile.h"

namespace orv::pt {

PrintLayoutSettings ReadPrintLayoutSettings(const char* iniPath) {
  CPrivateProfile ini(iniPath, 0);
  PrintLayoutSettings s;
  s.layout = ini.Get(kReportSection, "PrintLayout", 1);
  s.result1 = ini.Get(kReportSection, "Print1ResultResultBlock", 1);
  s.calc1 = ini.Get(kReportSection, "Print1ResultCalcBlock", 0);
  s.dataList1 = ini.Get(kReportSection, "Print1ResultDataListBlock", 0);
  s.epInfo1 = ini.Get(kReportSection, "Print1ResultEPInfoBlock", 0);
  s.result2 = ini.Get(kReportSection, "Print1ResultResultBlock2", 1);
  s.dataList2 = ini.Get(kReportSection, "Print1ResultDataListBlock2", 0);
  s.epInfo2 = ini.Get(kReportSection, "Print1ResultEPInfoBlock2", 0);
  return s;
}

void WritePrintLayoutSettings(const char* iniPath, const PrintLayoutSettings& s) {
  CPrivateProfile ini(iniPath, 0);
  auto flag = [](int value) { return value ? 1 : 0; };
  ini.Set(kReportSection, "PrintLayout", s.layout);
  ini.Set(kReportSection, "Print1ResultResultBlock", flag(s.result1));
  ini.Set(kReportSection, "Print1ResultCalcBlock", flag(s.calc1));
  ini.Set(kReportSection, "Print1ResultDataListBlock", flag(s.dataList1));
  ini.Set(kReportSection, "Print1ResultEPInfoBlock", flag(s.epInfo1));
  ini.Set(kReportSection, "Print1ResultResultBlock2", flag(s.result2));
  ini.Set(kReportSection, "Print1ResultDataListBlock2", flag(s.dataList2));
  ini.Set(kReportSection, "Print1ResultEPInfoBlock2", flag(s.epInfo2));
}

int LayoutChoiceFromStored(int layout) { return layout == 4 ? 1 : layout - 1; }

int StoredLayoutFromChoice(int choice, int previous) {
  if (choice == 1) return 4;
  if (choice == 0) return 1;
  return previous >= 1 && previous <= 4 ? previous : 1;
}

bool HasBlockOfChoice(int choice, const PrintLayoutSettings& s) {
  if (choice == 0) return s.result1 || s.calc1 || s.dataList1 || s.epInfo1;
  if (choice == 1) return s.result2 || s.dataList2 || s.epInfo2;
  return true;
}

namespace {

template <class Record>
int Layout1Pages(ReportBuilder& builder, Record* r, int layout, const PrintLayoutSettings& s) {
  if (layout == 1) return builder.GetPrintLayout1DataPageCount(r, s.result1, s.calc1, s.dataList1, s.epInfo1);
  return builder.GetPrintLayout1DataPageCount(r, s.result2, 0, s.dataList2, s.epInfo2);
}

template <class Record>
void Build(ReportBuilder& builder, Record* r, int layout, CDC* dc, CPrintInfo* info) {
  switch (layout) {
    case 1: builder.PrintPage1Data(dc, info, r); break;
    case 2: builder.PrintPage2Data(dc, info, r); break;
    case 3: builder.PrintPage4Data(dc, info, r); break;
    case 4: builder.PrintPage1DataT2(dc, info, r); break;
    default: break;
  }
}

}  // namespace

int PreparePrintPages(ReportBuilder& builder, const PrintRecord& record, const char* iniPath, CPrintInfo* info,
                      int& layout) {
  const PrintLayoutSettings settings = ReadPrintLayoutSettings(iniPath);
  layout = settings.layout;
  int pages = 0;
  if (layout == 1 || layout == 4) {
    pages = record.pt95 ? Layout1Pages(builder, record.pt95, layout, settings)
                        : Layout1Pages(builder, record.pt83, layout, settings);
  } else if (info && info->m_bDirect && (layout == 2 || layout == 3)) {
    // A print without the dialog (the print switch) is the program's last:
    // its sheet prints now, on that print's printer and output, however full.
    pages = 1;
  } else if (layout == 2) {
    // This print fills the sheet when one result waits on it.
    pages = builder.GetBlockCount() >= 1 ? 1 : 0;
  } else if (layout == 3) {
    pages = builder.GetBlockCount() >= 3 ? 1 : 0;
  }
  shell::SetPrintPageRange(info, pages);
  return pages > 0 ? 1 : 0;
}

void PrintPage(ReportBuilder& builder, const PrintRecord& record, int layout, CDC* dc, CPrintInfo* info) {
  auto build = [&] {
    if (record.pt95) {
      Build(builder, record.pt95, layout, dc, info);
    } else if (record.pt83) {
      Build(builder, record.pt83, layout, dc, info);
    }
  };
  // The sheets of layouts 2 and 3 collect results across prints: emptying
  // the builder here would drop the results already waiting on the sheet.
  if (layout != 2 && layout != 3) {
    builder.Initialize();
    build();
    return;
  }
  const int held = builder.GetBlockCount();
  build();
  // A sheet begun on another printer or paper refuses the result, which
  // would then never print: that sheet prints as it stands and the result
  // starts a new one.
  if (held > 0 && builder.GetBlockCount() == held) {
    FlushPrintOut(builder);
    if (builder.GetBlockCount() == 0) build();
  }
}

int FlushPrintOut(ReportBuilder& builder) {
  if (builder.IsPrintOutBlockExist() && builder.PrintOut()) builder.Initialize();
  return 1;
}

}  // namespace orv::pt
