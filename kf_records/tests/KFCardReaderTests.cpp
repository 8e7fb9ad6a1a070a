// The KF card file layer and the HV-83 and HC-83 native records, against
// result files built by hand from the layout tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DPUCardReader.h"
#include "DPUDirInfo.h"
#include "DPUHC83ResultRecord.h"
#include "DPUHV83ResultRecord.h"
#include "DPUTextTable.h"
#include "KFCardBuilder.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::kfcard;
using orv::test::TempFolder;

const CDPUWString kFolder(u"F1");

// The engine's parts in the order an import engine builds them.
template <class Native, class Model>
struct Parts {
  explicit Parts(const DPUTextTableData& texts)
      : text(texts, CDPUTextTable::kJapanese),
        record(&text, &table, 1, 0, 0),
        reader(table, Model::kUnitFolder, Model::Layout().model.c_str()),
        card(folder.Path()) {
    reader.SetRootPath(folder.Path().c_str());
  }
  TempFolder folder;
  CDPUTextTable text;
  CDPUFieldTable table;
  Native record;
  CDPUKFFileReader reader;
  CardOf<Model> card;
};
using HV = Parts<CDPUHV83ResultRecord, HV83Model>;
using HC = Parts<CDPUHC83ResultRecord, HC83Model>;

std::unique_ptr<HV> MakeHV() { return std::make_unique<HV>(DPUHV83InstrumentTextTable()); }
std::unique_ptr<HC> MakeHC() { return std::make_unique<HC>(DPUHC83InstrumentTextTable()); }

// The table's descriptors in file order: level 0, then level 1, each in
// table order.
std::vector<DPUFieldDesc> FileOrder(const CDPUFieldTable& table) {
  std::vector<DPUFieldDesc> out;
  for (short level : {0, 1})
    for (int i = 1; i < table.GetCount(); ++i)
      if (table.GetEntry(i).level == level) out.push_back(table.GetEntry(i));
  return out;
}

std::size_t Width(const Field& f) {
  switch (f.kind) {
    case 'h':
      return 2;
    case 'i':
      return 4;
    case 'd':
      return 8;
    case 'a':
      return static_cast<std::size_t>(f.chars);
    default:
      return 2 * static_cast<std::size_t>(f.chars);
  }
}

// Every descriptor stands where the layout table puts its field, with its
// width and level, and its member holds the value the file gave the field.
template <class Model>
void ExpectEveryMemberHolds(const CDPUFieldTable& table, const ResultFileOf<Model>& file,
                            bool level1) {
  std::vector<Field> fields = *Model::Layout().fields;
  std::stable_sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) {
    return a.level != b.level ? a.level < b.level : a.offset < b.offset;
  });
  const std::vector<DPUFieldDesc> descs = FileOrder(table);
  ASSERT_EQ(descs.size(), fields.size());
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const Field& f = fields[k];
    const DPUFieldDesc& d = descs[k];
    ASSERT_EQ(d.size, Width(f)) << f.key;
    ASSERT_EQ(d.level, f.level) << f.key;
    ASSERT_EQ(d.recordSet, 1) << f.key;
    if (f.level > 0 && !level1) continue;
    switch (f.kind) {
      case 'h':
        ASSERT_EQ(*static_cast<short*>(d.member), file.Number(f.key)) << f.key;
        break;
      case 'i':
        ASSERT_EQ(*static_cast<std::int32_t*>(d.member), file.Number(f.key)) << f.key;
        break;
      case 'd':
        ASSERT_EQ(*static_cast<double*>(d.member), file.Number(f.key)) << f.key;
        break;
      default:
        ASSERT_EQ(std::u16string(static_cast<CDPUWString*>(d.member)->GetText()),
                  file.Text(f.key))
            << f.key;
        break;
    }
  }
}

TEST(KFCardReader, EveryHV83FieldDecodesToItsMember) {
  auto e = MakeHV();
  EXPECT_EQ(e->table.GetCount() - 1, 2731);
  const HV83Result distinct(HV83Result::kDistinct);
  const CardImage v2 = distinct.Build("2.00");
  EXPECT_EQ(v2.Size(), 22228u);
  EXPECT_EQ(distinct.Build("1.00").Size(), 22226u);
  v2.Write(e->card.ResultPath("F1", 0));
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
  ExpectEveryMemberHolds(e->table, distinct, true);
  // The getters read the members the layout names.
  EXPECT_EQ(e->record.GetConnectCh(), distinct.Number("Result.ConnectCh"));
  EXPECT_EQ(e->record.m_Method.m_CalcPara.GetCoefK(), distinct.Number("Method.CalcPara.CoefK"));
  EXPECT_EQ(std::u16string(e->record.m_Sample.m_SampleData.GetName().GetText()),
            distinct.Text("Sample.SampleName"));
  EXPECT_EQ(e->record.m_WordRecord.GetValue(), distinct.Number("WordRecord.Value"));
}

