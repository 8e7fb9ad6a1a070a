#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DPUCardBuilder.h"
#include "DamagedInput.h"
#include "DPUDirInfo.h"
#include "DPUFileReader.h"
#include "DPURecordFieldMap.h"
#include "DPUResultRecord.h"
#include "DPUTextTable.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::pt83card;
using orv::test::TempFolder;

std::u16string Text(const CDPUWString& s) { return s.GetText(); }

// The engine's parts in the order the importer builds them, over a card
// folder of the test's own.
struct Engine {
  Engine()
      : text(DPUInstrumentTextTable(), CDPUTextTable::kJapanese),
        record(&text, &table, 1, 0, 0),
        reader(table),
        card(folder.Path()) {
    reader.SetDataRoot(folder.Path().c_str());
  }
  TempFolder folder;
  CDPUTextTable text;
  CDPUFieldTable table;
  CDPUResultRecord record;
  CDPUFileReader reader;
  Card card;
};

const CDPUWString kFolder(u"20120502");

// Every field of the layout tables: the member holds the file's value.
void ExpectRecordHolds(const CDPUResultRecord& r, const ResultFile& file, bool level1) {
  for (const Field& f : Fields()) {
    if (f.level > 0 && !level1) continue;
    const std::optional<Value> v = MemberValue(r, f);
    ASSERT_TRUE(v) << f.key;
    if (f.kind == 't') {
      ASSERT_EQ(v->text, file.Text(f.key)) << f.key;
    } else {
      ASSERT_EQ(v->number, file.Number(f.key)) << f.key;
    }
  }
}

TEST(CDPUFileReader, EveryFieldLandsInItsMemberInBothVersions) {
  auto e = std::make_unique<Engine>();
  // Version 2: every field of levels 0 and 1.
  const ResultFile distinct(ResultFile::kDistinct);
  e->card.WriteResult("20120502", 0, distinct, "2.00");
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
  ExpectRecordHolds(e->record, distinct, true);

  // Version 1 (30,980 bytes): level 0 only; the two level-1 values keep those
  // of the last version-2 file.
  ResultFile other(ResultFile::kDistinct);
  for (const Field& f : Fields()) {
    if (f.kind == 't') {
      other.SetText(f.key, ResultFile::DistinctText(f.offset, f.chars));
    } else if (f.kind == 'd') {
      other.Set(f.key, -static_cast<double>(f.offset) - 0.5);
    } else {
      other.Set(f.key, static_cast<double>(f.offset % 30000));
    }
  }
  e->card.WriteResult("20120502", 1, other, "1.00");
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 1), DPU_READ_OK);
  ExpectRecordHolds(e->record, other, false);
  EXPECT_EQ(e->record.m_WordRecord.m_Value, distinct.Number("WordRecord.Value"));
  EXPECT_EQ(e->record.m_Method.m_MethodWord.m_Value, distinct.Number("MethodWord.Value"));
}

TEST(CDPUFileReader, HeaderChecks) {
  auto e = std::make_unique<Engine>();
  ResultFile file;
  file.Set("Result.MethodNo", 11).Set("WordRecord.Value", 22);
  CardImage nulModel = file.Build("2.00", std::string("PT-83\0\0\0", 8));
  CardImage mismatch = file.Build("2.00");
  mismatch.U32(40, mismatch.Checksum() + 1);
  CardImage unchecked = file.Build("2.00");
  unchecked.Bytes(0, 12, "\x01\x02garbage\x7f").I16(34, 999).U32(40, 0);
  // Header bytes of 0x80 and above lower the sum; an unsigned sum is refused.
  CardImage high = file.Build("2.00");
  for (std::size_t i = 0; i < 12; ++i) high.U8(i, static_cast<std::uint8_t>(0x80 + 10 * i));
  high.SealChecksum();
  CardImage highUnsigned = high;
  std::uint32_t unsignedSum = 0;
  for (std::size_t i = 0; i < 40; ++i) unsignedSum += highUnsigned.Data()[i];
  highUnsigned.U32(40, unsignedSum);

  const struct {
    const char* what;
    CardImage image;
    int answer;
    bool stored;  // the level-0 fields were read
    bool level1;  // the level-1 fields were read
  } cases[] = {
      {"version 2.00", file.Build("2.00"), DPU_READ_OK, true, true},
      {"version 2.01", file.Build("2.01"), DPU_READ_TOO_NEW, false, false},
      {"version 3.00", file.Build("3.00"), DPU_READ_TOO_NEW, false, false},
      {"version 1.10", file.Build("1.10"), DPU_READ_OK, true, false},
      {"version not a number", file.Build("v2.0"), DPU_READ_OK, true, false},
      {"model with NULs", nulModel, DPU_READ_BAD_HEADER, false, false},
      {"other model", file.Build("2.00", "PT-84   "), DPU_READ_BAD_HEADER, false, false},
      {"checksum mismatch", mismatch, DPU_READ_BAD_HEADER, true, true},
      {"checksum 0", unchecked, DPU_READ_OK, true, true},
      {"signed header bytes", high, DPU_READ_OK, true, true},
      {"unsigned header bytes", highUnsigned, DPU_READ_BAD_HEADER, true, true},
  };
  for (const auto& c : cases) {
    e->record.m_MethodNo = -1;
    e->record.m_WordRecord.m_Value = -1;
    c.image.Write(e->card.ResultPath("20120502", 3));
    EXPECT_EQ(e->reader.ReadResultFile(kFolder, 3), c.answer) << c.what;
    EXPECT_EQ(e->record.m_MethodNo, c.stored ? 11 : -1) << c.what;
    EXPECT_EQ(e->record.m_WordRecord.m_Value, c.level1 ? 22 : -1) << c.what;
  }
}

