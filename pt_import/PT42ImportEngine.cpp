#include "PT42ImportEngine.h"

#include <vector>

COleDateTime PT42TextToDate(const char* text) {
  std::vector<int> numbers;
  std::vector<int> digits;
  bool ok = text != nullptr;
  for (const char* p = text ? text : ""; ok && *p;) {
    if (*p < '0' || *p > '9') {
      ++p;
      continue;
    }
    int value = 0;
    int count = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++count) {
      if (count < 4) value = value * 10 + (*p - '0');
    }
    // No field of a date has more than four digits.
    if (count > 4) ok = false;
    numbers.push_back(value);
    digits.push_back(count);
  }
  COleDateTime date;
  if (!ok || numbers.size() < 3 || numbers.size() > 6) {
    date.m_dt = 0.0;
    date.SetStatus(COleDateTime::invalid);
    return date;
  }
  numbers.resize(6, 0);
  int year = numbers[0];
  if (digits[0] <= 2) year += year < 30 ? 2000 : 1900;
  if (date.SetDateTime(year, numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]) != 0) {
    date.m_dt = 0.0;
    date.SetStatus(COleDateTime::invalid);
  }
  return date;
}

CPT42ImportEngine::CPT42ImportEngine()
    : m_reader(std::make_unique<CPT42ResultFileReader>()),
      m_image(std::make_unique<PT42_RESULT_IMAGE>()) {
  m_image->Clear();
}

CPT42ImportEngine::~CPT42ImportEngine() = default;

void CPT42ImportEngine::ScanListing(const char* root) {
  if (root) m_reader->SetDataRoot(root);
  ScanResultFiles();
}

void CPT42ImportEngine::ScanResultFiles() {
  m_listedCount = 0;
  m_reader->ListResultFiles();
  m_listedCount = static_cast<short>(m_reader->GetFileCount());
  m_unitSerial = m_reader->GetUnitSerial();
}

int CPT42ImportEngine::ReadResult(short position) {
  m_recordCount = 0;
  return m_reader->ReadResultFile(position, *m_image, m_recordCount);
}

bool CPT42ImportEngine::MapResult() {
  // Only a file of one record is converted.
  if (m_recordCount != 1 || !MapMethod()) return false;
  MapMeasured();
  return true;
}

CString CPT42ImportEngine::MakeDocumentName() {
  return orv::ImportDocumentStem("PT42", m_record.GetUnitSerial(), m_record.GetTitrDate());
}

orv::ImportTarget CPT42ImportEngine::DocumentRule() {
  orv::ImportTarget target;
  target.extension = ".tda";
  target.anyInfix = true;
  target.replaceFound = true;
  return target;
}

orv::OverwriteQuestion CPT42ImportEngine::MakeQuestion() {
  return LibraryQuestion("PT-42", m_record.GetSampleName(), m_record.GetSampleID(),
                         m_record.GetTitrDate());
}

int CPT42ImportEngine::WriteDocument(const char* path) {
  return orv::WriteImportedDocument([this](const char* p) { return m_record.SaveTitrDataFile(p); },
                                    path);
}

CPT42ImportEngine& PT42ImportEngine() {
  static CPT42ImportEngine engine;
  return engine;
}

short CPT42ImportEngine::MapTitrMode(int kind, int form) {
  if (form == 4) return 2;
  if (form == 5) return 6;
  switch (kind) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return 2;
    case 3:
      return 3;
    case 5:
      return 4;
    case 6:
      return 5;
    case 7:
      return 8;
    case 8:
      return 1;
    default:
      return static_cast<short>(form);
  }
}

short CPT42ImportEngine::MapTitrForm(int form) {
  switch (form) {
    case 4:
      return 3;
    case 5:
      return 6;
    case 7:
      return 5;
    case 8:
      return 4;
    default:
      return static_cast<short>(form);
  }
}

short CPT42ImportEngine::MapDetect(int a, int b, int c) {
  if (a == 1) return b == 1 ? 2 : 1;
  if (a == 2) return 3;
  if (a != 3) return 1;
  if (b >= 0 && b <= 4) return static_cast<short>(4 + b);
  if (b == 5 && c >= 0 && c <= 2) return static_cast<short>(9 + c);
  return 1;
}

short CPT42ImportEngine::MapSwap12(int x) {
  switch (x) {
    case 1:
      return 2;
    case 2:
      return 1;
    default:
      return 0;
  }
}

short CPT42ImportEngine::MapPrintFormat(int x) {
  switch (x) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 3;
    default:
      return 0;
  }
}

short CPT42ImportEngine::MapPreamp(int x) {
  static constexpr short kCodes[] = {0, 0, 2, 4, 1, 5, 3};
  return x >= 0 && x <= 6 ? kCodes[x] : 0;
}
