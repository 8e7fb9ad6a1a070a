#include "CryptXMLDocument.h"

#include <gtest/gtest.h>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "CodePage.h"
#include "PrivateProfile.h"
#include "QFile.h"
#include "SecuredFileTestSupport.h"
#include "TestSupport.h"

namespace {

using orv::test::ReadFile;
using orv::test::WriteFile;

constexpr const char* kDefaultKey = "BrightOakMill::ZephyrQuillStone";

class TestDocument : public CCryptXMLDocument {
 public:
  using CCryptXMLDocument::ConvertFromUTF8;
  using CCryptXMLDocument::ConvertToUTF8;
  using CCryptXMLDocument::SavePlainXMLFile;
  using CCryptXMLDocument::Split;
};

// Deciphers an enciphered file's body with OpenSSL's Blowfish; each 32-bit
// half is stored little-endian, so its bytes are reversed around the cipher.
std::string IndependentDecipher(const std::string& body, const std::string& key) {
  BF_KEY schedule;
  BF_set_key(&schedule, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(key.data()));
  std::string out = body;
  for (size_t at = 0; at + 8 <= out.size(); at += 8) {
    unsigned char block[8];
    for (int i = 0; i < 8; ++i) block[i] = static_cast<unsigned char>(out[at + (i / 4) * 4 + 3 - i % 4]);
    BF_ecb_encrypt(block, block, &schedule, BF_DECRYPT);
    for (int i = 0; i < 8; ++i) out[at + (i / 4) * 4 + 3 - i % 4] = static_cast<char>(block[i]);
  }
  return out;
}

class CryptXMLDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::SetACP(1252);
    env_.Set("ORV_REGISTRY_DIR", dir_ / "registry");
    CPrivateProfile("HKEY_LOCAL_MACHINE\\Software\\Orvane\\Common", 1)
        .Set(nullptr, "SystemFolder", dir_.Path().c_str());
  }
  void TearDown() override { orv::ResetLocaleSettings(); }

  std::string Path(const char* name) const { return dir_ / name; }

  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

TEST_F(CryptXMLDocumentTest, EncipheredFileMatchesAnIndependentCipher) {
  // The second text fills whole blocks: no zero byte ends it in the file.
  for (const char* xml : {"<R><A><B>x</B></A></R>", "<R>1</R>"}) {
    SCOPED_TRACE(xml);
    TestDocument doc;
    ASSERT_EQ(doc.IsCrypt(), 1);
    ASSERT_EQ(doc.SetXMLString(xml), 1);
    const std::string text = doc.GetXMLString().str();
    ASSERT_EQ(text, xml);
    ASSERT_EQ(doc.SaveXMLFile(Path("doc.xml").c_str(), 1), 1);

    const std::string file = ReadFile(Path("doc.xml"));
    ASSERT_EQ(file.size(), 1 + (text.size() + 7) / 8 * 8);
    EXPECT_EQ(file[0], '\0');
    std::string padded = text;
    padded.resize(file.size() - 1, '\0');
    EXPECT_EQ(IndependentDecipher(file.substr(1), kDefaultKey), padded);

    TestDocument back;
    ASSERT_EQ(back.LoadXMLFile(Path("doc.xml").c_str(), 1), 1);
    EXPECT_EQ(back.GetXMLString(), doc.GetXMLString());
  }
  TestDocument doc;
  ASSERT_EQ(doc.LoadXMLFile(Path("doc.xml").c_str(), 1), 1);
  CString value;
  EXPECT_EQ(doc.GetNodeText(".", value), 1);
  EXPECT_EQ(std::string(value), "1");
}