TEST(CDPUFileReader, DamagedResultFilesAreRefusedBeforeAnyFieldIsStored) {
  auto e = std::make_unique<Engine>();
  ResultFile good;
  good.Set("Result.MethodNo", 11).SetText("SampleInfo.SampleName", u"first");
  e->card.WriteResult("20120502", 0, good);
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);

  // Each damaged file holds other values; none of them may reach the record,
  // neither from the file nor from the previous file's bytes in the buffer.
  ResultFile later;
  later.Set("Result.MethodNo", 99).SetText("SampleInfo.SampleName", u"second");
  CardImage shortV1 = later.Build("1.00");
  shortV1.Resize(kVersion1Size - 1);
  CardImage shortV2 = later.Build("2.00");
  shortV2.Resize(kVersion2Size - 1);
  CardImage v2WithoutLevel1 = later.Build("2.00");
  v2WithoutLevel1.Resize(kVersion1Size);
  CardImage headerOnly = later.Build("1.00");
  headerOnly.Resize(63);
  CardImage oversize = later.Build("1.00");
  oversize.Resize(CDPUFileReader::kBufferSize + 1);
  const struct {
    const char* what;
    CardImage image;
  } cases[] = {{"short version 1", shortV1},
               {"short version 2", shortV2},
               {"version 2 without its level-1 fields", v2WithoutLevel1},
               {"shorter than a header", headerOnly},
               {"larger than the buffer", oversize}};
  for (const auto& c : cases) {
    c.image.Write(e->card.ResultPath("20120502", 1));
    EXPECT_EQ(e->reader.ReadResultFile(kFolder, 1), DPU_READ_BAD_LENGTH) << c.what;
    EXPECT_EQ(e->record.m_MethodNo, 11) << c.what;
    EXPECT_EQ(Text(e->record.m_Sample.m_SampleInfo.m_SampleName), u"first") << c.what;
  }
  // A longer file than its version needs is read (the rest is not looked at).
  CardImage longer = later.Build("1.00");
  longer.Resize(kVersion2Size + 100);
  longer.Write(e->card.ResultPath("20120502", 1));
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 1), DPU_READ_OK);
  EXPECT_EQ(e->record.m_MethodNo, 99);
  // A file that does not exist.
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 2), DPU_READ_NOT_OPENED);
}

TEST(CDPUFileReader, ResultFilesByIndexInAnyCase) {
  auto e = std::make_unique<Engine>();
  ResultFile file;
  file.Set("Result.MethodNo", 7);
  file.Build("1.00").Write(e->folder / "pt83/measdata/20120502/007.omd");
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 7), DPU_READ_OK);
  EXPECT_EQ(e->record.m_MethodNo, 7);
  file.Set("Result.MethodNo", 999);
  e->card.WriteResult("20120502", 999, file);
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 1234), DPU_READ_OK);
  EXPECT_EQ(e->record.m_MethodNo, 999);
}

TEST(CDPUFileReader, PathBuilders) {
  auto e = std::make_unique<Engine>();
  const std::string longRoot = "/media/some user/A CARD WITH A LONG NAME";
  EXPECT_EQ(e->reader.SetDataRoot(longRoot.c_str()), static_cast<int>(longRoot.size()) + 1);
  std::string path;
  const struct {
    short kind;
    int answer;
    const char* folder;
  } folders[] = {{1, 0, "/PT83/METHOD"},
                 {2, 0, "/PT83/MEASDATA"},
                 {3, 0, "/PT83/SAMPLE"},
                 {4, 1, "/PT83/"},
                 {0, 1, "/PT83/"}};
  for (const auto& f : folders) {
    EXPECT_EQ(e->reader.BuildFolderPath(f.kind, path), f.answer) << f.kind;
    EXPECT_EQ(path, longRoot + f.folder) << f.kind;
  }
  const struct {
    short kind;
    int number;
    int answer;
    const char* name;
  } names[] = {{2, 7, 0, "007.OMD"},  {2, 1234, 0, "999.OMD"}, {1, 0, 0, "000.MTD"},
               {3, 42, 0, "042.SPL"}, {2, -1, 0, "999.OMD"},   {5, 7, 1, "007."}};
  for (const auto& n : names) {
    EXPECT_EQ(CDPUFileReader::BuildFileName(n.kind, n.number, path), n.answer) << n.name;
    EXPECT_EQ(path, n.name);
  }
  EXPECT_EQ(e->reader.SetDataRoot(nullptr), 1);
}