TEST(KFCardReader, EveryHC83FieldDecodesToItsMember) {
  auto e = MakeHC();
  const HC83Result distinct(HC83Result::kDistinct);
  const CardImage v2 = distinct.Build("2.00");
  EXPECT_EQ(v2.Size(), 22196u);
  EXPECT_EQ(distinct.Build("1.00").Size(), 22122u);
  v2.Write(e->card.ResultPath("F1", 0));
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
  ExpectEveryMemberHolds(e->table, distinct, true);
  EXPECT_EQ(e->record.m_Method.m_ConstPara.GetFactor(), distinct.Number("Method.ConstPara.Factor"));
  EXPECT_EQ(e->record.GetCathodeCapa(), distinct.Number("Result.CathodeCapa"));

  // A version 1 file leaves the level-1 word and constant block as they were.
  HC83Result other;
  other.Set("Result.MethodNo", 77);
  other.Build("1.00").Write(e->card.ResultPath("F1", 1));
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 1), DPU_READ_OK);
  EXPECT_EQ(e->record.GetMethodNo(), 77);
  EXPECT_EQ(e->record.m_Method.m_ConstPara.GetFactor(), distinct.Number("Method.ConstPara.Factor"));
  EXPECT_EQ(e->record.m_WordRecord.GetValue(), distinct.Number("WordRecord.Value"));
}

TEST(KFCardReader, HeaderChecks) {
  auto e = MakeHV();
  HV83Result file;
  file.Set("Result.MethodNo", 11).Set("WordRecord.Value", 22);
  CardImage mismatch = file.Build("2.00");
  mismatch.U32(40, mismatch.Checksum() + 1);
  const struct {
    const char* what;
    CardImage image;
    int answer;
    bool stored;  // the level-0 fields were read
    bool level1;  // the level-1 fields were read
  } cases[] = {
      {"version 2.00", file.Build("2.00"), DPU_READ_OK, true, true},
      {"version 2.01", file.Build("2.01"), DPU_READ_TOO_NEW, false, false},
      {"version 1.50", file.Build("1.50"), DPU_READ_OK, true, false},
      {"version abc", file.Build("abc"), DPU_READ_OK, true, false},
      {"model HV-83 not blank-padded", file.Build("2.00", "HV-83  X"), DPU_READ_BAD_HEADER, false,
       false},
      {"an HC-83 file", file.Build("2.00", "HC-83   "), DPU_READ_BAD_HEADER, false, false},
      {"checksum mismatch", mismatch, DPU_READ_BAD_HEADER, true, true},
  };
  for (const auto& c : cases) {
    e->record.m_MethodNo = -1;
    e->record.m_WordRecord.m_Value = -1;
    c.image.Write(e->card.ResultPath("F1", 3));
    EXPECT_EQ(e->reader.ReadResultFile(kFolder, 3), c.answer) << c.what;
    EXPECT_EQ(e->record.m_MethodNo, c.stored ? 11 : -1) << c.what;
    EXPECT_EQ(e->record.m_WordRecord.m_Value, c.level1 ? 22 : -1) << c.what;
  }
}

TEST(KFCardReader, KindZeroFieldsSwapOnlyTwoFourSixAndEightBytes) {
  for (int size : {1, 2, 3, 4, 6, 8, 16}) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i + 1);
    std::vector<unsigned char> member(bytes.size());
    DPUFieldDesc field{static_cast<unsigned short>(size), DPU_FIELD_RAW, 0, 1, member.data()};
    std::vector<unsigned char> source = bytes;
    orv::dpu::DecodeField(field, source.data());
    std::vector<unsigned char> expected = bytes;
    if (size == 2 || size == 4 || size == 6 || size == 8) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(member, expected) << size;
  }
}

