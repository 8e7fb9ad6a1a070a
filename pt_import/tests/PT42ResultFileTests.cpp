#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PT42CardBuilder.h"
#include "PT42ResultFileReader.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::pt42card;
using orv::test::TempFolder;

// A card with one result file, read through a reader of its own.
struct CardFixture {
  CardFixture() : card(folder.Path()) {
    reader.SetDataRoot(folder.Path().c_str());
    card.WriteDirInfo("SN000042");
  }
  // Writes the file as the only result and reads it.
  int Read(const ResultFile& file) {
    std::filesystem::remove_all(card.MeasData());
    card.WriteResult("001.OMD", file);
    if (reader.ListResultFiles() != 0) return 99;
    return reader.ReadResultFile(0, *image, count);
  }
  TempFolder folder;
  Card card;
  CPT42ResultFileReader reader;
  std::unique_ptr<PT42_RESULT_IMAGE> image = std::make_unique<PT42_RESULT_IMAGE>();
  int count = -1;
};

TEST(PT42TextToDouble, ReadsTheInstrumentsNumberTexts) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"  12.345 ", 12.345},
      {" -1.5 ", -1.5},
      {"", 0.0},
      {"5", 0.0},     // one character: nothing takes part
      {"12", 1.0},    // the last character is dropped
      {"1 5.", 105.0},  // a blank inside the integer part is the digit 0
      {"-0.25X", -0.25},
      {"+3.0 ", 3.0},
      {"  0.007 ", 0.007},
      {"120.0 ", 120.0},
      {"- 2 ", -2.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PT42TextToDouble(c.text), c.value) << c.text;
  EXPECT_EQ(PT42TextToDouble(nullptr), 0.0);
}

// The token table as the instrument defines it.
std::vector<std::pair<int, std::string>> TokenTable() {
  std::vector<std::pair<int, std::string>> t = {{1, "+"}, {2, "-"}, {3, "*"},
                                                {4, "/"}, {5, "("}, {6, ")"}};
  auto series = [&](int code, const char* stem, int count) {
    for (int k = 0; k < count; ++k) t.emplace_back(code + k, stem + std::to_string(k + 1));
  };
  series(16, "EP", 5);
  series(21, "PK", 5);
  series(32, "CO", 5);
  t.insert(t.end(), {{37, "DV"}, {38, "TM"}, {48, "S"}, {49, "SMW"}, {50, "SEQN"}, {64, "TF"},
                     {65, "TN"}, {66, "TMW"}, {67, "TEQN"}, {68, "DF"}, {69, "DN"}, {70, "DMW"},
                     {71, "DEQN"}});
  series(80, "K", 5);
  series(85, "C", 5);
  series(90, "N", 5);
  t.insert(t.end(), {{95, "R"}, {96, "MW"}, {97, "EQN"}, {98, "DRI"}});
  series(112, "BL", 20);
  return t;
}

TEST(CPT42ResultFileReader, TokenTableBothWays) {
  const auto table = TokenTable();
  for (int code = 0; code < 256; ++code) {
    auto it = std::find_if(table.begin(), table.end(), [&](auto& e) { return e.first == code; });
    const char* text = CPT42ResultFileReader::GetTokenText(static_cast<unsigned char>(code));
    if (it == table.end()) {
      EXPECT_EQ(text, nullptr) << code;
    } else {
      ASSERT_NE(text, nullptr) << code;
      EXPECT_EQ(std::string(text), it->second);
      EXPECT_EQ(CPT42ResultFileReader::GetTokenCode(it->second.c_str()), code);
    }
  }
  EXPECT_EQ(CPT42ResultFileReader::GetTokenCode("ep1"), 0);  // the table is upper case
  EXPECT_EQ(CPT42ResultFileReader::GetTokenCode("X1"), 0);
}