TEST(CDPUFileReader, Listings) {
  auto e = std::make_unique<Engine>();
  CDPUDirInfo dir(&e->text);
  EXPECT_EQ(e->reader.ReadDirInfo(2, dir), DPU_READ_NOT_OPENED);
  EXPECT_EQ(dir.GetFolderCount(), 0);
  e->card.WriteDirInfo({u"20120502", u"20120503"});
  ASSERT_EQ(e->reader.ReadDirInfo(2, dir), DPU_READ_OK);
  EXPECT_EQ(dir.GetFolderCount(), 2);
  EXPECT_EQ(Text(dir.GetFolderName(1)), u"20120503");

  CDPUFileInfo files(&e->text);
  std::vector<FileEntry> entries(2);
  entries[1] = {-3, 4, u"ABCDEFGHIJKL", 86400.5, 5, 6, u"a long text of twenty", u""};
  FileInfoImage(entries, 2).Write(e->card.Folder("20120502") + "/FILEINFO");
  ASSERT_EQ(e->reader.ReadFileInfo(kFolder, files), DPU_READ_OK);
  EXPECT_EQ(files.GetFileCount(), 2);
  const CDPUFileEntry& entry = files.GetEntry(1);
  EXPECT_EQ(entry.m_Word1, -3);
  EXPECT_EQ(entry.m_Word2, 4);
  EXPECT_EQ(Text(entry.m_ShortText), u"ABCDEFGHIJKL");
  EXPECT_EQ(entry.m_Date, 86400.5);
  EXPECT_EQ(entry.m_Word3, 5);
  EXPECT_EQ(entry.m_Word4, 6);
  EXPECT_EQ(Text(entry.m_LongText), u"a long text of twent");
  EXPECT_EQ(files.GetEntry(0).m_Word2, 1);  // written by the builder's defaults
  files.Clear();
  EXPECT_EQ(files.GetFileCount(), 0);
  EXPECT_EQ(files.GetEntry(1).m_Word1, 0);
  EXPECT_EQ(files.GetEntry(1).m_Word3, 1);
  EXPECT_EQ(Text(files.GetEntry(1).m_LongText), u"");

  // Counts are held to the 100 entries of the listing.
  FileInfoImage({}, 150).Write(e->card.Folder("20120502") + "/FILEINFO");
  ASSERT_EQ(e->reader.ReadFileInfo(kFolder, files), DPU_READ_OK);
  EXPECT_EQ(files.GetFileCount(), 100);
}

TEST(CDPUFileReader, DamagedFileListingsLeaveTheListing) {
  auto e = std::make_unique<Engine>();
  CDPUFileInfo files(&e->text);
  const std::string path = e->card.Folder("20120502") + "/FILEINFO";
  FileInfoImage({}, 4).Write(path);
  ASSERT_EQ(e->reader.ReadFileInfo(kFolder, files), DPU_READ_OK);

  CardImage mismatch = FileInfoImage({}, 9);
  mismatch.U32(40, mismatch.Checksum() ^ 1);
  // A PT-83 listing: the 64-byte header and 100 entries of 80 bytes.
  constexpr std::size_t kFileInfoSize = 64 + 100 * 80;
  EXPECT_EQ(e->reader.FileInfoSize(), kFileInfoSize);
  CardImage shortFile = FileInfoImage({}, 9);
  shortFile.Resize(kFileInfoSize - 1);
  CardImage oversize = FileInfoImage({}, 9);
  oversize.Resize(CDPUFileReader::kBufferSize + 1);
  const struct {
    CardImage image;
    int answer;
  } cases[] = {{mismatch, DPU_READ_BAD_HEADER},
               {shortFile, DPU_READ_BAD_LENGTH},
               {oversize, DPU_READ_BAD_LENGTH}};
  for (const auto& c : cases) {
    c.image.Write(path);
    EXPECT_EQ(e->reader.ReadFileInfo(kFolder, files), c.answer);
    EXPECT_EQ(files.GetFileCount(), 4);
  }
}

