#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "DesktopServices.h"
#include "ModulePath.h"
#include "ORVLIB10.h"
#include "ProcessTestSupport.h"
#include "QFile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// CRC-32/BZIP2 bit by bit, without a table: the reference for the file CRC.
DWORD ReferenceCrc(const std::string& data) {
  DWORD reg = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    reg ^= static_cast<DWORD>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) reg = (reg & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
  }
  return ~reg;
}

class QFileTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.Set("TMPDIR", dir_.Path()); }
  void TearDown() override { orv::ResetLocaleSettings(); }

  std::string Make(const std::string& name, const std::string& data) const {
    const std::string path = dir_ / name;
    EXPECT_TRUE(orv::WriteFileAtomically(path, data));
    return path;
  }
  static std::string Read(const std::string& path) {
    std::string data;
    orv::ReadWholeFile(path, data);
    return data;
  }
  size_t Entries() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_.Path())) ++n;
    return n;
  }

  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

TEST_F(QFileTest, ChecksumsOfFiles) {
  DWORD value = 0;
  const std::string check = Make("check", "123456789");
  ASSERT_EQ(CQFile::GetFileCRC(check.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 0xFC891918u);
  ASSERT_EQ(CQFile::GetFileSum(check.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 477u);  // '1' + ... + '9'

  const std::string empty = Make("empty", "");
  ASSERT_EQ(CQFile::GetFileCRC(empty.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 0u);
  ASSERT_EQ(CQFile::GetFileSum(empty.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 1u);
  const std::string zeros = Make("zeros", std::string(100, '\0'));
  ASSERT_EQ(CQFile::GetFileSum(zeros.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 1u);
  // 257 bytes of 0xFF wrap around to a sum of 257 * 255.
  const std::string ff = Make("ff", std::string(257, '\xFF'));
  ASSERT_EQ(CQFile::GetFileSum(ff.c_str(), &value, 0), 1);
  EXPECT_EQ(value, 257u * 255u);

  EXPECT_EQ(CQFile::GetFileCRC((dir_ / "missing").c_str(), &value, 0), 0);
  EXPECT_EQ(CQFile::CRCTable[1], 0x04C11DB7u);
  EXPECT_EQ(CQFile::CRCTable[128], 0x690CE0EEu);
}

TEST_F(QFileTest, ChecksumsOfAPrefixKeepThePosition) {
  std::string data;
  for (int i = 0; i < 5000; ++i) data += static_cast<char>((i * 7) & 0xFF);
  CQFile file;
  ASSERT_TRUE(file.Open(Make("data", data).c_str(), CFile::modeRead));
  file.Seek(1234, CFile::begin);
  DWORD value = 0;
  ASSERT_EQ(file.GetFileCRC(&value, 0), 1);
  EXPECT_EQ(value, ReferenceCrc(data));
  ASSERT_EQ(file.GetFileCRC(&value, 2049), 1);
  EXPECT_EQ(value, ReferenceCrc(data.substr(0, 2049)));
  ASSERT_EQ(file.GetFileCRC(&value, 9000), 1);  // more than the file: the whole file
  EXPECT_EQ(value, ReferenceCrc(data));
  ASSERT_EQ(file.GetFileSum(&value, 3), 1);
  EXPECT_EQ(value, 0u + 7 + 14);
  EXPECT_EQ(file.GetPosition(), 1234u);
}

TEST_F(QFileTest, FindsByteSequences) {
  std::string data(70000, 'a');
  data.replace(1020, 8, "NEEDLE!!");       // across the first 1024-byte block
  data.replace(65534, 6, "second");        // across a 64 KiB read
  data.replace(data.size() - 3, 3, "END");
  CQFile file;
  ASSERT_TRUE(file.Open(Make("hay", data).c_str(), CFile::modeRead));
  file.Seek(5, CFile::begin);
  EXPECT_EQ(file.Find("NEEDLE", 6), 1);
  EXPECT_EQ(file.GetPosition(), 1026u);  // behind the match
  EXPECT_EQ(file.Find("second", 6), 1);
  EXPECT_EQ(file.GetPosition(), 65540u);
  file.Seek(10, CFile::begin);
  EXPECT_EQ(file.Find("absent", 6), 0);
  EXPECT_EQ(file.GetPosition(), 10u);
  EXPECT_EQ(file.Find("aaab", 4), 0);
  EXPECT_EQ(file.Find("", 0), 0);
  EXPECT_EQ(file.Find("END", 3), 1);
  EXPECT_EQ(file.GetPosition(), data.size());
}

TEST(QFilePathTest, JoinsAndSplitsLinuxAndWindowsStylePaths) {
  orv::SetACP(932);
  const std::string show = "\x95\x5C";  // a character whose trail byte is '\'
  const struct {
    const char* folder;
    const char* name;
    std::string path;
  } joins[] = {{"", "a.txt", "a.txt"},
               {"C:\\dir\\", "a.txt", "C:\\dir\\a.txt"},
               {"C:\\dir", "a.txt", "C:\\dir/a.txt"},
               {"/data", "a.txt", "/data/a.txt"},
               {"/data/", "a.txt", "/data/a.txt"},
               {"/\x95\x5C", "a.txt", "/" + show + "/a.txt"}};
  for (const auto& j : joins) EXPECT_EQ(CQFile::BuildFilePath(j.folder, j.name), j.path.c_str()) << j.folder;

  const struct {
    std::string path, folder, name;
  } splits[] = {{"a/b/c.txt", "a/b", "c.txt"},
                {"C:\\dir\\a.txt", "C:\\dir", "a.txt"},
                {"C:\\dir/sub\\a.txt", "C:\\dir/sub", "a.txt"},
                {"name.tda", "name.tda", "name.tda"},
                {"/x.tda", "", "x.tda"},
                {"/data/" + show + ".tda", "/data", show + ".tda"}};
  for (const auto& s : splits) {
    EXPECT_EQ(CQFile::GetFolderFromPath(s.path.c_str()), s.folder.c_str()) << s.path;
    EXPECT_EQ(CQFile::GetFilenameFromPath(s.path.c_str()), s.name.c_str()) << s.path;
  }

  const struct {
    const char* path;
    const char* ext;
    const char* shortExt;
    const char* withoutExt;
  } exts[] = {{"README", "README", "", "README"},
              {"a.tda", "tda", "tda", "a"},
              {"/data/a.tda7", "tda7", "", "/data/a"},  // the point is fifth from the end
              {"archive.backup", "backup", "", "archive"},
              {"x.a", "a", "a", "x"},
              {".tda", ".tda", "", ".tda"},
              {"/data.d/README", "d/README", "", "/data.d/README"},
              {"C:\\dir.x\\file", "x\\file", "", "C:\\dir"}};
  for (const auto& e : exts) {
    EXPECT_EQ(CQFile::GetFileExt(e.path), e.ext) << e.path;
    EXPECT_EQ(CQFile::GetFileShortExt(e.path), e.shortExt) << e.path;
    EXPECT_EQ(CQFile::DeleteFileExt(e.path), e.withoutExt) << e.path;
  }

  EXPECT_EQ(CQFile::BuildFileName("result", "csv"), "result.csv");
  EXPECT_EQ(CQFile::BuildFileName("result.", "csv"), "result.csv");
  EXPECT_EQ(CQFile::BuildFileName("", "csv"), "");

  for (const char* bad : {"a\\b", "a/b", "a:b", "a,b", "a;b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
    EXPECT_EQ(CQFile::IsCorrectFilename(bad), 0) << bad;
  EXPECT_EQ(CQFile::IsCorrectFilename("PT-83 result (1).tda"), 1);
  EXPECT_EQ(CQFile::IsCorrectFilename((show + ".tda").c_str()), 1);
  EXPECT_EQ(CQFile::IsDots("."), 1);
  EXPECT_EQ(CQFile::IsDots(".."), 1);
  EXPECT_EQ(CQFile::IsDots("..."), 0);
}

TEST(QFileModuleTest, TheModuleIniLiesBesideTheModule) {
  char resolved[PATH_MAX];
  ASSERT_NE(::realpath("/proc/self/exe", resolved), nullptr);
  const std::string program = resolved;
  EXPECT_EQ(CQFile::GetModuleFilePath(nullptr), program.c_str());
  EXPECT_EQ(CQFile::GetModuleIniFile(nullptr), (program + ".ini").c_str());
  EXPECT_EQ(CQFile::GetModuleFolder(nullptr), program.substr(0, program.rfind('/')).c_str());

  const HMODULE library = orv::ModuleFromAddress(reinterpret_cast<const void*>(&CQFile::IsDots));
  const CString ini = CQFile::GetModuleIniFile(library);
  EXPECT_EQ(CQFile::GetFilenameFromPath(ini), "ORVLIB10.ini");
  EXPECT_EQ(CQFile::GetFolderFromPath(ini), CQFile::GetModuleFolder(library));

  CString current;
  ASSERT_EQ(CQFile::GetCurrentDirectoryA(current), 1);
  EXPECT_EQ(current, fs::current_path().string().c_str());
}

TEST_F(QFileTest, TemporaryFilesAndCloseTo) {
  EXPECT_EQ(CQFile::GetTempFolder(), (dir_.Path() + "/").c_str());
  const CString unique = CQFile::GetTempFilename(dir_.Path().c_str(), "rep");
  ASSERT_FALSE(unique.IsEmpty());
  EXPECT_TRUE(CQFile::GetFilenameFromPath(unique).Left(3) == "rep");
  EXPECT_EQ(CQFile::IsExist(unique), 1);
  EXPECT_NE(CQFile::GetTempFilePath("rep"), unique);
  EXPECT_EQ(CQFile::GetTempFilename((dir_ / "missing").c_str(), "rep"), "");

  CString tempPath;
  {
    CQFile temp;
    ASSERT_EQ(temp.CreateTempFile("csv", TRUE), 1);
    tempPath = temp.GetFilePath();
    temp.Write("abc", 3);
    EXPECT_EQ(CQFile::IsExist(tempPath), 1);
  }  // deleted when closed by the destructor
  EXPECT_EQ(CQFile::IsExist(tempPath), 0);

  const std::string destination = Make("out.csv", "old contents");
  CQFile temp;
  ASSERT_EQ(temp.CreateTempFile("csv", TRUE), 1);
  tempPath = temp.GetFilePath();
  temp.Write("new", 3);
  ASSERT_EQ(temp.CloseTo(destination.c_str()), 1);
  EXPECT_EQ(Read(destination), "new");
  EXPECT_EQ(CQFile::IsExist(tempPath), 0);
  EXPECT_EQ(temp.IsOpen(), 0);
  EXPECT_EQ(temp.CloseTo(destination.c_str()), 1);  // not open

  ASSERT_EQ(temp.CreateTempFile("csv", FALSE), 1);
  tempPath = temp.GetFilePath();
  EXPECT_EQ(temp.CloseTo((dir_ / "no/such/folder/x").c_str()), 0);
  EXPECT_EQ(temp.GetLastError(), CQFile::errorCloseTo);
  EXPECT_EQ(CQFile::IsExist(tempPath), 1);  // nothing lost

  // Closing a file onto its own path keeps it.
  CQFile same;
  ASSERT_TRUE(same.Open(destination.c_str(), CFile::modeReadWrite));
  ASSERT_EQ(same.CloseTo(destination.c_str()), 1);
  EXPECT_EQ(Read(destination), "new");

  ASSERT_TRUE(same.Open(destination.c_str(), CFile::modeReadWrite));
  ASSERT_EQ(same.CloseToDestroy(), 1);
  EXPECT_EQ(CQFile::IsExist(destination.c_str()), 0);

  env_.Set("TMPDIR", (dir_ / "missing").c_str());
  CQFile failing;
  EXPECT_EQ(failing.CreateTempFile("x", TRUE), 0);
  EXPECT_EQ(failing.GetLastError(), CQFile::errorTempFile);
}

TEST_F(QFileTest, BlockCopiesBetweenFiles) {
  const std::string source = Make("source", "0123456789");
  CQFile file;
  ASSERT_TRUE(file.Open((dir_ / "target").c_str(), CFile::modeCreate | CFile::modeReadWrite));
  file.WriteFromFile(source.c_str(), 3, 4);
  file.WriteFromFile(source.c_str(), 8, 0xFFFFFFFFu);
  EXPECT_THROW(file.WriteFromFile(source.c_str(), 5, 20), CFileException);
  EXPECT_THROW(file.WriteFromFile((dir_ / "missing").c_str(), 0, 1), CFileException);
  file.SeekToBegin();
  const std::string destination = Make("destination", "abcdefghij");
  file.ReadToFile(destination.c_str(), 6);
  EXPECT_EQ(Read(destination), "345689ghij");  // written over the start, not cut
  EXPECT_THROW(file.ReadToFile(destination.c_str(), 100), CFileException);
  EXPECT_THROW(file.ReadToFile((dir_ / "missing").c_str(), 1), CFileException);
}

TEST_F(QFileTest, ComparesExistsAndSizes) {
  const std::string a = Make("a", std::string(3000, 'x'));
  const std::string b = Make("b", std::string(3000, 'x'));
  std::string other(3000, 'x');
  other[2999] = 'y';
  const std::string c = Make("c", other);
  const std::string d = Make("d", std::string(2999, 'x'));
  EXPECT_EQ(CQFile::CompareFile(a.c_str(), b.c_str()), 1);
  EXPECT_EQ(CQFile::CompareFile(a.c_str(), c.c_str()), 0);
  EXPECT_EQ(CQFile::CompareFile(a.c_str(), d.c_str()), 0);
  EXPECT_EQ(CQFile::CompareFile(a.c_str(), (dir_ / "missing").c_str()), 0);

  DWORD size = 0;
  EXPECT_EQ(CQFile::GetFileSize(a.c_str(), &size), 1);
  EXPECT_EQ(size, 3000u);
  EXPECT_EQ(CQFile::GetFileSize((dir_ / "missing").c_str(), &size), 0);
  EXPECT_EQ(CQFile::IsExist(a.c_str()), 1);
  EXPECT_EQ(CQFile::IsExist(dir_.Path().c_str()), 1);
  EXPECT_EQ(CQFile::IsExist((dir_ / "missing").c_str()), 0);

  EXPECT_EQ(CQFile::IsCanOverwrite((dir_ / "missing").c_str()), 1);
  EXPECT_EQ(CQFile::IsCanOverwrite(a.c_str()), 1);
  EXPECT_EQ(Read(a), std::string(3000, 'x'));  // opened, not cut
  EXPECT_EQ(CQFile::IsCanOverwrite(dir_.Path().c_str()), 0);
  CFile held;
  ASSERT_TRUE(held.Open(a.c_str(), CFile::modeRead | CFile::shareExclusive));
  EXPECT_EQ(CQFile::IsCanOverwrite(a.c_str()), 0);
}

TEST_F(QFileTest, CreatesAndRemovesFolderTrees) {
  const fs::path before = fs::current_path();
  const std::string nested = dir_.Path() + "\\data\\2024/" + "\x95\x5C";
  orv::SetACP(932);
  ASSERT_EQ(CQFile::CreateDirectories(nested.c_str()), 1);
  EXPECT_TRUE(fs::is_directory(dir_.Path() + "/data/2024/\x95\x5C"));
  EXPECT_EQ(CQFile::CreateDirectories(nested.c_str()), 1);
  EXPECT_EQ(fs::current_path(), before);
  Make("file", "x");
  EXPECT_EQ(CQFile::CreateDirectories((dir_ / "file/sub").c_str()), 0);

  // A link inside the tree is removed; what it points to stays.
  const std::string outside = Make("outside.txt", "keep");
  fs::create_directories(dir_ / "tree/a/b");
  Make("tree/a/b/deep.txt", "x");
  Make("tree/top.txt", "x");
  fs::create_symlink(dir_.Path(), dir_ / "tree/a/link");
  ASSERT_EQ(CQFile::DelTree((dir_ / "tree").c_str()), 1);
  EXPECT_FALSE(fs::exists(dir_ / "tree"));
  EXPECT_EQ(Read(outside), "keep");
  EXPECT_EQ(CQFile::DelTree((dir_ / "tree").c_str()), 1);  // already gone
  EXPECT_EQ(CQFile::DelTree(outside.c_str()), 0);         // not a folder
}

TEST_F(QFileTest, DeletesFilesByWildcard) {
  for (const char* name : {"x.tda", "Y.TDA", "z.tda7", "a.txt", "abc"}) Make(name, "x");
  fs::create_directory(dir_ / "d.tda");
  EXPECT_EQ(CQFile::DeleteFiles((dir_ / "*.tda").c_str()), 1);
  EXPECT_FALSE(fs::exists(dir_ / "x.tda"));
  EXPECT_FALSE(fs::exists(dir_ / "Y.TDA"));
  EXPECT_TRUE(fs::exists(dir_ / "z.tda7"));
  EXPECT_TRUE(fs::is_directory(dir_ / "d.tda"));
  EXPECT_EQ(CQFile::DeleteFiles((dir_ / "ab?.*").c_str()), 1);
  EXPECT_FALSE(fs::exists(dir_ / "abc"));
  EXPECT_EQ(CQFile::DeleteFiles((dir_ / "*.*").c_str()), 1);
  EXPECT_EQ(Entries(), 1u);  // the folder d.tda
  EXPECT_EQ(CQFile::DeleteFiles((dir_ / "missing/*.*").c_str()), 1);
}

TEST_F(QFileTest, MovesFiles) {
  const std::string source = Make("source.tda", "result");
  const std::string target = dir_ / "new/folder/target.tda";
  ASSERT_EQ(CQFile::MoveFileA(source.c_str(), target.c_str(), 0), 1);
  EXPECT_EQ(Read(target), "result");
  EXPECT_EQ(CQFile::IsExist(source.c_str()), 0);

  const std::string other = Make("other.tda", "other");
  EXPECT_EQ(CQFile::MoveFileA(other.c_str(), target.c_str(), 0), 0);
  EXPECT_EQ(Read(target), "result");
  EXPECT_EQ(Read(other), "other");
  ASSERT_EQ(CQFile::MoveFileA(other.c_str(), target.c_str(), 1), 1);
  EXPECT_EQ(Read(target), "other");

  // Onto itself: the file stays.
  EXPECT_EQ(CQFile::MoveFileA(target.c_str(), (dir_ / "new/folder/../folder/target.tda").c_str(), 1), 1);
  EXPECT_EQ(Read(target), "other");
  EXPECT_EQ(CQFile::MoveFileA((dir_ / "missing").c_str(), target.c_str(), 1), 0);

  // A destination without a folder is a name in the current folder.
  const fs::path before = fs::current_path();
  fs::current_path(dir_.Path());
  const int moved = CQFile::MoveFileA(target.c_str(), "plain.tda", 1);
  fs::current_path(before);
  EXPECT_EQ(moved, 1);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "plain.tda"));
}

TEST_F(QFileTest, RestartTimeOperationsHappenNowOrNotAtAll) {
  const std::string source = Make("new.dll", "new");
  const std::string target = Make("old.dll", "old");
  char temporary[64] = "untouched";
  EXPECT_EQ(CQFile::MoveFileReboot(source.c_str(), target.c_str(), temporary, sizeof temporary), 0);
  EXPECT_EQ(Read(target), "new");
  EXPECT_STREQ(temporary, "");
  EXPECT_EQ(Entries(), 1u);  // no temporary file left
  EXPECT_EQ(CQFile::MoveFileReboot((dir_ / "missing").c_str(), target.c_str(), nullptr, 0), -2);

  // A deletion for the next restart is done now, as a deletion tried now is.
  const std::string other = Make("other.dll", "other");
  EXPECT_EQ(CQFile::DeleteFileReboot(target.c_str(), FALSE), 0);
  EXPECT_EQ(CQFile::IsExist(target.c_str()), 0);
  EXPECT_EQ(CQFile::DeleteFileReboot(other.c_str(), TRUE), 0);
  EXPECT_EQ(CQFile::IsExist(other.c_str()), 0);
  EXPECT_EQ(CQFile::DeleteFileReboot((dir_ / "missing").c_str(), FALSE), 0);
  // Only what cannot be deleted answers -2.
  fs::create_directories(dir_ / "folder.dll");
  EXPECT_EQ(CQFile::DeleteFileReboot((dir_ / "folder.dll").c_str(), FALSE), -2);
  EXPECT_EQ(CQFile::DeleteFileReboot((dir_ / "folder.dll").c_str(), TRUE), -2);
}

// A rename needs the source's folder to be writable; where it is not, the
// file is still moved by a copy, and only the source stays behind. The
// check runs as another user, for whom the folder is read-only (a test run
// by root could write it anyway).
TEST_F(QFileTest, AFileWhoseFolderCannotBeWrittenIsMovedByACopy) {
  const std::string in = dir_ / "in";
  const std::string out = dir_ / "out";
  fs::create_directories(in);
  fs::create_directories(out);
  const std::string source = Make("in/source.tda", "result");
  const std::string target = out + "/sub/target.tda";
  ::chmod(dir_.Path().c_str(), 0755);
  ::chmod(source.c_str(), 0644);
  ::chmod(in.c_str(), 0555);
  ::chmod(out.c_str(), 0777);
  const pid_t child = orv::test::ForkChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
    if (::access(in.c_str(), W_OK) == 0) return 11;  // the folder must refuse this user
    return CQFile::MoveFileA(source.c_str(), target.c_str(), 0) == 1 ? 0 : 12;
  });
  EXPECT_EQ(orv::test::WaitChild(child), 0);
  ::chmod(in.c_str(), 0755);
  EXPECT_EQ(Read(target), "result");
  EXPECT_EQ(Read(source), "result");  // its folder kept it
}

TEST_F(QFileTest, ShellServicesOfTheOriginalSystem) {
  EXPECT_EQ(CQFile::CreateShortcut("/bin/true", (dir_ / "link").c_str(), "d"), E_NOTIMPL);
  Make("link.lnk", "x");
  Make("Other.LNK", "x");
  EXPECT_EQ(CQFile::DeleteShortcut((dir_ / "link").c_str()), 1);
  EXPECT_EQ(CQFile::DeleteShortcut((dir_ / "Other.LNK").c_str()), 1);
  EXPECT_EQ(CQFile::DeleteShortcut((dir_ / "link").c_str()), 0);
  CString version = "unchanged";
  EXPECT_EQ(CQFile::GetFileVersion("/proc/self/exe", &version), 0);
  EXPECT_EQ(version, "unchanged");

  orv::SetACP(932);
  EXPECT_EQ(CQFile::GetErrorMessage(4097),
            "\x95\x73\x96\xBE\x82\xC8\x83\x47\x83\x89\x81\x5B\x82\xC5\x82\xB7\x81\x42");
}

TEST_F(QFileTest, FoldersOfTheDesktop) {
  env_.Set("XDG_CONFIG_HOME", dir_ / "config").Set("XDG_CONFIG_DIRS", "/etc/xdg-test:/etc/xdg");
  EXPECT_EQ(CQFile::GetAppDataFolder(), (dir_ / "config/").c_str());
  EXPECT_EQ(CQFile::GetStartupFolder(0), (dir_ / "config/autostart").c_str());
  EXPECT_EQ(CQFile::GetStartupFolder(1), "/etc/xdg-test/autostart");

  CString folder = "/start";
  EXPECT_EQ(CQFile::SelectFolderDialog(folder, "Select", nullptr), 0);  // no desktop here
  EXPECT_EQ(folder, "/start");
  CString seenTitle;
  orv::SetFolderBrowser([&](CString& chosen, const CString& title, CWnd*) {
    seenTitle = title;
    chosen = chosen + "/picked";
    return true;
  });
  {
    ORVLIB10_MANAGE_STATE();
    EXPECT_EQ(CQFile::SelectFolderDialog(folder, 1003u, nullptr), 1);
  }
  orv::SetFolderBrowser(nullptr);
  EXPECT_EQ(folder, "/start/picked");
  EXPECT_EQ(seenTitle, "Unknown");
}

}  // namespace