TEST_F(CryptXMLDocumentTest, TheKeyIsASettingOfSysinfoIni) {
  WriteFile(Path("sysinfo.ini"), "[CryptXMLDocument]\nKey=Lab key 2\n");
  TestDocument doc;
  ASSERT_EQ(doc.SetXMLString("<R>secret</R>"), 1);
  ASSERT_EQ(doc.SaveXMLFile(Path("doc.xml").c_str(), 1), 1);
  const std::string file = ReadFile(Path("doc.xml"));
  EXPECT_EQ(IndependentDecipher(file.substr(1), "Lab key 2").substr(0, 13), "<R>secret</R>");

  TestDocument sameKey;
  EXPECT_EQ(sameKey.LoadXMLFile(Path("doc.xml").c_str(), 1), 1);
  WriteFile(Path("sysinfo.ini"), "[CryptXMLDocument]\n");
  TestDocument defaultKey;
  EXPECT_EQ(defaultKey.LoadXMLFile(Path("doc.xml").c_str(), 1), 0);
  EXPECT_EQ(defaultKey.GetTagCount("*"), -1);
}

TEST_F(CryptXMLDocumentTest, EmptyDocumentsAndEmptyFiles) {
  const std::string path = Path("doc.xml");
  TestDocument doc;
  // Enciphered: nothing to write, and the stored file stays as it was.
  EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 1), 0);
  EXPECT_FALSE(CQFile::IsExist(path.c_str()));
  WriteFile(path, "<R>kept</R>");
  EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 1), 0);
  EXPECT_EQ(ReadFile(path), "<R>kept</R>");
  // Plain: an empty file, which loads as the empty document in both modes.
  doc.SetCryptMode(0);
  EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 1), 1);
  EXPECT_EQ(ReadFile(path), "");
  for (int mode : {0, 1}) {
    TestDocument reader;
    reader.SetCryptMode(mode);
    ASSERT_EQ(reader.SetXMLString("<Old/>"), 1);
    EXPECT_EQ(reader.LoadXMLFile(path.c_str(), 1), 1) << mode;
    EXPECT_EQ(std::string(reader.GetXMLString()), "") << mode;
  }
}

TEST_F(CryptXMLDocumentTest, PlainFilesAreReadAsCodePageOrUtf8ByTheirDeclaration) {
  struct Case {
    std::string bytes;
    int loads;
    const char* text;  // code page 1252
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><R>\xE9</R>", 1, "\xE9"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><R>\xE9t\xE9</R>", 1, "\xE9t\xE9"},
      {"<?xml version=\"1.0\"?><R>\xC3\xA9</R>", 1, "\xE9"},
      {"<R>\xC3\xA9</R>", 1, "\xE9"},
      {"\xEF\xBB\xBF<R>\xC3\xA9</R>", 1, "\xE9"},
      {"<?xml version=\"1.0\"?><R>\xE9</R>", 0, ""},  // code-page bytes taken as UTF-8
      {"<R>unclosed", 0, ""},
      {std::string("<R>a\0b</R>", 9), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteFile(Path("plain.xml"), c.bytes);
    ASSERT_EQ(ReadFile(Path("plain.xml")), c.bytes);
    for (int mode : {0, 1}) {
      TestDocument doc;
      doc.SetCryptMode(mode);
      ASSERT_EQ(doc.SetXMLString("<Before/>"), 1);
      ASSERT_EQ(doc.LoadXMLFile(Path("plain.xml").c_str(), 1), c.loads);
      CString text;
      if (c.loads) {
        EXPECT_EQ(doc.GetNodeText(".", text), 1);
        EXPECT_EQ(std::string(text), c.text);
      } else {
        EXPECT_EQ(std::string(doc.GetXMLString()), "<Before/>");  // a failed load loses nothing
      }
    }
  }
}

