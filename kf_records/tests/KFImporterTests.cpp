// The HV-83 and HC-83 importers over cards built by hand from the layout
// tables: scripted runs, the mapping onto the documents, and the damaged
// or hostile card data they refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ImpDPUHC83Ext.h"
#include "ImpDPUHV83Ext.h"
#include "KFCardBuilder.h"
#include "OverwriteScript.h"
#include "EmptyRootCount.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::kfcard;
using orv::test::OverwriteScript;
using orv::test::TempFolder;

// 2 May 2012 07:21:30 on the instruments' clock.
constexpr double kMay2 = 357636090.0;

std::string ReadBytes(const std::string& path) {
  std::string data;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) data.append(buffer, n);
    std::fclose(f);
  }
  return data;
}

template <class Result>
Result Sample(const std::u16string& serial, int second, const std::u16string& name = u"S") {
  Result r;
  r.SetText("UnitInfo.Serial", serial)
      .Set("Result.TitrDate", kMay2 + second)
      .SetText("Sample.SampleName", name);
  return r;
}

// A card and a data folder of the test's own, with one model's importer.
template <class Model, class Importer, class Document>
class KFImport {
 public:
  using Result = ResultFileOf<Model>;

  std::string Root() const { return card_.Path(); }
  CString Data() const { return CString(data_.Path().c_str()); }
  std::vector<std::string> Documents() const { return data_.Entries(); }
  std::string DataFile(const std::string& name) const { return data_.File(name); }
  CardOf<Model>& Card() { return tree_; }

  // One folder F1 holding the results.
  void OneFolder(const std::vector<Result>& results, const std::string& version = "2.00") {
    tree_.WriteDirInfo({u"F1"});
    tree_.WriteFileInfo("F1", static_cast<int>(results.size()));
    for (std::size_t i = 0; i < results.size(); ++i)
      tree_.WriteResult("F1", static_cast<int>(i), results[i], version);
  }
  std::vector<short> Convert(Importer& importer, int count) {
    std::vector<short> answers;
    for (int i = 0; i < count; ++i)
      answers.push_back(importer.ConvertTitrData(Root().c_str(), Data()));
    return answers;
  }
  // Converts a card of the one result; the document written (and removed).
  Document ConvertOne(const Result& result, const std::string& version = "2.00",
                      std::string* bytes = nullptr) {
    OneFolder({result}, version);
    Importer importer;
    importer.GetTitrDataDirInfo(Root().c_str());
    Document document;
    EXPECT_EQ(importer.ConvertTitrData(Root().c_str(), Data()), 0);
    const std::vector<std::string> names = Documents();
    EXPECT_EQ(names.size(), 1u);
    if (names.size() == 1) {
      EXPECT_EQ(document.LoadTitrDataFile(DataFile(names[0]).c_str()), 0);
      if (bytes) *bytes = ReadBytes(DataFile(names[0]));
      std::remove(DataFile(names[0]).c_str());
    }
    return document;
  }

 private:
  TempFolder card_;
  TempFolder data_;
  CardOf<Model> tree_{card_.Path()};
};
using HVImport = KFImport<HV83Model, CImpDPUHV83Ext, CTdocHV83TitrData>;
using HCImport = KFImport<HC83Model, CImpDPUHC83Ext, CTdocHC83TitrData>;

// An empty or missing root names no card: the importer counts nothing, never
// what lies under the file system's own root.
template <class Import, class Importer>
int CountsUnderNoRoot() {
  Import t;
  t.OneFolder({Sample<typename Import::Result>(u"A", 0), Sample<typename Import::Result>(u"A", 1)});
  return orv::test::CountsUnderNoRoot<Importer>(t.Root(), 2);
}

TEST(KFImporterRoot, AnEmptyRootNamesNoCard) {
  for (const int status : {CountsUnderNoRoot<HVImport, CImpDPUHV83Ext>(), CountsUnderNoRoot<HCImport, CImpDPUHC83Ext>()}) {
    if (status == orv::test::kNoChroot) GTEST_SKIP() << "no chroot in this environment";
    EXPECT_EQ(status, 0) << "counts under an empty root (tens) and no root (units)";
  }
}

