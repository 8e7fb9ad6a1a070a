#include "HistoryCabinetFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Archive.h"
#include "SecuredFileTestSupport.h"
#include "TestSupport.h"

namespace {

using orv::test::BitwiseCrc32;
using orv::test::ByteSum;
using orv::test::FileSizeLimit;
using orv::test::LE32;
using orv::test::ReadFile;
using orv::test::ReadLE32;
using orv::test::WriteFile;

std::string GuidBytes(const CGuid& guid) {
  BYTE bytes[16];
  orv::GuidToBytes(guid, bytes);
  return std::string(bytes, bytes + 16);
}

std::string VersionBlock(std::uint32_t number, const std::string& data) {
  return "CVH1" + LE32(number) + LE32(static_cast<std::uint32_t>(data.size())) +
         LE32(ByteSum(data)) + LE32(BitwiseCrc32(data)) + data;
}

class HistoryCabinetTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return dir_ / name; }
  std::string Source(const char* name, const std::string& data) const {
    WriteFile(Path(name), data);
    return Path(name);
  }

  orv::test::TempFolder dir_;
};

TEST_F(HistoryCabinetTest, RegistrationsFollowTheLayoutByHand) {
  const std::string cab = Path("sub/dir/history.hcf");
  const std::string v1 = "first version\n", v2 = std::string(3000, '\xA5') + "second";
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);  // folders are made on the way
  ASSERT_EQ(cabinet.RegistNewVersion(Source("a.txt", v1).c_str()), 1);

  std::string header = "HCF1" + LE32(36) + LE32(1) + GuidBytes(cabinet.GetGUID());
  header += LE32(ByteSum(header)) + LE32(BitwiseCrc32(header));
  EXPECT_EQ(ReadFile(cab), header + VersionBlock(1, v1));
  EXPECT_EQ(ReadFile(cab).size(), 36u + 20u + v1.size());

  ASSERT_EQ(cabinet.RegistNewVersion(Source("b.txt", v2).c_str()), 1);
  const std::uint32_t second = static_cast<std::uint32_t>(36 + 20 + v1.size());
  header = "HCF1" + LE32(second) + LE32(2) + GuidBytes(cabinet.GetGUID());
  header += LE32(ByteSum(header)) + LE32(BitwiseCrc32(header));
  EXPECT_EQ(ReadFile(cab), header + VersionBlock(1, v1) + VersionBlock(2, v2));
  EXPECT_EQ(cabinet.GetLatestVersion(), 2u);
  EXPECT_EQ(cabinet.GetGUID().IsNull(), 0);
  ASSERT_EQ(cabinet.Close(), 1);

  CHistoryCabinetFile reader;
  ASSERT_EQ(reader.Open(cab.c_str(), 1), 1);
  EXPECT_EQ(reader.GetGUID() == cabinet.GetGUID(), 1);
  EXPECT_EQ(reader.GetLatestVersion(), 2u);
  ASSERT_EQ(reader.GetVersionFile(1, Path("out1").c_str()), 1);
  ASSERT_EQ(reader.GetVersionFile(2, Path("out2").c_str()), 1);
  ASSERT_EQ(reader.GetLatestVersionFile(Path("latest").c_str()), 1);
  EXPECT_EQ(ReadFile(Path("out1")), v1);
  EXPECT_EQ(ReadFile(Path("out2")), v2);
  EXPECT_EQ(ReadFile(Path("latest")), v2);
  // Opened for reading only: nothing can be registered.
  EXPECT_EQ(reader.RegistNewVersion(Path("a.txt").c_str()), 0);
  EXPECT_EQ(reader.GetLatestVersion(), 2u);
}

TEST_F(HistoryCabinetTest, AnEmptyFileIsAVersionToo) {
  const std::string cab = Path("h.hcf");
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
  ASSERT_EQ(cabinet.RegistNewVersion(Source("empty", "").c_str()), 1);
  const std::string bytes = ReadFile(cab);
  ASSERT_EQ(bytes.size(), 56u);
  EXPECT_EQ(ReadLE32(bytes, 44), 0u);  // size
  EXPECT_EQ(ReadLE32(bytes, 48), 1u);  // byte sum of nothing, stored as 1
  EXPECT_EQ(ReadLE32(bytes, 52), 0u);  // CRC-32 of nothing
  WriteFile(Path("out"), "old");
  ASSERT_EQ(cabinet.GetLatestVersionFile(Path("out").c_str()), 1);
  EXPECT_EQ(ReadFile(Path("out")), "");
}

