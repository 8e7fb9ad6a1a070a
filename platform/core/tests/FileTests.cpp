#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "File.h"
#include "TestSupport.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
  }

  std::string PathOf(const char* name) const { return dir_ + "/" + name; }
  void WriteRaw(const std::string& path, const std::string& data) {
    std::ofstream(path, std::ios::binary) << data;
  }
  std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  orv::test::TempFolder folder_{"orv-file"};
  std::string dir_;
};

TEST_F(FileTest, OpenFailuresReportCauseErrnoAndName) {
  const std::string missing = PathOf("missing.tda");
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead | CFile::shareExclusive, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(error.m_lOsError, ENOENT);
  EXPECT_EQ(error.m_strFileName, missing.c_str());
  EXPECT_FALSE(file.IsOpen());

  try {
    CFile thrown(missing.c_str(), CFile::modeRead);
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  }

  // A folder is no file; neither is a FIFO, whose open must not wait for a writer.
  EXPECT_FALSE(file.Open(dir_.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  const std::string fifo = PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(file.Open(fifo.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);

  const std::string inFile = PathOf("plain") + "/below";
  WriteRaw(PathOf("plain"), "x");
  EXPECT_FALSE(file.Open(inFile.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);
}

TEST_F(FileTest, ReadWriteSeekAndLength) {
  const std::string path = PathOf("data.bin");
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetLength(), 10u);
  EXPECT_EQ(file.GetPosition(), 10u);

  char buf[16] = {};
  EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
  EXPECT_EQ(file.Read(buf, 16), 4u);  // short only at the end
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_EQ(file.Read(buf, 16), 0u);
  EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
  EXPECT_EQ(file.Seek(3, CFile::current), 5u);
  EXPECT_EQ(file.Read(buf, 1), 1u);
  EXPECT_EQ(buf[0], '5');
  file.SeekToBegin();
  EXPECT_EQ(file.GetPosition(), 0u);
  EXPECT_EQ(file.SeekToEnd(), 10u);

  try {
    file.Seek(-11, CFile::end);
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::badSeek);
  }

  file.SetLength(4);
  EXPECT_EQ(file.GetLength(), 4u);
  file.SetLength(6);
  file.Flush();
  file.Close();
  EXPECT_EQ(ReadRaw(path), std::string("0123\0\0", 6));
  file.Close();  // closing twice is harmless
}

// Reads by position: a regular file reads, seeks and tells its position as
// with plain reads; a folder or a pipe opens (no type check, no wait for a
// writer) and its first read is refused.
TEST_F(FileTest, ReadByPosition) {
  const std::string path = PathOf("data.bin");
  WriteRaw(path, "0123456789");
  CFile file(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::osReadByPosition);
  char buf[16] = {};
  EXPECT_EQ(file.Read(buf, 3), 3u);
  EXPECT_EQ(std::string(buf, 3), "012");
  EXPECT_EQ(file.GetPosition(), 3u);
  EXPECT_EQ(file.Seek(2, CFile::current), 5u);
  EXPECT_EQ(file.Read(buf, 2), 2u);
  EXPECT_EQ(std::string(buf, 2), "56");
  EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
  EXPECT_EQ(file.Read(buf, 16), 3u);
  EXPECT_EQ(std::string(buf, 3), "789");
  EXPECT_EQ(file.Read(buf, 16), 0u);
  EXPECT_EQ(file.Seek(1, CFile::begin), 1u);
  EXPECT_EQ(file.Seek(-1, CFile::current), 0u);
  EXPECT_THROW(file.Seek(-1, CFile::current), CFileException);
  EXPECT_EQ(file.GetPosition(), 0u);
  EXPECT_EQ(file.Read(buf, 4), 4u);
  EXPECT_EQ(std::string(buf, 4), "0123");
  EXPECT_THROW(file.Write("x", 1), CFileException);
  file.Close();
  // Held exclusively meanwhile, as any read open.
  CFile other;
  CFileException error;
  file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive | CFile::osReadByPosition);
  EXPECT_FALSE(other.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive, &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  file.Close();

  const std::string fifo = PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "abc", 3), 3);
  for (const std::string& notAFile : {dir_, fifo}) {
    SCOPED_TRACE(notAFile);
    CFile odd;
    ASSERT_TRUE(odd.Open(notAFile.c_str(), CFile::modeRead | CFile::osReadByPosition));
    try {
      odd.Read(buf, 16);
      FAIL() << "no exception";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
  }
  ::close(writer);
  // Writing opens keep the type check.
  EXPECT_FALSE(file.Open(fifo.c_str(), CFile::modeReadWrite | CFile::osReadByPosition, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncate) {
  const std::string path = PathOf("doc.tda");
  WriteRaw(path, "old contents");
  {
    CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(keep.GetLength(), 12u);
  }
  EXPECT_EQ(ReadRaw(path), "old contents");
  {
    CFile cut(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    cut.Write("new", 3);
  }
  EXPECT_EQ(ReadRaw(path), "new");
}

TEST_F(FileTest, WritingToAReadOnlyOpenIsRefused) {
  const std::string path = PathOf("ro.bin");
  WriteRaw(path, "abc");
  CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
  try {
    file.Write("x", 1);
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
  }
  EXPECT_EQ(ReadRaw(path), "abc");
}

// Locks of two opens conflict also inside one process (distinct open file
// descriptions), so the share-mode table can be checked here.
TEST_F(FileTest, ShareModesBetweenTwoOpens) {
  const std::string path = PathOf("shared.tda");
  WriteRaw(path, "payload");
  const UINT rd = CFile::modeRead, wr = CFile::modeWrite, rw = CFile::modeReadWrite;
  struct Case {
    UINT first, second;
    bool secondOpens;
  } cases[] = {
      {rd | CFile::shareExclusive, rd | CFile::shareExclusive, false},
      {rd | CFile::shareExclusive, rd | CFile::shareDenyNone, false},
      {rd | CFile::shareDenyWrite, rd | CFile::shareDenyWrite, true},
      {rd | CFile::shareDenyWrite, wr | CFile::shareExclusive, false},
      {rd | CFile::shareDenyWrite, rd | CFile::shareDenyNone, true},
      {wr | CFile::shareDenyWrite, wr | CFile::shareDenyWrite, false},
      {rd | CFile::shareDenyNone, rw | CFile::shareDenyNone, true},
      {rw | CFile::shareDenyNone, rd | CFile::shareExclusive, false},
      {rd | CFile::shareCompat, rd | CFile::shareDenyNone, false},
      {rd | CFile::shareDenyRead, rd | CFile::shareDenyWrite, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.first << " then " << c.second);
    CFile first;
    ASSERT_TRUE(first.Open(path.c_str(), c.first));
    CFile second;
    CFileException error;
    EXPECT_EQ(second.Open(path.c_str(), c.second, &error), c.secondOpens ? TRUE : FALSE);
    if (!c.secondOpens) {
      EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
      first.Close();  // the lock goes with the first open
      EXPECT_TRUE(second.Open(path.c_str(), c.second));
    }
  }
}

TEST_F(FileTest, RefusedCreateLeavesTheHeldFileIntact) {
  const std::string path = PathOf("held.tda");
  WriteRaw(path, "stored document");
  CFile reader(path.c_str(), CFile::modeRead | CFile::shareExclusive);
  CFile writer;
  CFileException error;
  EXPECT_FALSE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive,
                           &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  EXPECT_EQ(ReadRaw(path), "stored document");
}

// Runs body in a child process and answers its exit code.
template <typename Body>
int InChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(FileTest, ShareModesAcrossProcesses) {
  const std::string path = PathOf("across.tda");
  WriteRaw(path, "x");
  int toChild[2], toParent[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(toParent), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    CFile file;
    const BOOL ok = file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive);
    char c = ok ? 'y' : 'n';
    (void)!write(toParent[1], &c, 1);
    (void)!read(toChild[0], &c, 1);  // hold the file until told
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(toParent[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');

  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive,
                         &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  EXPECT_EQ(error.m_lOsError, EWOULDBLOCK);
  EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));

  (void)!write(toChild[1], "q", 1);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
  file.Close();
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);

  // Two readers that deny writing share the file.
  CFile reader(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
  EXPECT_EQ(InChild([&] {
              CFile other;
              return other.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite) ? 0 : 1;
            }),
            0);
}

TEST_F(FileTest, ShortWriteAtTheSizeLimitIsDiskFull) {
  const std::string path = PathOf("full.bin");
  const int code = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::vector<char> data(4000, 'd');
    try {
      CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
      file.Write(data.data(), static_cast<UINT>(data.size()));
    } catch (const CFileException& e) {
      return e.m_cause == CFileException::diskFull ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(FileTest, StatusOfFilesAndFolders) {
  const std::string path = PathOf("status.txt");
  WriteRaw(path, "12345");
  const time_t now = time(nullptr);
  CFileStatus st;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), st));
  EXPECT_EQ(st.m_size, 5u);
  EXPECT_EQ(st.m_attribute, CFile::normal);
  EXPECT_LE(std::abs(st.m_mtime.GetTime() - now), 5);
  EXPECT_EQ(st.m_szFullName, path.c_str());

  ASSERT_TRUE(CFile::GetStatus(dir_.c_str(), st));
  EXPECT_TRUE(st.m_attribute & CFile::directory);

  const std::string hidden = PathOf(".hidden");
  WriteRaw(hidden, "");
  ASSERT_EQ(chmod(hidden.c_str(), 0444), 0);
  ASSERT_TRUE(CFile::GetStatus(hidden.c_str(), st));
  EXPECT_EQ(st.m_attribute, CFile::hidden | CFile::readOnly);

  EXPECT_FALSE(CFile::GetStatus(PathOf("nothing").c_str(), st));
  EXPECT_FALSE(CFile::GetStatus("", st));

  // A relative name gives the absolute, normalised path.
  std::filesystem::create_directory(PathOf("sub"));
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  const BOOL found = CFile::GetStatus("./sub/../status.txt", st);
  std::filesystem::current_path(cwd);
  ASSERT_TRUE(found);
  EXPECT_EQ(st.m_szFullName, path.c_str());
}

TEST_F(FileTest, PathNameAndTitle) {
  const std::string path = PathOf("result.001.tda");
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(file.GetFilePath(), path.c_str());
  EXPECT_EQ(file.GetFileName(), "result.001.tda");
  EXPECT_EQ(file.GetFileTitle(), "result.001");
}

TEST_F(FileTest, RemoveAndRename) {
  const std::string a = PathOf("a.tda"), b = PathOf("b.tda");
  WriteRaw(a, "A");
  WriteRaw(b, "B");
  try {
    CFile::Rename(a.c_str(), b.c_str());
    FAIL() << "an existing target was replaced";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_EQ(e.m_lOsError, EEXIST);
  }
  EXPECT_EQ(ReadRaw(a), "A");
  EXPECT_EQ(ReadRaw(b), "B");

  CFile::Remove(b.c_str());
  CFile::Rename(a.c_str(), b.c_str());
  EXPECT_EQ(ReadRaw(b), "A");
  EXPECT_FALSE(std::filesystem::exists(a));

  try {
    CFile::Remove(a.c_str());
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_strFileName, a.c_str());
  }
  try {
    CFile::Remove(dir_.c_str());
    FAIL() << "a folder was removed";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
  }
}

TEST(MemFileTest, GrowsSeeksAndHandsOverItsBytes) {
  CMemFile file(4);
  file.Write("abcdef", 6);
  EXPECT_EQ(file.GetLength(), 6u);
  file.Seek(8, CFile::begin);
  file.Write("z", 1);  // the gap reads as zeros
  char buf[16] = {};
  file.SeekToBegin();
  EXPECT_EQ(file.Read(buf, sizeof buf), 9u);
  EXPECT_EQ(std::string(buf, 9), std::string("abcdef\0\0z", 9));

  try {
    file.Seek(-1, CFile::begin);
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::badSeek);
  }

  file.SetLength(3);
  EXPECT_EQ(file.GetPosition(), 3u);
  const std::vector<BYTE> bytes = file.Detach();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
  EXPECT_EQ(file.GetLength(), 0u);

  CMemFile reader("xyz", 3);
  EXPECT_EQ(reader.Read(buf, 2), 2u);
  EXPECT_EQ(reader.Read(buf, 5), 1u);
  EXPECT_EQ(buf[0], 'z');
}

}  // namespace