// The whole variable list of an imported document: every name, the values
// the record refreshes (rounded as each variable says, from values chosen
// so no rounding sits on a tie), the values left as imported, and the use
// flags of exactly the formula's variables.
struct Expected {
  const char* name;
  double value;
  int used;
  int mode;
};

// Card fields set from a table of keys and values.
template <class Result>
void SetAll(Result& r, const std::vector<std::pair<const char*, double>>& values) {
  for (const auto& [key, value] : values) r.Set(key, value);
}

template <class Document>
void ExpectVariables(const Document& d, const std::vector<Expected>& expected) {
  ASSERT_EQ(expected.size(), 25u);
  for (short i = 0; i < 25; ++i) {
    const Expected& e = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.GetVarlistCalcVarName(i), e.name) << i;
    EXPECT_NEAR(d.GetVarlistCalcVarValue(i), e.value, 1e-9) << i << " " << e.name;
    EXPECT_EQ(d.GetVarlistCalcVarUseFlag(i), e.used) << i << " " << e.name;
    EXPECT_EQ(d.GetVarlistCalcVarMode(i), e.mode) << i << " " << e.name;
  }
}

TEST(CImpDPUHV83Ext, MapsTheResultOntoTheDocument) {
  HVImport t;
  HV83Result r = Sample<HV83Result>(u"SN01", 0, u"Oil");
  r.Set("Result.ConnectCh", 0)
      .Set("Result.MeasTime", 125.0)
      .Set("Method.CalcPara.Unit", 55)
      .Set("Method.PrintPara.Format", 1)
      .Set("Method.TitrPara.DoseVolume", 4.5)
      .Set("Method.ServicePara.CtrlSpeed", 17.5)
      .Set("Sample.C1", 3.25)
      .SetText("Method.CalcPara.Formula", u"K*(H2O/SIZE)")
      .SetText("Result.TitrReagentName", u"Reagent")
      .SetText("EditInfo.CreateOprator", u"Alice")
      .SetText("EditInfo.EditOprator", u"Bob")
      .Set("EditInfo.EditCount", 0)
      .Set("Result.DataListCnt", 2)
      .Set("DataPoint[1].TotalMois", 12.5);
  const CTdocHV83TitrData d = t.ConvertOne(r);
  EXPECT_EQ(d.GetConnectCh(), 1);
  EXPECT_EQ(d.GetUnitSerial(), "SN01");
  EXPECT_EQ(d.GetSampleName(), "Oil");
  EXPECT_EQ(d.GetTitrDate().Format("%Y-%m-%d %H:%M:%S"), "2012-05-02 07:21:30");
  EXPECT_EQ(d.GetMeasTime().Format("%Y-%m-%d %H:%M:%S"), "2001-01-01 00:02:05");
  EXPECT_EQ(d.GetRecalcDate().Format("%Y-%m-%d %H:%M:%S"), "2001-01-01 00:00:00");
  EXPECT_EQ(d.GetCalcParaUnit(), "ppm");
  EXPECT_EQ(d.GetCalcParaFormula(), "K*(H2O/SIZE)");
  EXPECT_EQ(d.GetPrintParaModelSerial(), 1);
  EXPECT_EQ(d.GetPrintParaOperator(), 1);
  EXPECT_EQ(d.GetTitrParaDoseVolume(), 4.5);
  EXPECT_EQ(d.GetServiceParaCtrlSpeed(), 17.5);
  EXPECT_EQ(d.GetSampleC1(), 3.25);
  EXPECT_EQ(d.GetTitrReagentName(), "Reagent");
  EXPECT_EQ(d.GetEditInfoCreateOprator(), "Alice");
  EXPECT_EQ(d.GetEditInfoEditOprator(), "Alice");
  EXPECT_EQ(d.GetEditInfoEditCount(), 0);
  EXPECT_EQ(d.GetDataListCnt(), 2);
  EXPECT_EQ(d.GetDataListTotalMois(1), 12.5);
  EXPECT_EQ(d.GetVarlistRoundUpFlag(), 1);
  EXPECT_EQ(d.GetVarlistRoundUpDigit(), 8);
  EXPECT_EQ(d.GetVarlistCalcVarName(0), "DATA");
  EXPECT_EQ(d.GetVarlistCalcVarName(23), "CONC");
  EXPECT_EQ(d.GetVarlistCalcVarName(19), "TF");

  // Unit codes and print formats.
  const struct {
    int unit;
    const char* text;
  } units[] = {{56, "%"}, {0, " "}, {51, ""}, {62, "mg/mL"}};
  for (const auto& u : units) {
    HV83Result x = Sample<HV83Result>(u"SN01", 1);
    x.Set("Method.CalcPara.Unit", u.unit);
    EXPECT_EQ(t.ConvertOne(x).GetCalcParaUnit(), u.text) << u.unit;
  }
  const struct {
    int format;
    short sampleNo, modelSerial, titrTime, endTime;
  } formats[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 1, 0, 1, 0}, {3, 0, 1, 0, 1}, {5, 0, 0, 0, 0}};
  for (const auto& f : formats) {
    HV83Result x = Sample<HV83Result>(u"SN01", 2);
    x.Set("Method.PrintPara.Format", f.format)
        .Set("Method.PrintPara.Item[1]", 0)
        .Set("Method.PrintPara.Item[0]", 1)
        .Set("Method.PrintPara.Item[12]", 0)
        .Set("Method.PrintPara.Item[13]", 1);
    const CTdocHV83TitrData p = t.ConvertOne(x);
    EXPECT_EQ(p.GetPrintParaSampleNo(), f.sampleNo) << f.format;
    EXPECT_EQ(p.GetPrintParaModelSerial(), f.modelSerial) << f.format;
    EXPECT_EQ(p.GetPrintParaTitrTime(), f.titrTime) << f.format;
    EXPECT_EQ(p.GetPrintParaEndTime(), f.endTime) << f.format;
  }

  // A data count of 0 writes no point: the earlier result's points stay.
  HV83Result none = Sample<HV83Result>(u"SN01", 3);
  none.Set("Result.DataListCnt", 0);
  const CTdocHV83TitrData z = t.ConvertOne(none);
  EXPECT_EQ(z.GetDataListCnt(), 0);
}