TEST(KFCardReader, ListingsAndBounds) {
  auto e = MakeHV();
  // DIRINFO: a count above 100 is held to 100; all entries read.
  std::vector<DirEntry> dirs(100, DirEntry{0.0, u"", u"F1"});
  dirs[99].folder = u"LAST";
  DirInfoImage(dirs, 150).Write(e->card.MeasData() + "/DIRINFO");
  CDPUDirInfo dir;
  ASSERT_EQ(e->reader.ReadDirInfo(2, dir), DPU_READ_OK);
  EXPECT_EQ(dir.GetFolderCount(), 100);
  EXPECT_EQ(std::u16string(dir.GetFolderName(99).GetText()), u"LAST");

  // FILEINFO: 300 entries of 120 bytes with the second long text.
  std::vector<FileEntry> files(300);
  files[299] = {-3, 4, u"ABCDEFGHIJKL", 86400.5, 5, 6, u"a long text of twenty", u"and another"};
  HV83Model::FileInfo(files, 299).Write(e->card.Folder("F1") + "/FILEINFO");
  CDPUFileInfo info(nullptr, 0, CDPUFileInfo::kKFEntries);
  ASSERT_EQ(e->reader.ReadFileInfo(kFolder, info), DPU_READ_OK);
  EXPECT_EQ(info.GetFileCount(), 299);
  EXPECT_EQ(std::u16string(info.GetEntry(299).m_LongText2.GetText()), u"and another");
  EXPECT_EQ(info.GetEntry(299).m_Word4, 6);

  // Listings shorter than their entries are refused and leave the listing.
  CardImage shortDir = DirInfoImage(dirs, 3);
  shortDir.Resize(7263);
  shortDir.Write(e->card.MeasData() + "/DIRINFO");
  EXPECT_EQ(e->reader.ReadDirInfo(2, dir), DPU_READ_BAD_LENGTH);
  EXPECT_EQ(dir.GetFolderCount(), 100);
  CardImage shortFiles = HV83Model::FileInfo({}, 7);
  shortFiles.Resize(36063);
  shortFiles.Write(e->card.Folder("F1") + "/FILEINFO");
  EXPECT_EQ(e->reader.ReadFileInfo(kFolder, info), DPU_READ_BAD_LENGTH);
  EXPECT_EQ(info.GetFileCount(), 299);

  // A result file shorter than its version needs, or larger than the read
  // buffer, stores nothing.
  HV83Result file;
  file.Set("Result.MethodNo", 5);
  file.Build("2.00").Write(e->card.ResultPath("F1", 0));
  ASSERT_EQ(e->reader.ReadResultFile(kFolder, 0), DPU_READ_OK);
  HV83Result next;
  next.Set("Result.MethodNo", 6);
  CardImage truncated = next.Build("2.00");
  truncated.Resize(22227);
  truncated.Write(e->card.ResultPath("F1", 1));
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 1), DPU_READ_BAD_LENGTH);
  CardImage oversize = next.Build("1.00");
  oversize.Resize(CDPUKFFileReader::kBufferSize + 1);
  oversize.Write(e->card.ResultPath("F1", 2));
  EXPECT_EQ(e->reader.ReadResultFile(kFolder, 2), DPU_READ_BAD_LENGTH);
  EXPECT_EQ(e->record.GetMethodNo(), 5);

  // Folder names that would leave the card's tree hold no results.
  for (const char16_t* name : {u"..", u"../F1", u"a/b", u"a\\b", u"C:x", u"a\tb"}) {
    EXPECT_EQ(e->reader.ReadResultFile(CDPUWString(name), 0), DPU_READ_NOT_OPENED);
    EXPECT_EQ(e->reader.ReadFileInfo(CDPUWString(name), info), DPU_READ_NOT_OPENED);
  }
}

TEST(KFCardReader, PathBuilders) {
  auto e = MakeHV();
  std::string path;
  EXPECT_EQ(e->reader.BuildFolderPath(1, path), 0);
  EXPECT_EQ(path, e->folder.Path() + "/HV83/METHOD");
  EXPECT_EQ(e->reader.BuildFolderPath(2, path), 0);
  EXPECT_EQ(path, e->folder.Path() + "/HV83/MEASDATA");
  EXPECT_NE(e->reader.BuildFolderPath(3, path), 0);
  EXPECT_EQ(path, e->folder.Path() + "/HV83/");
  EXPECT_EQ(CDPUCardReader::BuildFileName(2, 2, path), 0);
  EXPECT_EQ(path, "002.OMD");
  EXPECT_EQ(CDPUCardReader::BuildFileName(1, 1000, path), 0);
  EXPECT_EQ(path, "999.MTD");
}

