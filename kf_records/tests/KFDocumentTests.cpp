// The .tdv and .tdc documents of the HV-83 and HC-83 results: their bytes
// against the hand-built layouts, the versions they read, foreign, cut and
// damaged documents; file access and the crash-safe save through the shared
// suite of DocumentFileSuite.h. The fixtures in testdata/kf/ are the
// builders' output; ORV_WRITE_TESTDATA=1 rewrites them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentFileSuite.h"
#include "DocumentFiles.h"
#include "File.h"
#include "KFDocumentBuilder.h"
#include "TestSupport.h"

namespace {

namespace kf = orv::test::kf;
using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::ReadFileBytes;
using orv::test::StoreBytes;
using orv::test::TempFolder;
using orv::test::WriteFileBytes;
using orv::test::doc::Key;
using orv::test::doc::Values;
using Bytes = std::vector<std::uint8_t>;

// Per model: the record, its extension and the other model.
struct Tdv : kf::HV83 {
  using Other = CTdocHC83TitrData;
  static constexpr const char* kExtension = "tdv";
};
struct Tdc : kf::HC83 {
  using Other = CTdocHV83TitrData;
  static constexpr const char* kExtension = "tdc";
};

template <typename Model>
Bytes Build(const Values& values, const std::string& version = "2.00") {
  kf::DocumentBuilder<Model> builder(values);
  return builder.Build(version).Bytes();
}

template <typename Model>
Values Full() {
  return kf::FullValues(Model());
}

// The full document cut inside curve point 101.
template <typename Model>
Bytes CutInsideCurvePoints() {
  kf::DocumentBuilder<Model> builder(Full<Model>());
  const Bytes full = builder.Build().Bytes();
  return Bytes(full.begin(), full.begin() + static_cast<long>(builder.PointOffset(101) + 30));
}

template <typename Model>
class KFDocument : public ::testing::Test {
 protected:
  using Record = typename Model::Record;
  std::string Path(const char* stem) const {
    return folder_.File(std::string(stem) + "." + Model::kExtension);
  }
  TempFolder folder_;
};

class ModelNames {
 public:
  template <typename Model>
  static std::string GetName(int) {
    return Model::kExtension;
  }
};

using Models = ::testing::Types<Tdv, Tdc>;
TYPED_TEST_SUITE(KFDocument, Models, ModelNames);

// A new record, field by field as the layout says, with the head of the
// document spelled out byte by byte.
TYPED_TEST(KFDocument, DefaultRecordSavesAsTheLayoutSays) {
  using Record = typename TestFixture::Record;
  const std::string path = this->Path("default");
  Record r;
  EXPECT_EQ(r.GetDataListCnt(), 1);
  EXPECT_EQ(r.GetConnectCh(), 1);
  EXPECT_EQ(r.GetMethodNo(), 0);
  for (const COleDateTime& date : {r.GetTitrDate(), r.GetRecalcDate(), r.GetMeasTime()}) {
    EXPECT_EQ(date.m_dt, -1.0);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
  }
  EXPECT_EQ(r.GetCalcResult(), 0.0);
  EXPECT_EQ(r.GetFlagCalcErr(), 0);
  ASSERT_EQ(r.SaveTitrDataFile(path.c_str()), 0);

  const Bytes stored = ReadFileBytes(path);
  EXPECT_EQ(stored, Build<TypeParam>(Values(Values::kDefaults)));
  std::string head = "\x1C" "FileHeader " + std::string(TypeParam::kRecord) + "\x04" "2.00";
  for (int unit = 0; unit < 3; ++unit)
    head += "\x24" "FileHeader " + std::string(TypeParam::kUnitInfo) + "\x04" "1.00" +
            std::string(3, '\0');
  head += std::string(7 * 4, '\0');                                           // the flags
  head += std::string(4, '\0') + std::string("\0\0\0\0\0\0\xF0\xBF", 8);  // TitrDate -1.0
  ASSERT_GE(stored.size(), head.size());
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + static_cast<long>(head.size())), head);

  Record loaded;
  loaded.SetWaitSkip(1);
  loaded.SetDataListCnt(7);
  ASSERT_EQ(loaded.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(StoreBytes(loaded), stored);
}

