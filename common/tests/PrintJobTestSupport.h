// Test helpers of the print-job model: a recording printer context handed out
// by a scripted print dialog, and temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DC.h"
#include "OrvPrintJobQueueData.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "RecordingBackend.h"

#include "TestSupport.h"

namespace orv_test {

// A device name no printer list holds, so the prefix look-up keeps it.
constexpr const char* kRecorderName = "orv-test-recording-printer";

// A printer context that records its calls; the page is paper in 0.1 mm.
struct RecordingPrinter {
  RecordingPrinter(int dpi, int widthTenthMm, int heightTenthMm) {
    hdc = orv::CreateDeviceContext(std::make_unique<orv::RecordingBackend>(
        orv::RecordingBackend::PrinterPage(dpi, widthTenthMm, heightTenthMm)));
    recorder = static_cast<orv::RecordingBackend*>(orv::GetBackend(hdc));
  }
  HDC hdc;  // owned by whoever takes it
  orv::RecordingBackend* recorder;
};

inline DEVMODE MakeSettings(short paper, short orientation, short dpi) {
  DEVMODE settings;
  settings.SetDeviceName(kRecorderName);
  settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
  settings.dmPaperSize = paper;
  settings.dmOrientation = orientation;
  settings.dmPrintQuality = dpi;
  return settings;
}

// Installs a print dialog that confirms with the given choice (and context,
// which the dialog then owns; shown once) or cancels; restores the previous
// one.
class ScriptedPrintDialog {
 public:
  ScriptedPrintDialog(bool confirm, const DEVMODE* settings, HDC context)
      : previous_(orv::SetPrintDialogHandler([=](CPrintDialog& dialog) {
          ++shown;
          flags = dialog.m_dwFlags;
          if (!confirm) return IDCANCEL;
          dialog.m_strDevice = kRecorderName;
          dialog.m_strDriver = "RecDriver";
          dialog.m_strPort = "rec:";
          if (settings) {
            dialog.m_devMode = *settings;
            dialog.m_bHasDevMode = TRUE;
          }
          dialog.m_hDC = context;
          return IDOK;
        })) {}
  ~ScriptedPrintDialog() { orv::SetPrintDialogHandler(previous_); }
  ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
  ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

  // Shared with the handler through static storage: one dialog at a time.
  static inline int shown = 0;
  static inline DWORD flags = 0;

 private:
  orv::PrintDialogHandler previous_;
};

using orv::test::TempFolder;

// The recorded calls of one name, as text ("MoveTo(1,2)").
inline std::vector<std::string> CallTexts(const orv::RecordingBackend& recorder,
                                          const std::string& name) {
  std::vector<std::string> out;
  for (const orv::DcCall& call : recorder.CallsNamed(name)) out.push_back(call.ToString());
  return out;
}

// The commands of a queue's block, in order.
inline std::vector<COrvPrintJobCommand> Commands(const COrvPrintJobQueueData& queue) {
  COrvPrintJobBlockData block = queue.GetBlock();
  std::vector<COrvPrintJobCommand> out;
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c)) out.push_back(c);
  return out;
}

// The page of the suite's reports: margins of 20 mm and a block grid.
inline void SetReportLayout(COrvPrintJobPageStyle& style, CSize grid, int direction) {
  style.SetStyleName("ORV Test Report");
  style.SetTopMargin(200);
  style.SetBottomMargin(200);
  style.SetLeftMargin(200);
  style.SetRightMargin(200);
  style.SetPrintBlock(grid);
  style.SetPrintDirection(direction);
}

}  // namespace orv_test