TEST(CImpDPUHV83Ext, TheWholeVariableList) {
  HVImport t;
  HV83Result r = Sample<HV83Result>(u"SN01", 0);
  SetAll(r, {{"Sample.Blank", 0.125}, {"Sample.Wt1", 10.5}, {"Sample.Wt2", 12.0},
             {"Sample.Wt0", 4.25}, {"Sample.B", 1.5}, {"Sample.A", 2.25}, {"Sample.V1", 3.5},
             {"Sample.Dens", 0.875}, {"Sample.V2", 6.0}, {"Sample.Temp", 23.456},
             {"Sample.C1", 99.12346}, {"Method.CalcPara.CoefK", 0.375},
             {"Method.TitrPara.TitrBuretNo", 1}, {"Method.TitrPara.DoseMode", 1},
             {"Method.TitrPara.DoseBuretNo", 2}, {"Result.DRU1Volume", 2.34567},
             {"Result.DRU2Volume", 1.25}, {"Result.Moisture", 123.45678}, {"Result.Drift", 12.346},
             {"Result.MeasTime", 754.0}, {"Result.TitrFactor", 4.98766},
             {"Result.DoseFactor", 5.12346}});
  const CTdocHV83TitrData d = t.ConvertOne(r);
  // Formula K*(H2O/SIZE); DATA and DVOL are the volumes of the titration
  // and dosing burettes (4 decimals), SIZE is |WT1 - WT2|; CAVE, FAVE, BAVE
  // and CONC keep the card's 0.0; variable 24 is never written.
  ExpectVariables(
      d,
      {{"DATA", 2.3457, 0, 0}, {"H2O", 123.4568, 1, 0}, {"WT1", 10.5, 0, 0},
       {"WT2", 12.0, 0, 0},    {"BL", 0.125, 0, 0},     {"WT0", 4.25, 0, 0},
       {"B", 1.5, 0, 0},       {"A", 2.25, 0, 0},       {"V1", 3.5, 0, 0},
       {"DENS", 0.875, 0, 0},  {"V2", 6.0, 0, 0},       {"TEMP", 23.46, 0, 0},
       {"K", 0.375, 1, 0},     {"C1", 99.1235, 0, 0},   {"TM", 754.0, 0, 0},
       {"DRIFT", 12.35, 0, 0}, {"CAVE", 0.0, 0, 0},     {"FAVE", 0.0, 0, 0},
       {"BAVE", 0.0, 0, 0},    {"TF", 4.9877, 0, 0},    {"DF", 5.1235, 0, 0},
       {"SIZE", 1.5, 1, 0},    {"DVOL", 1.25, 0, 0},    {"CONC", 0.0, 0, 0},
       {"", -1.0, 0, -1}});
}

