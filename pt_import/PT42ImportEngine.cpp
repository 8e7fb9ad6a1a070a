#include "PT42ImportEngine.h"

#include <string>
#include <vector>

namespace {

COleDateTime InvalidDate() {
  COleDateTime date;
  date.m_dt = 0.0;
  date.SetStatus(COleDateTime::invalid);
  return date;
}

// A year of one or two digits: 00-29 are 2000-2029, 30-99 1930-1999.
int FullYear(int year, int digits) {
  if (digits > 2) return year;
  return year + (year < 30 ? 2000 : 1900);
}

}  // namespace

COleDateTime PT42TextToDate(const char* text) {
  std::vector<int> numbers;
  std::vector<int> digits;
  char separator = 0;  // the first character between the first two numbers
  bool ok = text != nullptr;
  for (const char* p = text ? text : ""; ok && *p;) {
    if (*p < '0' || *p > '9') {
      if (numbers.size() == 1 && separator == 0 && *p != ' ') separator = *p;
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
  if (!ok || numbers.size() < 3 || numbers.size() > 6) return InvalidDate();
  numbers.resize(6, 0);
  digits.resize(6, 0);

  // The instrument writes its date in the order it is set to: year first,
  // month first or day first. A year of three or four digits shows where it
  // stands; without one, year first is read before the others.
  struct Order {
    int year, month, day;
  };
  constexpr Order kYearFirst{0, 1, 2}, kMonthFirst{2, 0, 1}, kDayFirst{2, 1, 0};
  std::vector<Order> orders;
  if (digits[0] > 2) {
    orders = {kYearFirst};
  } else if (digits[2] > 2) {
    // Day and month tell themselves apart only above 12; otherwise a dotted
    // date is day first, any other month first.
    orders = separator == '.' ? std::vector<Order>{kDayFirst, kMonthFirst}
                              : std::vector<Order>{kMonthFirst, kDayFirst};
  } else {
    orders = separator == '.' ? std::vector<Order>{kYearFirst, kDayFirst, kMonthFirst}
                              : std::vector<Order>{kYearFirst, kMonthFirst, kDayFirst};
  }
  for (const Order& o : orders) {
    COleDateTime date;
    if (date.SetDateTime(FullYear(numbers[o.year], digits[o.year]), numbers[o.month],
                         numbers[o.day], numbers[3], numbers[4], numbers[5]) == 0) {
      return date;
    }
  }
  return InvalidDate();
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
  m_fileName = m_reader->GetFileName(position);
  return m_reader->ReadResultFile(position, *m_image, m_recordCount);
}

bool CPT42ImportEngine::MapResult() {
  // Only a file of one record is converted.
  if (m_recordCount != 1 || !MapMethod()) return false;
  MapMeasured();
  return true;
}

bool CPT42ImportEngine::IsDated() const {
  return m_record.GetTitrDate().GetStatus() == COleDateTime::valid;
}

CString CPT42ImportEngine::MakeDocumentName() {
  if (IsDated())
    return orv::ImportDocumentStem("PT42", m_record.GetUnitSerial(), m_record.GetTitrDate());
  // Without a date the result file's own name keeps results apart.
  const std::string stem = m_fileName.substr(0, m_fileName.find_last_of('.'));
  return CString("PT42") + orv::ImportNamePart(m_record.GetUnitSerial()) + "_" +
         orv::ImportNamePart(CString(stem.c_str()));
}

orv::ImportTarget CPT42ImportEngine::DocumentRule() {
  orv::ImportTarget target;
  target.extension = ".tda";
  // An undated name may begin another one (_1 and _10): only the very file
  // counts as imported before.
  target.anyInfix = IsDated();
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
