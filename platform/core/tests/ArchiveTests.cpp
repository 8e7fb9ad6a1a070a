#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Archive.h"
#include "CodePage.h"
#include "TestSupport.h"

namespace {

using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& body, int bufferSize = 4096) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, bufferSize);
  body(ar);
  ar.Close();
  return file.Detach();
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes TextBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Runs body on a loading archive over the bytes and answers the cause of the
// archive exception it raised (none when it raised nothing).
int LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& body) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  try {
    body(ar);
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return CArchiveException::none;
}

TEST(ArchiveTest, NumbersAreLittleEndianInTheirWidths) {
  const Bytes bytes = Store([](CArchive& ar) {
    ar << BYTE(0x12) << 'A' << true << short(-2) << WORD(0xBEEF) << -2 << UINT(0x01020304)
       << std::int64_t(-2) << std::uint64_t(0x0102030405060708ull) << 1.5f << 1.0 << -2.5
       << 0x1122334455667788ll;
  });
  const Bytes expected = {
      0x12, 0x41, 0x01, 0xFE, 0xFF, 0xEF, 0xBE, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02,
      0x01,                                                                    //
      0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                          // int64 -2
      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                          // uint64
      0x00, 0x00, 0xC0, 0x3F,                                                  // 1.5f
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,                          // 1.0
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0,                          // -2.5
      0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11,                          // long long
  };
  EXPECT_EQ(bytes, expected);

  BYTE b;
  char c;
  bool flag;
  short s;
  WORD w;
  int i;
  UINT u;
  std::int64_t i64;
  std::uint64_t u64;
  float f;
  double d1, d2;
  long long ll;
  EXPECT_EQ(LoadCause(bytes,
                      [&](CArchive& ar) {
                        ar >> b >> c >> flag >> s >> w >> i >> u >> i64 >> u64 >> f >> d1 >> d2 >>
                            ll;
                      }),
            CArchiveException::none);
  EXPECT_EQ(b, 0x12);
  EXPECT_EQ(c, 'A');
  EXPECT_TRUE(flag);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(w, 0xBEEF);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(u, 0x01020304u);
  EXPECT_EQ(i64, -2);
  EXPECT_EQ(u64, 0x0102030405060708ull);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d1, 1.0);
  EXPECT_EQ(d2, -2.5);
  EXPECT_EQ(ll, 0x1122334455667788ll);
}

TEST(ArchiveTest, TextLengthPrefixes) {
  struct Case {
    int length;
    Bytes prefix;
  } cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {300, {0xFF, 0x2C, 0x01}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::string body(static_cast<size_t>(c.length), 'x');
    for (size_t i = 0; i < body.size(); i += 7) body[i] = static_cast<char>('a' + i % 26);
    const CString text(body);
    const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    EXPECT_EQ(bytes, c.prefix + TextBytes(body));

    CString back("previous");
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> back; }), CArchiveException::none);
    EXPECT_EQ(back, text);
  }
  // A literal is text, not a bool.
  EXPECT_EQ(Store([](CArchive& ar) { ar << "ab"; }), (Bytes{0x02, 'a', 'b'}));
}

TEST(ArchiveTest, LoadingAcceptsTheLongerPrefixForms) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* text;
  } cases[] = {
      {"16-bit form for a short text", {0xFF, 0x03, 0x00, 'a', 'b', 'c'}, "abc"},
      {"32-bit form", {0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'h', 'i'}, "hi"},
      {"64-bit form",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 'z'},
       "z"},
      {"UTF-16 text", {0xFF, 0xFE, 0xFF, 0x03, 'h', 0, 'i', 0, 0xE9, 0}, "hi\xE9"},
      {"UTF-16 text, 16-bit length", {0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'q', 0}, "q"},
  };
  orv::SetACP(1252);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CString text;
    EXPECT_EQ(LoadCause(c.bytes, [&](CArchive& ar) { ar >> text; }), CArchiveException::none);
    EXPECT_EQ(text, c.text);
  }
  orv::ResetLocaleSettings();
}

// A text read over one already held: whatever the two lengths, the text
// read is what is held afterwards, from the buffer and across its edge.
TEST(ArchiveTest, TextReadOverAHeldTextReplacesIt) {
  const struct {
    const char* held;
    const char* read;
  } cases[] = {{"0.0000", "1.2345"}, {"0.0000", "12.345"}, {"abc", "abcdef"},
               {"abcdef", "xy"},     {"", "q"},            {"q", ""},
               {"", ""},             {"same", "same"},     {"0123456789abcdefgh", "ZYXWVUTSRQPONMLKJI"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.held) + " <- " + c.read);
    const std::string read = c.read;
    const Bytes bytes = Bytes{static_cast<BYTE>(read.size())} + TextBytes(read);
    for (const std::size_t skip : {std::size_t{0}, std::size_t{126}}) {
      // 126 bytes ahead of it put the text across the edge of a 128-byte buffer.
      const Bytes stream = Bytes(skip, 0) + bytes;
      CMemFile file(stream.data(), static_cast<UINT>(stream.size()));
      CArchive ar(&file, CArchive::load, 128);
      for (std::size_t i = 0; i < skip; ++i) {
        BYTE b;
        ar >> b;
      }
      CString text(c.held);
      ar >> text;
      EXPECT_EQ(text.str(), read);
    }
  }
}