TEST(CImpDPUHV83Ext, VersionOneAndTwoFilesGiveTheSameDocument) {
  HVImport t;
  HV83Result r(HV83Result::kDistinct);
  r.Set("Result.TitrDate", kMay2).Set("Result.DataListCnt", 3).Set("Method.CalcPara.Unit", 56);
  r.SetText("UnitInfo.Serial", u"SN7");
  std::string v1, v2;
  t.ConvertOne(r, "1.00", &v1);
  t.ConvertOne(r, "2.00", &v2);
  EXPECT_FALSE(v1.empty());
  EXPECT_EQ(v1, v2);
}

TEST(CImpDPUHV83Ext, ScriptedRun) {
  HVImport t;
  // An empty first folder, then two results.
  t.Card().WriteDirInfo({u"F0", u"F1"});
  t.Card().WriteFileInfo("F0", 0);
  t.Card().WriteFileInfo("F1", 2);
  t.Card().WriteResult("F1", 0, Sample<HV83Result>(u"SN1", 0, u"A"));
  t.Card().WriteResult("F1", 1, Sample<HV83Result>(u"SN1", 1, u"B"));
  CImpDPUHV83Ext importer;
  EXPECT_EQ(importer.NewerVersion, 0);
  importer.GetTitrDataDirInfo(t.Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 2);
  EXPECT_EQ(t.Convert(importer, 4), (std::vector<short>{1, 0, 0, 3}));
  EXPECT_EQ(importer.ScanStarted, 0);
  EXPECT_EQ(importer.SequenceNo, 1);
  EXPECT_EQ(t.Documents(), (std::vector<std::string>{"HV83SN120120502072130.tdv",
                                                     "HV83SN120120502072131.tdv"}));

  // Again: "All files" with overwrite writes every result after one question;
  // a copy named like the stem counts as imported and is overwritten.
  std::filesystem::rename(t.DataFile("HV83SN120120502072131.tdv"),
                          t.DataFile("HV83SN120120502072131 copy.tdv"));
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep()).Then(OverwriteScript::Overwrite(true));
    CImpDPUHV83Ext again;
    EXPECT_EQ(t.Convert(again, 4), (std::vector<short>{1, 2, 0, 3}));
    ASSERT_EQ(script.Questions().size(), 2u);
    EXPECT_EQ(script.Questions()[0].model, "HV-83");
    EXPECT_EQ(script.Questions()[0].sampleName, "A");
    EXPECT_EQ(script.Questions()[0].titrDate, "05/02/2012 07:21:30");
    EXPECT_EQ(script.Questions()[0].captionFormat, "Check if overwritten (%s)");
    EXPECT_EQ(script.Questions()[1].overwrite, 0);  // preset to the run's last answer
    EXPECT_EQ(again.OutputPath, CString(t.DataFile("HV83SN120120502072131 copy.tdv").c_str()));
  }
  // "All files" with keep answers 2 for the rest without asking; a cancel
  // answers 3 and keeps the position.
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Keep(true));
    CImpDPUHV83Ext again;
    EXPECT_EQ(t.Convert(again, 4), (std::vector<short>{1, 2, 2, 3}));
    EXPECT_EQ(script.Questions().size(), 1u);
  }
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Cancel());
    CImpDPUHV83Ext again;
    EXPECT_EQ(t.Convert(again, 2), (std::vector<short>{1, 3}));
    EXPECT_EQ(again.FileIndex, 0);
    EXPECT_EQ(again.FolderIndex, 1);
  }
  EXPECT_EQ(t.Documents().size(), 2u);
}