TEST_F(CryptXMLDocumentTest, PlainFilesAreWrittenAsUtf8) {
  TestDocument doc;
  doc.SetCryptMode(0);
  ASSERT_EQ(doc.SetXMLString("<R a=\"\xE9\">\xFC</R>"), 1);
  ASSERT_EQ(doc.SaveXMLFile(Path("plain.xml").c_str(), 1), 1);
  EXPECT_EQ(ReadFile(Path("plain.xml")), "<R a=\"\xC3\xA9\">\xC3\xBC</R>");

  orv::SetACP(932);
  TestDocument japanese;
  japanese.SetCryptMode(0);
  ASSERT_EQ(japanese.SetXMLString("<R>\x83\x41</R>"), 1);  // katakana A, U+30A2
  ASSERT_EQ(japanese.SaveXMLFile(Path("ja.xml").c_str(), 1), 1);
  EXPECT_EQ(ReadFile(Path("ja.xml")), "<R>\xE3\x82\xA2</R>");
  TestDocument back;
  ASSERT_EQ(back.LoadXMLFile(Path("ja.xml").c_str(), 1), 1);
  EXPECT_EQ(std::string(back.GetXMLString()), "<R>\x83\x41</R>");

  // What the XML layer writes itself (with a declaration) reads back too.
  ASSERT_EQ(japanese.SavePlainXMLFile(Path("dom.xml").c_str(), 0), 1);
  ASSERT_EQ(back.LoadXMLFile(Path("dom.xml").c_str(), 1), 1);
  CString text;
  EXPECT_EQ(back.GetNodeText(".", text), 1);
  EXPECT_EQ(std::string(text), "\x83\x41");
}

TEST_F(CryptXMLDocumentTest, OnlyTheCryptModeReadsBothForms) {
  TestDocument writer;
  ASSERT_EQ(writer.SetXMLString("<R><A>1</A></R>"), 1);
  ASSERT_EQ(writer.SaveXMLFile(Path("crypt.xml").c_str(), 1), 1);
  writer.SetCryptMode(0);
  ASSERT_EQ(writer.SaveXMLFile(Path("plain.xml").c_str(), 1), 1);

  TestDocument crypt;
  EXPECT_EQ(crypt.LoadXMLFile(Path("plain.xml").c_str(), 1), 1);
  EXPECT_EQ(crypt.GetTagCount("A"), 1);
  TestDocument plain;
  plain.SetCryptMode(0);
  EXPECT_EQ(plain.LoadXMLFile(Path("crypt.xml").c_str(), 1), 0);
  EXPECT_EQ(plain.LoadXMLFile(Path("plain.xml").c_str(), 1), 1);
}

TEST_F(CryptXMLDocumentTest, DamagedEncipheredFilesFailWithoutHarm) {
  TestDocument writer;
  ASSERT_EQ(writer.SetXMLString("<R><A>1</A></R>"), 1);
  ASSERT_EQ(writer.SaveXMLFile(Path("doc.xml").c_str(), 1), 1);
  const std::string good = ReadFile(Path("doc.xml"));

  // A cut-off tail is dropped; the whole blocks still read.
  WriteFile(Path("doc.xml"), good + "xyz");
  TestDocument doc;
  EXPECT_EQ(doc.LoadXMLFile(Path("doc.xml").c_str(), 1), 1);
  EXPECT_EQ(doc.GetTagCount("A"), 1);

  std::string garbled = good;
  garbled[3] = static_cast<char>(garbled[3] ^ 0x55);
  for (const std::string& bytes : {garbled, std::string(1, '\0'), std::string("\0abc", 4)}) {
    WriteFile(Path("doc.xml"), bytes);
    EXPECT_EQ(doc.LoadXMLFile(Path("doc.xml").c_str(), 1), 0);
    EXPECT_EQ(doc.GetTagCount("A"), 1);
  }
}

