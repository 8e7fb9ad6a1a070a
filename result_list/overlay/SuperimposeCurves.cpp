#include "SuperimposeCurves.h"

#include <cstdlib>
#include <new>

#include "DC.h"
#include "Exception.h"
#include "Log.h"
#include "MessageBox.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "OverlayIds.h"
#include "ProgramIni.h"
#include "ReportPage.h"

namespace orv::overlay {
namespace {

constexpr int kLeft = 1, kCentre = 2, kRight = 4;
constexpr int kPrintedEndPoints = 5;

void Log(int level, const char* text) { CLog::LogOut(level, text); }

void LogPath(int level, const char* format, const char* path) {
  CString line;
  line.Format(format, path);
  CLog::LogOut(level, line);
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The record of the curve's kind handed to f, as the graph takes either.
template <class F>
void WithRecord(CMultiGraphTitrData& curve, F f) {
  if (curve.m_nKind == CMultiGraphTitrData::kKindPT95)
    f(&curve.m_PT95);
  else
    f(&curve.m_PT83);
}

int LoadDocument(CMultiGraphTitrData& curve, const char* path) {
  // A damaged document is a refusal like a missing one.
  try {
    return curve.LoadTitrDataFile(path);
  } catch (const CException&) {
  } catch (const std::bad_alloc&) {
  }
  return -1;
}

}  // namespace

SuperimposeCurves::SuperimposeCurves() : m_graph(std::make_unique<CPTXGraph>()) {}

SuperimposeCurves::~SuperimposeCurves() = default;

int SuperimposeCurves::AddTitrData(const char* path, int id) {
  if (GetCount() >= kMaxCurves) {
    Log(1, "Titration data cannot append. Over max data.");
    AfxMessageBox(IDS_OVER_MAX, MB_OK);
    return 0;
  }
  std::unique_ptr<CMultiGraphTitrData> curve(new (std::nothrow) CMultiGraphTitrData);
  if (!curve) {
    Log(1, "Titration data alloc is failed");
    AfxMessageBox(IDS_ADD_FAILED, MB_OK);
    return 0;
  }
  curve->m_nKind = CMultiGraphTitrData::KindOfPath(path);
  if (LoadDocument(*curve, path) != 0) {
    LogPath(1, "Load Titration data failed : %s", path);
    AfxMessageBox(IDS_READ_FAILED, MB_OK);
    return 0;
  }
  LogPath(2, "Load Titration data successed : %s", path);
  if (const UINT refusal = Refusal(*curve, m_curves)) {
    LogPath(1, "Titration data cannot add to graph : %s", path);
    AfxMessageBox(refusal, MB_OK);
    return 0;
  }
  curve->m_nSlot = FreeSlot(m_curves);
  curve->m_nID = id;
  m_graph->SetMultiMode(1);
  const int slot = curve->m_nSlot;
  WithRecord(*curve, [&](auto* record) {
    record->SetGraphDiff1stGraph(0);
    record->SetGraphSubChGraph(0);
    m_graph->SetData(record, slot);
    m_graph->SetParameter(record, slot, 0);
    m_graph->ShowMultiGraph(record);
  });
  m_curves.push_back(std::move(curve));
  return 1;
}

int SuperimposeCurves::IsDataExist(int id) const {
  for (const auto& curve : m_curves)
    if (curve->m_nID == id) return 1;
  return 0;
}

UINT SuperimposeCurves::Refusal(const CMultiGraphTitrData& added,
                                const std::vector<std::unique_ptr<CMultiGraphTitrData>>& listed) {
  for (const auto& curve : listed) {
    if (added.SameRecordAs(*curve)) return IDS_ALREADY_ADDED;
    if (curve->m_nKind != added.m_nKind) return IDS_DIFFERENT_CONDITION;
    if (curve->GetTitrParaDetectMain() != added.GetTitrParaDetectMain()) return IDS_DIFFERENT_CONDITION;
    if (added.IsStat()) return IDS_STAT_REFUSED;
    // A stat titration's curve runs against time: a curve against volume
    // cannot share its axes.
    if (curve->IsStat()) return IDS_DIFFERENT_CONDITION;
  }
  return 0;
}

int SuperimposeCurves::FreeSlot(const std::vector<std::unique_ptr<CMultiGraphTitrData>>& listed) {
  for (int slot = 0; slot < kMaxCurves; ++slot) {
    bool used = false;
    for (const auto& curve : listed) used = used || curve->m_nSlot == slot;
    if (!used) return slot;
  }
  return -1;
}

EndPointTexts SuperimposeCurves::EndPoints(const CMultiGraphTitrData& curve) {
  EndPointTexts texts;
  const int count = curve.GetEPCount();
  if (count <= 0) {
    texts.names = Text(IDS_EP_NOT_FOUND);
    texts.volumes = Text(IDS_NO_VOLUME);
    texts.levels = Text(IDS_NO_LEVEL);
    return texts;
  }
  const CString name = Text(IDS_EP_NAME), mL = Text(IDS_VOLUME_UNIT);
  const CString unit = curve.GetStrTitrParaDetectMainUnit();
  for (int i = 0; i < count; ++i) {
    CString line;
    line.Format(name.GetString(), i + 1);
    texts.names += line + "\n";
    texts.volumes += curve.GetFormattedEPDataVolume(i) + " " + mL + "\n";
    texts.levels += curve.GetFormattedEPDataLevel(i) + " " + unit + "\n";
  }
  return texts;
}

void SuperimposeCurves::Remove(const std::vector<bool>& rows) {
  for (int row = GetCount() - 1; row >= 0; --row) {
    if (static_cast<size_t>(row) >= rows.size() || !rows[static_cast<size_t>(row)]) continue;
    const int slot = m_curves[static_cast<size_t>(row)]->m_nSlot;
    m_curves.erase(m_curves.begin() + row);
    m_graph->DeleteData(slot, GetCount());
  }
}

void SuperimposeCurves::RemoveAll() { Remove(std::vector<bool>(m_curves.size(), true)); }

void SuperimposeCurves::Emphasis(const std::vector<bool>& rows) {
  for (size_t row = 0; row < m_curves.size(); ++row)
    m_graph->EmphasisDisp(row < rows.size() && rows[row] ? 1 : 0, m_curves[row]->m_nSlot);
}

void SuperimposeCurves::SetStyle(const CMultiGraphStyle& style) {
  m_graph->SetMultiGraphStyle(style);
  for (auto& curve : m_curves) {
    const int slot = curve->m_nSlot;
    WithRecord(*curve, [&](auto* record) { m_graph->SetParameter(record, slot, 0); });
  }
}

void SuperimposeCurves::SelectGroup(int group) {
  CMultiGraphStyle style = m_graph->GetMultiGraphStyle();
  style.SetSelectSlot(group);
  m_graph->SetMultiGraphStyle(style);
}

void SuperimposeCurves::Draw(CDC* dc, int right, int bottom) {
  const int saved = dc->SaveDC();
  dc->SelectStockObject(WHITE_PEN);
  dc->SelectStockObject(WHITE_BRUSH);
  dc->Rectangle(0, 0, right, bottom);
  dc->RestoreDC(saved);
  m_graph->SetDrawSize(right, bottom);
  m_graph->GraphDraw(dc, 0, 0);
}

void SuperimposeCurves::BuildPage(COrvPrintJobQueueData& queue, const std::vector<bool>& selected) {
  COrvPrintJobPageStyle& style = queue.GetPageStyle();
  style.SetStyleName(IDS_PRINT_STYLE_NAME);
  style.SetLeftMargin(200);
  style.SetTopMargin(200);
  style.SetRightMargin(200);
  style.SetBottomMargin(200);
  const ReportFont font =
      ReadReportFont(ProgramIniPath(), Text(IDS_PRINT_FONT_NAME), std::atoi(Text(IDS_PRINT_FONT_SIZE).GetString()));
  queue.SetDefaultFont(font.name, font.size, 0x000000);

  queue.AddMillimetreCommandText(0, 0, 600, 40, IDS_PRINT_TITLE, kLeft);
  queue.AddMillimetreCommandText(0, 960, 600, 1000, IDS_PRINT_EP, kLeft);
  queue.AddMillimetreCommandText(0, 1000, 100, 1040, IDS_PRINT_NO, kCentre);
  const CString epName = Text(IDS_PRINT_EP_NAME);
  for (int k = 1; k <= kPrintedEndPoints; ++k) {
    CString name;
    name.Format(epName.GetString(), k);
    queue.AddMillimetreCommandText(600 + 220 * (k - 1), 1000, 820 + 220 * (k - 1), 1040, name, kCentre);
  }
  const CString unitFormat = Text(IDS_PRINT_UNIT);
  CString volumeUnit;
  volumeUnit.Format(unitFormat.GetString(), Text(IDS_VOLUME_UNIT).GetString());
  for (int r = 0; r < GetCount(); ++r) {
    const CMultiGraphTitrData& curve = Curve(r);
    const int y = 1080 + 120 * r, a = y - 40;
    queue.AddMillimetreCommandLine(0, a - 3, 1700, a - 3);
    CString number;
    number.Format("%d", r + 1);
    queue.AddMillimetreCommandText(0, a, 100, y, number, kCentre);
    queue.AddMillimetreCommandText(100, a, 300, y, IDS_PRINT_EP_VOLUME, kLeft);
    queue.AddMillimetreCommandText(300, a, 500, y, volumeUnit, kLeft);
    queue.AddMillimetreCommandText(500, a, 550, y, IDS_PRINT_COLON, kLeft);
    CString levelUnit;
    levelUnit.Format(unitFormat.GetString(), curve.GetStrTitrParaDetectMainUnit().GetString());
    queue.AddMillimetreCommandText(100, y, 300, y + 40, IDS_PRINT_EP_LEVEL, kLeft);
    queue.AddMillimetreCommandText(300, y, 500, y + 40, levelUnit, kLeft);
    queue.AddMillimetreCommandText(500, y, 550, y + 40, IDS_PRINT_COLON, kLeft);
    // End points the result does not have stay blank: their slots hold
    // no measured value.
    const int count = curve.GetEPCount();
    for (int k = 0; k < kPrintedEndPoints && k < count; ++k) {
      queue.AddMillimetreCommandText(600 + 220 * k, a, 820 + 220 * k, y, curve.GetFormattedEPDataVolume(k), kRight);
      queue.AddMillimetreCommandText(600 + 220 * k, y, 820 + 220 * k, y + 40, curve.GetFormattedEPDataLevel(k),
                                     kRight);
    }
  }

  Emphasis(std::vector<bool>(m_curves.size(), false));
  CRect area(350, 80, 1350, 920);
  style.ConvertMillimetreToPixel(area);
  m_graph->GetPrintJob(&queue, area, nullptr);
  Emphasis(selected);
}

void SuperimposeCurves::Print(const std::vector<bool>& selected) {
  COrvPrintJobQueueData queue;
  if (queue.GetPageStyle().SelectPrinter() != 1) return;
  BuildPage(queue, selected);
  COrvPrintJobDocumentData document;
  if (document.CheckAndAddJobFile(queue))
    Log(2, "Add PrintJob successed.");
  else
    Log(1, "Add PrintJob failed.");
  document.MovePrinterDC(queue.GetPageStyle());
  document.PrintOut();
}

}  // namespace orv::overlay