TEST(CImpDPUHV83Ext, TooNewAndForeignResults) {
  HVImport t;
  t.Card().WriteDirInfo({u"F1"});
  t.Card().WriteFileInfo("F1", 3);
  t.Card().WriteResult("F1", 0, Sample<HV83Result>(u"SN1", 0), "2.01");
  Sample<HV83Result>(u"SN1", 1).Build("2.00", "HC-83   ").Write(t.Card().ResultPath("F1", 1));
  t.Card().WriteResult("F1", 2, Sample<HV83Result>(u"SN1", 2), "2.00");
  CImpDPUHV83Ext importer;
  EXPECT_EQ(t.Convert(importer, 4), (std::vector<short>{1, 1, 0, 3}));
  EXPECT_EQ(importer.NewerVersion, 1);
  EXPECT_EQ(t.Documents().size(), 1u);

  // A card without folders: 0 results, then 1 and 3.
  HVImport empty;
  CImpDPUHV83Ext none;
  none.GetTitrDataDirInfo(empty.Root().c_str());
  EXPECT_EQ(none.GetTitrDataCount(), 0);
  EXPECT_EQ(empty.Convert(none, 2), (std::vector<short>{1, 3}));
}

TEST(CImpDPUHV83Ext, DocumentsThatCannotBeSavedAnswerTwo) {
  HVImport t;
  t.OneFolder({Sample<HV83Result>(u"SN1", 0)});
  CImpDPUHV83Ext importer;
  const std::string missing = t.DataFile("no such folder");
  EXPECT_EQ(importer.ConvertTitrData(t.Root().c_str(), CString(missing.c_str())), 2);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CImpDPUHV83Ext, UnitSerialsStayInsideTheDataFolderAndApart) {
  HVImport t;
  // Separators, wildcards, ":" and control characters in a serial become "_";
  // a serial with a wildcard finds no other serial's document, as existing
  // documents are found by their literal name.
  t.OneFolder({Sample<HV83Result>(u"AB", 0), Sample<HV83Result>(u"../S:1*", 0),
               Sample<HV83Result>(u"*", 0), Sample<HV83Result>(u"A\t", 0)});
  CImpDPUHV83Ext importer;
  EXPECT_EQ(t.Convert(importer, 5), (std::vector<short>{0, 0, 0, 0, 3}));
  EXPECT_EQ(t.Documents(),
            (std::vector<std::string>{"HV83AB20120502072130.tdv", "HV83A_20120502072130.tdv",
                                      "HV83_20120502072130.tdv", "HV83___S_1_20120502072130.tdv"}));
}

