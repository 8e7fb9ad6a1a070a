#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DPUCardFile.h"
#include "DPUCardImage.h"
#include "DPUDirInfo.h"
#include "DPUEditInfo.h"
#include "DPUUnitInfo.h"
#include "DPUWordRecord.h"
#include "TestSupport.h"

namespace {

using orv::test::TempFolder;
using orv::test::dpu::CardImage;
using orv::test::dpu::DirEntry;
using orv::test::dpu::DirInfoImage;

std::u16string Text(const CDPUWString& s) { return s.GetText(); }

TEST(DPUCardFile, SwapsOnlyNumberSizes) {
  const unsigned char original[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  for (int size : {1, 2, 3, 4, 6, 8, 16}) {
    unsigned char b[16];
    std::memcpy(b, original, 16);
    DPUSwapNumber(b, size);
    const bool reversed = size == 2 || size == 4 || size == 6 || size == 8;
    EXPECT_EQ(b[0], reversed ? size : 1) << size;
    EXPECT_EQ(b[size - 1], reversed ? 1 : size) << size;
  }
  unsigned char text[] = {0x00, 'A', 0x30, 0x42};
  EXPECT_EQ(DPUSwapUTF16(text, 2), text + 4);
  char16_t host[2];
  std::memcpy(host, text, 4);
  EXPECT_EQ(host[0], u'A');
  EXPECT_EQ(host[1], u'\x3042');
}

TEST(DPUCardFile, HeaderChecksumCountsBytesAsSigned) {
  CardImage image(64);
  image.Header("PT-83   ", "2.00", 3, 0x1234, -2);
  image.U8(0, 0xFF).U8(1, 0x80).SealChecksum();
  const orv::dpu::CardHeader header = orv::dpu::ReadHeader(image.Data().data());
  // By hand: the text bytes, the three words and the two high bytes (-1, -128).
  std::int32_t sum = -1 - 128;
  for (char c : std::string("PT-83   2.00")) sum += c;
  sum += 0x12 + 0x34 + (-1) + (-2) + 0 + 3;
  EXPECT_EQ(header.sum, static_cast<std::uint32_t>(sum));
  EXPECT_TRUE(header.ChecksumPasses());
  EXPECT_EQ(header.word1, 0x1234);
  EXPECT_EQ(header.word2, -2);
  EXPECT_EQ(header.count, 3);
  EXPECT_EQ(header.VersionNumber(), 2.0);
  EXPECT_EQ(header.VersionDigit(), 2);

  // The sum of the bytes taken unsigned does not pass; 0 is never checked.
  std::uint32_t unsignedSum = 0;
  for (int i = 0; i < 40; ++i) unsignedSum += image.Data()[i];
  image.U32(40, unsignedSum);
  EXPECT_FALSE(orv::dpu::ReadHeader(image.Data().data()).ChecksumPasses());
  image.U32(40, 0);
  EXPECT_TRUE(orv::dpu::ReadHeader(image.Data().data()).ChecksumPasses());

  // Only four characters of the version count, from a number at the start.
  const struct {
    const char* text;
    double number;
    int digit;
  } versions[] = {{"1.00", 1.0, 1},   {"2.01", 2.01, 2}, {"1.10", 1.1, 1},
                  {"2.0099", 2.0, 2}, {"v2.0", 0.0, 0},  {"", 0.0, 0}};
  for (const auto& v : versions) {
    image.Bytes(20, 14, v.text);
    const orv::dpu::CardHeader h = orv::dpu::ReadHeader(image.Data().data());
    EXPECT_DOUBLE_EQ(h.VersionNumber(), v.number) << v.text;
    EXPECT_EQ(h.VersionDigit(), v.digit) << v.text;
  }
}

TEST(DPUCardFile, FolderNamesThatWouldLeaveTheCardAreRefused) {
  const struct {
    std::u16string name;
    bool accepted;
    std::string narrowed;
  } cases[] = {
      {u"20120502", true, "20120502"},
      {u"A.B", true, "A.B"},
      {std::u16string({u'X', 0xFFB5}), true, "X\xb5"},
      {u"", false, ""},
      {u".", false, ""},
      {u"..", false, ""},
      {u"A..B", false, ""},
      {u"A/B", false, ""},
      {u"A\\B", false, ""},
      {u"C:", false, ""},
      {u"A\tB", false, ""},
      {std::u16string({u'A', 0x012F, u'B'}), false, ""},  // narrows to "A/B"
      {std::u16string({u'A', 0x0100}), false, ""},        // narrows to a NUL
  };
  for (const auto& c : cases) {
    std::string narrowed = "previous";
    EXPECT_EQ(orv::dpu::CardFolderName(CDPUWString(c.name.c_str()), narrowed), c.accepted)
        << std::string(c.name.begin(), c.name.end());
    if (c.accepted) {
      EXPECT_EQ(narrowed, c.narrowed);
    }
  }
}

TEST(DPUCardFile, ReadsWholeFilesUpToTheBuffer) {
  TempFolder folder;
  std::vector<unsigned char> buffer(1024);
  for (std::size_t size : {0u, 100u, 512u, 1000u, 1024u, 1025u, 5000u}) {
    CardImage(size).Write(folder / "F");
    const long read = orv::dpu::ReadWholeFile(folder / "F", "rb", buffer.data(), buffer.size());
    EXPECT_EQ(read, size <= 1024 ? static_cast<long>(size) : orv::dpu::kFileTooLarge) << size;
  }
  EXPECT_EQ(orv::dpu::ReadWholeFile(folder / "missing", "rb", buffer.data(), buffer.size()), -1);
}

TEST(DPUCardFile, PathsMatchWithoutRegardToCase) {
  TempFolder folder;
  CardImage(10).Write(folder / "Pt83/MeasData/fold1/007.omd");
  const std::string asked = folder / "PT83/MEASDATA/FOLD1/007.OMD";
  EXPECT_EQ(orv::dpu::ResolvePathNoCase(asked), folder / "Pt83/MeasData/fold1/007.omd");
  std::vector<unsigned char> buffer(64);
  EXPECT_EQ(orv::dpu::ReadWholeFile(asked, "rb", buffer.data(), buffer.size()), 10);
  // Nothing matching: the path as asked, which does not open.
  EXPECT_EQ(orv::dpu::ResolvePathNoCase(folder / "PT83/OTHER/007.OMD"),
            folder / "PT83/OTHER/007.OMD");
  EXPECT_EQ(
      orv::dpu::ReadWholeFile(folder / "PT83/MEASDATA/FOLD2/007.OMD", "rb", buffer.data(), 64), -1);
}

TEST(DPUCardFile, ListsTheRegularFilesOfAnExtension) {
  TempFolder folder;
  for (const char* name : {"Card/a.pdf", "Card/B.PDF", "Card/.c.pdf", "Card/d.pdfx", "Card/e.txt",
                           "Card/dir.pdf/f.pdf"})
    CardImage(1).Write(folder / name);
  ASSERT_EQ(::mkfifo((folder / "Card/pipe.pdf").c_str(), 0600), 0);
  std::vector<std::string> names = orv::dpu::ListCardFiles(folder / "CARD", ".pdf", 10);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B.PDF", "a.pdf"}));
  EXPECT_EQ(orv::dpu::ListCardFiles(folder / "CARD", ".PDF", 1).size(), 1u);
  EXPECT_TRUE(orv::dpu::ListCardFiles(folder / "missing", ".pdf", 10).empty());
}

TEST(DPUCardFile, StoresFieldsByKind) {
  short number = 0;
  CDPUWString utf16, text8, scrambled, skipped(u"kept");
  unsigned char b[] = {0x12,
                       0x34,  // kind 0: 0x1234
                       0x00,
                       'A',
                       0x30,
                       0x42,
                       0,
                       0,
                       'z',
                       0,  // kind 1: 4 characters, NUL after 2
                       'a',
                       0xB5,
                       0,
                       'q',  // kind 2: 4 bytes, zero after 2
                       'a' ^ DPU_SCRAMBLE_KEY,
                       'b' ^ DPU_SCRAMBLE_KEY,
                       'c' ^ DPU_SCRAMBLE_KEY,
                       0x99};
  orv::dpu::DecodeField({2, DPU_FIELD_RAW, 0, 1, &number}, b);
  orv::dpu::DecodeField({8, DPU_FIELD_UTF16, 0, 1, &utf16}, b + 2);
  orv::dpu::DecodeField({4, DPU_FIELD_TEXT8, 0, 1, &text8}, b + 10);
  orv::dpu::DecodeField({3, DPU_FIELD_SCRAMBLED, 0, 1, &scrambled}, b + 14);
  orv::dpu::DecodeField({1, 7, 0, 1, &skipped}, b + 17);
  EXPECT_EQ(number, 0x1234);
  EXPECT_EQ(Text(utf16), u"A\x3042");
  EXPECT_EQ(Text(text8), std::u16string({u'a', 0xFFB5}));
  // A scrambled text without a zero byte is taken over its whole width, and
  // the byte after it is untouched.
  EXPECT_EQ(Text(scrambled), u"abc");
  EXPECT_EQ(b[17], 0x99);
  EXPECT_EQ(Text(skipped), u"kept");
}

TEST(DPUCardFile, FieldListsGroupByLevelInTableOrder) {
  CDPUFieldTable table;
  CDPUUnitInfo unit(nullptr, &table, 1, 0, 0);
  CDPUWordRecord later(nullptr, &table, 1, 1, 0);
  CDPUEditInfo edit(nullptr, &table, 1, 0, 0);
  CDPUWordRecord otherSet(nullptr, &table, 2, 0, 0);
  CDPUWordRecord third(nullptr, &table, 1, 3, 0);  // level 2 is missing: never read
  EXPECT_EQ(table.GetCount(), 1 + 3 + 1 + 5 + 1 + 1);

  const orv::dpu::FieldLists lists(table);
  ASSERT_EQ(lists.GetLevelCount(), 1);
  ASSERT_EQ(lists.GetList(0).size(), 8u);
  EXPECT_EQ(lists.GetList(0)[0].member, &unit.m_Model);
  EXPECT_EQ(lists.GetList(0)[3].member, &edit.m_CreateDate);
  EXPECT_EQ(lists.GetList(0)[7].member, &edit.m_EditCount);
  ASSERT_EQ(lists.GetList(1).size(), 1u);
  EXPECT_EQ(lists.GetList(1)[0].member, &later.m_Value);
  EXPECT_EQ(lists.ByteSize(0), 48u + 276u);
  EXPECT_EQ(lists.BodySize(1), 324u);
  EXPECT_EQ(lists.BodySize(2), 326u);
}

TEST(DPUCardFile, DirInfoListsAllEntriesAndHoldsTheCount) {
  TempFolder folder;
  std::vector<unsigned char> buffer(65536);
  const std::u16string full20 = u"ABCDEFGHIJKLMNOPQRST";
  DirInfoImage({{357636090.0, full20, u"20120502"}, {86400.0, u"Short", u"ABCDEFGHIJKL"}}, 2)
      .Write(folder / "DIRINFO");
  CDPUDirInfo info;
  ASSERT_EQ(orv::dpu::ReadDirInfoFile(folder / "DIRINFO", info, buffer.data(), buffer.size()),
            DPU_READ_OK);
  EXPECT_EQ(info.GetFolderCount(), 2);
  EXPECT_EQ(info.GetHeaderWord1(), 7);
  EXPECT_EQ(info.GetHeaderWord2(), 9);
  EXPECT_EQ(info.GetEntry(0).GetDate(), 357636090.0);
  EXPECT_EQ(Text(info.GetEntry(0).GetTitle()), full20);  // no NUL on the card
  EXPECT_EQ(Text(info.GetFolderName(0)), u"20120502");
  EXPECT_EQ(Text(info.GetFolderName(1)), u"ABCDEFGHIJKL");
  EXPECT_EQ(Text(info.GetEntry(1).GetTitle()), u"Short");
  EXPECT_EQ(Text(info.GetFolderName(100)), u"");
  EXPECT_EQ(Text(info.GetFolderName(-1)), u"");

  // Counts are held to the 100 entries of the listing.
  for (int count : {250, 100, -5}) {
    DirInfoImage({}, count).Write(folder / "DIRINFO");
    ASSERT_EQ(orv::dpu::ReadDirInfoFile(folder / "DIRINFO", info, buffer.data(), buffer.size()),
              DPU_READ_OK);
    EXPECT_EQ(info.GetFolderCount(), count > 100 ? 100 : count < 0 ? 0 : count) << count;
  }
}

TEST(DPUCardFile, DamagedDirInfoLeavesTheListing) {
  TempFolder folder;
  std::vector<unsigned char> buffer(65536);
  CDPUDirInfo info;
  DirInfoImage({{0.0, u"T", u"KEEP"}}).Write(folder / "DIRINFO");
  ASSERT_EQ(orv::dpu::ReadDirInfoFile(folder / "DIRINFO", info, buffer.data(), buffer.size()),
            DPU_READ_OK);

  CardImage mismatch = DirInfoImage({{0.0, u"T", u"NEW"}}, 5);
  mismatch.U32(40, mismatch.Checksum() + 1);
  CardImage shortFile = DirInfoImage({{0.0, u"T", u"NEW"}}, 5);
  shortFile.Resize(7263);
  CardImage oversize = DirInfoImage({{0.0, u"T", u"NEW"}}, 5);
  oversize.Resize(65537);
  const struct {
    CardImage image;
    int answer;
  } cases[] = {{mismatch, DPU_READ_BAD_HEADER},
               {shortFile, DPU_READ_BAD_LENGTH},
               {oversize, DPU_READ_BAD_LENGTH}};
  for (const auto& c : cases) {
    c.image.Write(folder / "DIRINFO");
    EXPECT_EQ(orv::dpu::ReadDirInfoFile(folder / "DIRINFO", info, buffer.data(), buffer.size()),
              c.answer);
    EXPECT_EQ(info.GetFolderCount(), 1);
    EXPECT_EQ(Text(info.GetFolderName(0)), u"KEEP");
  }
  EXPECT_EQ(orv::dpu::ReadDirInfoFile(folder / "none", info, buffer.data(), buffer.size()),
            DPU_READ_NOT_OPENED);

  info.Clear();
  EXPECT_EQ(info.GetFolderCount(), 0);
  EXPECT_EQ(Text(info.GetVersion()), u"1.00  ");
  EXPECT_EQ(Text(info.GetFolderName(0)), u"");
}

}  // namespace