TEST_F(HistoryCabinetTest, EmptyAndDamagedHeadersAreRefused) {
  const std::string cab = Path("h.hcf");
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
  EXPECT_EQ(cabinet.GetLatestVersionFile(Path("out").c_str()), 0);
  ASSERT_EQ(cabinet.Close(), 1);
  EXPECT_EQ(ReadFile(cab), "");
  EXPECT_EQ(cabinet.Open(cab.c_str(), 0), 0);

  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
  ASSERT_EQ(cabinet.RegistNewVersion(Source("a", "abc").c_str()), 1);
  ASSERT_EQ(cabinet.Close(), 1);
  const std::string good = ReadFile(cab);
  for (size_t i = 0; i < 28; ++i) {
    std::string tampered = good;
    tampered[i] = static_cast<char>(tampered[i] ^ 0x40);
    WriteFile(cab, tampered);
    CHistoryCabinetFile other;
    EXPECT_EQ(other.Open(cab.c_str(), 1), 0) << "byte " << i;
    EXPECT_EQ(other.GetLatestVersion(), 0u);
  }
  EXPECT_FALSE(CQFile::IsExist(Path("out").c_str()));
}

TEST_F(HistoryCabinetTest, ADamagedVersionFailsOnlyItsOwnExtraction) {
  const std::string cab = Path("h.hcf");
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
  for (const char* text : {"one", "two two", "three three three"})
    ASSERT_EQ(cabinet.RegistNewVersion(Source("src", text).c_str()), 1);
  ASSERT_EQ(cabinet.Close(), 1);
  std::string bytes = ReadFile(cab);
  const size_t second = 36 + 20 + 3 + 20;
  ASSERT_EQ(bytes.substr(second, 7), "two two");
  bytes[second + 2] = 'X';
  WriteFile(cab, bytes);

  ASSERT_EQ(cabinet.Open(cab.c_str(), 1), 1);
  WriteFile(Path("out"), "kept");
  EXPECT_EQ(cabinet.GetVersionFile(2, Path("out").c_str()), 0);
  EXPECT_EQ(ReadFile(Path("out")), "kept");  // not replaced by damaged bytes
  EXPECT_EQ(cabinet.GetVersionFile(1, Path("out").c_str()), 1);
  EXPECT_EQ(ReadFile(Path("out")), "one");
  EXPECT_EQ(cabinet.GetVersionFile(3, Path("out").c_str()), 1);
  EXPECT_EQ(ReadFile(Path("out")), "three three three");
  EXPECT_EQ(cabinet.GetLatestVersionFile(Path("latest").c_str()), 1);

  for (DWORD bad : {0u, 4u}) {
    EXPECT_EQ(cabinet.GetVersionFile(bad, Path("none").c_str()), 0);
    EXPECT_FALSE(CQFile::IsExist(Path("none").c_str()));
  }
}

TEST_F(HistoryCabinetTest, AFailedRegistrationKeepsCabinetAndNumbering) {
  for (int before : {0, 1}) {
    SCOPED_TRACE(before);
    const std::string cab = Path("h.hcf");
    CHistoryCabinetFile cabinet;
    ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
    for (int i = 0; i < before; ++i)
      ASSERT_EQ(cabinet.RegistNewVersion(Source("small", "small").c_str()), 1);
    const std::string stored = ReadFile(cab);
    const std::string big = Source("big", std::string(70000, 'b'));
    {
      FileSizeLimit limit(stored.size() + 40);
      EXPECT_EQ(cabinet.RegistNewVersion(big.c_str()), 0);
    }
    EXPECT_EQ(ReadFile(cab), stored);
    EXPECT_EQ(cabinet.GetLatestVersion(), static_cast<DWORD>(before));

    ASSERT_EQ(cabinet.RegistNewVersion(big.c_str()), 1);
    EXPECT_EQ(cabinet.GetLatestVersion(), static_cast<DWORD>(before + 1));
    EXPECT_EQ(ReadLE32(ReadFile(cab), 8), static_cast<std::uint32_t>(before + 1));
    ASSERT_EQ(cabinet.GetVersionFile(before + 1, Path("out").c_str()), 1);
    EXPECT_EQ(ReadFile(Path("out")), std::string(70000, 'b'));
    ASSERT_EQ(cabinet.Close(), 1);
    CHistoryCabinetFile reopened;
    EXPECT_EQ(reopened.Open(cab.c_str(), 1), 1);
  }
}

