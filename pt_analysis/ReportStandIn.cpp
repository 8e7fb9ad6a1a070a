#include "ReportStandIn.h"

#include "CurveGraph.h"
#include "MainFrameIds.h"
#include "OrvPrintJobCommand.h"
#include "OrvPrintJobQueueData.h"
#include "QVariant.h"

namespace orv::pt {
namespace {

// Page layout in 0.1 mm inside the margins of an A4 page.
constexpr int kMargin = 200;
constexpr int kWidth = 1700;
constexpr int kLine = 60;

CString Load(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

int ReportStandIn::GetPrintLayout1DataPageCount(const CTdocPT83TitrData& record, int result, int calc,
                                                int dataList, int endSense) const {
  (void)record;
  (void)result;
  (void)calc;
  (void)dataList;
  (void)endSense;
  return 1;
}

void ReportStandIn::PrintPage1Data(CDC* dc, CPrintInfo* info, const CTdocPT83TitrData& record) {
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& style = queue.GetPageStyle();
  if (!style.GetPrinterFromDC(dc, info)) return;
  style.SetStyleName(IDS_PRINT_JOB_NAME);
  style.SetTopMargin(kMargin);
  style.SetBottomMargin(kMargin);
  style.SetLeftMargin(kMargin);
  style.SetRightMargin(kMargin);
  style.SetPrintBlock(CSize(1, 1));
  style.SetPrintDirection(1);

  int y = 0;
  queue.SetDefaultFont("Times New Roman", 160, RGB(0, 0, 0));
  queue.AddMillimetreCommandText(0, y, kWidth, y + 100,
                                 record.GetFlagRecalc() ? IDS_INFO_TITLE_RECALC : IDS_INFO_TITLE,
                                 orv::kPrintTextCenter | orv::kPrintTextVCenter);
  y += 140;
  queue.SetDefaultFont("Times New Roman", 100, RGB(0, 0, 0));
  auto row = [&](const CString& label, const CString& value, const CString& unit) {
    queue.AddMillimetreCommandText(0, y, 400, y + kLine, label, orv::kPrintTextLeft | orv::kPrintTextVCenter);
    queue.AddMillimetreCommandText(400, y, 900, y + kLine, value, orv::kPrintTextRight | orv::kPrintTextVCenter);
    queue.AddMillimetreCommandText(920, y, kWidth, y + kLine, unit, orv::kPrintTextLeft | orv::kPrintTextVCenter);
    y += kLine;
  };
  row(Load(IDS_INFO_SAMPLE_NO), record.GetFormattedSampleNo(), CString());
  row(Load(IDS_INFO_SAMPLE_ID), record.GetSampleID(), CString());
  row(CString(), record.GetSampleName(), CString());
  y += kLine / 2;
  for (int i = 0; i < 5; ++i) {
    if (!record.GetCalcParaFormulaFlag(static_cast<short>(i))) continue;
    CString label;
    label.Format(Load(IDS_INFO_CONC).GetString(), i + 1);
    const bool error = record.GetCalcError(static_cast<short>(i)) != 0;
    row(label, record.GetFormattedCalcResult(i), error ? CString() : record.GetCalcParaUnit(static_cast<short>(i)));
  }
  y += kLine / 2;
  if (record.GetEPCount() < 1) {
    queue.AddMillimetreCommandText(0, y, kWidth, y + kLine, IDS_INFO_NO_EP, orv::kPrintTextLeft | orv::kPrintTextVCenter);
    y += kLine;
  }
  for (int j = 0; j < record.GetEPCount(); ++j) {
    CString label;
    label.Format(Load(IDS_INFO_EP).GetString(), j + 1);
    row(label, record.GetFormattedEPDataVolume(j), Load(IDS_UNIT_ML));
    row(CString(), record.GetFormattedEPDataLevel(j), record.GetStrTitrParaDetectMainUnit());
  }
  y += kLine;

  // The curve below, in printer pixels of the block.
  CRect curve(0, y, kWidth, y + 1300);
  style.ConvertMillimetreToPixel(curve);
  CurveGraph graph;
  graph.SetRecord(record);
  graph.SetResolution(dc->GetDeviceCaps(LOGPIXELSX));
  graph.GetPrintJob(&queue, curve, dc);
  m_job.CheckAndAddJobFile(queue);
}

}  // namespace orv::pt