TEST(CImpDPUHV83Ext, CardBoundsHoldTheRecord) {
  HVImport t;
  HV83Result many = Sample<HV83Result>(u"SN1", 0);
  many.Set("Result.DataListCnt", 600).Set("DataPoint[511].Time", 99.0);
  const CTdocHV83TitrData d = t.ConvertOne(many);
  EXPECT_EQ(d.GetDataListCnt(), 512);
  EXPECT_EQ(d.GetDataListTime(511), 99.0);

  // A folder count above 100 counts 100 folders.
  std::vector<DirEntry> dirs(100, DirEntry{0.0, u"", u"F1"});
  DirInfoImage(dirs, 30000).Write(t.Card().MeasData() + "/DIRINFO");
  t.Card().WriteFileInfo("F1", 2);
  CImpDPUHV83Ext importer;
  importer.GetTitrDataDirInfo(t.Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 200);

  // A short or oversize result file is unreadable; a folder named to leave
  // the card holds no results.
  HVImport u;
  u.Card().WriteDirInfo({u"F1", u"../F1"});
  u.Card().WriteFileInfo("F1", 2);
  CardImage truncated = Sample<HV83Result>(u"SN1", 0).Build("2.00");
  truncated.Resize(22000);
  truncated.Write(u.Card().ResultPath("F1", 0));
  CardImage oversize = Sample<HV83Result>(u"SN1", 1).Build("1.00");
  oversize.Resize(70000);
  oversize.Write(u.Card().ResultPath("F1", 1));
  CImpDPUHV83Ext bounded;
  bounded.GetTitrDataDirInfo(u.Root().c_str());
  EXPECT_EQ(bounded.GetTitrDataCount(), 2);
  EXPECT_EQ(u.Convert(bounded, 4), (std::vector<short>{1, 1, 1, 3}));
  EXPECT_TRUE(u.Documents().empty());
}

TEST(CImpDPUHC83Ext, MapsTheResultOntoTheDocument) {
  HCImport t;
  HC83Result r = Sample<HC83Result>(u"C01", 0, u"Gas");
  r.Set("Result.ConnectCh", 0)
      .Set("Method.CalcPara.Unit", 53)
      .Set("Method.TitrPara.Abs", 0.75)
      .Set("Method.CtrlPara.CtrlGain", 6.5)
      .Set("Sample.Factor", 1.5)
      .Set("Result.AnodeCapa", 2.5)
      .SetText("Result.CathReagentName", u"Cath")
      .Set("Method.PrintPara.Format", 2)
      .Set("Method.ConstPara.Factor", 9.0)
      .SetText("EditInfo.CreateOprator", u"Alice")
      .SetText("EditInfo.EditOprator", u"Bob")
      .Set("EditInfo.EditCount", 2);
  const CTdocHC83TitrData d = t.ConvertOne(r);
  EXPECT_EQ(d.GetConnectCh(), 1);
  EXPECT_EQ(d.GetCalcParaUnit(), "");
  EXPECT_EQ(d.GetTitrParaAbs(), 0.75);
  EXPECT_EQ(d.GetCtrlParaCtrlGain(), 6.5);
  EXPECT_EQ(d.GetSampleFactor(), 1.5);
  EXPECT_EQ(d.GetAnodeCapa(), 2.5);
  EXPECT_EQ(d.GetCathReagentName(), "Cath");
  EXPECT_EQ(d.GetPrintParaReagentLife(), 0);
  EXPECT_EQ(d.GetPrintParaTitrTime(), 1);
  EXPECT_EQ(d.GetEditInfoEditOprator(), "Bob");
  EXPECT_EQ(d.GetVarlistCalcVarName(0), "FA");
  EXPECT_EQ(d.GetVarlistCalcVarName(21), "CONC");
  EXPECT_EQ(d.GetVarlistCalcVarValue(14), 8.879);

  HC83Result ppm = Sample<HC83Result>(u"C01", 1);
  ppm.Set("Method.CalcPara.Unit", 55);
  EXPECT_EQ(t.ConvertOne(ppm).GetCalcParaUnit(), "ppm");

  std::string v1, v2;
  t.ConvertOne(r, "1.00", &v1);
  t.ConvertOne(r, "2.00", &v2);
  EXPECT_EQ(v1, v2);
}