TEST_F(HistoryCabinetTest, ForgedSizesAndOffsetsEndTheSearch) {
  // Header checks that add up around a latest offset beyond the file and a
  // version whose size runs far past the end.
  std::string header = "HCF1" + LE32(100000) + LE32(3) + std::string(16, '\x11');
  header += LE32(ByteSum(header)) + LE32(BitwiseCrc32(header));
  const std::string cab = Path("forged.hcf");
  WriteFile(cab, header + "CVH1" + LE32(1) + LE32(0xFFFFFFF0u) + LE32(1) + LE32(0) + "tail");
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Open(cab.c_str(), 1), 1);
  EXPECT_EQ(cabinet.GetLatestVersion(), 3u);
  EXPECT_EQ(cabinet.GetLatestVersionFile(Path("out").c_str()), 0);
  EXPECT_EQ(cabinet.GetVersionFile(1, Path("out").c_str()), 0);
  EXPECT_EQ(cabinet.GetVersionFile(3, Path("out").c_str()), 0);
  EXPECT_FALSE(CQFile::IsExist(Path("out").c_str()));
}

TEST_F(HistoryCabinetTest, CopiesCarryTheHeaderButNotTheOpenFile) {
  const std::string cab = Path("h.hcf");
  CHistoryCabinetFile cabinet;
  ASSERT_EQ(cabinet.Create(cab.c_str()), 1);
  ASSERT_EQ(cabinet.RegistNewVersion(Source("a", "abc").c_str()), 1);
  CHistoryCabinetFile copy(cabinet);
  EXPECT_EQ(copy.GetGUID() == cabinet.GetGUID(), 1);
  EXPECT_EQ(copy.GetLatestVersion(), 1u);
  EXPECT_EQ(copy.RegistNewVersion(Path("a").c_str()), 0);  // closed
  EXPECT_EQ(cabinet.RegistNewVersion(Path("a").c_str()), 1);
}

// ---- CHistoryRenewInfo ----

std::string Archived(const CHistoryRenewInfo& info) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    const_cast<CHistoryRenewInfo&>(info).Serialize(ar);
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.Detach();
  return std::string(bytes.begin(), bytes.end());
}

void Load(CHistoryRenewInfo& info, const std::string& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  info.Serialize(ar);
  ar.Close();
}

TEST(HistoryRenewInfoTest, ArchiveFormByHandAndRoundTrip) {
  CHistoryRenewInfo info;
  EXPECT_EQ(info.GetRenewDateTime().GetYear(), 2001);
  EXPECT_EQ(static_cast<double>(info.GetRenewDateTime()), 36892.0);
  info.SetRenewDateTime(COleDateTime(36892.5));
  info.SetFileName("a.tda");
  info.SetOperator("Sato");
  info.SetComment("recalculated");

  const double day = 36892.5;
  char dayBytes[8];
  std::memcpy(dayBytes, &day, 8);  // little-endian host, as archives are
  const std::string expected = std::string("\x10", 1) + "HistoryRenewInfo" + "\x04" + "1.00" +
                               LE32(0) + std::string(dayBytes, 8) + "\x05" + "a.tda" + "\x04" +
                               "Sato" + "\x0C" + "recalculated";
  EXPECT_EQ(Archived(info), expected);

  CHistoryRenewInfo back;
  Load(back, expected);
  EXPECT_EQ(back == info, 1);
  EXPECT_EQ(back != info, 0);
}

TEST(HistoryRenewInfoTest, OtherTagsOrVersionsReadNothing) {
  CHistoryRenewInfo source;
  source.SetOperator("Sato");
  const std::string good = Archived(source);
  for (auto [from, to] : {std::pair{"1.00", "1.01"}, {"HistoryRenewInfo", "HistoryRenewInfX"}}) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), std::strlen(to), to);
    CHistoryRenewInfo target;
    target.SetOperator("kept");
    Load(target, bytes);
    EXPECT_EQ(std::string(target.GetOperator()), "kept") << to;
  }
}

TEST(HistoryRenewInfoTest, EqualityLooksAtEveryField) {
  const CHistoryRenewInfo base;
  CHistoryRenewInfo other;
  EXPECT_EQ(other == base, 1);
  other.SetComment("c");
  EXPECT_EQ(other != base, 1);
  other = base;
  other.SetOperator("SATO");
  CHistoryRenewInfo lower = base;
  lower.SetOperator("sato");
  EXPECT_EQ(other == lower, 0);  // case counts
  other = base;
  COleDateTime invalid = base.GetRenewDateTime();
  invalid.SetStatus(COleDateTime::invalid);
  other.SetRenewDateTime(invalid);
  EXPECT_EQ(other == base, 0);
  other = base;
  other.SetFileName("x");
  EXPECT_EQ(other == base, 0);
}

}  // namespace
