#include "CheckDatafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SecuredFileTestSupport.h"
#include "TestSupport.h"

namespace {

using orv::test::FileSizeLimit;
using orv::test::LE32;
using orv::test::ReadFile;
using orv::test::ReadLE32;
using orv::test::WriteFile;


class CheckDatafileTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return dir_ / name; }

  // Opens the file for reading and writing, as callers hand it over.
  bool OpenFile(CQFile& file, const std::string& path, UINT access = CFile::modeReadWrite) {
    return file.Open(path.c_str(), access | CFile::shareDenyWrite);
  }

  int Pack(const std::string& path) {
    CQFile file;
    if (!OpenFile(file, path)) return -1;
    return CCheckDatafile::PackNewData(&file);
  }

  int IsPacked(const std::string& path) {
    CQFile file;
    if (!OpenFile(file, path, CFile::modeRead)) return -1;
    return CCheckDatafile::IsPackData(&file);
  }

  orv::test::TempFolder dir_;
};

TEST_F(CheckDatafileTest, NewBlockMatchesTheLayoutByHand) {
  const std::string data = "measured data\r\n\x01\xFF";
  const std::string path = Path("D.DAT");
  WriteFile(path, data);
  ASSERT_EQ(Pack(path), 1);

  const std::string packed = ReadFile(path);
  ASSERT_EQ(packed.size(), data.size() + 42);  // n = 5: n + 37
  EXPECT_EQ(ReadLE32(packed, packed.size() - 4), 38u);

  CQFile file;
  ASSERT_TRUE(OpenFile(file, path, CFile::modeRead));
  CCheckDatafile record;
  ASSERT_EQ(record.ReadPackData(&file), 1);
  EXPECT_EQ(std::string(record.GetFilename()), "D.DAT");
  EXPECT_EQ(record.GetVersion(), 1);
  EXPECT_EQ(record.GetGUID().IsNull(), 0);

  BYTE guid[16];
  orv::GuidToBytes(record.GetGUID(), guid);
  std::string expected = data + LE32(26) + std::string("D.DAT", 6) + LE32(1) +
                         std::string(guid, guid + 16);
  expected += LE32(orv::test::BitwiseCrc32(expected)) + LE32(orv::test::ByteSum(expected)) + LE32(38);
  EXPECT_EQ(packed, expected);
}

TEST_F(CheckDatafileTest, AnyChangedByteIsDetected) {
  const std::string path = Path("D.DAT");
  WriteFile(path, "0123456789");
  ASSERT_EQ(Pack(path), 1);
  const std::string packed = ReadFile(path);
  ASSERT_EQ(IsPacked(path), 1);
  for (size_t i = 0; i < packed.size(); ++i) {
    std::string tampered = packed;
    tampered[i] = static_cast<char>(tampered[i] ^ 0x01);
    WriteFile(path, tampered);
    EXPECT_EQ(IsPacked(path), 0) << "byte " << i;
    CQFile file;
    ASSERT_TRUE(OpenFile(file, path, CFile::modeRead));
    CCheckDatafile record;
    EXPECT_EQ(record.ReadPackData(&file), 0) << "byte " << i;
    EXPECT_EQ(record.GetVersion(), 0);  // a failed check leaves the object as it was
  }
}

TEST_F(CheckDatafileTest, TheNameTiesTheBlockToItsFile) {
  const std::string path = Path("D.DAT");
  WriteFile(path, "abc");
  ASSERT_EQ(Pack(path), 1);
  const std::string moved = Path("E.DAT");
  ASSERT_EQ(std::rename(path.c_str(), moved.c_str()), 0);

  CQFile file;
  ASSERT_TRUE(OpenFile(file, moved));
  CCheckDatafile strict;
  EXPECT_EQ(strict.ReadPackData(&file), 0);
  EXPECT_EQ(std::string(strict.GetFilename()), "D.DAT");  // the record read stays
  EXPECT_EQ(strict.PackUpdateData(&file, 0), 0);

  CCheckDatafile loose;
  loose.EnableCheckFilename(0);
  EXPECT_EQ(loose.ReadPackData(&file), 1);
  // A restamp without the name check records the file's present name.
  EXPECT_EQ(loose.PackUpdateData(&file, 0), 1);
  EXPECT_EQ(strict.ReadPackData(&file), 1);
  EXPECT_EQ(std::string(strict.GetFilename()), "E.DAT");
  EXPECT_EQ(strict.GetVersion(), 2);
}

TEST_F(CheckDatafileTest, UpdateAppendsOnlyToPlainFilesAndRestampsKeepingIdentity) {
  const std::string path = Path("R.DAT");
  WriteFile(path, "payload");
  CQFile file;
  ASSERT_TRUE(OpenFile(file, path));

  CCheckDatafile first;
  ASSERT_EQ(first.PackUpdateData(&file, 1), 1);
  EXPECT_EQ(first.GetVersion(), 1);
  EXPECT_EQ(first.GetGUID().IsNull(), 0);
  const ULONGLONG length = file.GetLength();
  EXPECT_EQ(length, 7u + 5u + 37u);
  EXPECT_EQ(first.PackUpdateData(&file, 1), 0);  // a valid block is there already

  CCheckDatafile restamp;
  file.Seek(3, CFile::begin);
  ASSERT_EQ(restamp.PackUpdateData(&file, 0), 1);
  EXPECT_EQ(restamp.GetVersion(), 2);
  EXPECT_EQ(restamp.GetGUID() == first.GetGUID(), 1);
  EXPECT_EQ(file.GetLength(), length);
  EXPECT_EQ(CCheckDatafile::IsPackData(&file), 1);

  CCheckDatafile read;
  ASSERT_EQ(read.ReadPackData(&file), 1);
  EXPECT_EQ(read == restamp, 1);
  EXPECT_EQ(read != first, 1);
  // Reading keeps the caller's position.
  file.Seek(4, CFile::begin);
  EXPECT_EQ(read.ReadPackData(&file), 1);
  EXPECT_EQ(file.GetPosition(), 4u);
}