TEST(CDPUFileReader, FolderNamesFromTheCardStayInsideItsTree) {
  auto e = std::make_unique<Engine>();
  // A listing and a result one level up, where ".." would lead.
  FileInfoImage({}, 5).Write(e->folder / "PT83/FILEINFO");
  ResultFile file;
  file.Set("Result.MethodNo", 66);
  file.Build("1.00").Write(e->folder / "PT83/000.OMD");
  e->card.WriteDirInfo({u"..", u"A/B", u"C:", u"", u"20120502"});

  CDPUDirInfo dir(&e->text);
  ASSERT_EQ(e->reader.ReadDirInfo(2, dir), DPU_READ_OK);
  for (short i = 0; i < 4; ++i) {
    CDPUFileInfo files(&e->text);
    EXPECT_EQ(e->reader.ReadFileInfo(dir.GetFolderName(i), files), DPU_READ_NOT_OPENED) << i;
    EXPECT_EQ(files.GetFileCount(), 0) << i;
    EXPECT_EQ(e->reader.ReadResultFile(dir.GetFolderName(i), 0), DPU_READ_NOT_OPENED) << i;
  }
  EXPECT_EQ(e->record.m_MethodNo, 0);
}

// A sample of cuts and overwrites (DamagedInput.h) of a listing and of a
// result file: each read is OK or refused, and a refused read leaves the
// listing and the record as the last good read left them (but for the
// result file's checksum mismatch, which reads the fields all the same).
TEST(CDPUFileReader, DamagedFilesAreReadOrRefusedWithoutATrace) {
  namespace damage = orv::test::damage;
  auto e = std::make_unique<Engine>();
  // The record holds the defaults; the damaged files come from one with
  // another value in every field, so that any field stored shows.
  const ResultFile defaults;
  const ResultFile good(ResultFile::kDistinct);
  e->card.WriteResult("20120502", 0, defaults);
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
  std::vector<FileEntry> entries(3);
  entries[1] = {-3, 4, u"ABCDEFGHIJKL", 86400.5, 5, 6, u"a long text of twenty", u""};
  const CardImage listing = FileInfoImage(entries, 3);
  const std::string listingPath = e->card.Folder("20120502") + "/FILEINFO";
  listing.Write(listingPath);
  CDPUFileInfo files(&e->text);
  ASSERT_EQ(e->reader.ReadFileInfo(kFolder, files), DPU_READ_OK);
  // The damaged listings come from another one.
  std::vector<FileEntry> others(7);
  others[1].shortText = u"OTHER";
  const CardImage otherListing = FileInfoImage(others, 7);

  const std::vector<std::size_t> header = {34, 36, 38, 40, 64, 66, 68, 92, 100, 102, 104};
  // Every length below dense; a result file is refused below its version's
  // size, so fewer short cuts suffice there.
  auto damagedCopies = [&](const damage::Bytes& bytes, std::size_t dense) {
    std::vector<std::pair<std::string, damage::Bytes>> out;
    for (std::size_t length : damage::CutLengths(bytes.size(), header, dense, 40))
      out.emplace_back("cut at " + std::to_string(length), damage::Cut(bytes, length));
    for (const damage::Overwrite& o : damage::Overwrites(bytes.size(), header, 60))
      out.emplace_back(o.What(), damage::Apply(bytes, o));
    return out;
  };
  for (const auto& [what, bytes] : damagedCopies(otherListing.Data(), 300)) {
    CardImage image;
    image.Data() = bytes;
    image.Write(listingPath);
    if (e->reader.ReadFileInfo(kFolder, files) == DPU_READ_OK) {
      EXPECT_GE(files.GetFileCount(), 0) << what;
      EXPECT_LE(files.GetFileCount(), files.GetEntryCount()) << what;
      // Back to the good listing for the next case.
      listing.Write(listingPath);
      ASSERT_EQ(e->reader.ReadFileInfo(kFolder, files), DPU_READ_OK);
      continue;
    }
    EXPECT_EQ(files.GetFileCount(), 3) << what;
    EXPECT_EQ(Text(files.GetEntry(1).m_ShortText), u"ABCDEFGHIJKL") << what;
  }
  const std::string resultPath = e->card.ResultPath("20120502", 1);
  for (const auto& [what, bytes] : damagedCopies(good.Build().Data(), 70)) {
    SCOPED_TRACE(what);
    CardImage image;
    image.Data() = bytes;
    image.Write(resultPath);
    const int answer = e->reader.ReadResultFile(kFolder, 1);
    // A checksum mismatch reads the fields all the same.
    if (answer == DPU_READ_OK || answer == DPU_READ_BAD_HEADER) {
      ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(ExpectRecordHolds(e->record, defaults, true));
  }
}

}  // namespace
