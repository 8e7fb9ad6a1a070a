#include "ReportStandIn.h"

#include <memory>

#include "MainFrameIds.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobQueueData.h"
#include "PTXGraph.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "ViewIds.h"

namespace orv::pt {
namespace {

constexpr int kMargin = 200;  // 0.1 mm
constexpr int kWidth = 1700;
constexpr int kLine = 50;

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

bool InUse(const CTdocPT83TitrData& r, short i) { return r.GetCalcParaFormulaFlag(i) != 0; }
bool InUse(const CTdocPT95TitrData& r, short i) { return r.GetCalcParaEpPositionSet(i) != 0; }

}  // namespace

int ReportStandIn::GetPrintLayout1DataPageCount(CTdocPT83TitrData* r, int result, int calc, int dataList,
                                                int epInfo) {
  return r && (result || calc || dataList || epInfo) ? 1 : 0;
}

int ReportStandIn::GetPrintLayout1DataPageCount(CTdocPT95TitrData* r, int result, int calc, int dataList,
                                                int epInfo) {
  return r && (result || calc || dataList || epInfo) ? 1 : 0;
}

template <class Record>
int ReportStandIn::Add(CDC* dc, CPrintInfo* info, Record* r, int blocksDown) {
  if (!r) return 1;
  const Record& record = *r;
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& style = queue.GetPageStyle();
  if (!style.GetPrinterFromDC(dc, info)) return 1;
  style.SetStyleName(IDS_PRINT_JOB_NAME);
  style.SetTopMargin(kMargin);
  style.SetBottomMargin(kMargin);
  style.SetLeftMargin(kMargin);
  style.SetRightMargin(kMargin);
  style.SetPrintBlock(CSize(1, blocksDown));
  style.SetPrintDirection(1);
  const int blockHeight = 2570 / blocksDown;

  int y = 0;
  queue.SetDefaultFont("Times New Roman", 120, RGB(0, 0, 0));
  queue.AddMillimetreCommandText(0, y, kWidth, y + 80, record.GetFlagRecalc() ? IDS_INFO_TITLE_RECALC : IDS_INFO_TITLE,
                                 orv::kPrintTextCenter | orv::kPrintTextVCenter);
  y += 100;
  queue.SetDefaultFont("Times New Roman", 90, RGB(0, 0, 0));
  auto row = [&](const CString& label, const CString& value, const CString& unit) {
    queue.AddMillimetreCommandText(0, y, 400, y + kLine, label, orv::kPrintTextLeft | orv::kPrintTextVCenter);
    queue.AddMillimetreCommandText(400, y, 800, y + kLine, value, orv::kPrintTextRight | orv::kPrintTextVCenter);
    queue.AddMillimetreCommandText(820, y, 1100, y + kLine, unit, orv::kPrintTextLeft | orv::kPrintTextVCenter);
    y += kLine;
  };
  row(Load(IDS_INFO_SAMPLE_NO), record.GetFormattedSampleNo(), CString());
  row(CString(), record.GetSampleName(), CString());
  for (short i = 0; i < 5; ++i) {
    if (!InUse(record, i)) continue;
    CString label;
    label.Format(Load(IDS_INFO_CONC).GetString(), i + 1);
    row(label, record.GetFormattedCalcResult(i), record.IsCalcResultError(i) ? CString() : record.GetCalcParaUnit(i));
  }
  for (int j = 0; j < record.GetEPCount(); ++j) {
    CString label;
    label.Format(Load(IDS_INFO_EP).GetString(), j + 1);
    row(label, record.GetFormattedEPDataVolume(j), Load(IDS_UNIT_ML));
  }

  // The curve in the rest of the block, in printer pixels.
  CRect curve(0, y + 20, kWidth, std::max(y + 200, blockHeight - 40));
  style.ConvertMillimetreToPixel(curve);
  auto graph = std::make_unique<CPTXGraph>();
  graph->SetPrintDPI(style.GetDpi());
  graph->SetData(r, 0);
  graph->SetParameter(r, 0, 1);
  graph->ShowMultiGraph(r);
  graph->GetPrintJob(&queue, curve, dc);
  m_job.CheckAndAddJobFile(queue);
  return 1;
}

}  // namespace orv::pt

template int orv::pt::ReportStandIn::Add(CDC*, CPrintInfo*, CTdocPT83TitrData*, int);
template int orv::pt::ReportStandIn::Add(CDC*, CPrintInfo*, CTdocPT95TitrData*, int);