// Every member with a distinct value: the flat setters reach the fields the
// layout puts them in, and a load puts every stored value back.
TYPED_TEST(KFDocument, FullRecordSavesAndLoadsEveryMember) {
  using Record = typename TestFixture::Record;
  const std::string path = this->Path("full");
  const Values values = Full<TypeParam>();
  const Bytes expected = Build<TypeParam>(values);

  Record r = kf::FullRecord<TypeParam>();
  Record loaded;
  ASSERT_NO_FATAL_FAILURE(orv::test::ExpectSavedAndLoaded(r, path, expected, loaded));
  EXPECT_EQ(loaded.GetWaitSkip(), 1);
  EXPECT_EQ(loaded.IsWaitSkip(), 1);
  EXPECT_EQ(loaded.GetDataListCnt(), 300);
  EXPECT_EQ(std::string(loaded.GetSampleName().GetString()),
            orv::test::doc::kCp932Prefix + "Sample.SampleName");
  EXPECT_EQ(loaded.GetDataListTemp(511), values.Number('d', Key("DataList", 511, "Temp"), 0));
  EXPECT_EQ(loaded.GetVarlistCalcVarUseFlag(24), values.Number('b', Key("Varlist", 24, "UseFlag"), 0));
  EXPECT_EQ(loaded.GetMEditInfoEditDate().m_dt, values.Number('T', "MEditInfo.EditDate", 0));
  EXPECT_EQ(loaded.GetMethod().GetConstParaV2(), values.Number('d', "ConstPara.V2", 0));
  EXPECT_EQ(loaded.GetGraphPColorTtlMois(), values.Number('u', "Graph.PColorTtlMois", 0));
  EXPECT_EQ(loaded.GetOptionModel(), r.GetOptionModel());
}

// "1.00" documents end with the edit information; they load with WaitSkip
// 0 and save as "2.00". One that carries a WaitSkip anyway leaves it unread.
TYPED_TEST(KFDocument, Version100LoadsWithWaitSkipZero) {
  using Record = typename TestFixture::Record;
  Values asSaved = Full<TypeParam>();
  asSaved.Fix("Record.WaitSkip", 0);
  for (bool trailing : {false, true}) {
    SCOPED_TRACE(trailing);
    kf::DocumentBuilder<TypeParam> builder(Full<TypeParam>());
    const Bytes document = builder.Build("1.00", trailing).Bytes();
    Record r;
    r.SetWaitSkip(1);
    EXPECT_EQ(LoadBytes(r, document), document.size() - (trailing ? 4 : 0));
    EXPECT_EQ(r.GetWaitSkip(), 0);
    EXPECT_EQ(r.IsWaitSkip(), 0);
    EXPECT_EQ(StoreBytes(r), Build<TypeParam>(asSaved));
  }
  // A "2.00" document with WaitSkip 1.
  Values waitSkip = Values(Values::kDefaults);
  waitSkip.Fix("Record.WaitSkip", 1);
  Record r;
  LoadBytes(r, Build<TypeParam>(waitSkip));
  EXPECT_EQ(r.IsWaitSkip(), 1);
}