TEST_F(CryptXMLDocumentTest, SetNodeTextCreatesMissingElements) {
  TestDocument doc;
  ASSERT_EQ(doc.SetXMLString("<R/>"), 1);
  EXPECT_EQ(doc.SetNodeText("Settings[1]/Item[last()]/Value", "7"), 1);
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><Settings><Item><Value>7</Value></Item></Settings></R>");
  // Every step exists: only the text changes.
  EXPECT_EQ(doc.SetNodeText("Settings/Item/Value", "8"), 1);
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><Settings><Item><Value>8</Value></Item></Settings></R>");
  // A new Item goes last, and the step goes on from that one.
  EXPECT_EQ(doc.SetNodeText("Settings/Item[2]/Value", "9"), 1);
  EXPECT_EQ(std::string(doc.GetXMLString()),
            "<R><Settings><Item><Value>8</Value></Item><Item><Value>9</Value></Item></Settings></R>");

  // An attribute predicate is not applied: each call appends another Item.
  ASSERT_EQ(doc.SetXMLString("<R/>"), 1);
  EXPECT_EQ(doc.SetNodeText("Item[@id='2']", "a"), 1);
  EXPECT_EQ(doc.SetNodeText("Item[@id='2']", "b"), 1);
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><Item>a</Item><Item>b</Item></R>");

  // Paths with an empty step, or that are no expression, change nothing.
  for (const char* bad : {"/A", "A//B", "A/", "A[", "@x/B"}) {
    EXPECT_EQ(doc.SetNodeText(bad, "x"), 0) << bad;
  }
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><Item>a</Item><Item>b</Item></R>");
  // Text XML cannot carry is refused.
  EXPECT_EQ(doc.SetNodeText("Item", "bell\x07"), 0);
}

TEST_F(CryptXMLDocumentTest, ReadingCountingAndDeletingNodes) {
  TestDocument doc;
  CString out = "unchanged";
  EXPECT_EQ(doc.SetNodeText("A", "x"), 0);
  EXPECT_EQ(doc.GetNodeText("A", out), 0);
  EXPECT_EQ(doc.GetNodeXml("A", out), 0);
  EXPECT_EQ(doc.DeleteTag("A"), 0);
  EXPECT_EQ(doc.GetTagCount("A"), -1);

  ASSERT_EQ(doc.SetXMLString("<R><A k=\"1\">x<B>y</B></A><A k=\"2\">z</A></R>"), 1);
  EXPECT_EQ(doc.GetTagCount("A"), 2);
  EXPECT_EQ(doc.GetTagCount("C"), 0);
  EXPECT_EQ(doc.GetTagCount("A["), -1);
  EXPECT_EQ(doc.GetNodeText("A", out), 1);
  EXPECT_EQ(std::string(out), "xy");
  EXPECT_EQ(doc.GetNodeText("A[@k='2']", out), 1);
  EXPECT_EQ(std::string(out), "z");
  EXPECT_EQ(doc.GetNodeXml("A/B", out), 1);
  EXPECT_EQ(std::string(out), "<B>y</B>");
  out = "unchanged";
  EXPECT_EQ(doc.GetNodeXml("C", out), 0);
  EXPECT_EQ(std::string(out), "unchanged");
  EXPECT_EQ(doc.GetNodeText("C", out), 0);
  EXPECT_EQ(std::string(out), "");

  EXPECT_EQ(doc.DeleteTag("A"), 1);
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><A k=\"2\">z</A></R>");
  EXPECT_EQ(doc.DeleteTag("C"), 0);
  EXPECT_EQ(doc.SetXMLString("<R>"), 0);
  EXPECT_EQ(std::string(doc.GetXMLString()), "<R><A k=\"2\">z</A></R>");
  doc.Empty();
  EXPECT_EQ(std::string(doc.GetXMLString()), "");
}

