#include "PT42ResultFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "DPUNumber.h"
#include "Log.h"
#include "NumText.h"

namespace {

constexpr const char* kModelFolder = "PT-42";
constexpr char kModelText[] = "PT-42";
constexpr std::size_t kModelTextLength = 5;
constexpr std::size_t kSerialOffset = 18;
constexpr std::size_t kSerialLength = 8;

// Record regions.
constexpr std::size_t kKindOffset = 39;
constexpr std::size_t kFormOffset = 40;
constexpr std::size_t kKindBlock = 286;
constexpr std::size_t kAfterKindBlock = 373;
constexpr std::size_t kPlotMode = 970;
constexpr std::size_t kSampleBlock = 971;
constexpr std::size_t kSampleBlockSize = 47;
constexpr std::size_t kFormulaBlock = 374;
constexpr std::size_t kFormulaBlockSize = 61;
constexpr std::size_t kFormulaCodes = 51;
// The bytes of the general layout end after the 40 floats at 8664; the
// form-2 layout adds its block up to the data numbers.
constexpr std::size_t kGeneralRecordBytes = 8824;

struct Region {
  std::size_t offset;
  std::size_t size;
};
// Byte, text and number-text regions after the sample block.
constexpr Region kTailRegions[] = {
    {1020, 60},  // reagent
    {2924, 58},  // second reagent
    {4836, 34},  // preamplifier, operator, date text
    {4876, 244}, // temperatures, levels, volumes, blanks, end-point flags
    {5280, 5},   // result flags
    {8404, 256}, // data-point status bytes
};

struct Token {
  const char* text;
  unsigned char code;
};
// Ended by code 0.
constexpr Token kTokens[] = {
    {"+", 1},     {"-", 2},     {"*", 3},     {"/", 4},     {"(", 5},     {")", 6},
    {"EP1", 16},  {"EP2", 17},  {"EP3", 18},  {"EP4", 19},  {"EP5", 20},  {"PK1", 21},
    {"PK2", 22},  {"PK3", 23},  {"PK4", 24},  {"PK5", 25},  {"CO1", 32},  {"CO2", 33},
    {"CO3", 34},  {"CO4", 35},  {"CO5", 36},  {"DV", 37},   {"TM", 38},   {"S", 48},
    {"SMW", 49},  {"SEQN", 50}, {"TF", 64},   {"TN", 65},   {"TMW", 66},  {"TEQN", 67},
    {"DF", 68},   {"DN", 69},   {"DMW", 70},  {"DEQN", 71}, {"K1", 80},   {"K2", 81},
    {"K3", 82},   {"K4", 83},   {"K5", 84},   {"C1", 85},   {"C2", 86},   {"C3", 87},
    {"C4", 88},   {"C5", 89},   {"N1", 90},   {"N2", 91},   {"N3", 92},   {"N4", 93},
    {"N5", 94},   {"R", 95},    {"MW", 96},   {"EQN", 97},  {"DRI", 98},  {"BL1", 112},
    {"BL2", 113}, {"BL3", 114}, {"BL4", 115}, {"BL5", 116}, {"BL6", 117}, {"BL7", 118},
    {"BL8", 119}, {"BL9", 120}, {"BL10", 121}, {"BL11", 122}, {"BL12", 123}, {"BL13", 124},
    {"BL14", 125}, {"BL15", 126}, {"BL16", 127}, {"BL17", 128}, {"BL18", 129}, {"BL19", 130},
    {"BL20", 131}, {nullptr, 0},
};

constexpr int kMaxCodes = 50;
constexpr std::size_t kMaxOperand = 7;

// The last byte of the kind-dependent block that the titration kind fills;
// 0 when the kind fills none of it.
std::size_t KindBlockEnd(int kind) {
  switch (kind) {
    case 0:
    case 2:
      return 308;
    case 1:
      return 295;
    case 3:
    case 5:
      return 372;
    case 6:
      return 342;
    case 7:
      return 371;
    default:
      return 0;
  }
}

float ReadBEFloat(const unsigned char* p) {
  const std::uint32_t bits = orv::dpu::ReadBE32(p);
  float value = 0.0F;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

void PT42_RESULT_IMAGE::Clear() { *this = PT42_RESULT_IMAGE{}; }

int PT42_RESULT_IMAGE::Byte(std::size_t offset) const {
  return offset < kRecordBytes ? static_cast<signed char>(record[offset]) : 0;
}

CString PT42_RESULT_IMAGE::Text(std::size_t offset, std::size_t width) const {
  if (offset >= kRecordBytes) return CString();
  width = std::min(width, kRecordBytes - offset);
  const auto* p = reinterpret_cast<const char*>(record + offset);
  const auto* end = static_cast<const char*>(std::memchr(p, 0, width));
  return CString(p, static_cast<int>(end ? end - p : static_cast<std::ptrdiff_t>(width)));
}

double PT42_RESULT_IMAGE::Number(std::size_t offset, std::size_t width) const {
  return PT42TextToDouble(Text(offset, width));
}

double PT42TextToDouble(const char* text) {
  if (!text) return 0.0;
  const std::size_t n = std::strlen(text);
  if (n <= 1) return 0.0;
  const std::size_t used = n - 1;
  const char* point = static_cast<const char*>(std::memchr(text, '.', used));
  const std::size_t integerEnd = point ? static_cast<std::size_t>(point - text) : used;

  double integer = 0.0;
  double weight = 1.0;
  for (std::size_t i = integerEnd; i-- > 0;) {
    const char c = text[i];
    const int digit = (c == ' ' || c == '+' || c == '-') ? 0 : c - '0';
    integer += digit * weight;
    weight *= 10.0;
  }
  double fraction = 0.0;
  int places = 0;
  for (std::size_t i = integerEnd + 1; i < used; ++i) {
    const char c = text[i];
    fraction = fraction * 10.0 + (c == ' ' ? 0 : c - '0');
    ++places;
  }
  double value = integer + (places > 0 ? fraction / std::pow(10.0, places) : 0.0);
  if (std::memchr(text, '-', used)) value = -value;
  return value;
}

CPT42ResultFileReader::CPT42ResultFileReader() : m_buffer(kBufferSize) {}

CPT42ResultFileReader::~CPT42ResultFileReader() = default;

int CPT42ResultFileReader::SetDataRoot(const char* root) {
  m_root = root ? root : "";
  return static_cast<int>(m_root.size()) + 1;
}

void CPT42ResultFileReader::GetModelFolder(std::string& out) const {
  out = m_root + "/" + kModelFolder;
}

std::string CPT42ResultFileReader::GetFileName(int index) const {
  return index >= 0 && index < GetFileCount() ? m_files[static_cast<std::size_t>(index)]
                                              : std::string();
}

long CPT42ResultFileReader::ReadWholeFile(const char* path, const char* mode) {
  return orv::dpu::ReadWholeFile(path ? path : "", mode, m_buffer.data(), m_buffer.size());
}

int CPT42ResultFileReader::ListResultFiles() {
  m_files.clear();
  std::memset(m_serial, 0, sizeof m_serial);
  // No card chosen yet: nothing to read (not the file system's own root).
  if (m_root.empty()) return 1;

  std::string folder;
  GetModelFolder(folder);
  const long length = ReadWholeFile((folder + "/DIRINFO").c_str(), "rb");
  if (length < 0) return 1;
  if (static_cast<std::size_t>(length) < kModelTextLength ||
      std::memcmp(m_buffer.data(), kModelText, kModelTextLength) != 0) {
    return -1;
  }
  if (static_cast<std::size_t>(length) < kSerialOffset + kSerialLength) return 1;
  for (std::size_t i = 0; i < kSerialLength && m_buffer[kSerialOffset + i]; ++i) {
    m_serial[i] = static_cast<char>(m_buffer[kSerialOffset + i]);
  }

  // Only plain files stand for results: a folder, a device or a pipe never
  // does.
  m_files = orv::dpu::ListCardFiles(folder + "/MEASDATA", ".OMD", kMaxFiles);
  return 0;
}

int CPT42ResultFileReader::ReadResultFile(short position, PT42_RESULT_IMAGE& image,
                                          int& recordCount) {
  image.Clear();
  recordCount = 0;
  if (position < 0 || position >= GetFileCount()) return DPU_READ_NOT_OPENED;

  std::string folder;
  GetModelFolder(folder);
  const std::string name = m_files[static_cast<std::size_t>(position)];
  const long length = ReadWholeFile((folder + "/MEASDATA/" + name).c_str(), "rb");
  if (length == -1) return DPU_READ_NOT_OPENED;
  if (length < 0 || static_cast<std::size_t>(length) < kFileHeaderSize) {
    return DPU_READ_BAD_LENGTH;
  }
  const unsigned char* file = m_buffer.data();

  char versionText[5] = {};
  std::memcpy(versionText, file, 4);
  const double version = orv::AtoF(versionText);
  if (version > 1.1) return DPU_READ_TOO_NEW;

  recordCount = static_cast<std::int32_t>(orv::dpu::ReadBE32(file + 7));
  if (recordCount < 1) return DPU_READ_OK;

  // The layout after 8664 depends on the form byte, so the file must hold
  // that byte before the length of its variant is known.
  const std::size_t available = static_cast<std::size_t>(length) - kFileHeaderSize;
  if (available <= kFormOffset) return DPU_READ_BAD_LENGTH;
  const unsigned char* rec = file + kFileHeaderSize;
  const bool form2 = static_cast<signed char>(rec[kFormOffset]) == 2;
  if (available < (form2 ? PT42_RESULT_IMAGE::kRecordBytes : kGeneralRecordBytes)) {
    return DPU_READ_BAD_LENGTH;
  }
  Unpack(rec, version == 1.0, image);

  for (int i = 0; i < PT42_RESULT_IMAGE::kFormulas; ++i) {
    const std::size_t block = kFormulaBlock + kFormulaBlockSize * static_cast<std::size_t>(i);
    char codes[kFormulaCodes + 1] = {};
    std::memcpy(codes, rec + block + 1, kFormulaCodes);
    if (!ConvertFormula(image.formula[i], codes, 0)) {
      // A formula cut short or with a foreign code would compute something
      // else: it is not taken at all.
      image.formula[i][0] = '\0';
      image.record[block] = 0;
      CLog::LogOut(1, orv::FormatC("PT-42 result %s: formula %d cannot be read and is left empty.",
                                   name.c_str(), i + 1)
                          .c_str());
    }
  }
  return DPU_READ_OK;
}

void CPT42ResultFileReader::Unpack(const unsigned char* rec, bool version100,
                                   PT42_RESULT_IMAGE& image) const {
  using orv::dpu::ReadBE16;
  using orv::dpu::ReadBE32;
  using orv::dpu::ReadBEDouble;
  unsigned char* out = image.record;

  std::memcpy(out, rec, kKindBlock);
  const std::size_t kindEnd = KindBlockEnd(static_cast<signed char>(rec[kKindOffset]));
  if (kindEnd) std::memcpy(out + kKindBlock, rec + kKindBlock, kindEnd + 1 - kKindBlock);
  std::memcpy(out + kAfterKindBlock, rec + kAfterKindBlock, kPlotMode - kAfterKindBlock);
  if (version100) {
    out[kPlotMode] = 0;
    std::memcpy(out + kSampleBlock, rec + kPlotMode, kSampleBlockSize);
  } else {
    std::memcpy(out + kPlotMode, rec + kPlotMode, 1 + kSampleBlockSize);
  }
  for (const Region& r : kTailRegions) std::memcpy(out + r.offset, rec + r.offset, r.size);

  image.reagentRest = ReadBEDouble(rec + 1080);
  image.beforeFVolume = ReadBEDouble(rec + 4828);
  image.titrTime = static_cast<std::int32_t>(ReadBE32(rec + 4872));
  for (int j = 0; j < 5; ++j) {
    image.epVolume[j] = ReadBEDouble(rec + 5120 + 8 * j);
    image.epLevel[j] = ReadBEDouble(rec + 5200 + 8 * j);
    image.calcResult[j] = ReadBEDouble(rec + 5288 + 8 * j);
  }
  image.dataCount = ReadBE16(rec + 5328);
  for (int p = 0; p < PT42_RESULT_IMAGE::kDataPoints; ++p) {
    image.columnA[p] = ReadBEFloat(rec + 5332 + 4 * p);
    image.columnB[p] = ReadBEFloat(rec + 6356 + 4 * p);
    image.columnC[p] = ReadBEFloat(rec + 7380 + 4 * p);
  }
  image.candidateCount = static_cast<std::int32_t>(ReadBE32(rec + 8660));
  for (int k = 0; k < 40; ++k) image.lineValues[k] = ReadBEFloat(rec + 8664 + 4 * k);
  if (static_cast<signed char>(rec[kFormOffset]) == 2) {
    for (int k = 0; k < 20; ++k) image.dataNumbers[k] = ReadBE16(rec + 9004 + 2 * k);
  }
}

unsigned char CPT42ResultFileReader::GetTokenCode(const char* token) {
  if (!token) return 0;
  for (const Token* t = kTokens; t->code; ++t) {
    if (std::strcmp(t->text, token) == 0) return t->code;
  }
  return 0;
}

const char* CPT42ResultFileReader::GetTokenText(unsigned char code) {
  for (const Token* t = kTokens; t->code; ++t) {
    if (t->code == code) return t->text;
  }
  return nullptr;
}

int CPT42ResultFileReader::ConvertFormula(char* dest, const char* source, int mode) {
  if (mode != 0 && mode != 1) return 1;
  dest[0] = '\0';
  if (!source) return 1;
  if (mode == 0) {
    std::size_t length = 0;
    for (const unsigned char* code = reinterpret_cast<const unsigned char*>(source); *code;
         ++code) {
      const char* token = GetTokenText(*code);
      if (!token) return 0;
      const std::size_t add = std::strlen(token);
      if (length + add > static_cast<std::size_t>(PT42_RESULT_IMAGE::kFormulaChars)) return 0;
      std::memcpy(dest + length, token, add + 1);
      length += add;
    }
    return 1;
  }

  auto isOperator = [](char c) { return std::strchr("+-*/()", c) != nullptr && c != '\0'; };
  int count = 0;
  const char* p = source;
  while (*p && count < kMaxCodes) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    char token[kMaxOperand + 1] = {};
    if (isOperator(*p)) {
      token[0] = *p++;
    } else {
      std::size_t length = 0;
      for (; *p && *p != ' ' && !isOperator(*p); ++p) {
        if (length == kMaxOperand) return 0;
        const char c = *p;
        token[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
      }
    }
    const unsigned char code = GetTokenCode(token);
    if (!code) return 0;
    dest[count++] = static_cast<char>(code);
    dest[count] = '\0';
  }
  return 1;
}
