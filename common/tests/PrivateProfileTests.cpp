#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AtomicFile.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace {

// A store of either kind, on a fresh ini file or a fresh registry folder.
class StoreTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { env_.Set("ORV_REGISTRY_DIR", dir_ / "registry"); }
  bool Registry() const { return GetParam() == 1; }
  CString StorePath() const {
    return Registry() ? CString("HKEY_CURRENT_USER\\Software\\Orvane\\Test")
                      : CString((dir_ / "Program.ini").c_str());
  }
  CPrivateProfile Store() const { return CPrivateProfile(StorePath(), GetParam()); }

  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

INSTANTIATE_TEST_SUITE_P(BothStores, StoreTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Registry" : "Ini"; });

TEST_P(StoreTest, ReadsBackWhatItWrites) {
  CPrivateProfile store = Store();
  EXPECT_EQ(store.Get("File", "Folder", "none"), "none");
  EXPECT_EQ(store.Get("File", "Count", 7), 7);
  ASSERT_EQ(store.Set("File", "Folder", "/data/meas"), 1);
  ASSERT_EQ(store.Set("File", "Count", -12), 1);
  ASSERT_EQ(store.Set("Color", 3, 0x00FF8040), 1);
  ASSERT_EQ(store.Set("Color", 4, "red"), 1);

  // A second object on the same store sees every value at once.
  CPrivateProfile other = Store();
  EXPECT_EQ(other.Get("file", "folder", "none"), "/data/meas");
  EXPECT_EQ(other.Get("File", "Count", 0), -12);
  EXPECT_EQ(other.Get("Color", 3, 0), 0x00FF8040);
  EXPECT_EQ(other.Get("Color", "4", "none"), "red");
  EXPECT_EQ(other.Get("Color", 4, "none"), "red");
  EXPECT_EQ(other.Get("Missing", "Key", "dflt"), "dflt");
}

TEST_P(StoreTest, TreesAreCopiedOnlyInTheRegistry) {
  CPrivateProfile store = Store();
  ASSERT_EQ(store.Set("Part\\Sub", "Value", "1"), 1);
  EXPECT_EQ(store.Backup("_bak"), Registry() ? 1 : 0);
  ASSERT_EQ(store.Set("Part\\Sub", "Value", "2"), 1);
  EXPECT_EQ(store.Restore("_bak"), Registry() ? 1 : 0);
  EXPECT_EQ(store.Get("Part\\Sub", "Value", ""), Registry() ? "1" : "2");
  EXPECT_EQ(store.Delete("Part"), Registry() ? 1 : 0);
  CStringArray lines;
  EXPECT_EQ(store.GetAllStrings("Part\\Sub", lines), Registry() ? 0 : 1);
  if (!Registry()) {  // the ini file kept its section through Delete
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(lines[0], "Value=2");
  }
}

class IniStoreTest : public ::testing::Test {
 protected:
  std::string Ini() const { return dir_ / "Program.ini"; }
  orv::test::TempFolder dir_;
};

TEST_F(IniStoreTest, AnEmptyValueReadsAsTheDefault) {
  ASSERT_TRUE(orv::WriteFileAtomically(Ini(), "[Log]\r\nLevel=\r\nFile=\r\nName = \"\" \r\n"));
  CPrivateProfile store(Ini().c_str(), 0);
  EXPECT_EQ(store.Get("Log", "Level", 3), 3);
  EXPECT_EQ(store.Get("Log", "File", "default.log"), "default.log");
  EXPECT_EQ(store.Get("Log", "Name", "n"), "n");
}

TEST_F(IniStoreTest, NumbersReadAsTheRuntimeReadThem) {
  ASSERT_TRUE(orv::WriteFileAtomically(Ini(), "[N]\nA= 42abc\nB=abc\nC=-7\nD=\"12\"\n"));
  CPrivateProfile store(Ini().c_str(), 0);
  EXPECT_EQ(store.Get("N", "A", 1), 42);
  EXPECT_EQ(store.Get("N", "B", 1), 0);
  EXPECT_EQ(store.Get("N", "C", 1), -7);
  EXPECT_EQ(store.Get("N", "D", 1), 12);
  ASSERT_EQ(store.Set("N", "E", 15), 1);
  EXPECT_EQ(store.Get("N", "E", "x"), "15");
}

TEST_F(IniStoreTest, ListsTheLinesOfASectionThatFits) {
  std::string big = "[Small]\r\n a = 1 \r\nb=\"2\"\r\n\r\n[Big]\r\n";
  for (int i = 0; i < 400; ++i) big += "Key" + std::to_string(i) + "=" + std::string(90, 'x') + "\r\n";
  ASSERT_TRUE(orv::WriteFileAtomically(Ini(), big));
  CPrivateProfile store(Ini().c_str(), 0);
  CStringArray lines;
  lines.Add("stale");
  ASSERT_EQ(store.GetAllStrings("small", lines), 1);
  ASSERT_EQ(lines.GetSize(), 2);
  EXPECT_EQ(lines[0], "a=1");
  EXPECT_EQ(lines[1], "b=\"2\"");
  // Over the 32767-byte buffer: 0, and the list is left as it was.
  EXPECT_EQ(store.GetAllStrings("Big", lines), 0);
  EXPECT_EQ(lines.GetSize(), 2);
  EXPECT_EQ(store.Get("Big", "Key399", ""), std::string(90, 'x').c_str());
}

TEST_F(IniStoreTest, WithoutAPathNothingIsReadOrWritten) {
  CPrivateProfile store;
  EXPECT_EQ(store.Get("S", "K", "d"), "d");
  EXPECT_EQ(store.Get("S", "K", 5), 5);
  EXPECT_EQ(store.Set("S", "K", "v"), 0);
  DWORD size = 4;
  char data[4];
  EXPECT_EQ(store.Get("S", "K", data, &size), 0);
  EXPECT_EQ(store.Set("S", "K", data, 4), 0);
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.Set("ORV_REGISTRY_DIR", dir_.Path()); }

  static std::string ReadValue(HKEY root, const char* key, const char* name) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(root, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return "<no key>";
    char buffer[64] = {};
    DWORD size = sizeof buffer - 1;
    const LONG rc =
        RegQueryValueEx(h, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? std::string(buffer, size) : "<no value>";
  }

  // The tree below key as text: keys and values in enumeration order.
  static std::string Dump(HKEY root, const std::string& key) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
    std::string out;
    char name[300];
    BYTE data[300];
    for (DWORD i = 0;; ++i) {
      DWORD cch = sizeof name, cb = sizeof data, type = 0;
      if (RegEnumValue(h, i, name, &cch, nullptr, &type, data, &cb) != ERROR_SUCCESS) break;
      out += std::string(name) + "(" + std::to_string(type) + ")=" +
             std::string(reinterpret_cast<char*>(data), cb) + ";";
    }
    for (DWORD i = 0;; ++i) {
      DWORD cch = sizeof name;
      if (RegEnumKeyEx(h, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        break;
      out += std::string("[") + name + "{" + Dump(root, key + "\\" + name) + "}]";
    }
    RegCloseKey(h);
    return out;
  }

  orv::test::TempFolder dir_;
  orv::test::ScopedEnv env_;
};

TEST_F(RegistryStoreTest, SectionsAreKeysBelowTheOpenedKey) {
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\X", 1);
  ASSERT_EQ(store.Set("S", "Name", "value"), 1);
  ASSERT_EQ(store.Set(nullptr, "Own", "top"), 1);
  ASSERT_EQ(store.Set("S", nullptr, "default"), 1);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\X\\S", "Name"), "value");
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\X", "Own"), "top");
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\X\\S", ""), "default");
  EXPECT_EQ(store.Get("S", "", "d"), "default");
  EXPECT_EQ(store.Get(nullptr, "Own", "d"), "top");
}

TEST_F(RegistryStoreTest, TheRootNameMatchesInAnyCase) {
  const struct {
    const char* path;
    HKEY root;
  } cases[] = {{"hkey_current_user\\Software\\A", HKEY_CURRENT_USER},
               {"Hkey_Local_Machine\\Software\\A\\", HKEY_LOCAL_MACHINE},
               {"HKEY_CLASSES_ROOT\\Software\\A", HKEY_CLASSES_ROOT}};
  for (const auto& c : cases) {
    CPrivateProfile store(c.path, 1);
    ASSERT_EQ(store.Set("S", "Root", c.path), 1) << c.path;
    EXPECT_EQ(ReadValue(c.root, "Software\\A\\S", "Root"), c.path);
  }
  // An unknown root is no store at all.
  CPrivateProfile unknown("HKEY_USERS\\Software\\A", 1);
  EXPECT_EQ(unknown.Set("S", "Root", "x"), 0);
  EXPECT_EQ(unknown.Get("S", "Root", "d"), "d");
  EXPECT_EQ(unknown.Delete("S"), 0);
}

TEST_F(RegistryStoreTest, ValuesOfEveryKind) {
  CPrivateProfile store("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Corla6", 1);
  ASSERT_EQ(store.Set(nullptr, "Version", "6.00"), 1);
  ASSERT_EQ(store.Set(nullptr, "Level", 0x01020304), 1);
  const BYTE blob[3] = {0, 0xFF, 0x5C};
  ASSERT_EQ(store.Set(nullptr, "Blob", blob, sizeof blob), 1);
  EXPECT_EQ(store.Get(nullptr, "Version", "x.xx"), "6.00");
  EXPECT_EQ(store.Get(nullptr, "Level", 0), 0x01020304);
  BYTE read[8] = {};
  DWORD size = sizeof read;
  ASSERT_EQ(store.Get(nullptr, "Blob", read, &size), 1);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(std::memcmp(read, blob, 3), 0);
  size = 2;
  EXPECT_EQ(store.Get(nullptr, "Blob", read, &size), 0);

  // An integer is a 4-byte value: a text of two bytes is no number.
  ASSERT_EQ(store.Set(nullptr, "Short", "12"), 1);
  EXPECT_EQ(store.Get(nullptr, "Short", 99), 99);
  // A text value may hold exactly 1024 bytes and comes back terminated;
  // a longer one reads as the default.
  ASSERT_EQ(store.Set(nullptr, "Long", std::string(1024, 'a').c_str()), 1);
  EXPECT_EQ(store.Get(nullptr, "Long", "d").GetLength(), 1024);
  ASSERT_EQ(store.Set(nullptr, "Longer", std::string(1025, 'a').c_str()), 1);
  EXPECT_EQ(store.Get(nullptr, "Longer", "d"), "d");
  // An empty registry text is a value, not a missing one.
  ASSERT_EQ(store.Set(nullptr, "Empty", ""), 1);
  EXPECT_EQ(store.Get(nullptr, "Empty", "d"), "");
  EXPECT_EQ(store.Set(nullptr, "Null", static_cast<const char*>(nullptr)), 0);
}

TEST_F(RegistryStoreTest, DeleteRemovesAWholeTree) {
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\Orvane\\Corla6PT", 1);
  ASSERT_EQ(store.Set("DataConvert\\To Word7", "A", "1"), 1);
  ASSERT_EQ(store.Set("DataConvert", "B", "2"), 1);
  ASSERT_EQ(store.Set("Other", "C", "3"), 1);
  EXPECT_EQ(store.Delete("dataconvert"), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6PT"), "[Other{C(1)=3;}]");
  EXPECT_EQ(store.Delete("DataConvert"), 0);
  // The opened key itself, but never a whole root.
  EXPECT_EQ(store.Delete(nullptr), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane"), "");
  CPrivateProfile root("HKEY_CURRENT_USER\\", 1);
  EXPECT_EQ(root.Delete(nullptr), 0);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software"), "[Orvane{}]");
}

TEST_F(RegistryStoreTest, BackupAndRestoreGiveBackTheTreeOfTheBackup) {
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\Orvane\\Corla6", 1);
  ASSERT_EQ(store.Set(nullptr, "Version", "6.00"), 1);
  ASSERT_EQ(store.Set(nullptr, "Level", 2), 1);
  ASSERT_EQ(store.Set("Print", "Font", "Times"), 1);
  ASSERT_EQ(store.Set("Print\\Layout", "Blocks", 7), 1);
  ASSERT_EQ(store.Set("View", "Bar", 1), 1);
  const std::string atBackup = Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6");

  ASSERT_EQ(store.Backup("_Backup"), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6_Backup"), atBackup);

  ASSERT_EQ(store.Set(nullptr, "Version", "7.00"), 1);
  ASSERT_EQ(store.Set("Print\\Layout", "Extra", "1"), 1);
  ASSERT_EQ(store.Delete("View"), 1);
  ASSERT_EQ(store.Set("New", "K", "v"), 1);
  ASSERT_NE(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6"), atBackup);

  ASSERT_EQ(store.Restore("_Backup"), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6"), atBackup);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6_Backup"), atBackup);

  // A second backup replaces the first one whole.
  ASSERT_EQ(store.Set("Only", "K", "v"), 1);
  ASSERT_EQ(store.Delete("Print"), 1);
  ASSERT_EQ(store.Backup("_Backup"), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6_Backup"),
            Dump(HKEY_CURRENT_USER, "Software\\Orvane\\Corla6"));
}

TEST_F(RegistryStoreTest, BackupAndRestoreNeverDestroyWhatTheyCannotReplace) {
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\Live", 1);
  ASSERT_EQ(store.Set("S", "K", "live"), 1);
  const std::string live = Dump(HKEY_CURRENT_USER, "Software\\Live");

  // Without a copy, Restore keeps the live tree.
  EXPECT_EQ(store.Restore("_none"), 0);
  // A copy that would be the key itself or lie inside it is refused.
  EXPECT_EQ(store.Backup(""), 0);
  EXPECT_EQ(store.Restore(""), 0);
  EXPECT_EQ(store.Backup("\\Inner"), 0);
  EXPECT_EQ(store.Restore("\\Inner"), 0);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Live"), live);

  // Without the live key, Backup keeps the earlier copy.
  ASSERT_EQ(store.Backup("_bak"), 1);
  ASSERT_EQ(store.Delete(nullptr), 1);
  EXPECT_EQ(store.Backup("_bak"), 0);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Live_bak"), live);
  ASSERT_EQ(store.Restore("_bak"), 1);
  EXPECT_EQ(Dump(HKEY_CURRENT_USER, "Software\\Live"), live);
}

TEST_F(RegistryStoreTest, CopiesAreIndependentAndCloseForgetsThePath) {
  CPrivateProfile store("HKEY_CURRENT_USER\\Software\\A", 1);
  CPrivateProfile copy(store);
  store.Open("HKEY_CURRENT_USER\\Software\\B", 1);
  ASSERT_EQ(copy.Set("S", "K", "a"), 1);
  ASSERT_EQ(store.Set("S", "K", "b"), 1);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\A\\S", "K"), "a");
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, "Software\\B\\S", "K"), "b");
  store.Close();
  EXPECT_EQ(store.Get("S", "K", "closed"), "closed");
  EXPECT_EQ(store.Set("S", "K", "c"), 0);
}

}  // namespace
