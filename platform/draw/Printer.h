// Printers and their settings: the machine's CUPS printers plus a PDF-file
// printer, the settings a print dialog hands over (DevMode, after the
// system's DEVMODE), the paper table, and printer contexts.
//
// A printer context renders its pages with cairo into a PDF; EndDoc hands the
// PDF to the CUPS printer or, for the PDF-file printer, saves it crash-safely
// at the output path (DOCINFO lpszOutput, else the output given to CreateDC,
// else DevMode::outputFile, else DefaultPdfOutputPath of the document's
// name). Without a CUPS server the printer list holds the PDF-file printer
// alone.
#pragma once

#include <vector>

#include "DC.h"
#include "Geometry.h"
#include "OrvString.h"
#include "OrvTypes.h"

// DevMode::dmFields bits.
constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;
constexpr DWORD DM_PAPERLENGTH = 0x00000004;
constexpr DWORD DM_PAPERWIDTH = 0x00000008;
constexpr DWORD DM_COPIES = 0x00000100;
constexpr DWORD DM_PRINTQUALITY = 0x00000400;
constexpr DWORD DM_YRESOLUTION = 0x00002000;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
constexpr short DMPAPER_B4 = 12;
constexpr short DMPAPER_B5 = 13;

// Symbolic print qualities (negative dmPrintQuality).
constexpr short DMRES_DRAFT = -1;
constexpr short DMRES_LOW = -2;
constexpr short DMRES_MEDIUM = -3;
constexpr short DMRES_HIGH = -4;

constexpr int CCHDEVICENAME = 32;

namespace orv {

// Printer settings of one print. The device name may be shortened to 31
// bytes (FindPrinterByPrefix gives the full name back). Paper width and
// length are in 0.1 mm, portrait, and count only when both are non-zero;
// otherwise the paper code gives the size. A positive print quality is the
// resolution in dots per inch.
struct DevMode {
  char dmDeviceName[CCHDEVICENAME] = {};
  DWORD dmFields = 0;
  short dmOrientation = DMORIENT_PORTRAIT;
  short dmPaperSize = DMPAPER_A4;
  short dmPaperLength = 0;
  short dmPaperWidth = 0;
  short dmPrintQuality = 0;
  short dmYResolution = 0;
  // Copies a CUPS printer prints (the PDF-file printer saves one).
  short dmCopies = 1;
  // Where the PDF-file printer saves; empty: the document gives it.
  CString outputFile;

  // Copies at most 31 bytes of name (never half a double-byte character).
  void SetDeviceName(const char* name);
};

// The portrait size of a paper code in 0.1 mm: codes 1 (Letter, 2159 x 2794)
// and 2 to 41 of the system's paper codes. False for any other code.
bool GetPaperSize(int paperCode, CSize& size);
// The paper code of a portrait size in 0.1 mm (within 1 mm), 0 when none.
int FindPaperCode(const CSize& size);
// The one rule of a page's size, for printer contexts and page styles
// alike: in 0.1 mm and as oriented, the explicit width and length when both
// are set, else the paper code's size from the table, swapped for
// landscape. False for a code outside the table without a size: the page is
// then the printer's own paper, and whoever needs its size asks the context
// (physical size and resolution).
bool GetSettingsPaperSize(const DevMode& settings, CSize& size);
// The page a context gets from settings: GetSettingsPaperSize, else the
// printer's own paper (printerPaper, the printer's default settings, when
// given), else A4, oriented as the settings say.
CSize GetOrientedPaperSize(const DevMode& settings, const DevMode* printerPaper = nullptr);
// The resolution a context gets from settings: the print quality when
// positive, else the y resolution when positive, else 600.
int GetSettingsDpi(const DevMode& settings);

constexpr const char* kPdfFilePrinterName = "PDF file";
constexpr const char* kPdfFilePrinterDriver = "PDF";
constexpr const char* kCupsPrinterDriver = "CUPS";

struct PrinterInfo {
  CString name;    // the full device name
  CString driver;  // kCupsPrinterDriver or kPdfFilePrinterDriver
  CString port;    // the printer's IPP address (CUPS); empty for the PDF-file printer
  CString description;
  bool isDefault = false;
  bool isPdfFile = false;
  DevMode defaults;  // the printer's own paper, orientation and resolution
};

// The machine's CUPS printers in the server's order, then the PDF-file
// printer. A CUPS server that cannot be reached gives the PDF-file printer
// alone.
std::vector<PrinterInfo> EnumeratePrinters();
// The printer of exactly that name; false when there is none.
bool GetPrinterInfo(const char* name, PrinterInfo& info);
// The first printer whose name begins with prefix (bytes, case-sensitive),
// for a device name a DevMode holds shortened. False when none matches.
bool FindPrinterByPrefix(const char* prefix, CString& fullName);
// The CUPS default printer, else the first CUPS printer, else the PDF-file
// printer.
PrinterInfo GetDefaultPrinter();

// A printer context for printer with settings (the printer's defaults when
// null); output: the PDF-file printer's file (null: from the settings or the
// document). Null when the settings are unusable.
HDC CreatePrinterDC(const PrinterInfo& printer, const DevMode* settings,
                    const char* output = nullptr);

// The PWG media name CUPS knows a paper code by (e.g. "iso_a4_210x297mm"),
// null when it has none.
const char* GetPaperMediaName(int paperCode);
// The paper codes of the table in order, and the usual name of each ("A4",
// "Envelope DL"); null for a code outside the table.
std::vector<int> GetPaperCodes();
const char* GetPaperName(int paperCode);

// Where the PDF-file printer saves a document when no file was named (a
// print without the dialog): "<document name>.pdf" in the user's documents
// folder (XDG "DOCUMENTS"), else the home folder, else the temporary folder;
// "<name> (2).pdf" and so on when such a file exists. Characters a file name
// cannot hold become "_"; an empty name is "Printout".
CString DefaultPdfOutputPath(const char* documentName);

}  // namespace orv

// A printer context by device name (see orv::CreatePrinterDC); the driver
// name is not needed. Null for an unknown printer.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* settings);