// Looking ahead answers what lies at an offset and consumes nothing; a text
// is measured only in its one-byte and 16-bit length forms, and only when
// it is there whole within the buffer.
TEST(ArchiveTest, LookingAheadConsumesNothing) {
  struct Case {
    const char* what;
    Bytes text;
    size_t bytes;  // TextBytesAt(2)
  } cases[] = {
      {"one-byte form", {0x03, 'a', 'b', 'c'}, 4},
      {"empty text", {0x00}, 1},
      {"16-bit form", {0xFF, 0x03, 0x00, 'a', 'b', 'c'}, 6},
      {"32-bit form", {0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'h', 'i'}, 0},
      {"UTF-16 text", {0xFF, 0xFE, 0xFF, 0x01, 'h', 0}, 0},
      {"ends inside the text", {0x05, 'a', 'b'}, 0},
      {"ends inside the 16-bit length", {0xFF, 0x03}, 0},
      {"nothing there", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes bytes = Bytes{'x', 'y'} + c.text;
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.TextBytesAt(2), c.bytes);
    EXPECT_TRUE(ar.CanReadAt(0, bytes.size()));
    EXPECT_FALSE(ar.CanReadAt(0, bytes.size() + 1));
    EXPECT_FALSE(ar.CanReadAt(static_cast<size_t>(-1), 2));
    EXPECT_TRUE(ar.IsAt(1, "y"));
    EXPECT_FALSE(ar.IsAt(1, "x"));
    EXPECT_FALSE(ar.IsAt(bytes.size(), "x"));
    BYTE first = 0;
    ar >> first;
    EXPECT_EQ(first, 'x');
  }
}

// Unread shows what the buffer holds (read ahead as far as the buffer and
// the stream allow) without consuming it; Skip consumes bytes that are
// there and refuses, reading nothing, bytes that are not.
TEST(ArchiveTest, UnreadAndSkipStayInsideTheBuffer) {
  Bytes bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load, 128);
  std::basic_string_view<BYTE> run = ar.Unread(50);
  ASSERT_GE(run.size(), 50u);
  EXPECT_EQ(run[5], 5);
  EXPECT_THROW(ar.Skip(run.size() + 1), CArchiveException);  // not there: nothing read
  BYTE next = 0;
  ar >> next;
  EXPECT_EQ(next, 0);
  ar.Skip(99);
  ar >> next;
  EXPECT_EQ(next, 100);
  run = ar.Unread(1000);  // as much as the buffer holds, no more than is left
  ASSERT_FALSE(run.empty());
  EXPECT_EQ(run[0], 101);
  EXPECT_LE(run.size(), 199u);
  while (!run.empty()) {
    ar.Skip(run.size());
    run = ar.Unread(1000);
  }
  EXPECT_THROW(ar >> next, CArchiveException);  // all of it skipped
}