TEST_F(CryptXMLDocumentTest, LockHoldsTheFileUntilCommitOrRollback) {
  const std::string path = Path("locked.xml");
  TestDocument doc;
  EXPECT_EQ(doc.LockFile(path.c_str(), 1, 0), 0);  // missing, not to be created
  ASSERT_EQ(doc.LockFile(path.c_str(), 1, 1), 1);
  EXPECT_TRUE(CQFile::IsExist(path.c_str()));
  EXPECT_EQ(doc.IsLocked(), 1);
  EXPECT_EQ(doc.LockFile(path.c_str(), 1, 1), 0);
  EXPECT_EQ(doc.LockCommit(), 0);  // an empty document cannot be enciphered
  EXPECT_EQ(doc.IsLocked(), 1);
  EXPECT_EQ(doc.LockRollback(), 1);
  EXPECT_EQ(doc.LockRollback(), 0);

  ASSERT_EQ(doc.LockFile(path.c_str(), 1, 1), 1);
  ASSERT_EQ(doc.SetXMLString("<R/>"), 1);
  ASSERT_EQ(doc.SetNodeText("Count", "1"), 1);
  ASSERT_EQ(doc.LockCommit(), 1);
  EXPECT_EQ(doc.IsLocked(), 0);
  EXPECT_EQ(ReadFile(path)[0], '\0');

  TestDocument other;
  ASSERT_EQ(other.LockFile(path.c_str(), 1, 0), 1);
  CString count;
  EXPECT_EQ(other.GetNodeText("Count", count), 1);
  EXPECT_EQ(std::string(count), "1");
  other.SetCryptMode(0);
  EXPECT_EQ(other.LoadXMLFile(path.c_str(), 1), 0);  // the plain path refuses while locked
  ASSERT_EQ(other.SetNodeText("Count", "2"), 1);
  ASSERT_EQ(other.LockCommit(), 1);
  EXPECT_EQ(std::string(ReadFile(path)), "<R><Count>2</Count></R>");
}

TEST_F(CryptXMLDocumentTest, SharingConflictsWaitOrFailAndLeaveTheFile) {
  const std::string path = Path("shared.xml");
  WriteFile(path, "<R>old</R>");
  TestDocument doc;
  ASSERT_EQ(doc.SetXMLString("<R>new</R>"), 1);
  {
    CFile holder;
    ASSERT_TRUE(holder.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
    EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 0), 0);  // enciphered saves never wait
    doc.SetCryptMode(0);
    EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 1), 0);
    EXPECT_EQ(ReadFile(path), "<R>old</R>");

    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      holder.Close();
    });
    EXPECT_EQ(doc.SaveXMLFile(path.c_str(), 0), 1);  // waits for the holder
    release.join();
  }
  EXPECT_EQ(ReadFile(path), "<R>new</R>");

  // Waiting is for other holders only: what no wait can mend fails at once.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(doc.LoadXMLFile(dir_.Path().c_str(), 0), 0);
  EXPECT_EQ(doc.SaveXMLFile((dir_ / "no/such/folder/x.xml").c_str(), 0), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(CryptXMLDocumentTest, Utf8ConversionsOfStoredFiles) {
  EXPECT_EQ(TestDocument::ConvertToUTF8("a\xE9\x80").str(), "a\xC3\xA9\xE2\x82\xAC");
  struct Case {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", "a\xE9\x80"},
      {"\xC3", "?"},             // cut short at the end
      {"x\xE2\x82", "x?"},       // likewise
      {"\x80z", "?z"},           // a stray continuation byte
      {"\xF0\x9F\x98\x80", "????"},  // one position per byte of a longer sequence
      {"\xC3" "A", "\xC1"},      // the next byte is taken whatever it is
  };
  for (const Case& c : cases)
    EXPECT_EQ(TestDocument::ConvertFromUTF8(CString(c.utf8)).str(), c.cp1252) << c.utf8;
}

TEST_F(CryptXMLDocumentTest, PathBuilders) {
  EXPECT_EQ(std::string(CCryptXMLDocumentObject::AppendNode("A", "B")), "A/B");
  EXPECT_EQ(std::string(CCryptXMLDocumentObject::AppendNode("A/", "B")), "A/B");
  EXPECT_EQ(std::string(CCryptXMLDocumentObject::AppendNode("", "B")), "B");
  EXPECT_EQ(std::string(CCryptXMLDocumentObject::AppendNodeKey("Item", "2")), "Item[2]");

  CString text = "A/B/C";
  EXPECT_EQ(std::string(TestDocument::Split(text, '/')), "A");
  EXPECT_EQ(std::string(text), "B/C");
  text = "C";
  EXPECT_EQ(std::string(TestDocument::Split(text, '/')), "C");
  EXPECT_EQ(std::string(text), "");
}

}  // namespace