TEST_F(CheckDatafileTest, AFailedPackOrRestampLeavesTheFileAsItWas) {
  const std::string path = Path("R.DAT");
  const std::string renamed = Path("RENAMED.DAT");
  // Data changed after packing: the old checks fail, nothing is written.
  WriteFile(path, "payload");
  ASSERT_EQ(Pack(path), 1);
  std::string bytes = ReadFile(path);
  bytes[0] = 'P';
  WriteFile(path, bytes);
  CQFile file;
  ASSERT_TRUE(OpenFile(file, path));
  CCheckDatafile record;
  record.EnableCheckFilename(0);
  EXPECT_EQ(record.PackUpdateData(&file, 0), 0);
  file.Close();
  EXPECT_EQ(ReadFile(path), bytes);

  // The disk fills up while the longer block of a renamed file is written.
  WriteFile(path, "payload");
  ASSERT_EQ(Pack(path), 1);
  ASSERT_EQ(std::rename(path.c_str(), renamed.c_str()), 0);
  const std::string packed = ReadFile(renamed);
  ASSERT_TRUE(OpenFile(file, renamed));
  {
    FileSizeLimit limit(packed.size() + 3);
    EXPECT_EQ(record.PackUpdateData(&file, 0), 0);
  }
  file.Close();
  EXPECT_EQ(ReadFile(renamed), packed);

  // Likewise while a first block is appended: the data keeps its length.
  WriteFile(path, "payload");
  ASSERT_TRUE(OpenFile(file, path));
  {
    FileSizeLimit limit(20);
    EXPECT_EQ(CCheckDatafile::PackNewData(&file), 0);
  }
  file.Close();
  EXPECT_EQ(ReadFile(path), "payload");
}

TEST_F(CheckDatafileTest, EqualityComparesNamesOnlyWhenTheLeftSideChecksThem) {
  const std::string path = Path("Q.DAT");
  WriteFile(path, "x");
  ASSERT_EQ(Pack(path), 1);
  const std::string copy = Path("QQ.DAT");
  WriteFile(copy, ReadFile(path));
  CQFile a, b;
  ASSERT_TRUE(OpenFile(a, path));
  ASSERT_TRUE(OpenFile(b, copy));

  // Both at version 2 with the same GUID, one named Q.DAT, one QQ.DAT.
  CCheckDatafile original, renamed;
  renamed.EnableCheckFilename(0);
  ASSERT_EQ(original.PackUpdateData(&a, 0), 1);
  ASSERT_EQ(renamed.PackUpdateData(&b, 0), 1);
  ASSERT_EQ(std::string(renamed.GetFilename()), "QQ.DAT");
  ASSERT_EQ(original.GetVersion(), renamed.GetVersion());

  EXPECT_EQ(original == renamed, 0);
  EXPECT_EQ(original != renamed, 1);
  EXPECT_EQ(renamed == original, 1);
  original.EnableCheckFilename(0);
  EXPECT_EQ(original == renamed, 1);
  ASSERT_EQ(renamed.PackUpdateData(&b, 0), 1);
  EXPECT_EQ(original == renamed, 0);  // versions 2 and 3
}

TEST_F(CheckDatafileTest, DamagedAndForgedBlocksFailCleanly) {
  const std::string path = Path("F.DAT");
  // Too short to hold a block, whatever it holds.
  for (size_t size : {0u, 1u, 11u, 12u, 36u}) {
    WriteFile(path, std::string(size, '\x26'));
    EXPECT_EQ(IsPacked(path), 0) << size;
  }
  // Checks that add up around blocks that cannot hold a record.
  auto sealed = [](std::string body, std::uint32_t blockSize) {
    body += LE32(orv::test::BitwiseCrc32(body)) + LE32(orv::test::ByteSum(body)) + LE32(blockSize);
    return body;
  };
  WriteFile(path, sealed(std::string(30, 'd') + LE32(0), 12));  // L = 0, S = 12
  EXPECT_EQ(IsPacked(path), 0);
  // A block size beyond the file.
  WriteFile(path, sealed(std::string(40, 'd'), 1000));
  EXPECT_EQ(IsPacked(path), 0);
  // A consistent block whose name has no terminating zero in the record.
  WriteFile(path, sealed("data" + LE32(26) + std::string(26, 'n'), 38));
  ASSERT_EQ(IsPacked(path), 1);
  CQFile file;
  ASSERT_TRUE(OpenFile(file, path));
  CCheckDatafile record;
  EXPECT_EQ(record.ReadPackData(&file), 0);
  EXPECT_EQ(record.PackUpdateData(&file, 0), 0);
}

}  // namespace
