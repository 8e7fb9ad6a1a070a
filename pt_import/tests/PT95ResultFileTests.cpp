#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PT95ResultFileBuilder.h"
#include "PT95ResultFileReader.h"
#include "PT95ResultImage.h"
#include "TestSupport.h"

namespace {

using orv::test::TempFolder;
using orv::test::pt95::Card;
using orv::test::pt95::DataLine;
using orv::test::pt95::ResultFile;

// A card with one result folder and a reader over it.
struct Fixture {
  Fixture() : card(folder.Path()) { reader.SetDataRoot(folder.Path().c_str()); }

  // Writes file as the card's only result and reads it into image.
  int Read(const ResultFile& file, bool crlf = false) { return ReadBytes(file.Text(crlf)); }
  int ReadBytes(const std::string& bytes) {
    std::filesystem::remove_all(card.Folder());
    std::filesystem::create_directories(card.Folder());
    card.WriteBytes("R0001.pdf", bytes);
    EXPECT_EQ(reader.ListResultFiles(), 1);
    return reader.ReadResultFile(0, *image);
  }
  unsigned char At(std::size_t offset) const { return image->bytes[offset]; }
  std::string TextAt(std::size_t offset, std::size_t length) const {
    return std::string(reinterpret_cast<const char*>(image->bytes + offset), length);
  }

