#include "RecordingBackend.h"

#include <cstdlib>

namespace orv {

namespace {

int LineHeight(const LOGFONT& font) { return font.lfHeight == 0 ? 16 : std::abs(font.lfHeight); }

int CharWidth(const LOGFONT& font) {
  const int width = LineHeight(font) / 2;
  return width < 1 ? 1 : width;
}

// Lines of a text as DrawText without word breaks would lay them out.
std::vector<std::string_view> Lines(std::string_view text, bool singleLine) {
  std::vector<std::string_view> lines;
  if (singleLine) {
    lines.push_back(text);
    return lines;
  }
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

// Byte count of UTF-8 text measured as the code-page bytes it came from: a
// character above U+007F counts as two, as a double-byte character would.
int CellCount(std::string_view utf8) {
  int cells = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) ++cells;
    else if (c >= 0xC0) cells += 2;
  }
  return cells;
}

}  // namespace

RecordingBackend::RecordingBackend(const Options& options) : options_(options) {}

RecordingBackend::Options RecordingBackend::PrinterPage(int dpi, int widthTenthMm, int heightTenthMm) {
  Options options;
  options.dpiX = dpi;
  options.dpiY = dpi;
  options.width = static_cast<int>(static_cast<long long>(widthTenthMm) * dpi / 254);
  options.height = static_cast<int>(static_cast<long long>(heightTenthMm) * dpi / 254);
  options.printer = true;
  return options;
}

DeviceCaps RecordingBackend::Caps() const {
  DeviceCaps caps;
  caps.logPixelsX = options_.dpiX;
  caps.logPixelsY = options_.dpiY;
  caps.horzRes = options_.width;
  caps.vertRes = options_.height;
  caps.isPrinter = options_.printer;
  caps.technology = options_.printer ? DT_RASPRINTER : DT_RASDISPLAY;
  caps.physicalOffsetX = options_.physicalOffsetX;
  caps.physicalOffsetY = options_.physicalOffsetY;
  caps.physicalWidth =
      options_.physicalWidth ? options_.physicalWidth : options_.width + 2 * options_.physicalOffsetX;
  caps.physicalHeight =
      options_.physicalHeight ? options_.physicalHeight : options_.height + 2 * options_.physicalOffsetY;
  return caps;
}

std::vector<DcCall> RecordingBackend::CallsNamed(const std::string& name) const {
  std::vector<DcCall> out;
  for (const DcCall& call : calls_)
    if (call.name == name) out.push_back(call);
  return out;
}

int RecordingBackend::Count(const std::string& name) const {
  int count = 0;
  for (const DcCall& call : calls_)
    if (call.name == name) ++count;
  return count;
}

std::string RecordingBackend::Log() const {
  std::string out;
  for (const DcCall& call : calls_) out += call.ToString() + "\n";
  return out;
}

std::string RecordingBackend::Names() const {
  std::string out;
  for (const DcCall& call : calls_) {
    if (!out.empty()) out += ' ';
    out += call.name;
  }
  return out;
}

int RecordingBackend::DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) {
  const auto lines = Lines(utf8, (format & DT_SINGLELINE) != 0);
  int widest = 0;
  for (auto line : lines) {
    const int width = CellCount(line) * CharWidth(state.font);
    if (width > widest) widest = width;
  }
  const int height = static_cast<int>(lines.size()) * LineHeight(state.font);
  if (format & DT_CALCRECT) {
    if (!(format & DT_WORDBREAK)) rect.right = ClampToInt(static_cast<long long>(rect.left) + widest);
    rect.bottom = ClampToInt(static_cast<long long>(rect.top) + height);
  }
  return height;
}

SIZE RecordingBackend::MeasureText(std::string_view utf8, const LOGFONT& font) {
  return SIZE{CellCount(utf8) * CharWidth(font), LineHeight(font)};
}

FontMetrics RecordingBackend::Metrics(const LOGFONT& font) {
  FontMetrics metrics;
  metrics.height = LineHeight(font);
  metrics.descent = metrics.height / 5;
  metrics.ascent = metrics.height - metrics.descent;
  metrics.aveCharWidth = CharWidth(font);
  metrics.maxCharWidth = 2 * metrics.aveCharWidth;
  return metrics;
}

int RecordingBackend::StartDoc(const char*, const char*) {
  if (!options_.printer) return SP_ERROR;
  return DocResult("StartDoc");
}

int RecordingBackend::DocResult(const std::string& name) const {
  if (!options_.printer) return SP_ERROR;
  auto it = results_.find(name);
  return it == results_.end() ? 1 : it->second;
}

RecordingDC::RecordingDC(const RecordingBackend::Options& options) {
  auto backend = std::make_unique<RecordingBackend>(options);
  recorder_ = backend.get();
  Attach(CreateDeviceContext(std::move(backend)));
}

}  // namespace orv
