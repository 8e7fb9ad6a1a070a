#include "QCSVFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "CodePage.h"
#include "File.h"
#include "ModuleState.h"
#include "TestSupport.h"

namespace {

class QCSVFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    path_ = dir_ + "/result.csv";
  }

  std::string Contents() const {
    std::string data;
    EXPECT_TRUE(orv::ReadWholeFile(path_, data));
    return data;
  }
  void Create(CQCSVFile& csv) {
    ASSERT_TRUE(
        csv.Open(path_.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
  }
  // Three fields and a line end, as a caller writes a record.
  static void Record(CQCSVFile& csv, const char* a, const char* b, const char* c) {
    csv.WriteCSVString(a);
    csv.WriteDelimiter();
    csv.WriteCSVString(b);
    csv.WriteDelimiter();
    csv.WriteCSVString(c);
    csv.WriteCRLF();
  }

  orv::test::TempFolder folder_{"orv-csv"};
  std::string dir_;
  std::string path_;
};

TEST_F(QCSVFileTest, DefaultsComeFromTheLibrarysTable) {
  // A program whose own table holds other texts under the same ids.
  const orv::StringEntry table[] = {{28001, "|", "|"}, {28002, ";", ";"}, {28003, "'", "'"}};
  orv::ModuleState program("program", table, 3);
  orv::SetProgramModuleState(&program);
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    orv::SetUILanguage(language);
    CQCSVFile csv;
    EXPECT_EQ(csv.GetDelimiter(), CString(","));
    EXPECT_EQ(csv.GetCRLF(), CString("\r\n"));
    EXPECT_EQ(csv.GetQuotationMark(), CString("\""));
  }
  orv::SetProgramModuleState(nullptr);
  orv::ResetLocaleSettings();
}

TEST_F(QCSVFileTest, EveryFieldIsQuoted) {
  {
    CQCSVFile csv;
    Create(csv);
    Record(csv, "say \"hi\"", "", "1,5");
    Record(csv, "12.50", "a\r\nb", nullptr);
    csv.Write("bare");
    csv.Write(nullptr);
    csv.Close();
  }
  EXPECT_EQ(Contents(),
            "\"say \"\"hi\"\"\",\"\",\"1,5\"\r\n"
            "\"12.50\",\"a\r\nb\",\"\"\r\n"
            "bare");
}

TEST_F(QCSVFileTest, DelimiterLineEndAndQuotationMarkAreSettings) {
  {
    CQCSVFile csv;
    Create(csv);
    csv.SetDelimiter("\t");
    csv.SetCRLF("\n");
    Record(csv, "a", "b\"c", "");
    csv.SetQuotationMark("");
    Record(csv, "a", "b\"c", "");
    csv.SetQuotationMark("'");
    Record(csv, "it's", "\"", "x");
    csv.Close();
  }
  EXPECT_EQ(Contents(),
            "\"a\"\t\"b\"\"c\"\t\"\"\n"
            "a\tb\"c\t\n"
            "'it''s'\t'\"'\t'x'\n");
}

TEST_F(QCSVFileTest, DoubleByteTextKeepsItsBytes) {
  // Code page 932: 0x95 0x5C is one character whose second byte is a '\';
  // a backslash quotation mark is doubled only where it stands alone.
  orv::SetACP(932);
  {
    CQCSVFile csv;
    Create(csv);
    csv.SetQuotationMark("\\");
    csv.WriteCSVString("\x95\x5C\\");
    csv.Close();
  }
  orv::ResetLocaleSettings();
  EXPECT_EQ(Contents(), "\\\x95\x5C\\\\\\");
}

TEST_F(QCSVFileTest, ReplacesAnExportOnlyWhenComplete) {
  ASSERT_TRUE(orv::WriteFileAtomically(path_, "old export\r\n"));
  {
    // Abandoned half-way: the temporary file goes, the old export stays.
    CQCSVFile csv;
    ASSERT_EQ(csv.CreateTempFile("csv", 1), 1);
    Record(csv, "partial", "", "");
  }
  EXPECT_EQ(Contents(), "old export\r\n");
  {
    CQCSVFile csv;
    ASSERT_EQ(csv.CreateTempFile("csv", 1), 1);
    Record(csv, "new", "export", "");
    ASSERT_EQ(csv.CloseTo(path_.c_str()), 1);
  }
  EXPECT_EQ(Contents(), "\"new\",\"export\",\"\"\r\n");
}

TEST_F(QCSVFileTest, WriteErrorsPassAsFileExceptions) {
  ASSERT_TRUE(orv::WriteFileAtomically(path_, "x"));
  CQCSVFile csv;
  ASSERT_TRUE(csv.Open(path_.c_str(), CFile::modeRead | CFile::shareDenyNone));
  EXPECT_THROW(csv.WriteCSVString("a"), CFileException);
  EXPECT_THROW(csv.WriteCRLF(), CFileException);
}

}  // namespace
