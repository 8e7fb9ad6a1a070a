// The documents of the data folder of all five kinds (CacheDocumentFolder.h),
// compiled once for every test program that refreshes it.
#include "CacheDocumentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orv::test::folder {

namespace {

// The key of a PT-95 method block's field: its row in the block's table.
template <typename Block>
std::string Pt95MethodKey(const std::string& prefix, const std::string& name) {
  const auto& rows = pt95::Layout<Block>::Rows();
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (name == rows[k].name) return Key(prefix, static_cast<int>(k), name);
  ADD_FAILURE() << "no field " << name << " in " << prefix;
  return std::string();
}

}  // namespace

std::string LongJapaneseSample() {
  std::string text = "S";
  for (int k = 0; k < 22; ++k) text += "\x95\x5c";  // 表
  return text;
}

Values Pt83Values(const char* sample, double day) {
  Values v = tda::DefaultValues(day);
  v.FixText("Sample.Name", sample)
      .FixText("Sample.ID", "LOT-83")
      .Fix("CalcPara.MeasContents", 2)
      .Fix("Sample.HighSampleNo", 3)
      .Fix("Sample.LowSampleNo", 4)
      .FixText("Method.MethodName", "PT Method")
      .Fix("Record[0].CalcError", 0)
      .Fix("Record[0].CalcResult", 12.3456)
      .Fix("CalcPara[0].Digit", 2)
      .Fix("Record.ConnectCh", 2)
      .FixText("EditInfo.EditOprator", "Op83")
      .Fix("ModePara.TitrMode", 3)
      .Fix("ModePara.TitrForm", 1)
      .FixText("Reagent.Name", "NaOH")
      .Fix("Record.PreampCode", 4)
      .FixText("Unit.Model", "PT-83 ");
  return v;
}

Values Pt42Values() {
  Values v = tda::DefaultValues(Day(2013, 1, 2, 3, 4, 5));
  v.FixText("Sample.Name", "Sample B")
      .FixText("Sample.ID", "LOT-42")
      .FixText("Reagent.Name", "HCl")
      .FixText("Unit.Model", "PT-42   ");
  return v;
}

Values Pt95Values() {
  using namespace pt95;
  Values v = tda7::DefaultValues(Day(2014, 6, 7, 8, 9, 10));
  v.FixText("Sample.SampleName", "Sample C")
      .Fix("Sample.HighSampleNo", 7)
      .Fix("Sample.LowSampleNo", 8)
      .FixText("Method.MethodName", "PT-95 Method")
      .Fix(Pt95MethodKey<CTdocPT95MethodCalcPara>("CalcPara", "CalcType"), 2)
      // Main detection mode 3: channel 2.
      .Fix(Pt95MethodKey<CTdocPT95MethodTitrPara>("TitrPara", "DetectMain"), 3)
      .Fix(Pt95MethodKey<CTdocPT95MethodTitrPara>("TitrPara", "TitrMode"), 5)
      .Fix(Pt95MethodKey<CTdocPT95MethodTitrPara>("TitrPara", "TitrForm"), 2)
      .FixText("Record[0].CalcResult", "1.2345")
      .Fix("Record[0].CalcSuccess", 1)
      .FixText("Record[1].CalcResult", "9.9999")  // not successful: not shown
      .Fix("Record[1].CalcSuccess", 0)
      .FixText("Record[2].CalcResult", "-0.50")
      .Fix("Record[2].CalcSuccess", 1)
      .Fix("Record.PreampCode", 6)
      .FixText("EditInfo.EditOprator", "Op95")
      .FixText("Unit.Model", "PT-95");
  return v;
}

Values Hv83Values() {
  Values v = kf::DefaultValues();
  v.FixText("UnitInfo.Model", "HV-83")
      .Fix("Record.TitrDate", Day(2015, 3, 4, 5, 6, 7))
      .FixText("EditInfo.EditOprator", kLongOperator)
      .FixText("Method.MethodName", "HV Method")
      .Fix("Record.ConnectCh", 2)
      .Fix("CalcPara.MeasContents", 1)
      .Fix("Sample.HighSampleNo", 5)
      .Fix("Sample.LowSampleNo", 6)
      .FixText("Sample.SampleName", "Oil")
      .FixText("Sample.SampleID", "LOT-HV")
      .Fix("Record.Moisture", 123.45678)
      .Fix("Record.CalcResult", 7.5)
      .Fix("Record.FlagCalcErr", 1)  // shown as hyphens
      .Fix("Record.MeasTime", Day(1899, 12, 30, 0, 5, 6))
      .Fix("Record.Drift", 3.456)
      .Fix("Record.DRU1Volume", 2.5);
  return v;
}

Values Hc83Values() {
  Values v = kf::DefaultValues();
  v.FixText("UnitInfo.Model", "HC-83")
      .Fix("Record.TitrDate", Day(2016, 8, 9, 10, 11, 12))
      .FixText("EditInfo.EditOprator", "OpHC")
      .FixText("Method.MethodName", "HC Method")
      .Fix("Record.ConnectCh", 1)
      .Fix("CalcPara.MeasContents", 2)
      .Fix("Sample.HighSampleNo", 9)
      .Fix("Sample.LowSampleNo", 10)
      .FixText("Sample.SampleName", LongJapaneseSample())
      .FixText("Sample.SampleID", "LOT-HC")
      .Fix("Record.Moisture", 56.78)
      .Fix("Record.CalcResult", 12.5)
      .Fix("CalcPara.Digit", 2)
      .Fix("Record.MeasTime", Day(1899, 12, 30, 23, 59, 58))
      .Fix("Record.Drift", 0.5)
      .Fix("Record.Factor", 0.98765);
  return v;
}

void WriteFiveKinds(const std::string& data) {
  namespace fs = std::filesystem;
  fs::create_directories(data + "/sub");
  WriteFileBytes(data + "/a.tda",
                 tda::DocumentBuilder(Pt83Values("Sample A", Day(2012, 5, 2, 10, 20, 30))).Build().Bytes());
  WriteFileBytes(data + "/b.TDA", tda::DocumentBuilder(Pt42Values()).Build().Bytes());
  WriteFileBytes(data + "/c.tda7", tda7::DocumentBuilder(Pt95Values()).Build().Bytes());
  std::ofstream(data + "/d.txt") << "not a document";
  WriteFileBytes(data + "/sub/e.tda",
                 tda::DocumentBuilder(Pt83Values("Sample E", Day(2011, 1, 1, 0, 0, 0))).Build().Bytes());
  WriteFileBytes(data + "/f.tdv", kf::DocumentBuilder<kf::HV83>(Hv83Values()).Build().Bytes());
  WriteFileBytes(data + "/g.tdc", kf::DocumentBuilder<kf::HC83>(Hc83Values()).Build().Bytes());
}

}  // namespace orv::test::folder