TEST(KFNativeRecords, DefaultsAndTheCalculationBlockRules) {
  auto e = MakeHV();
  const CDPUHV83ResultRecord& r = e->record;
  EXPECT_EQ(r.GetDataListCnt(), 1);
  EXPECT_EQ(r.GetConnectCh(), 1);
  EXPECT_EQ(r.m_Method.m_CalcPara.GetCalcNo(), 2);
  EXPECT_EQ(std::u16string(r.m_Method.m_CalcPara.GetFormula().GetText()), u"K*(H2O/SIZE)");
  EXPECT_EQ(r.m_Method.m_CalcPara.GetUnit(), 56);
  EXPECT_EQ(r.m_Method.m_CalcPara.GetCoefK(), 0.1);
  EXPECT_EQ(r.m_Method.m_PrintPara.GetFormat(), 2);

  CDPUHV83MethodRecord method(&e->text);
  method.Clear(9);
  EXPECT_EQ(std::u16string(method.GetMethodName().GetText()), u"Method09");
  method.Clear(2);
  EXPECT_EQ(std::u16string(method.GetMethodName().GetText()), u"Check Titration");
  EXPECT_EQ(method.m_CalcPara.GetMeasContents(), 3);
  method.Clear(0);
  EXPECT_EQ(method.GetMethodName().GetText()[0], 0);
  method.Clear(51);
  EXPECT_EQ(method.GetMethodName().GetText()[0], 0);
  method.Clear(5);
  EXPECT_EQ(method.m_CalcPara.GetCalcNo(), 7);
  EXPECT_EQ(method.m_CalcPara.GetUnit(), 62);
  EXPECT_EQ(method.m_CalcPara.GetCoefK(), 1.0);

  CDPUHV83CalcPara& calc = method.m_CalcPara;
  calc.Clear();
  EXPECT_EQ(calc.SetCalcNo(9, 0), 1);
  EXPECT_EQ(calc.GetCalcNo(), 9);
  EXPECT_EQ(std::u16string(calc.GetFormula().GetText()), u"K*(H2O/SIZE)");
  EXPECT_EQ(calc.GetCoefK(), 0.1);
  EXPECT_EQ(calc.SetUnit(57, 0), 1);
  EXPECT_EQ(calc.GetCoefK(), 0.1);
  EXPECT_EQ(calc.SetUnit(55, 0), 1);
  EXPECT_EQ(calc.GetCoefK(), 1000.0);

  // Print format 2 turns the short report's items on whatever is stored.
  CDPUHV83PrintPara print;
  std::fill(std::begin(print.m_Switch), std::end(print.m_Switch), short{0});
  EXPECT_EQ(print.GetItem(12), 1);
  EXPECT_EQ(print.GetItem(0), 0);
  print.m_Format = 3;
  EXPECT_EQ(print.GetItem(12), 0);

  EXPECT_EQ(r.m_CalcVarTable.GetValue(25), 0.0);
  EXPECT_EQ(r.m_CalcVarTable.GetValue(-1), 0.0);
  EXPECT_EQ(r.m_CalcVarTable.GetValue(19), 5.0);

  auto c = MakeHC();
  EXPECT_EQ(c->record.GetDataListCnt(), 1);
  EXPECT_EQ(c->record.GetConnectCh(), 1);
  EXPECT_EQ(std::u16string(c->record.m_Method.m_CalcPara.GetFormula().GetText()), u"FA*K*(H2O/SIZE)");
  EXPECT_EQ(c->record.m_Method.m_CalcPara.GetCoefK(), 0.0001);
  EXPECT_EQ(c->record.m_Method.m_CalcPara.GetDriftComp(), 2);
  EXPECT_EQ(c->record.m_CalcVarTable.GetValue(14), 8.879);
  EXPECT_EQ(std::string(c->record.m_CalcVarTable.GetEntry(0).GetName()), "FA");

  EXPECT_EQ(DPUWStrCmp(u"ab", u"abc"), -1);
  EXPECT_EQ(DPUWStrCmp(u"abc", u"ab"), 1);
  EXPECT_EQ(DPUWStrCmp(u"", u""), 0);
  EXPECT_EQ(DPUWStrCmp(u"\xFF01", u"a"), 1);
}

}  // namespace