// Taking a known prefix and the bytes after it reads both only when the
// prefix matches and every byte after it is there; otherwise nothing moves.
TEST(ArchiveTest, TakeAfterReadsAllOrNothing) {
  const Bytes bytes = {'h', 'd', 1, 2, 3, 4, 9};
  struct Case {
    const char* what;
    std::string_view prefix;
    size_t count;
    bool taken;
  } cases[] = {
      {"prefix and bytes there", "hd", 4, true},
      {"up to the stream's end", "hd", 5, true},
      {"one byte past the end", "hd", 6, false},
      {"another prefix", "hx", 1, false},
      {"prefix longer than the stream", "hd\x01\x02\x03\x04\x09z", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    const BYTE* taken = ar.TakeAfter(c.prefix, c.count);
    ASSERT_EQ(taken != nullptr, c.taken);
    BYTE next = 0;
    if (taken != nullptr) {
      EXPECT_EQ(taken[0], 1);
      if (c.count < 5) {
        ar >> next;
        EXPECT_EQ(next, bytes[2 + c.count]);
      }
    } else {
      ar >> next;
      EXPECT_EQ(next, 'h');
    }
  }
}

TEST(ArchiveTest, DateIsStatusThenDay) {
  COleDateTime date(2.5);
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  const Bytes bytes = Store([&](CArchive& ar) { ar << date << null; });
  const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40,  //
                          2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0};
  EXPECT_EQ(bytes, expected);

  COleDateTime a, b, damaged;
  const Bytes withBadStatus = bytes + Bytes{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
  EXPECT_EQ(LoadCause(withBadStatus, [&](CArchive& ar) { ar >> a >> b >> damaged; }),
            CArchiveException::none);
  EXPECT_EQ(a.m_dt, 2.5);
  EXPECT_EQ(a.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(b.GetStatus(), COleDateTime::null);
  EXPECT_EQ(damaged.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(damaged.m_dt, 1.0);
}

TEST(ArchiveTest, EarlyEndRaisesEndOfFile) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(CArchive&)> body;
  } cases[] = {
      {"int of 3 bytes", {1, 2, 3}, [](CArchive& ar) { int v; ar >> v; }},
      {"double of 7 bytes", {1, 2, 3, 4, 5, 6, 7}, [](CArchive& ar) { double v; ar >> v; }},
      {"date without its day", {0, 0, 0, 0, 1}, [](CArchive& ar) { COleDateTime v; ar >> v; }},
      {"prefix cut short", {0xFF, 0xFF}, [](CArchive& ar) { CString v; ar >> v; }},
      {"text of 70000 with 10 bytes",
       Bytes{0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00} + TextBytes("0123456789"),
       [](CArchive& ar) { CString v; ar >> v; }},
      {"32-bit length near 4 GiB",
       {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'},
       [](CArchive& ar) { CString v; ar >> v; }},
      {"64-bit length beyond any text",
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       [](CArchive& ar) { CString v; ar >> v; }},
      {"UTF-16 text cut short", {0xFF, 0xFE, 0xFF, 0x02, 'h', 0, 'i'},
       [](CArchive& ar) { CString v; ar >> v; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadCause(c.bytes, c.body), CArchiveException::endOfFile);
  }
  // Values read before the end keep what they read.
  int first = 0;
  EXPECT_EQ(LoadCause({7, 0, 0, 0, 1}, [&](CArchive& ar) { int second; ar >> first >> second; }),
            CArchiveException::endOfFile);
  EXPECT_EQ(first, 7);
}

TEST(ArchiveTest, WrongDirectionIsRefused) {
  CMemFile file;
  CArchive storing(&file, CArchive::store);
  int v;
  try {
    storing >> v;
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
  }
  storing.Abort();
  EXPECT_EQ(LoadCause({}, [](CArchive& ar) { ar << 1; }), CArchiveException::readOnly);
}

class ArchiveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    path_ = dir_ + "/doc.tda";
  }
  orv::test::TempFolder folder_{"orv-archive"};
  std::string dir_, path_;
};

// Values that straddle buffer ends, through a real file, with the document
// buffer size and the smallest one.
TEST_F(ArchiveFileTest, ValuesCrossBufferBoundaries) {
  for (int bufferSize : {102400, 128}) {
    SCOPED_TRACE(bufferSize);
    const CString big(std::string(5000, 'q'));
    {
      CFile file(path_.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
      CArchive ar(&file, CArchive::store, bufferSize);
      for (int i = 0; i < 300; ++i) ar << i << static_cast<double>(i) / 4 << big.Left(i);
      ar << big;
      ar.Close();
      file.Close();
    }
    CFile file(path_.c_str(), CFile::modeRead | CFile::shareExclusive);
    CArchive ar(&file, CArchive::load, bufferSize);
    for (int i = 0; i < 300; ++i) {
      int n;
      double d;
      CString s;
      ar >> n >> d >> s;
      ASSERT_EQ(n, i);
      ASSERT_EQ(d, static_cast<double>(i) / 4);
      ASSERT_EQ(s.GetLength(), i);
    }
    CString last;
    ar >> last;
    EXPECT_EQ(last, big);
    BYTE extra;
    EXPECT_EQ(ar.Read(&extra, 1), 0u);
  }
}

TEST_F(ArchiveFileTest, ClosingALoadingArchiveLeavesTheFileAtItsPosition) {
  {
    CFile file(path_.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write("\x01\x00\x00\x00\x02\x00\x00\x00", 8);
  }
  CFile file(path_.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  int v = 0;
  ar >> v;
  ar.Close();
  EXPECT_EQ(v, 1);
  EXPECT_EQ(file.GetPosition(), 4u);
  EXPECT_EQ(ar.GetFile(), nullptr);
}

TEST_F(ArchiveFileTest, FileWriteErrorsPropagate) {
  {
    CFile create(path_.c_str(), CFile::modeCreate | CFile::modeWrite);
  }
  CFile file(path_.c_str(), CFile::modeRead);
  CArchive ar(&file, CArchive::store);
  ar << 42;
  try {
    ar.Close();
    FAIL() << "no exception";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
  }
}

TEST(ArchiveTest, TextLines) {
  const Bytes bytes = Store([](CArchive& ar) { ar.WriteString("first\r\nsecond\n\nlast"); });
  EXPECT_EQ(bytes, TextBytes("first\r\nsecond\n\nlast"));
  std::vector<std::string> lines;
  EXPECT_EQ(LoadCause(bytes,
                      [&](CArchive& ar) {
                        CString line;
                        while (ar.ReadString(line)) lines.push_back(line.GetString());
                      }),
            CArchiveException::none);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
}

}  // namespace
