// A backend that draws nothing and keeps every call made on its context, in
// order and with its arguments, for tests. Text is measured with a fixed rule
// so layouts are the same on every machine: each byte is |height| / 2 wide
// (at least 1), a line |height| high (16 when the height is 0).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DC.h"
#include "DrawBackend.h"

namespace orv {

class RecordingBackend : public DrawBackend {
 public:
  struct Options {
    int dpiX = 96;
    int dpiY = 96;
    int width = 800;  // pixels
    int height = 600;
    bool printer = false;  // printer facts: technology, document calls succeed
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int physicalWidth = 0;  // 0: width + 2 x offset
    int physicalHeight = 0;
  };

  RecordingBackend() : RecordingBackend(Options{}) {}
  explicit RecordingBackend(const Options& options);

  // A printer of the given resolution and page size in 0.1 mm, without an
  // unprintable margin.
  static Options PrinterPage(int dpi, int widthTenthMm, int heightTenthMm);

  const std::vector<DcCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The calls of one name, in order.
  std::vector<DcCall> CallsNamed(const std::string& name) const;
  int Count(const std::string& name) const;
  // One call a line, as DcCall::ToString.
  std::string Log() const;
  // The call names in order, joined by blanks ("StartPage MoveTo LineTo ...").
  std::string Names() const;

  // Makes the named document call (StartDoc, StartPage, EndPage, EndDoc)
  // answer result from its next occurrence on, to test failure paths.
  void SetResult(const std::string& docCall, int result) { results_[docCall] = result; }

  // DrawBackend
  DeviceCaps Caps() const override;
  void Trace(const DcCall& call) override { calls_.push_back(call); }
  bool Traces() const override { return true; }
  void SetClip(const RECT*) override {}
  void Polyline(const POINT*, int, const DrawState&) override {}
  void Rectangle(const RECT&, const DrawState&) override {}
  void Ellipse(const RECT&, const DrawState&) override {}
  void Arc(const RECT&, const POINT&, const POINT&, const DrawState&) override {}
  void FillSolidRect(const RECT&, COLORREF) override {}
  void InvertRect(const RECT&) override {}
  void TextOut(int, int, std::string_view, const DrawState&) override {}
  int DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) override;
  SIZE MeasureText(std::string_view utf8, const LOGFONT& font) override;
  FontMetrics Metrics(const LOGFONT& font) override;
  void DrawImage(const RECT&, const ImageView&, const POINT&) override {}
  int StartDoc(const char* docName, const char* output) override;
  int StartPage() override { return DocResult("StartPage"); }
  int EndPage() override { return DocResult("EndPage"); }
  int EndDoc() override { return DocResult("EndDoc"); }
  int AbortDoc() override { return DocResult("AbortDoc"); }

 private:
  int DocResult(const std::string& name) const;

  Options options_;
  std::vector<DcCall> calls_;
  std::map<std::string, int> results_;
};

// A CDC over a recording backend, for tests.
class RecordingDC : public CDC {
 public:
  RecordingDC() : RecordingDC(RecordingBackend::Options{}) {}
  explicit RecordingDC(const RecordingBackend::Options& options);
  RecordingBackend& Recorder() { return *recorder_; }

 private:
  RecordingBackend* recorder_;
};

}  // namespace orv