  TempFolder folder;
  Card card;
  CPT95ResultFileReader reader;
  std::unique_ptr<PT95_RESULT_IMAGE> image = std::make_unique<PT95_RESULT_IMAGE>();
};

bool AllZeroExcept(const PT95_RESULT_IMAGE& image, const std::set<std::size_t>& offsets) {
  for (std::size_t k = 0; k < PT95_RESULT_IMAGE::kSize; ++k)
    if (image.bytes[k] != 0 && !offsets.count(k)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// The group table against itself.

// Bytes covered by the rows that serve a file of version, with the bytes of
// the special rules and the version; a byte covered twice fails.
std::vector<int> Coverage(std::uint16_t version) {
  std::vector<int> cover(PT95_RESULT_IMAGE::kSize, 0);
  for (const PT95_GROUP_RULE& row : orv::pt95::GroupTable()) {
    if (row.kind == PT95_KIND_NOT_STORED || !row.Serves(version)) continue;
    const int fields = row.stride == 0 ? 1 : row.count;
    for (int i = 0; i < fields; ++i)
      for (int b = 0; b < row.width; ++b) {
        const int at = row.FieldOffset(i) + b;
        EXPECT_GE(at, 0) << row.group;
        EXPECT_LT(at, static_cast<int>(PT95_RESULT_IMAGE::kSize)) << row.group;
        if (at >= 0 && at < static_cast<int>(PT95_RESULT_IMAGE::kSize)) ++cover[at];
      }
  }
  ++cover[PT95_RESULT_IMAGE::kAutoSimuOffset];
  ++cover[PT95_RESULT_IMAGE::kVersionOffset];
  ++cover[PT95_RESULT_IMAGE::kVersionOffset + 1];
  if (version < 3) ++cover[11814];  // group 217's field, set at the end of reading
  return cover;
}

TEST(PT95GroupTable, RowsFollowGroupsWithTheVersionRowsOf61And217) {
  const auto& table = orv::pt95::GroupTable();
  ASSERT_EQ(table.size(), 219u);
  int expected = 0;
  for (std::size_t k = 0; k < table.size(); ++k) {
    const PT95_GROUP_RULE& row = table[k];
    EXPECT_EQ(row.group, expected) << k;
    if (!(row.group == 61 && k + 1 < table.size() && table[k + 1].group == 61)) ++expected;
    if (row.group == 61 || row.group == 217) continue;
    EXPECT_EQ(row.version, 0) << row.group;
    EXPECT_EQ(row.versionTest, PT95_VERSION_AT_LEAST) << row.group;
  }
  // The byte kinds' widths are the sizes of their numbers; a stride holds
  // its field.
  for (const PT95_GROUP_RULE& row : table) {
    const std::map<int, int> widths = {
        {PT95_KIND_BYTE, 1}, {PT95_KIND_INT16, 2}, {PT95_KIND_INT32, 4}, {PT95_KIND_DOUBLE, 8}};
    if (widths.count(row.kind)) {
      EXPECT_EQ(row.width, widths.at(row.kind)) << row.group;
    }
    if (row.stride != 0) {
      EXPECT_GE(row.stride, row.width) << row.group;
    }
    if (row.kind != PT95_KIND_NOT_STORED) {
      EXPECT_GT(row.count, 0) << row.group;
    }
  }
  const std::set<int> notStored = {0, 1, 87};
  for (const PT95_GROUP_RULE& row : table)
    EXPECT_EQ(row.kind == PT95_KIND_NOT_STORED, notStored.count(row.group) == 1) << row.group;

  // Group 61: a text below version 2, 21 bytes from version 2; group 217
  // from version 3 only.
  const PT95_GROUP_RULE* old61 = orv::pt95::RuleFor(61, 1);
  const PT95_GROUP_RULE* new61 = orv::pt95::RuleFor(61, 2);
  ASSERT_TRUE(old61 && new61);
  EXPECT_EQ(old61->kind, PT95_KIND_TEXT);
  EXPECT_EQ(old61->count, 1);
  EXPECT_EQ(new61->kind, PT95_KIND_BYTE);
  EXPECT_EQ(new61->count, 21);
  EXPECT_EQ(orv::pt95::RuleFor(217, 2), nullptr);
  ASSERT_NE(orv::pt95::RuleFor(217, 3), nullptr);
  EXPECT_EQ(orv::pt95::RuleFor(218, 3), nullptr);
}

TEST(PT95GroupTable, NoTwoFieldsOverlapAndTheFreeBytesAreWhereTheLayoutLeavesThem) {
  // Free bytes of the card layout, except that the titration time (group
  // 27) moved from its five bytes at 847 to six bytes at 11818, so that all
  // of HHMMSS is kept.
  std::set<int> free;
  for (auto [first, last] : std::vector<std::pair<int, int>>{{0, 7},
                                                             {847, 851},
                                                             {873, 879},
                                                             {886, 887},
                                                             {8570, 8575},
                                                             {11549, 11549},
                                                             {11596, 11599},
                                                             {11815, 11815}})
    for (int b = first; b <= last; ++b) free.insert(b);
  for (std::uint16_t version : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(version);
    const std::vector<int> cover = Coverage(version);
    for (int b = 0; b < static_cast<int>(cover.size()); ++b) {
      EXPECT_LE(cover[b], 1) << "byte " << b;
      EXPECT_EQ(cover[b] == 0, free.count(b) == 1) << "byte " << b;
    }
  }
}

TEST(PT95GroupTable, FieldsOfTheLayoutBySpotCheck) {
  // Offsets of the layout table, field by field.
  struct Case {
    int group, index, offset, width;
  } cases[] = {{2, 0, 8, 1},
               {8, 4, 50 + 4 * 22, 13},
               {24, 4, 283 + 4 * 134, 12},
               {33, 0, 884, 2},
               {38, 255, 8056 + 510, 2},
               {46, 19, 8600 + 19 * 32, 8},
               {49, 10, 9336, 12},
               {75, 0, 9904, 12},
               {86, 0, 9976, 12},
               {99, 0, 10103, 1},
               {111, 0, 10223, 12},
               {140, 2, 10692, 1},
               {177, 0, 10992, 1},
               {181, 0, 11147, 14},
               {193, 4, 11233 + 4 * 73, 1},
               {199, 0, 11553, 3},
               {208, 0, 11595, 1},
               {213, 4, 11638 + 36, 9},
               {214, 9, 11728 + 63, 7},
               {217, 0, 11814, 1},
               {27, 0, 11818, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const PT95_GROUP_RULE* row = orv::pt95::LayoutRule(c.group);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FieldOffset(c.index), c.offset);
    EXPECT_EQ(row->width, c.width);
  }
}

// ---------------------------------------------------------------------------
// Reading.

TEST(PT95ResultFile, VersionLineDecidesGroup217AndTheRowsServed) {
  Fixture f;
  ASSERT_EQ(f.Read(ResultFile(3).Data(217, 0, "02")), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 3);
  EXPECT_EQ(f.At(11814), 2);
  EXPECT_EQ(f.At(11816), 3);
  EXPECT_EQ(f.At(11817), 0);

  // Version 2: group 217 has no row; its field gets 3 when the reading ends.
  ASSERT_EQ(f.Read(ResultFile(2).Data(217, 0, "02")), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 2);
  EXPECT_EQ(f.At(11814), 3);
  EXPECT_TRUE(AllZeroExcept(*f.image, {11814, 11816}));

  // A version above 255 keeps its 16 bits.
  ASSERT_EQ(f.Read(ResultFile(0x1203)), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 0x1203);
}

TEST(PT95ResultFile, DataLinesAreStoredOrSkippedByTheirTokens) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::map<std::size_t, std::string> expected;  // offset -> bytes; all else zero
  } cases[] = {
      {"byte FF", {DataLine(2, 0, "FF")}, {{8, "\xFF"}}},
      {"index beyond the group's count", {DataLine(2, 1, "FF")}, {}},
      {"group 218 written in hexadecimal", {"%218-0=01"}, {}},
      {"group DA", {"%DA-0=01"}, {}},
      {"index with a character after its digits", {"%2-1Z=FF"}, {}},
      {"group with a character after its digits", {"%2G-0=FF"}, {}},
      {"negative index", {"%2--1=FF"}, {}},
      {"no '-'", {"%2=FF"}, {}},
      {"no '='", {"%2-0FF"}, {}},
      {"not a comment line", {"2-0=FF"}, {}},
      {"group and index with blanks, sign and prefix", {"% 0x2-+0=7F"}, {{8, "\x7F"}}},
      {"lower-case hexadecimal group", {"%d3-0=SN1"}, {{11622, "SN1"}}},
      {"text copied as it stands", {DataLine(3, 0, "25.0")}, {{9, "25.0"}}},
      {"shorter text over a longer one leaves the tail",
       {DataLine(3, 0, "25.0"), DataLine(3, 0, "7")},
       {{9, "75.0"}}},
      {"16-bit least significant byte first", {DataLine(31, 0, "3412")}, {{880, "\x34\x12"}}},
      {"32-bit", {DataLine(37, 255, "78563412")}, {{7032 + 1020, "\x78\x56\x34\x12"}}},
      {"double",
       {DataLine(34, 1, "000000000000F03F")},
       {{896, std::string("\0\0\0\0\0\0\xF0\x3F", 8)}}},
      {"every index of group 49 writes one field",
       {DataLine(49, 0, "1.5"), DataLine(49, 10, "2"), DataLine(49, 11, "9")},
       {{9336, "2.5"}}},
      {"group 213 index 4", {DataLine(213, 4, "DRU5")}, {{11638 + 36, "DRU5"}}},
      {"group 140 index 2 sets the digits whatever its value",
       {DataLine(140, 2, "77")},
       {{10692, "\x04"}}},
      {"not-stored groups", {DataLine(1, 0, "AA"), DataLine(87, 0, "BB"), DataLine(0, 0, "9")}, {}},
      {"byte string cut to the field's width", {DataLine(2, 0, "ABCD")}, {{8, "\xAB"}}},
      {"a lone last digit makes no byte", {DataLine(5, 0, "ABC")}, {{29, "\xAB"}}},
      {"a text cut to its field's width", {DataLine(3, 0, "123456789012")}, {{9, "12345678"}}},
      {"the last text field cannot reach group 217",
       {DataLine(216, 0, "ABCDEFGHIJ")},
       {{11807, "ABCDEFG"}}},
      {"the titration time keeps all six characters",
       {DataLine(27, 0, "235959"), DataLine(28, 0, "12.345")},
       {{11818, "235959"}, {852, "12.345"}}},
      {"value of 63 characters, cut to group 136's 61",
       {DataLine(136, 0, std::string(63, 'Q'))},
       {{10423, std::string(61, 'Q')}}},
      {"value of 64 characters", {DataLine(136, 0, std::string(64, 'Q'))}, {}},
      {"group token of 63 characters", {"%" + std::string(62, '0') + "2-0=11"}, {{8, "\x11"}}},
      {"group token of 64 characters", {"%" + std::string(63, '0') + "2-0=11"}, {}},
      {"an empty group token is group 0", {"%-0=5"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    ResultFile file(3);
    for (const std::string& line : c.lines) file.Line(line);
    ASSERT_EQ(f.Read(file), CPT95ResultFileReader::kRead);
    std::set<std::size_t> set = {11816};
    for (const auto& [offset, bytes] : c.expected) {
      EXPECT_EQ(f.TextAt(offset, bytes.size()), bytes);
      for (std::size_t k = 0; k < bytes.size(); ++k) set.insert(offset + k);
    }
    EXPECT_TRUE(AllZeroExcept(*f.image, set));
    EXPECT_EQ(f.image->GetVersion(), 3);
  }
}

TEST(PT95ResultFile, LinesBeforeTheFirstGroup0LineOnlyCarryTheVersion) {
  Fixture f;
  // Group 2 before the version line: its value is the version so far and is
  // not stored, even with the group-0 line after it.
  ResultFile file(-1);
  file.Data(2, 0, "FF").Data(0, 0, "3").Data(0, 0, "1").Data(2, 0, "05");
  ASSERT_EQ(f.Read(file), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 3);  // a later group-0 line changes nothing
  EXPECT_EQ(f.At(8), 5);

  // Without any group-0 line nothing is stored and the last version line
  // stands.
  ResultFile noVersion(-1);
  noVersion.Data(2, 0, "2").Data(3, 0, "1 junk");
  ASSERT_EQ(f.Read(noVersion), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 1);
  EXPECT_TRUE(AllZeroExcept(*f.image, {11814, 11816}));
  EXPECT_EQ(f.At(11814), 3);

  // A version line's index is not checked against the counts yet.
  ResultFile indexed(-1);
  indexed.Data(2, 7, "2").Data(0, 0, "2");
  ASSERT_EQ(f.Read(indexed), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->GetVersion(), 2);
}

TEST(PT95ResultFile, SpecialGroupsFollowTheFileVersion) {
  Fixture f;
  // Version 1: group 99 sets automatic simulation off and its own byte to 1
  // whatever it holds; group 61 is a text; group 145 stores nothing.
  ASSERT_EQ(
      f.Read(ResultFile(1).Data(61, 0, "01").Data(99, 0, "00").Data(145, 0, "02").Data(140, 4, "")),
      CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.TextAt(9831, 2), "01");
  EXPECT_EQ(f.At(10102), 0);
  EXPECT_EQ(f.At(10103), 1);
  EXPECT_EQ(f.At(10917), 0);
  EXPECT_EQ(f.At(10494 + 4 * 99), 4);
  EXPECT_EQ(f.At(11814), 3);
  // The same lines the other way round: group 61 still sets nothing else.
  ASSERT_EQ(f.Read(ResultFile(1).Data(99, 0, "00").Data(61, 0, "01")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.TextAt(9831, 2), "01");
  EXPECT_EQ(f.At(10102), 0);
  EXPECT_EQ(f.At(10103), 1);

  // Version 2: group 99's value is stored; group 61 index 0 also sets the
  // automatic simulation byte; 21 entries.
  ASSERT_EQ(f.Read(ResultFile(2).Data(99, 0, "00").Data(61, 0, "01").Data(61, 20, "07")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(10103), 0);
  EXPECT_EQ(f.At(9831), 1);
  EXPECT_EQ(f.At(10102), 1);
  EXPECT_EQ(f.At(9851), 7);
  ASSERT_EQ(f.Read(ResultFile(2).Data(99, 0, "01").Data(61, 21, "01")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(10103), 1);
  EXPECT_EQ(f.At(10102), 0);
  EXPECT_TRUE(AllZeroExcept(*f.image, {10103, 11814, 11816}));

  // Version 3: group 145 is stored.
  ASSERT_EQ(f.Read(ResultFile(3).Data(145, 0, "02")), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(10917), 2);
  EXPECT_EQ(f.At(11814), 0);
}

TEST(PT95ResultFile, EndOfDataCrlfLongLinesAndTheLastLine) {
  Fixture f;
  ResultFile file(3);
  file.Data(2, 0, "11").Data(212, 0, "V1.00");
  file.After(DataLine(2, 0, "22")).After(DataLine(5, 0, "33"));
  ASSERT_EQ(f.Read(file), CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(8), 0x11);
  EXPECT_EQ(f.At(29), 0);
  const std::vector<unsigned char> lf(f.image->bytes, f.image->bytes + PT95_RESULT_IMAGE::kSize);
  // CRLF lines give the same image: the carriage return never reaches a
  // value.
  ASSERT_EQ(f.Read(file, true), CPT95ResultFileReader::kRead);
  EXPECT_EQ(std::vector<unsigned char>(f.image->bytes, f.image->bytes + PT95_RESULT_IMAGE::kSize),
            lf);
  EXPECT_EQ(f.image->Text(212), "V1.00");

  // A line of 1,500 characters is read as 1,022 characters (no line end:
  // skipped) and 478 more, which here begin with "%ORV%" and end the data.
  const std::string longLine = "%" + std::string(1021, 'x') + "%ORV%" + std::string(473, 'y');
  ASSERT_EQ(longLine.size(), 1500u);
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf);
    ASSERT_EQ(f.Read(ResultFile(3).Data(2, 0, "01").Line(longLine).Data(5, 0, "02"), crlf),
              CPT95ResultFileReader::kRead);
    EXPECT_EQ(f.At(8), 1);
    EXPECT_EQ(f.At(29), 0);
  }
  // One character shorter, the second piece no longer starts the end line.
  ASSERT_EQ(f.Read(ResultFile(3).Line(longLine.substr(1)).Data(5, 0, "02")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(29), 2);

  // The last line without a line end is skipped; a lone carriage return
  // stays in a value.
  ASSERT_EQ(f.ReadBytes("%PDF-1.3\n" + orv::test::pt95::MarkerLine() + "\n%0-0=3\n%3-0=1.5\r\r\n" +
                        "%2-0=01\n%5-0=02"),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(8), 1);
  EXPECT_EQ(f.At(29), 0);
  EXPECT_EQ(f.TextAt(9, 4), "1.5\r");

  // A zero byte ends a line's text, so the line has no line end.
  ASSERT_EQ(f.ReadBytes("%PDF-1.3\n" + orv::test::pt95::MarkerLine() + "\n%0-0=3\n" +
                        std::string("%2-0=01\0\n", 9) + "%5-0=02\n"),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(8), 0);
  EXPECT_EQ(f.At(29), 2);
}

TEST(PT95ResultFile, MarkerMissingFileMissingAndEmptyFile) {
  Fixture f;
  const struct {
    const char* name;
    std::string second;
  } wrong[] = {{"no marker", "%PDF report"},
               {"marker one place early", "\xB5\xD9\xCA\xDE"},
               {"short line", "%\xB5\xD9"},
               {"marker in another byte", "%\xB5\xD9\xCA\xDF"}};
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.name);
    EXPECT_EQ(f.Read(ResultFile(3).Data(2, 0, "01").SecondLine(w.second)),
              CPT95ResultFileReader::kNotResultFile);
    EXPECT_TRUE(AllZeroExcept(*f.image, {}));
  }
  // Any first character before the marker.
  EXPECT_EQ(f.Read(ResultFile(3).Data(2, 0, "01").SecondLine("x\xB5\xD9\xCA\xDE trailing")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.At(8), 1);

  // An empty file has no second line.
  EXPECT_EQ(f.ReadBytes(""), CPT95ResultFileReader::kNotResultFile);
  // Two lines and nothing more: version 0, preamplifier 3.
  EXPECT_EQ(f.ReadBytes("%PDF-1.3\n" + orv::test::pt95::MarkerLine() + "\n"),
            CPT95ResultFileReader::kRead);
  EXPECT_TRUE(AllZeroExcept(*f.image, {11814}));
  EXPECT_EQ(f.At(11814), 3);

  // A listed file that went away, and positions outside the list.
  f.image->bytes[100] = 1;
  std::filesystem::remove(f.card.Path("R0001.pdf"));
  EXPECT_EQ(f.reader.ReadResultFile(0, *f.image), CPT95ResultFileReader::kNotOpened);
  EXPECT_TRUE(AllZeroExcept(*f.image, {}));
  EXPECT_EQ(f.reader.ReadResultFile(1, *f.image), CPT95ResultFileReader::kNotOpened);
  EXPECT_EQ(f.reader.ReadResultFile(-1, *f.image), CPT95ResultFileReader::kNotOpened);
}

TEST(PT95ResultFile, TextsAreReadUpToTheirFieldsWidth) {
  Fixture f;
  // A serial that fills its 9 bytes does not run on into the unit version.
  ASSERT_EQ(f.Read(ResultFile(3).Data(211, 0, "SN1234567").Data(212, 0, "V2.01")),
            CPT95ResultFileReader::kRead);
  EXPECT_EQ(f.image->Text(211), "SN1234567");
  EXPECT_EQ(f.image->Text(212), "V2.01");
  EXPECT_EQ(f.image->Text(213, 9), "");
  EXPECT_EQ(f.image->Text(213, 10), "");  // outside the group's count
  EXPECT_EQ(f.image->Text(300), "");
}

// ---------------------------------------------------------------------------
// Listing.

TEST(PT95ResultFile, ListingTakesThePlainPdfFilesOfTheModelFolder) {
  TempFolder root;
  CPT95ResultFileReader reader;
  EXPECT_EQ(reader.ListResultFiles(), 0);  // no card named yet: not the file system's root
  reader.SetDataRoot(root.Path().c_str());
  EXPECT_EQ(reader.ListResultFiles(), 0);  // no PT-95 folder

  Card card(root.Path(), "pt-95");  // folder names on cards vary in case
  std::string folder;
  reader.GetModelFolder(folder);
  EXPECT_EQ(folder, root.Path() + "/PT-95");
  EXPECT_EQ(reader.ListResultFiles(), 0);

  const ResultFile file(3);
  card.Write("plain.pdf", file);
  card.Write("UPPER.PDF", file);
  card.Write(".hidden.pdf", file);
  card.Write("notes.txt", file);
  card.Write("report.pdfx", file);
  std::filesystem::create_directories(card.Path("folder.pdf"));
  ASSERT_EQ(::mkfifo(card.Path("pipe.pdf").c_str(), 0600), 0);
  ASSERT_EQ(reader.ListResultFiles(), 2);
  std::set<std::string> names = {reader.GetFileName(0), reader.GetFileName(1)};
  EXPECT_EQ(names, (std::set<std::string>{"plain.pdf", "UPPER.PDF"}));
  EXPECT_EQ(reader.GetFileName(2), "");

  // A listed name replaced by a special file is not opened (it could block).
  std::filesystem::remove(card.Path("plain.pdf"));
  ASSERT_EQ(::mkfifo(card.Path("plain.pdf").c_str(), 0600), 0);
  auto image = std::make_unique<PT95_RESULT_IMAGE>();
  const short position = reader.GetFileName(0) == "plain.pdf" ? 0 : 1;
  EXPECT_EQ(reader.ReadResultFile(position, *image), CPT95ResultFileReader::kNotOpened);

  // No limit on the number of names or their length.
  for (int k = 0; k < 40; ++k)
    card.Write("result-with-a-rather-long-name-" + std::to_string(k) + ".pdf", file);
  EXPECT_EQ(reader.ListResultFiles(), 41);
}

TEST(PT95ResultFile, SplitTokenAndHexPairToByte) {
  char token[8] = "keep";
  EXPECT_EQ(CPT95ResultFileReader::SplitToken("ab-cd", '-', token, 8), std::string("cd"));
  EXPECT_STREQ(token, "ab");
  EXPECT_STREQ(CPT95ResultFileReader::SplitToken("-x", '-', token, 8), "x");
  EXPECT_STREQ(token, "");
  std::strcpy(token, "keep");
  EXPECT_EQ(CPT95ResultFileReader::SplitToken("abc", '-', token, 8), nullptr);
  EXPECT_EQ(CPT95ResultFileReader::SplitToken("abcdefgh-", '-', token, 8), nullptr);
  EXPECT_STREQ(token, "keep");
  EXPECT_STREQ(CPT95ResultFileReader::SplitToken("abcdefg-", '-', token, 8), "");
  EXPECT_STREQ(token, "abcdefg");

  const struct {
    const char* pair;
    int byte;
  } pairs[] = {{"00", 0}, {"FF", 255}, {"A5", 0xA5}, {"0A", 10}, {"9F", 0x9F}, {"7E", 0x7E}};
  for (const auto& p : pairs)
    EXPECT_EQ(CPT95ResultFileReader::HexPairToByte(p.pair), p.byte) << p.pair;
  // Lower-case letters follow the same arithmetic, kept to 8 bits.
  EXPECT_EQ(CPT95ResultFileReader::HexPairToByte("0a"), 42);
}

}  // namespace
