#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "ProcessTestSupport.h"
#include "Registry.h"
#include "TestSupport.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    env_.Set("ORV_REGISTRY_DIR", dir_);
  }
  void TearDown() override {
    orv::ResetLocaleSettings();
  }

  HKEY Create(HKEY root, const char* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &key, disposition),
              ERROR_SUCCESS)
        << path;
    return key;
  }
  static LONG SetText(HKEY key, const char* name, const char* text) {
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                         static_cast<DWORD>(std::strlen(text)));
  }
  static std::string QueryText(HKEY key, const char* name) {
    char buffer[256] = {};
    DWORD size = sizeof buffer - 1;
    if (RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
      return "<missing>";
    return std::string(buffer, size);
  }
  static std::vector<std::string> SubKeys(HKEY key) {
    std::vector<std::string> names;
    char name[300];
    for (DWORD i = 0;; ++i) {
      DWORD cch = sizeof name;
      if (RegEnumKeyEx(key, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        break;
      names.emplace_back(name, cch);
    }
    return names;
  }
  static std::vector<std::string> ValueNames(HKEY key) {
    std::vector<std::string> names;
    char name[300];
    for (DWORD i = 0;; ++i) {
      DWORD cch = sizeof name;
      if (RegEnumValue(key, i, name, &cch, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        break;
      names.emplace_back(name, cch);
    }
    return names;
  }
  std::string RootFile(const char* root) const { return dir_ + "/" + root + ".reg"; }

  orv::test::TempFolder folder_{"orv-registry"};
  std::string dir_;
  orv::test::ScopedEnv env_;
};

TEST_F(RegistryTest, CreatesOpensWritesAndReadsValues) {
  DWORD disposition = 0;
  HKEY key = Create(HKEY_LOCAL_MACHINE, "Software\\Orvane\\Corla6", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  ASSERT_EQ(SetText(key, "Version", "6.00"), ERROR_SUCCESS);
  const BYTE number[4] = {0x0A, 0, 0, 0};
  ASSERT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, number, 4), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  HKEY again = Create(HKEY_LOCAL_MACHINE, "Software\\Orvane\\Corla6\\", &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(again);

  HKEY read = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Orvane\\Corla6\\", 0, KEY_READ, &read),
            ERROR_SUCCESS);
  EXPECT_EQ(QueryText(read, "Version"), "6.00");  // stored without a terminator

  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueEx(read, "Count", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(size, 4u);

  BYTE small[2] = {0x55, 0x55};
  size = sizeof small;
  EXPECT_EQ(RegQueryValueEx(read, "Version", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(small[0], 0x55);

  EXPECT_EQ(RegQueryValueEx(read, "Missing", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(read);

  HKEY missing = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Other", 0, KEY_READ, &missing),
            ERROR_FILE_NOT_FOUND);
  // Each root is a store of its own.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvane", 0, KEY_READ, &missing),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirSpelling) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\MixedCase");
  ASSERT_EQ(SetText(key, "DataFolder", "/data"), ERROR_SUCCESS);
  ASSERT_EQ(SetText(key, "DATAFOLDER", "/other"), ERROR_SUCCESS);
  ASSERT_EQ(SetText(key, nullptr, "default"), ERROR_SUCCESS);
  RegCloseKey(key);

  HKEY software = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE", 0, KEY_READ, &software), ERROR_SUCCESS);
  EXPECT_EQ(SubKeys(software), std::vector<std::string>{"MixedCase"});
  HKEY mixed = nullptr;
  ASSERT_EQ(RegOpenKeyEx(software, "mixedcase", 0, KEY_READ, &mixed), ERROR_SUCCESS);
  EXPECT_EQ(QueryText(mixed, "datafolder"), "/other");
  EXPECT_EQ(QueryText(mixed, ""), "default");
  EXPECT_EQ(ValueNames(mixed), (std::vector<std::string>{"DataFolder", ""}));
  RegCloseKey(mixed);
  RegCloseKey(software);
}

TEST_F(RegistryTest, EnumeratesInCreationOrder) {
  HKEY key = Create(HKEY_CURRENT_USER, "Order");
  for (const char* name : {"b", "a", "c"}) RegCloseKey(Create(key, name));
  for (const char* name : {"z", "y", "x"}) SetText(key, name, name);
  EXPECT_EQ(SubKeys(key), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"z", "y", "x"}));

  char name[1];
  DWORD cch = sizeof name;
  EXPECT_EQ(RegEnumKeyEx(key, 0, name, &cch, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  cch = sizeof name;
  EXPECT_EQ(RegEnumKeyEx(key, 3, name, &cch, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  char valueName[8];
  BYTE data[1];
  DWORD cbData = sizeof data;
  cch = sizeof valueName;
  EXPECT_EQ(RegEnumValue(key, 0, valueName, &cch, nullptr, nullptr, data, &cbData),
            ERROR_SUCCESS);
  cch = sizeof valueName;
  EXPECT_EQ(RegEnumValue(key, 3, valueName, &cch, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, AHandleRefusesWhatItWasNotOpenedFor) {
  RegCloseKey(Create(HKEY_LOCAL_MACHINE, "Software\\Orvane\\Existing"));
  HKEY read = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Orvane", 0, KEY_READ, &read),
            ERROR_SUCCESS);
  EXPECT_EQ(SetText(read, "Value", "x"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValue(read, "Value"), ERROR_ACCESS_DENIED);
  HKEY sub = nullptr;
  EXPECT_EQ(RegCreateKeyEx(read, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
            ERROR_ACCESS_DENIED);
  ASSERT_EQ(RegCreateKeyEx(read, "Existing", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub,
                           nullptr),
            ERROR_SUCCESS);
  RegCloseKey(sub);
  RegCloseKey(read);

  HKEY write = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Orvane", 0, KEY_WRITE, &write),
            ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueEx(write, "Value", nullptr, nullptr, nullptr, &size),
            ERROR_ACCESS_DENIED);
  RegCloseKey(write);

  EXPECT_EQ(RegCloseKey(write), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueEx(write, "Value", nullptr, nullptr, nullptr, &size),
            ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeletesKeysValuesAndTrees) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Tree\\Leaf");
  SetText(key, "v", "1");
  HKEY tree = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tree", 0, KEY_ALL_ACCESS, &tree),
            ERROR_SUCCESS);
  SetText(tree, "w", "2");

  EXPECT_EQ(RegDeleteValue(tree, "W"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(tree, "w"), ERROR_FILE_NOT_FOUND);
  // A key with sub-keys is not deleted on its own.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "SOFTWARE\\TREE"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_FILE_NOT_FOUND);
  // Handles of a deleted key answer so, and writing does not bring it back.
  EXPECT_EQ(SetText(key, "v", "again"), ERROR_KEY_DELETED);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Tree", 0, KEY_READ, &gone),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
  RegCloseKey(tree);

  // Roots stay.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "\\"), ERROR_ACCESS_DENIED);

  HKEY software = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &software),
            ERROR_SUCCESS);
  RegCloseKey(Create(software, "A\\B"));
  SetText(software, "x", "1");
  EXPECT_EQ(RegDeleteTree(software, nullptr), ERROR_SUCCESS);  // empties, keeps the key
  EXPECT_TRUE(SubKeys(software).empty());
  EXPECT_TRUE(ValueNames(software).empty());
  EXPECT_EQ(RegDeleteKey(software, ""), ERROR_SUCCESS);
  RegCloseKey(software);
}

TEST_F(RegistryTest, CopiesTreesWithinAndAcrossRoots) {
  HKEY source = Create(HKEY_CURRENT_USER, "Software\\Src");
  SetText(source, "top", "1");
  HKEY child = Create(source, "Child\\Grand");
  SetText(child, "deep", "2");
  RegCloseKey(child);

  HKEY target = Create(HKEY_LOCAL_MACHINE, "Copy");
  SetText(target, "top", "old");
  ASSERT_EQ(RegCopyTree(source, nullptr, target), ERROR_SUCCESS);
  EXPECT_EQ(QueryText(target, "top"), "1");
  HKEY grand = nullptr;
  ASSERT_EQ(RegOpenKeyEx(target, "child\\grand", 0, KEY_READ, &grand), ERROR_SUCCESS);
  EXPECT_EQ(QueryText(grand, "deep"), "2");
  RegCloseKey(grand);
  RegCloseKey(target);

  // Into its own sub-tree: the copy is of the state before copying.
  HKEY inner = nullptr;
  ASSERT_EQ(RegOpenKeyEx(source, "Child", 0, KEY_ALL_ACCESS, &inner), ERROR_SUCCESS);
  ASSERT_EQ(RegCopyTree(source, nullptr, inner), ERROR_SUCCESS);
  EXPECT_EQ(SubKeys(inner), (std::vector<std::string>{"Grand", "Child"}));
  HKEY nested = nullptr;
  ASSERT_EQ(RegOpenKeyEx(inner, "Child", 0, KEY_READ, &nested), ERROR_SUCCESS);
  EXPECT_EQ(SubKeys(nested), std::vector<std::string>{"Grand"});
  RegCloseKey(nested);
  RegCloseKey(inner);
  RegCloseKey(source);
}

// The store's documented text form, written by hand: escapes, a code page
// 932 key name whose trail byte is '\', binary data of every byte value.
TEST_F(RegistryTest, ReadsAndWritesTheDocumentedFileForm) {
  orv::SetACP(932);
  const std::string name932 = "\x95\x5C\x8E\xA6";  // two characters; 0x5C is a trail byte
  std::string allBytes;
  for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);

  HKEY key = Create(HKEY_CLASSES_ROOT, ("Word.Document.8\\" + name932).c_str());
  ASSERT_EQ(RegSetValueEx(key, "Blob", 0, REG_BINARY,
                          reinterpret_cast<const BYTE*>(allBytes.data()), 256),
            ERROR_SUCCESS);
  ASSERT_EQ(SetText(key, "Say \"%\"", "a b"), ERROR_SUCCESS);
  RegCloseKey(key);

  std::string expected =
      "ORVANE-REGISTRY 1\n"
      "K\n"
      "K \"Word.Document.8\"\n"
      "K \"Word.Document.8\" \"%95\\%8E%A6\"\n"
      "V 3 \"Blob\" \"";
  for (int i = 0; i < 256; ++i) {
    char escaped[4];
    if (i < 0x20 || i > 0x7E || i == '"' || i == '%')
      std::snprintf(escaped, sizeof escaped, "%%%02X", i);
    else
      std::snprintf(escaped, sizeof escaped, "%c", i);
    expected += escaped;
  }
  expected += "\"\nV 1 \"Say %22%25%22\" \"a b\"\n";
  std::string stored;
  ASSERT_TRUE(orv::ReadWholeFile(RootFile("HKEY_CLASSES_ROOT"), stored));
  EXPECT_EQ(stored, expected);

  // A file written by hand reads the same way (lower-case hex accepted).
  ASSERT_TRUE(orv::WriteFileAtomically(
      RootFile("HKEY_LOCAL_MACHINE"),
      "ORVANE-REGISTRY 1\nK\nV 1 \"\" \"root default\"\nK \"Software\"\n"
      "K \"Software\" \"Orvane\" \"Common\"\nV 1 \"SystemFolder\" \"/opt/orvane\"\n"
      "V 4 \"Level\" \"%02%00%00%00\"\nV 3 \"Bytes\" \"%00%ff\"\n"));
  HKEY common = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Common", 0, KEY_READ, &common),
            ERROR_SUCCESS);
  EXPECT_EQ(QueryText(common, "SystemFolder"), "/opt/orvane");
  BYTE data[8];
  DWORD type = 0, size = sizeof data;
  ASSERT_EQ(RegQueryValueEx(common, "level", nullptr, &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(data[0], 2);
  size = sizeof data;
  ASSERT_EQ(RegQueryValueEx(common, "Bytes", nullptr, nullptr, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("\x00\xFF", 2));
  RegCloseKey(common);
  EXPECT_EQ(QueryText(HKEY_LOCAL_MACHINE, nullptr), "root default");
}

TEST_F(RegistryTest, ADamagedFileIsReportedAndKept) {
  const std::string damaged = "ORVANE-REGISTRY 1\nK \"Software\nV 1 \"a\" \"b\"\n";
  ASSERT_TRUE(orv::WriteFileAtomically(RootFile("HKEY_CURRENT_USER"), damaged));
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_BADDB);
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr),
            ERROR_BADDB);
  EXPECT_EQ(SetText(HKEY_CURRENT_USER, "x", "y"), ERROR_BADDB);
  std::string stored;
  ASSERT_TRUE(orv::ReadWholeFile(RootFile("HKEY_CURRENT_USER"), stored));
  EXPECT_EQ(stored, damaged);

  for (const char* bad : {"not a registry\n", "ORVANE-REGISTRY 1\nV 1 \"a\" \"b\"\n",
                          "ORVANE-REGISTRY 1\nK \"a\" \"%G1\"\n", "ORVANE-REGISTRY 1\nX\n"}) {
    ASSERT_TRUE(orv::WriteFileAtomically(RootFile("HKEY_CLASSES_ROOT"), bad));
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "a", 0, KEY_READ, &key), ERROR_BADDB) << bad;
  }
}

// Two processes writing one root at once: every value of both survives.
TEST_F(RegistryTest, TwoProcessesWritingOneRootKeepBothChanges) {
  constexpr int kWrites = 40;
  auto writer = [](const char* keyName) {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, keyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
      return 1;
    for (int i = 0; i < kWrites; ++i) {
      const std::string name = "v" + std::to_string(i);
      if (SetText(key, name.c_str(), keyName) != ERROR_SUCCESS) return 2;
    }
    RegCloseKey(key);
    return 0;
  };
  const pid_t child = orv::test::ForkChild([&] { return writer("Software\\Child"); });
  ASSERT_GT(child, 0);
  const int mine = writer("Software\\Parent");
  ASSERT_EQ(orv::test::WaitChild(child), 0);
  ASSERT_EQ(mine, 0);

  for (const char* keyName : {"Software\\Child", "Software\\Parent"}) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, keyName, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(ValueNames(key).size(), static_cast<size_t>(kWrites)) << keyName;
    EXPECT_EQ(QueryText(key, "v39"), keyName);
    RegCloseKey(key);
  }
}

// A root of 5,000 sibling keys and a key of 5,000 values: a read costs a
// look-up, not a parse of the whole file with a search per name.
TEST_F(RegistryTest, LargeRootsReadQuickly) {
  constexpr int kCount = 5000;
  std::string file = "ORVANE-REGISTRY 1\nK\n";
  for (int i = 0; i < kCount; ++i) file += "K \"Key" + std::to_string(i) + "\"\n";
  file += "K \"Values\"\n";
  for (int i = 0; i < kCount; ++i) file += "V 1 \"Name" + std::to_string(i) + "\" \"" + std::to_string(i) + "\"\n";
  ASSERT_TRUE(orv::WriteFileAtomically(RootFile("HKEY_LOCAL_MACHINE"), file));

  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < 20; ++round) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "KEY4999", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "values", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(QueryText(key, "NAME4998"), "4998");
    RegCloseKey(key);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // A parse per read took over a second each; now the file is parsed once.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 3000);

  // A change keeps every key and value and their order.
  HKEY values = Create(HKEY_LOCAL_MACHINE, "Values");
  ASSERT_EQ(RegDeleteValue(values, "name0"), ERROR_SUCCESS);
  EXPECT_EQ(QueryText(values, "Name1"), "1");
  EXPECT_EQ(QueryText(values, "Name4999"), "4999");
  EXPECT_EQ(ValueNames(values).size(), static_cast<size_t>(kCount - 1));
  EXPECT_EQ(ValueNames(values).front(), "Name1");
  RegCloseKey(values);
  EXPECT_EQ(SubKeys(HKEY_LOCAL_MACHINE).size(), static_cast<size_t>(kCount + 1));
}

// The parsed root is kept only while its file is the same: a change by
// another process, or a file replaced by hand, is read at once.
TEST_F(RegistryTest, ChangesByOthersAreSeenAtOnce) {
  HKEY key = Create(HKEY_CURRENT_USER, "Software\\Lab");
  ASSERT_EQ(SetText(key, "Folder", "first"), ERROR_SUCCESS);
  EXPECT_EQ(QueryText(key, "Folder"), "first");
  const pid_t child = orv::test::ForkChild([&] { return SetText(key, "Folder", "second") == ERROR_SUCCESS ? 0 : 1; });
  ASSERT_EQ(orv::test::WaitChild(child), 0);
  EXPECT_EQ(QueryText(key, "Folder"), "second");

  ASSERT_TRUE(orv::WriteFileAtomically(RootFile("HKEY_CURRENT_USER"),
                                       "ORVANE-REGISTRY 1\nK\nK \"Software\"\nK \"Software\" \"Lab\"\n"
                                       "V 1 \"Folder\" \"third\"\n"));
  EXPECT_EQ(QueryText(key, "Folder"), "third");
  std::filesystem::remove(RootFile("HKEY_CURRENT_USER"));
  EXPECT_EQ(QueryText(key, "Folder"), "<missing>");
  RegCloseKey(key);
}

}  // namespace