TEST(CImpDPUHC83Ext, TheWholeVariableList) {
  HCImport t;
  HC83Result r = Sample<HC83Result>(u"C01", 0);
  SetAll(r, {{"Sample.Factor", 1.234567}, {"Sample.Blank", 0.125}, {"Sample.Wt1", 3.5},
             {"Sample.Wt2", 1.25}, {"Sample.Wt0", 4.75}, {"Sample.B", 1.5}, {"Sample.A", 2.25},
             {"Sample.V1", 3.75}, {"Sample.Dens", 0.875}, {"Sample.V2", 6.5},
             {"Sample.Temp", 21.237}, {"Sample.D", 0.123456}, {"Method.CalcPara.CoefK", 0.0625},
             {"Result.Moisture", 45.678}, {"Result.Drift", 3.456}, {"Result.MeasTime", 3725.0}});
  const CTdocHC83TitrData d = t.ConvertOne(r);
  // Formula FA*K*(H2O/SIZE); H2O has 1 decimal, FA and D 5; C1 keeps the
  // card table's 8.879, CAVE, FAVE, BAVE and CONC its 0.0; variables 22 to
  // 24 are never written.
  ExpectVariables(d, {{"FA", 1.23457, 1, 0}, {"H2O", 45.7, 1, 0},   {"WT1", 3.5, 0, 0},
                      {"WT2", 1.25, 0, 0},   {"BL", 0.125, 0, 0},   {"WT0", 4.75, 0, 0},
                      {"B", 1.5, 0, 0},      {"A", 2.25, 0, 0},     {"V1", 3.75, 0, 0},
                      {"DENS", 0.875, 0, 0}, {"V2", 6.5, 0, 0},     {"TEMP", 21.24, 0, 0},
                      {"D", 0.12346, 0, 0},  {"K", 0.0625, 1, 0},   {"C1", 8.879, 0, 0},
                      {"TM", 3725.0, 0, 0},  {"DRIFT", 3.46, 0, 0}, {"CAVE", 0.0, 0, 0},
                      {"FAVE", 0.0, 0, 0},   {"BAVE", 0.0, 0, 0},   {"SIZE", 2.25, 1, 0},
                      {"CONC", 0.0, 0, 0},   {"", -1.0, 0, -1},     {"", -1.0, 0, -1},
                      {"", -1.0, 0, -1}});
}

TEST(CImpDPUHC83Ext, ScriptedRun) {
  HCImport t;
  t.Card().WriteDirInfo({u"F0", u"F1"});
  t.Card().WriteFileInfo("F0", 0);
  t.Card().WriteFileInfo("F1", 3);
  t.Card().WriteResult("F1", 0, Sample<HC83Result>(u"C1", 0), "2.01");
  // An HV-83 file under HC83 is not read.
  Sample<HV83Result>(u"C1", 1).Build("2.00").Write(t.Card().ResultPath("F1", 1));
  t.Card().WriteResult("F1", 2, Sample<HC83Result>(u"C1", 2), "1.00");
  CImpDPUHC83Ext importer;
  importer.GetTitrDataDirInfo(t.Root().c_str());
  EXPECT_EQ(importer.GetTitrDataCount(), 3);
  EXPECT_EQ(t.Convert(importer, 5), (std::vector<short>{1, 1, 1, 0, 3}));
  EXPECT_EQ(importer.NewerVersion, 1);
  EXPECT_EQ(t.Documents(), (std::vector<std::string>{"HC83C120120502072132.tdc"}));
  {
    OverwriteScript script;
    script.Then(OverwriteScript::Overwrite(true));
    CImpDPUHC83Ext again;
    EXPECT_EQ(t.Convert(again, 5), (std::vector<short>{1, 1, 1, 0, 3}));
    ASSERT_EQ(script.Questions().size(), 1u);
    EXPECT_EQ(script.Questions()[0].model, "HC-83");
  }
}

}  // namespace