std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(CPT42ResultFileReader, ConvertFormulaCodesToText) {
  struct Case {
    std::string codes;
    int answer;
    const char* text;
  };
  const std::string over(13, static_cast<char>(121));  // 13 × "BL10": 52 characters
  const std::string fits = std::string(12, static_cast<char>(50)) + Codes({38});  // 48 + 2
  const Case cases[] = {
      {Codes({32, 3, 80, 4, 48}), 1, "CO1*K1/S"},
      {Codes({5, 16, 2, 112, 6}), 1, "(EP1-BL1)"},
      {"", 1, ""},
      {fits, 1, "SEQNSEQNSEQNSEQNSEQNSEQNSEQNSEQNSEQNSEQNSEQNSEQNTM"},
      {over, 0, "BL10BL10BL10BL10BL10BL10BL10BL10BL10BL10BL10BL10"},  // what fitted
      {Codes({32, 7, 48}), 0, "CO1"},  // 7 is no token
  };
  for (const Case& c : cases) {
    char text[51] = "untouched";
    EXPECT_EQ(CPT42ResultFileReader::ConvertFormula(text, c.codes.c_str(), 0), c.answer);
    EXPECT_STREQ(text, c.text);
  }
  char text[51] = "untouched";
  EXPECT_EQ(CPT42ResultFileReader::ConvertFormula(text, "\x20", 2), 1);
  EXPECT_STREQ(text, "untouched");
}

TEST(CPT42ResultFileReader, ConvertFormulaTextToCodes) {
  struct Case {
    const char* text;
    int answer;
    std::string codes;
  };
  const Case cases[] = {
      {"co1 * k1/s", 1, Codes({32, 3, 80, 4, 48})},
      {"(EP1-BL1)", 1, Codes({5, 16, 2, 112, 6})},
      {"  tm  ", 1, Codes({38})},
      {"ABCDEFGH+1", 0, ""},  // an operand of 8 characters
      {"X1", 0, ""},          // no such token
      {"ABCDEFG", 0, ""},     // 7 characters, but no token
  };
  for (const Case& c : cases) {
    char codes[51] = {};
    EXPECT_EQ(CPT42ResultFileReader::ConvertFormula(codes, c.text, 1), c.answer) << c.text;
    if (c.answer) {
      EXPECT_EQ(std::string(codes), c.codes) << c.text;
    }
  }
  // 60 tokens: the first 50 are kept.
  std::string text;
  for (int i = 0; i < 60; ++i) text += "+";
  char codes[51] = {};
  EXPECT_EQ(CPT42ResultFileReader::ConvertFormula(codes, text.c_str(), 1), 1);
  EXPECT_EQ(std::strlen(codes), 50U);
}