// Another record class (the other KF model included) or another version:
// answer 0, nothing read past the two texts, the record unchanged.
TYPED_TEST(KFDocument, ForeignHeaderOrVersionLeavesTheRecordUnchanged) {
  using Record = typename TestFixture::Record;
  const std::string own = std::string("FileHeader ") + TypeParam::kRecord;
  const struct {
    std::string tag, version;
  } headers[] = {
      {"FileHeader CTdocPT83TitrData", "2.00"}, {own, "3.00"}, {own, "2.0"}, {own, ""},
      {"fileheader " + own.substr(11), "2.00"}, {own + "X", "2.00"},
  };
  const Bytes body = Build<TypeParam>(Full<TypeParam>());
  const size_t headerSize = ByteBuilder().Header(TypeParam::kRecord, "2.00").Size();
  const std::string path = this->Path("foreign");
  for (const auto& h : headers) {
    SCOPED_TRACE(h.tag + " " + h.version);
    Bytes document = ByteBuilder().Text(h.tag).Text(h.version).Bytes();
    document.insert(document.end(), body.begin() + static_cast<long>(headerSize), body.end());
    WriteFileBytes(path, document);
    Record r;
    EXPECT_EQ(r.LoadTitrDataFile(path.c_str()), 0);
    EXPECT_EQ(StoreBytes(r), Build<TypeParam>(Values(Values::kDefaults)));
  }

  // A whole document of this model loaded into the other model's record.
  WriteFileBytes(path, body);
  typename TypeParam::Other other;
  other.SetSampleName("kept");
  const Bytes before = StoreBytes(other);
  EXPECT_EQ(other.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(StoreBytes(other), before);
}

// A document that ends inside the curve points raises the archive
// exception; the members read before stay, the file is let go.
TYPED_TEST(KFDocument, CutDocumentThrowsAndKeepsWhatWasRead) {
  using Record = typename TestFixture::Record;
  const std::string path = this->Path("cut");
  WriteFileBytes(path, CutInsideCurvePoints<TypeParam>());
  const Values values = Full<TypeParam>();
  Record r;
  EXPECT_THROW(r.LoadTitrDataFile(path.c_str()), CArchiveException);
  for (short i : {0, 57, 100})
    EXPECT_EQ(r.GetDataListLevel(i), values.Number('d', Key("DataList", i, "Level"), 0));
  EXPECT_EQ(r.GetDataListLevel(101), 0.0);
  EXPECT_EQ(r.GetDataListCnt(), 300);
  EXPECT_EQ(r.GetDrift(), values.Number('d', "Record.Drift", 0));
  EXPECT_EQ(r.GetEditInfoEditCount(), -1);
  EXPECT_EQ(r.GetCalcResult(), 0.0);
  CFile again;
  EXPECT_TRUE(again.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
}

// A damaged count is held to the 512 points, so that no getter reads
// outside them.
TYPED_TEST(KFDocument, DataListCountIsHeldToThePoints) {
  using Record = typename TestFixture::Record;
  const struct {
    double stored;
    short loaded;
  } cases[] = {{30000, 512}, {513, 512}, {512, 512}, {-1, 0}, {-32768, 0}, {0x10003, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Values values = Full<TypeParam>();
    values.Fix("Record.DataListCnt", c.stored);
    Record r;
    LoadBytes(r, Build<TypeParam>(values));
    EXPECT_EQ(r.GetDataListCnt(), c.loaded);
    EXPECT_EQ(r.GetFormattedDataListLevel(c.loaded), "-----");
    EXPECT_EQ(r.GetFormattedDataListTime(600), "--:--:--");
  }
  Record r;
  r.SetDataListCnt(600);
  EXPECT_EQ(r.GetDataListCnt(), 512);
  r.SetDataListCnt(-4);
  EXPECT_EQ(r.GetDataListCnt(), 0);
}

// The fixtures that later importers, reports, caches and programs read.
TYPED_TEST(KFDocument, FixturesInTestdataAreTheBuildersDocuments) {
  using Record = typename TestFixture::Record;
  const std::string ext = std::string(".") + TypeParam::kExtension;
  kf::DocumentBuilder<TypeParam> old(Full<TypeParam>());
  const struct {
    std::string name;
    Bytes bytes;
  } fixtures[] = {
      {"default" + ext, Build<TypeParam>(Values(Values::kDefaults))},
      {"full" + ext, Build<TypeParam>(Full<TypeParam>())},
      {"version100" + ext, old.Build("1.00").Bytes()},
      {"cut-in-curve" + ext, CutInsideCurvePoints<TypeParam>()},
  };
  std::vector<std::string> paths;
  for (const auto& f : fixtures) paths.push_back(orv::test::ExpectFixture("kf/" + f.name, f.bytes));

  Record r;
  EXPECT_EQ(r.LoadTitrDataFile(paths[1].c_str()), 0);
  EXPECT_EQ(StoreBytes(r), fixtures[1].bytes);
  EXPECT_EQ(r.LoadTitrDataFile(paths[2].c_str()), 0);
  EXPECT_EQ(r.GetWaitSkip(), 0);
  EXPECT_THROW(r.LoadTitrDataFile(paths[3].c_str()), CArchiveException);
  typename TypeParam::Other other;
  EXPECT_EQ(other.LoadTitrDataFile(paths[1].c_str()), 0);
  EXPECT_EQ(other.GetDataListCnt(), 1);
}

// File access: the shared suite of DocumentFileSuite.h.
template <typename Model>
struct DocumentFileOf {
  using Record = typename Model::Record;
  static constexpr const char* kExtension = Model::kExtension;
  static Bytes Default() { return Build<Model>(Values(Values::kDefaults)); }
  static Bytes Full() { return Build<Model>(kf::FullValues(Model())); }
  static Record FullRecord() { return kf::FullRecord<Model>(); }
};

using Documents = ::testing::Types<DocumentFileOf<Tdv>, DocumentFileOf<Tdc>>;

}  // namespace

namespace orv::test {
INSTANTIATE_TYPED_TEST_SUITE_P(KF, DocumentFile, Documents, DocumentNames);
}  // namespace orv::test
