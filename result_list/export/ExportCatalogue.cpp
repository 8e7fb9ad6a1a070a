#include "ExportCatalogue.h"

#include "ListBuild.h"
#include "QVariant.h"

namespace orv::list {
namespace {

using K = ExportKind;

ExportColumn Text(const char* definition, int width, UINT title) { return {definition, K::Text, width, title}; }
ExportColumn Integer(const char* definition, UINT title) { return {definition, K::Integer, 0, title}; }
ExportColumn Number(const char* definition, UINT title) { return {definition, K::Number, 0, title}; }
ExportColumn Date(const char* definition, UINT title) { return {definition, K::Date, 0, title}; }

ExportFamily MakePt() {
  ExportFamily f{};
  f.kf = false;
  f.columns = {
      Text("strMethodName varchar(255)", 255, 11001), Text("strCMethodName varchar(255)", 255, 11002),
      Text("strTitrMode varchar(20)", 20, 11003), Text("strTitrForm varchar(20)", 20, 11004),
      Text("strPreampCode varchar(3)", 3, 11005), Text("strDetectMain varchar(20)", 20, 11006),
      Integer("intBuretNo int", 11007), Text("strReagentName varchar(20)", 20, 11045),
      Number("dblFactor double", 11008), Integer("intDetectEPNo int", 11009),
      Text("strCalc1 varchar(70)", 70, 11010), Text("strCalc2 varchar(70)", 70, 11011),
      Text("strCalc3 varchar(70)", 70, 11012), Text("strCalc4 varchar(70)", 70, 11013),
      Text("strCalc5 varchar(70)", 70, 11014), Text("strSampleName varchar(255)", 255, 11015),
      Integer("bytHiSampleNo byte", 11016), Integer("bytLoSampleNo byte", 11017),
      Text("strSampleID varchar(20)", 20, 11018), Date("dtmTitrStartDate datetime", 11019),
      Date("dtmTitrStartTime datetime", 11020), Date("dtmTitrationTime datetime", 11021),
      Number("dblFinalVolume double", 11022), Number("dblDoseVolume double", 11023),
      Number("dblSize double", 11024), Number("dblSampConstMW double", 11025),
      Number("dblSampConstEQN double", 11026), Number("dblInitLevel double", 11027),
      Number("dblFinalLevel double", 11028), Number("dblInitTemp double", 11029),
      Number("dblEP1Volume double", 11030), Number("dblEP1Level double", 11031),
      Number("dblEP2Volume double", 11032), Number("dblEP2Level double", 11033),
      Number("dblEP3Volume double", 11034), Number("dblEP3Level double", 11035),
      Number("dblEP4Volume double", 11036), Number("dblEP4Level double", 11037),
      Number("dblEP5Volume double", 11038), Number("dblEP5Level double", 11039),
      Number("dblCalcResult1 double", 11040), Number("dblCalcResult2 double", 11041),
      Number("dblCalcResult3 double", 11042), Number("dblCalcResult4 double", 11043),
      Number("dblCalcResult5 double", 11044),
  };
  f.progressTemplate = 7001;
  f.progressBar = 7002;
  f.progressStatus = 7003;
  f.cancelPromptId = 7004;
  f.captionId = 142;
  f.initializingId = 143;
  f.outputtingId = 144;
  f.finishedId = 16001;
  f.saveFailedId = 20011;
  f.dialogTemplate = 131;
  f.noColumnId = 20003;
  f.overwriteId = 15001;
  f.textFilterId = 105;
  f.databaseFilterId = 106;
  return f;
}

ExportFamily MakeKf() {
  ExportFamily f{};
  f.kf = true;
  const UINT t = 10051;
  f.columns = {
      Text("strMethodName varchar(255)", 255, t + 0), Text("strCellType varchar(15)", 15, t + 1),
      Text("strTitrMode varchar(20)", 20, t + 2), Number("intTitrBuretteNo int", t + 3),
      Number("intDoseBuretteNo int", t + 4), Text("strOven varchar(10)", 10, t + 5),
      Number("dblOvenTemp double", t + 6), Integer("bytHiSampleNo byte", t + 7),
      Integer("bytLoSampleNo byte", t + 8), Text("strSampleName varchar(255)", 255, t + 9),
      Text("strLotNo varchar(20)", 20, t + 10), Date("dtmTitrTime datetime", t + 11),
      Text("strOperator varchar(30)", 30, t + 12), Integer("bytCOMPort byte", t + 13),
      Text("strMeasCont varchar(10)", 10, t + 14), Text("strFormula varchar(70)", 70, t + 15),
      Number("dblBlank double", t + 16), Number("dblC1 double", t + 17),
      Number("dblWt1 double", t + 18), Number("dblWt2 double", t + 19),
      Number("dblWt0 double", t + 20), Number("dblB double", t + 21),
      Number("dblA double", t + 22), Number("dblV1 double", t + 23),
      Number("dblDens double", t + 24), Number("dblV2 double", t + 25),
      Number("dblTemp double", t + 26), Number("dblMoisture double", t + 27),
      Number("dblCalcResult double", t + 28), Date("dtmMeasTime datetime", t + 29),
      Number("dblDrift double", t + 30), Number("dblTitrVolume double", t + 31),
      Number("dblDoseVolume double", t + 32), Number("dblFactor double", t + 33),
  };
  f.progressTemplate = 131;
  f.progressBar = 132;
  f.progressStatus = 133;
  f.cancelPromptId = 9006;
  f.captionId = 9003;
  f.initializingId = 9004;
  f.outputtingId = 9005;
  f.finishedId = 16001;
  f.saveFailedId = 20005;
  f.dialogTemplate = 5102;
  f.noColumnId = 20013;
  f.overwriteId = 15001;
  f.textFilterId = 129;
  f.databaseFilterId = 130;
  return f;
}

}  // namespace

std::string ExportColumn::Name() const {
  const std::string text(definition);
  return text.substr(0, text.find(' '));
}

const ExportColumn* ExportFamily::Column(int number) const {
  if (number < 0 || number >= static_cast<int>(columns.size())) return nullptr;
  return &columns[static_cast<size_t>(number)];
}

const ExportFamily& PtExportFamily() {
  static const ExportFamily family = MakePt();
  return family;
}

const ExportFamily& KfExportFamily() {
  static const ExportFamily family = MakeKf();
  return family;
}

const ExportFamily& ThisExportFamily() { return ThisBuild().kf ? KfExportFamily() : PtExportFamily(); }

std::vector<int> ParseOutputColumns(const CString& text) {
  std::vector<int> columns;
  CString rest = text;
  while (!rest.IsEmpty()) columns.push_back(CQVariant::StrToInt(CQVariant::Split(rest, ',')));
  return columns;
}

CString JoinOutputColumns(const std::vector<int>& columns) {
  CString text;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) text += ",";
    text += CQVariant::IntToStr(columns[i]);
  }
  return text;
}

CString BuildCreateTableSQL(const ExportFamily& family, const std::vector<int>& columns) {
  CString sql;
  sql.Format("CREATE TABLE %s(", "ResultList");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) sql += ",";
    if (const ExportColumn* column = family.Column(columns[i])) sql += column->definition;
  }
  if (sql.Right(1) == ",") sql = sql.Left(sql.GetLength() - 1);
  sql += ")";
  return sql;
}

}  // namespace orv::list