TEST(CPT42ResultFileReader, VersionsDecideWhetherAndHowAFileIsRead) {
  CardFixture f;
  // The sample block written at its version-1.10 places; the builder moves
  // it one byte earlier for version 1.00.
  auto file = [](const char* version) {
    return ResultFile(version).Byte(970, 1).Text(971, 2, "07").Byte(977, 9).Text(
        1008, 9, "1008.5 ");
  };
  struct Case {
    const char* version;
    int answer;
    int plotMode;
  };
  const Case cases[] = {
      {"1.10", DPU_READ_OK, 1}, {"1.00", DPU_READ_OK, 0}, {"0.90", DPU_READ_OK, 1},
      {"1.11", DPU_READ_TOO_NEW, 0}, {"1.20", DPU_READ_TOO_NEW, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_EQ(f.Read(file(c.version)), c.answer);
    EXPECT_EQ(f.image->Byte(970), c.plotMode);
    if (c.answer != DPU_READ_OK) {
      EXPECT_EQ(f.image->Byte(977), 0);  // nothing unpacked
      continue;
    }
    EXPECT_EQ(f.count, 1);
    EXPECT_EQ(f.image->Text(971, 2), CString("07"));
    EXPECT_EQ(f.image->Byte(977), 9);
    EXPECT_EQ(f.image->Number(1008, 10), 1008.5);
  }
}

TEST(CPT42ResultFileReader, RecordCountAndLengths) {
  CardFixture f;
  ResultFile full;
  full.Byte(977, 9).Text(4, 17, "M");
  ASSERT_EQ(f.Read(full), DPU_READ_OK);
  EXPECT_EQ(f.count, 1);

  // A file declaring no record: read, nothing unpacked, and nothing left
  // over from the file before.
  ASSERT_EQ(f.Read(ResultFile("1.10", 0).Byte(977, 9)), DPU_READ_OK);
  EXPECT_EQ(f.count, 0);
  EXPECT_EQ(f.image->Byte(977), 0);
  EXPECT_EQ(f.image->Text(4, 17), CString());

  ASSERT_EQ(f.Read(ResultFile("1.10", 2).Byte(977, 9)), DPU_READ_OK);
  EXPECT_EQ(f.count, 2);
  EXPECT_EQ(f.image->Byte(977), 9);

  // General layout: the record through the 40 floats at 8664 (8,824
  // bytes); form 2 through the data numbers (9,044 bytes).
  struct Case {
    int form;
    std::size_t size;
    int answer;
  };
  const Case cases[] = {
      {0, kHeader + 8824, DPU_READ_OK},        {0, kHeader + 8823, DPU_READ_BAD_LENGTH},
      {2, kHeader + 9044, DPU_READ_OK},        {2, kHeader + 9043, DPU_READ_BAD_LENGTH},
      {2, kHeader + 8824, DPU_READ_BAD_LENGTH}, {0, 10, DPU_READ_BAD_LENGTH},
      {0, kHeader + 40, DPU_READ_BAD_LENGTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_EQ(f.Read(ResultFile().Byte(40, c.form).Byte(977, 9).Truncate(c.size)), c.answer);
    EXPECT_EQ(f.image->Byte(977), c.answer == DPU_READ_OK ? 9 : 0);
  }
  // A short file that declares no record is read: there is nothing to unpack.
  EXPECT_EQ(f.Read(ResultFile("1.10", 0).Truncate(kHeader)), DPU_READ_OK);

  // Larger than the read buffer.
  std::vector<std::uint8_t> big = ResultFile().Build();
  big.resize(CPT42ResultFileReader::kBufferSize + 1);
  CardImage out;
  out.Data() = big;
  std::filesystem::remove_all(f.card.MeasData());
  out.Write(f.card.MeasData() + "/001.OMD");
  ASSERT_EQ(f.reader.ListResultFiles(), 0);
  EXPECT_EQ(f.reader.ReadResultFile(0, *f.image, f.count), DPU_READ_BAD_LENGTH);
  EXPECT_EQ(f.reader.ReadResultFile(1, *f.image, f.count), DPU_READ_NOT_OPENED);
  EXPECT_EQ(f.reader.ReadResultFile(-1, *f.image, f.count), DPU_READ_NOT_OPENED);
}

TEST(CPT42ResultFileReader, KindDecidesHowMuchOfTheControlBlockIsRead) {
  CardFixture f;
  struct Case {
    int kind;
    std::size_t lastRead;  // 0: none
  };
  const Case cases[] = {{0, 308}, {1, 295}, {2, 308}, {3, 372}, {4, 0},
                        {5, 372}, {6, 342}, {7, 371}, {8, 0},   {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ResultFile file;
    file.Byte(39, c.kind).Byte(373, 2);
    for (std::size_t at = 286; at <= 372; ++at) file.Byte(at, 'A');
    ASSERT_EQ(f.Read(file), DPU_READ_OK);
    for (std::size_t at = 286; at <= 372; ++at) {
      ASSERT_EQ(f.image->Byte(at), c.lastRead && at <= c.lastRead ? 'A' : 0) << at;
    }
    EXPECT_EQ(f.image->Byte(373), 2);
  }
}

TEST(CPT42ResultFileReader, BigEndianValuesAndTheFormDependentBlock) {
  CardFixture f;
  ResultFile file;
  file.Double(1080, 12.5).Double(4828, -0.125).BE32(4872, 3725).BE16(5328, 300).BE32(8660,
                                                                                      0x10002);
  for (int j = 0; j < 5; ++j) {
    file.Double(5120 + 8 * j, 1.5 + j).Double(5200 + 8 * j, -100.0 - j).Double(5288 + 8 * j,
                                                                               0.01 * (j + 1));
  }
  file.Point(0, 0.5F, 100.25F, -3.0F, 3).Point(255, 9.5F, 1.0F, 2.0F, -13);
  for (int k = 0; k < 40; ++k) file.Float(8664 + 4 * k, static_cast<float>(k) + 0.5F);
  for (int k = 0; k < 20; ++k) file.BE16(9004 + 2 * k, static_cast<std::int16_t>(1000 + k));

  auto check = [&](bool form2) {
    const PT42_RESULT_IMAGE& im = *f.image;
    EXPECT_EQ(im.reagentRest, 12.5);
    EXPECT_EQ(im.beforeFVolume, -0.125);
    EXPECT_EQ(im.titrTime, 3725);
    EXPECT_EQ(im.dataCount, 300);
    EXPECT_EQ(im.candidateCount, 0x10002);
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(im.epVolume[j], 1.5 + j);
      EXPECT_EQ(im.epLevel[j], -100.0 - j);
      EXPECT_EQ(im.calcResult[j], 0.01 * (j + 1));
    }
    EXPECT_EQ(im.columnA[0], 0.5F);
    EXPECT_EQ(im.columnB[0], 100.25F);
    EXPECT_EQ(im.columnC[0], -3.0F);
    EXPECT_EQ(im.columnA[255], 9.5F);
    EXPECT_EQ(im.Byte(8404), 3);
    EXPECT_EQ(im.Byte(8404 + 255), -13);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(im.lineValues[k], static_cast<float>(k) + 0.5F);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(im.dataNumbers[k], form2 ? 1000 + k : 0);
  };
  ASSERT_EQ(f.Read(file), DPU_READ_OK);
  check(false);
  ASSERT_EQ(f.Read(file.Byte(40, 2)), DPU_READ_OK);
  check(true);
}

TEST(CPT42ResultFileReader, FormulasBecomeTextsAndRefusedOnesAreLeftOut) {
  CardFixture f;
  std::vector<std::uint8_t> over(13, 121);  // "BL10" × 13: 52 characters
  std::vector<std::uint8_t> full(51, 1);    // 51 codes and no terminator
  ResultFile file;
  file.Formula(0, 1, {32, 3, 80, 4, 48}, "mg/L", 2)
      .Formula(1, 1, over, "%", 1)
      .Formula(2, 1, {5, 16, 2, 112, 6}, "mL", 1)
      .Formula(3, 1, {32, 200}, "", 1)
      .Formula(4, 1, full, "", 1);
  ASSERT_EQ(f.Read(file), DPU_READ_OK);
  const PT42_RESULT_IMAGE& im = *f.image;
  EXPECT_STREQ(im.formula[0], "CO1*K1/S");
  EXPECT_STREQ(im.formula[2], "(EP1-BL1)");
  for (int i : {1, 3, 4}) {
    EXPECT_STREQ(im.formula[i], "") << i;
    EXPECT_EQ(im.Byte(374 + 61 * i), 0) << i;
  }
  EXPECT_EQ(im.Byte(374), 1);
  EXPECT_EQ(im.Byte(374 + 122), 1);
  EXPECT_EQ(im.Text(374 + 52, 7), CString("mg/L"));
  EXPECT_EQ(im.Byte(374 + 59), 2);
}

TEST(CPT42ResultFileReader, TextsStopAtTheirWidth) {
  CardFixture f;
  // A number text that fills its field without a zero byte is not read on
  // into the next field.
  ResultFile file;
  file.Text(4876, 8, "12345678").Text(4884, 8, "25.0 ").Text(4837, 16, "OPERATOR-NAME-16");
  file.Text(4853, 16, "2012/05/02 07:21");
  ASSERT_EQ(f.Read(file), DPU_READ_OK);
  EXPECT_EQ(f.image->Number(4876, 8), 1234567.0);
  EXPECT_EQ(f.image->Text(4837, 16), CString("OPERATOR-NAME-16"));
  EXPECT_EQ(f.image->Text(4853, 16), CString("2012/05/02 07:21"));
  EXPECT_EQ(f.image->Text(PT42_RESULT_IMAGE::kRecordBytes - 2, 16).GetLength(), 0);
}

TEST(CPT42ResultFileReader, ListsTheResultFilesOfTheCard) {
  TempFolder root;
  Card card(root.Path());
  CPT42ResultFileReader reader;
  EXPECT_EQ(reader.ListResultFiles(), 1);  // no root yet
  reader.SetDataRoot(root.Path().c_str());
  std::string folder;
  reader.GetModelFolder(folder);
  EXPECT_EQ(folder, root.Path() + "/PT-42");

  // No PT-42 folder.
  EXPECT_EQ(reader.ListResultFiles(), 1);
  EXPECT_EQ(reader.GetFileCount(), 0);

  card.WriteDirInfo("SN000042", "PT-83");
  card.WriteResult("001.OMD", ResultFile());
  EXPECT_EQ(reader.ListResultFiles(), -1);
  EXPECT_EQ(reader.GetFileCount(), 0);
  EXPECT_STREQ(reader.GetUnitSerial(), "");

  card.WriteDirInfo("SN000042");
  card.WriteResult("002.omd", ResultFile());
  card.WriteResult("readme.txt", ResultFile());
  card.WriteResult(".hidden.OMD", ResultFile());
  card.WriteResult("OMD", ResultFile());
  std::filesystem::create_directories(card.MeasData() + "/SUB.OMD");
  ASSERT_EQ(::mkfifo((card.MeasData() + "/PIPE.OMD").c_str(), 0600), 0);
  ASSERT_EQ(reader.ListResultFiles(), 0);
  EXPECT_STREQ(reader.GetUnitSerial(), "SN000042");
  std::vector<std::string> names;
  for (int i = 0; i < reader.GetFileCount(); ++i) names.push_back(reader.GetFileName(i));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"001.OMD", "002.omd"}));
  EXPECT_EQ(reader.GetFileName(2), "");

  // The pipe is never opened: reading every listed file finishes.
  int count = 0;
  auto image = std::make_unique<PT42_RESULT_IMAGE>();
  for (short i = 0; i < reader.GetFileCount(); ++i) {
    EXPECT_EQ(reader.ReadResultFile(i, *image, count), DPU_READ_OK);
  }
  // A listed file gone since the listing does not open.
  std::filesystem::remove(card.MeasData() + "/" + reader.GetFileName(0));
  EXPECT_EQ(reader.ReadResultFile(0, *image, count), DPU_READ_NOT_OPENED);

  // A serial of 8 characters is read without what follows it; DIRINFO too
  // short to hold one is refused.
  CardImage dir = DirInfo("ABCDEFGH");
  dir.Bytes(26, 4, "XYZ");
  dir.Write(card.Folder() + "/DIRINFO");
  ASSERT_EQ(reader.ListResultFiles(), 0);
  EXPECT_STREQ(reader.GetUnitSerial(), "ABCDEFGH");
  dir.Resize(25);
  dir.Write(card.Folder() + "/DIRINFO");
  EXPECT_EQ(reader.ListResultFiles(), 1);
  EXPECT_EQ(reader.GetFileCount(), 0);
}

TEST(CPT42ResultFileReader, CardNamesMatchWithoutRegardToCase) {
  TempFolder root;
  DirInfo("SN1").Write(root.Path() + "/pt-42/dirinfo");
  ResultFile().Byte(977, 5).Write(root.Path() + "/pt-42/MeasData/001.omd");
  CPT42ResultFileReader reader;
  reader.SetDataRoot(root.Path().c_str());
  ASSERT_EQ(reader.ListResultFiles(), 0);
  ASSERT_EQ(reader.GetFileCount(), 1);
  auto image = std::make_unique<PT42_RESULT_IMAGE>();
  int count = 0;
  ASSERT_EQ(reader.ReadResultFile(0, *image, count), DPU_READ_OK);
  EXPECT_EQ(image->Byte(977), 5);
}

}  // namespace
