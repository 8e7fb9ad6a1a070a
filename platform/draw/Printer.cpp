#include "Printer.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "AtomicFile.h"
#include "CairoBackend.h"
#include "CodePage.h"
#include "XdgFolders.h"

namespace orv {

namespace {

constexpr int kDefaultDpi = 600;
constexpr int kMaxDpi = 9600;
constexpr short kUserPaper = 256;  // a size given by width and length

struct Paper {
  int code;
  int width;  // portrait, 0.1 mm
  int height;
  const char* media;  // PWG self-describing name
  const char* name;   // the usual name
};

// The system's paper codes. Code 1 (Letter) is among them: a Letter printer
// reports it, and without its size every block would be placed for the
// previous paper.
const Paper kPapers[] = {
    {1, 2159, 2794, "na_letter_8.5x11in", "Letter"},
    {2, 2150, 2783, "na_letter_8.5x11in", "Letter Small"},
    {3, 2783, 4301, "na_ledger_11x17in", "Tabloid"},
    {4, 4301, 2783, "na_ledger_11x17in", "Ledger"},
    {5, 2150, 3542, "na_legal_8.5x14in", "Legal"},
    {6, 1391, 2150, "na_invoice_5.5x8.5in", "Statement"},
    {7, 1834, 2656, "na_executive_7.25x10.5in", "Executive"},
    {8, 2970, 4200, "iso_a3_297x420mm", "A3"},
    {9, 2100, 2970, "iso_a4_210x297mm", "A4"},
    {10, 2100, 2970, "iso_a4_210x297mm", "A4 Small"},
    {11, 1480, 2100, "iso_a5_148x210mm", "A5"},
    {12, 2500, 3540, "iso_b4_250x353mm", "B4 (JIS)"},
    {13, 1820, 2570, "jis_b5_182x257mm", "B5 (JIS)"},
    {14, 2150, 3289, "na_foolscap_8.5x13in", "Folio"},
    {15, 2150, 2750, "na_quarto_8.5x10.83in", "Quarto"},
    {16, 2530, 3542, "na_10x14_10x14in", "10 x 14 in"},
    {17, 2783, 4301, "na_ledger_11x17in", "11 x 17 in"},
    {18, 2150, 2783, "na_letter_8.5x11in", "Note"},
    {19, 980, 2245, "na_number-9_3.875x8.875in", "Envelope #9"},
    {20, 1043, 2403, "na_number-10_4.125x9.5in", "Envelope #10"},
    {21, 1138, 2624, "na_number-11_4.5x10.375in", "Envelope #11"},
    {22, 1201, 2783, "na_number-12_4.75x11in", "Envelope #12"},
    {23, 1265, 2909, "na_number-14_5x11.5in", "Envelope #14"},
    {24, 4301, 5566, "na_c_17x22in", "C Sheet"},
    {25, 5566, 8602, "na_d_22x34in", "D Sheet"},
    {26, 8602, 11132, "na_e_34x44in", "E Sheet"},
    {27, 1100, 2200, "iso_dl_110x220mm", "Envelope DL"},
    {28, 1620, 2290, "iso_c5_162x229mm", "Envelope C5"},
    {29, 3240, 4580, "iso_c3_324x458mm", "Envelope C3"},
    {30, 2290, 3240, "iso_c4_229x324mm", "Envelope C4"},
    {31, 1140, 1620, "iso_c6_114x162mm", "Envelope C6"},
    {32, 1140, 2290, "iso_c6c5_114x229mm", "Envelope C65"},
    {33, 2500, 3530, "iso_b4_250x353mm", "Envelope B4"},
    {34, 1760, 2500, "iso_b5_176x250mm", "Envelope B5"},
    {35, 1760, 1250, "iso_b6_125x176mm", "Envelope B6"},
    {36, 1100, 2300, "om_italian_110x230mm", "Envelope Italy"},
    {37, 980, 1897, "na_monarch_3.875x7.5in", "Envelope Monarch"},
    {38, 917, 1644, "na_personal_3.625x6.5in", "Envelope 6 3/4"},
    {39, 3763, 2783, "na_fanfold-us_11x14.875in", "US Std Fanfold"},
    {40, 2150, 3036, "na_fanfold-eur_8.5x12in", "German Std Fanfold"},
    {41, 2150, 3289, "na_foolscap_8.5x13in", "German Legal Fanfold"},
};

const Paper* FindPaper(int code) {
  for (const Paper& paper : kPapers)
    if (paper.code == code) return &paper;
  return nullptr;
}

// The size of a PWG media name ("iso_a4_210x297mm", "na_letter_8.5x11in")
// in 0.1 mm; false when the name holds none.
bool MediaSize(const char* media, CSize& size) {
  if (!media) return false;
  const char* dims = std::strrchr(media, '_');
  if (!dims) return false;
  double width = 0, height = 0;
  char unit[3] = {};
  if (std::sscanf(dims + 1, "%lfx%lf%2s", &width, &height, unit) != 3) return false;
  double scale = 0;
  if (std::strcmp(unit, "mm") == 0) scale = 10.0;
  else if (std::strcmp(unit, "in") == 0) scale = 254.0;
  if (scale == 0 || !(width > 0) || !(height > 0) || width > 10000 || height > 10000) return false;
  size = CSize(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));
  return true;
}

DevMode DefaultSettings(const char* deviceName) {
  DevMode settings;
  settings.SetDeviceName(deviceName);
  settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
  settings.dmPrintQuality = kDefaultDpi;
  settings.dmYResolution = kDefaultDpi;
  return settings;
}

PrinterInfo PdfFilePrinter() {
  PrinterInfo info;
  info.name = kPdfFilePrinterName;
  info.driver = kPdfFilePrinterDriver;
  info.description = "Saves the printout as a PDF file";
  info.isPdfFile = true;
  info.defaults = DefaultSettings(kPdfFilePrinterName);
  return info;
}

// A CUPS request needing a password fails instead of asking for one on the
// terminal, which a desktop program would wait for forever.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

void PrepareCups() { cupsSetPasswordCB2(&NoPassword, nullptr); }

PrinterInfo FromDest(const cups_dest_t& dest) {
  PrinterInfo info;
  info.name = CString(FromUtf8(dest.name));
  info.driver = kCupsPrinterDriver;
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  if (!uri) uri = cupsGetOption("device-uri", dest.num_options, dest.options);
  if (uri) info.port = CString(FromUtf8(uri));
  if (const char* text = cupsGetOption("printer-info", dest.num_options, dest.options))
    info.description = CString(FromUtf8(text));
  info.isDefault = dest.is_default != 0;
  info.defaults = DefaultSettings(info.name);
  CSize size;
  if (MediaSize(cupsGetOption("media", dest.num_options, dest.options), size)) {
    const int code = FindPaperCode(size);
    info.defaults.dmPaperSize = static_cast<short>(code ? code : kUserPaper);
    if (!code) {
      info.defaults.dmPaperWidth = static_cast<short>(size.cx);
      info.defaults.dmPaperLength = static_cast<short>(size.cy);
      info.defaults.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    }
  }
  const char* orientation = cupsGetOption("orientation-requested", dest.num_options, dest.options);
  if (orientation && (std::strcmp(orientation, "4") == 0 || std::strcmp(orientation, "5") == 0))
    info.defaults.dmOrientation = DMORIENT_LANDSCAPE;
  return info;
}

bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

// Hands a finished PDF to a CUPS printer: through the CUPS server when it
// knows the printer, else straight to the printer's IPP address.
bool SubmitToCups(const std::string& name, const std::string& uri, const std::string& title,
                  const std::string& pdf, const char* media, int copies, CString& error) {
  PrepareCups();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
  http_t* http = CUPS_HTTP_DEFAULT;
  bool ownConnection = false;
  if (!dest && !uri.empty()) {
    dest = cupsGetDestWithURI(name.c_str(), uri.c_str());
    if (dest) {
      // Straight to the printer, not through a queue the server would make.
      dest->num_options = cupsAddOption("printer-uri-supported", uri.c_str(), dest->num_options, &dest->options);
      char resource[1024];
      http = cupsConnectDest(dest, CUPS_DEST_FLAGS_NONE, 30000, nullptr, resource, sizeof(resource), nullptr,
                             nullptr);
      if (!http) {
        error.Format("The printer \"%s\" cannot be reached: %s", FromUtf8(name).c_str(),
                     FromUtf8(cupsLastErrorString()).c_str());
        cupsFreeDests(1, dest);
        return false;
      }
      ownConnection = true;
    }
  }
  if (!dest) {
    error.Format("The printer \"%s\" is not known to the print system.", FromUtf8(name).c_str());
    return false;
  }
  bool ok = false;
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  int options = 0;
  cups_option_t* option = nullptr;
  if (media) options = cupsAddOption(CUPS_MEDIA, media, options, &option);
  if (copies > 1) options = cupsAddOption(CUPS_COPIES, std::to_string(copies).c_str(), options, &option);
  int job = 0;
  if (!info) {
    error.Format("The printer \"%s\" did not answer: %s", FromUtf8(name).c_str(),
                 FromUtf8(cupsLastErrorString()).c_str());
  } else if (Failed(cupsCreateDestJob(http, dest, info, &job, title.c_str(), options, option)) || job <= 0) {
    error.Format("The printer \"%s\" refused the print job: %s", FromUtf8(name).c_str(),
                 FromUtf8(cupsLastErrorString()).c_str());
  } else if (cupsStartDestDocument(http, dest, info, job, title.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
             HTTP_STATUS_CONTINUE) {
    error.Format("The printer \"%s\" refused the document: %s", FromUtf8(name).c_str(),
                 FromUtf8(cupsLastErrorString()).c_str());
    cupsCancelDestJob(http, dest, job);
  } else {
    bool sent = true;
    for (size_t at = 0; at < pdf.size() && sent; at += 65536) {
      const size_t length = std::min<size_t>(65536, pdf.size() - at);
      sent = cupsWriteRequestData(http, pdf.data() + at, length) == HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t finished = cupsFinishDestDocument(http, dest, info);
    ok = sent && !Failed(finished);
    if (!ok)
      error.Format("The document could not be sent to the printer \"%s\": %s", FromUtf8(name).c_str(),
                   FromUtf8(cupsLastErrorString()).c_str());
  }
  cupsFreeOptions(options, option);
  if (info) cupsFreeDestInfo(info);
  if (ownConnection) httpClose(http);
  cupsFreeDests(1, dest);
  return ok;
}

// Where a printer context's PDF goes: saved crash-safely to a file (the
// PDF-file printer, or any printer told to print to a file), else sent to
// the CUPS printer when the document ends.
class PrinterSink : public PdfSink {
 public:
  PrinterSink(const PrinterInfo& printer, CString file, const char* media, int copies)
      : printer_(printer), file_(std::move(file)), media_(media), copies_(copies) {}

  bool Open(const char* docName, const char* output, CString& error) override {
    title_ = ToUtf8(docName ? docName : "");
    buffer_.clear();
    CString path = output && *output ? CString(output) : file_;
    toFile_ = printer_.isPdfFile || !path.IsEmpty();
    if (!toFile_) return true;
    // A print without the dialog named no file: the document still lands
    // somewhere the user finds it.
    if (path.IsEmpty()) path = DefaultPdfOutputPath(docName);
    if (!writer_.Open(path.str())) {
      error.Format("The file \"%s\" could not be created: %s", path.GetString(), std::strerror(errno));
      return false;
    }
    return true;
  }

  // The PDF comes in many small pieces: a file gets them in large writes.
  bool Write(const unsigned char* data, std::size_t size) override {
    buffer_.append(reinterpret_cast<const char*>(data), size);
    return !toFile_ || buffer_.size() < kFileChunk || FlushToFile();
  }

  bool Close(CString& error) override {
    if (toFile_) {
      if (FlushToFile() && writer_.Commit()) return true;
      error.Format("The file \"%s\" could not be written: %s", writer_.TargetPath().c_str(), std::strerror(errno));
      return false;
    }
    const bool ok =
        SubmitToCups(ToUtf8(printer_.name.str()), ToUtf8(printer_.port.str()), title_, buffer_, media_, copies_, error);
    buffer_.clear();
    return ok;
  }

  void Abort() override {
    if (toFile_) writer_.Discard();
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kFileChunk = 256 * 1024;

  bool FlushToFile() {
    const bool ok = buffer_.empty() || writer_.Write(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
  }

  PrinterInfo printer_;
  CString file_;
  const char* media_;
  int copies_;
  std::string title_;
  bool toFile_ = false;
  AtomicFileWriter writer_;
  std::string buffer_;
};

}  // namespace

void DevMode::SetDeviceName(const char* name) {
  std::memset(dmDeviceName, 0, sizeof(dmDeviceName));
  if (name) MbsNCopy(dmDeviceName, name, CCHDEVICENAME - 1);
}

bool GetPaperSize(int paperCode, CSize& size) {
  const Paper* paper = FindPaper(paperCode);
  if (!paper) return false;
  size = CSize(paper->width, paper->height);
  return true;
}

int FindPaperCode(const CSize& size) {
  for (const Paper& paper : kPapers)
    if (std::abs(paper.width - size.cx) <= 10 && std::abs(paper.height - size.cy) <= 10) return paper.code;
  return 0;
}

bool GetSettingsPaperSize(const DevMode& settings, CSize& size) {
  CSize portrait;
  if (settings.dmPaperWidth > 0 && settings.dmPaperLength > 0)
    portrait = CSize(settings.dmPaperWidth, settings.dmPaperLength);
  else if (!GetPaperSize(settings.dmPaperSize, portrait))
    return false;
  size = settings.dmOrientation == DMORIENT_LANDSCAPE ? CSize(portrait.cy, portrait.cx) : portrait;
  return true;
}

CSize GetOrientedPaperSize(const DevMode& settings, const DevMode* printerPaper) {
  CSize size;
  if (GetSettingsPaperSize(settings, size)) return size;
  DevMode paper = printerPaper ? *printerPaper : DevMode();
  if (!printerPaper || !GetSettingsPaperSize(paper, size)) {
    paper = DevMode();
    paper.dmPaperSize = DMPAPER_A4;
  }
  paper.dmOrientation = settings.dmOrientation;
  GetSettingsPaperSize(paper, size);
  return size;
}

int GetSettingsDpi(const DevMode& settings) {
  if (settings.dmPrintQuality > 0) return settings.dmPrintQuality;
  if (settings.dmYResolution > 0) return settings.dmYResolution;
  return kDefaultDpi;
}

const char* GetPaperMediaName(int paperCode) {
  const Paper* paper = FindPaper(paperCode);
  return paper ? paper->media : nullptr;
}

std::vector<int> GetPaperCodes() {
  std::vector<int> codes;
  for (const Paper& paper : kPapers) codes.push_back(paper.code);
  return codes;
}

const char* GetPaperName(int paperCode) {
  const Paper* paper = FindPaper(paperCode);
  return paper ? paper->name : nullptr;
}

CString DefaultPdfOutputPath(const char* documentName) {
  std::string name;
  for (const char* p = documentName ? documentName : ""; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    name += (c < 0x20 || c == 0x7F || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
  }
  // No hidden file, no name of blanks alone.
  const size_t first = name.find_first_not_of(" .");
  name = first == std::string::npos ? std::string() : name.substr(first);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) name = "Printout";
  if (name.size() > 200) name.resize(200);

  std::string folder = XdgUserDir("DOCUMENTS", "Documents");
  if (!IsFolder(folder)) folder = HomeFolder();
  if (!IsFolder(folder)) {
    const char* temp = std::getenv("TMPDIR");
    folder = temp && *temp == '/' ? temp : "/tmp";
  }
  std::string path = folder + "/" + name + ".pdf";
  struct stat st {};
  for (int n = 2; ::lstat(path.c_str(), &st) == 0 && n < 10000; ++n)
    path = folder + "/" + name + " (" + std::to_string(n) + ").pdf";
  return CString(path);
}

std::vector<PrinterInfo> EnumeratePrinters() {
  std::vector<PrinterInfo> printers;
  PrepareCups();
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i)
    if (!dests[i].instance) printers.push_back(FromDest(dests[i]));
  cupsFreeDests(count, dests);
  printers.push_back(PdfFilePrinter());
  return printers;
}

bool GetPrinterInfo(const char* name, PrinterInfo& info) {
  if (!name || !*name) return false;
  if (std::strcmp(name, kPdfFilePrinterName) == 0) {
    info = PdfFilePrinter();
    return true;
  }
  PrepareCups();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, ToUtf8(name).c_str(), nullptr);
  if (!dest) return false;
  info = FromDest(*dest);
  cupsFreeDests(1, dest);
  return true;
}

bool FindPrinterByPrefix(const char* prefix, CString& fullName) {
  // An empty name would match the first printer, which nobody chose.
  if (!prefix || !*prefix) return false;
  const size_t length = std::strlen(prefix);
  for (const PrinterInfo& printer : EnumeratePrinters()) {
    if (std::strncmp(printer.name.GetString(), prefix, length) == 0) {
      fullName = printer.name;
      return true;
    }
  }
  return false;
}

PrinterInfo GetDefaultPrinter() {
  const std::vector<PrinterInfo> printers = EnumeratePrinters();
  for (const PrinterInfo& printer : printers)
    if (printer.isDefault) return printer;
  return printers.front();
}

HDC CreatePrinterDC(const PrinterInfo& printer, const DevMode* settings, const char* output) {
  const DevMode& chosen = settings ? *settings : printer.defaults;
  const int dpi = GetSettingsDpi(chosen);
  const CSize paper = GetOrientedPaperSize(chosen, &printer.defaults);
  if (dpi > kMaxDpi || paper.cx <= 0 || paper.cy <= 0) return nullptr;
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = dpi;
  caps.bitsPixel = 24;
  caps.technology = DT_RASPRINTER;
  caps.isPrinter = true;
  // The PDF has no unprintable border: the printable area is the paper.
  caps.horzRes = caps.physicalWidth = static_cast<int>(static_cast<long long>(paper.cx) * dpi / 254);
  caps.vertRes = caps.physicalHeight = static_cast<int>(static_cast<long long>(paper.cy) * dpi / 254);
  const CString file = output && *output ? CString(output) : chosen.outputFile;
  auto sink = std::make_unique<PrinterSink>(printer, file, GetPaperMediaName(chosen.dmPaperSize),
                                            std::clamp<int>(chosen.dmCopies, 1, 999));
  auto backend = CairoBackend::CreatePdf(caps, paper.cx * 72.0 / 254.0, paper.cy * 72.0 / 254.0, std::move(sink));
  return backend ? CreateDeviceContext(std::move(backend)) : nullptr;
}

}  // namespace orv

HDC CreateDC(LPCSTR, LPCSTR device, LPCSTR output, const DEVMODE* settings) {
  orv::PrinterInfo printer;
  if (!orv::GetPrinterInfo(device, printer)) {
    // A name cut to the settings' 31 bytes still finds its printer.
    CString fullName;
    if (!device || std::strlen(device) < CCHDEVICENAME - 1 || !orv::FindPrinterByPrefix(device, fullName) ||
        !orv::GetPrinterInfo(fullName, printer))
      return nullptr;
  }
  return orv::CreatePrinterDC(printer, settings, output);
}
