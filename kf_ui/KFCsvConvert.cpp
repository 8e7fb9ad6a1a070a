#include "KFCsvConvert.h"

#include <initializer_list>

#include "Corla6KF10.h"
#include "CsvExport.h"
#include "KCCsvConvert.h"
#include "KFResource.h"
#include "KVCsvConvert.h"
#include "MessageBox.h"
#include "QCSVFile.h"
#include "QFile.h"
#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::kf {

namespace {

enum CsvText : UINT {
  kLineEnd = 601,  // family text: string 10601
  kCannotOpen = 11812,
  kDateFormat = 26001,
  kTimeFormat = 26002,
  kMethodFilename = 30135,
  kSampleName = 30133,
  kSampleId = 30134,
  kBlank = 30137,
  kDataFilename = 30148,
  kTitrVolume = 30160,
  kTitrFactor = 30161,
  kDoseVolume = 30162,
  kDoseFactor = 30163,
  kTitrDate = 30202,
  kTitrTime = 30204,
  kAnode = 30206,
  kChannel = 30207,
  kCathode = 30208,
  kResult = 30211,
  kMoisture = 30212,
  kDrift = 30213,
  kNo = 30219,
  kElapsedTime = 30220,
  kUnitMoisture = 30221,
  kAccumulatedMoisture = 30222,
  kDataList = 30223,
  kConstantList = 30224,
  kConstantName = 30227,
  kValue = 30228,
};

// The dose lines of a method without dosing.
constexpr const char* kNoDose = "-----";

// A line is a list of fields: a text or a label of the library's table.
struct Field {
  Field(UINT id) : text(CQVariant::LoadStringA(id)) {}  // NOLINT: labels and texts mix in a line
  Field(const CString& value) : text(value) {}          // NOLINT
  Field(const char* value) : text(value) {}             // NOLINT
  CString text;
};

class Lines {
 public:
  Lines(CQCSVFile& file, const CString& delimiter)
      : m_file(file), m_delimiter(delimiter), m_lineEnd(CKFResource::LoadStringA(kLineEnd)) {}

  // The fields with the delimiter between them and the line end after the
  // last; an empty list is an empty line.
  void Line(std::initializer_list<Field> fields) {
    if (fields.size() == 0) {
      m_file.Write(m_lineEnd);
      return;
    }
    const Field* last = fields.end() - 1;
    for (const Field& f : fields)
      orv::WriteCsvField(m_file, f.text, m_delimiter, &f == last ? m_lineEnd : m_delimiter);
  }

 private:
  CQCSVFile& m_file;
  CString m_delimiter;
  CString m_lineEnd;
};

CString Time(const COleDateTime& time) { return time.Format(CQVariant::LoadStringA(kTimeFormat)); }

// The moisture block and the model's own block.
void MoistureLines(Lines& out, const CTdocHV83TitrData& r) {
  const bool dosed = r.GetMethod().GetTitrPara().GetDoseMode() != 0;
  out.Line({kTitrVolume, r.GetFormattedTitrationVolume()});
  out.Line({kDoseVolume, dosed ? r.GetFormattedDoseVolume() : CString(kNoDose)});
  out.Line({kMoisture, r.GetFormattedMoisture()});
}
void MoistureLines(Lines& out, const CTdocHC83TitrData& r) { out.Line({kMoisture, r.GetFormattedMoisture()}); }

void ModelLines(Lines& out, const CTdocHV83TitrData& r) {
  const bool dosed = r.GetMethod().GetTitrPara().GetDoseMode() != 0;
  out.Line({kTitrFactor, r.GetFormattedTitrFactor()});
  out.Line({kDoseFactor, dosed ? r.GetFormattedDoseFactor() : CString(kNoDose)});
}
void ModelLines(Lines& out, const CTdocHC83TitrData& r) {
  out.Line({kAnode, r.GetFormattedAnodeCapa()});
  out.Line({kCathode, r.GetFormattedCathodeCapa()});
}

// The HV-83 writes its blank with every export.
void BlankLine(Lines& out, const CTdocHV83TitrData& r) { out.Line({kBlank, r.GetFormattedSampleBlank()}); }
void BlankLine(Lines&, const CTdocHC83TitrData&) {}

const int& ModelBlock(const CKVCsvParameter& s) { return s.GetRFactorCsv(); }
const int& ModelBlock(const CKCCsvParameter& s) { return s.GetRLifeCsv(); }

template <class Record, class Settings>
void WriteBlocks(Lines& out, const Record& r, const Settings& s, const char* documentPath) {
  if (s.GetDateCsv()) {
    const COleDateTime date = r.GetTitrDate();
    out.Line({kTitrDate, date.Format(CQVariant::LoadStringA(kDateFormat)), Time(date)});
  }
  if (s.GetComPortCsv()) out.Line({kChannel, CQVariant::IntToStr(r.GetConnectCh())});
  if (s.GetDataFileCsv()) out.Line({kDataFilename, CQFile::GetFilenameFromPath(documentPath ? documentPath : "")});
  if (s.GetMethodCsv()) out.Line({kMethodFilename, r.GetMethodName()});
  if (s.GetTimeCsv()) out.Line({kTitrTime, Time(r.GetMeasTime())});
  if (s.GetSampleCsv()) {
    out.Line({kSampleName, r.GetSampleName()});
    out.Line({kSampleId, r.GetSampleID()});
  }
  if (s.GetDriftCsv()) out.Line({kDrift, r.GetFormattedDrift()});
  if (s.GetMoistureCsv()) MoistureLines(out, r);
  if (ModelBlock(s)) ModelLines(out, r);
  if (s.GetCalcCsv()) out.Line({kResult, r.GetFormattedCalcResult(), r.GetCalcParaUnit()});
  BlankLine(out, r);
  if (s.GetConstCsv()) {
    out.Line({});
    out.Line({kConstantList});
    out.Line({kConstantName, kValue});
    for (short i = 0; i < 25; ++i) {
      if (!r.GetVarlistCalcVarUseFlag(i)) continue;
      out.Line({r.GetVarlistCalcVarName(i), CQVariant::DoubleToStr(r.GetVarlistCalcVarValue(i), 8, 0)});
    }
  }
  if (s.GetDataListCsv()) {
    out.Line({});
    out.Line({kDataList});
    out.Line({kNo, kElapsedTime, kUnitMoisture, kAccumulatedMoisture});
    // The record holds its count within 0 and 512.
    const int count = r.GetDataListCnt();
    for (int i = 0; i < count; ++i)
      out.Line({CQVariant::IntToStr(i + 1), r.GetFormattedDataListTime(i), r.GetFormattedDataListUnitMois(i),
                r.GetFormattedDataListTotalMois(i)});
  }
}

}  // namespace

template <class Record, class Settings>
int CsvConvert::CreateFile(const char* csvPath, const Record* record, const Settings* settings,
                           const char* documentPath) {
  CORLA6KF10_MANAGE_STATE();
  if (!settings || settings->IsNoneSelect()) return 1;
  if (!record) return 0;
  const CString delimiter = settings->GetDelimiterStr();
  // Written beside, then put in place whole: a failure never leaves half a
  // file or destroys an earlier one.
  const bool written = orv::WriteCsvFileWhole(csvPath, [&](CQCSVFile& file) {
                         Lines out(file, delimiter);
                         WriteBlocks(out, *record, *settings, documentPath);
                       });
  if (written) return 1;
  CString message;
  message.Format(CQVariant::LoadStringA(kCannotOpen).GetString(), csvPath ? csvPath : "");
  orv::FileNameMessageBox(message, {CString(csvPath)}, MB_OK | MB_ICONINFORMATION);
  return 0;
}

}  // namespace orv::kf

int CKVCsvConvert::CreateCSVFile(const char* csvPath, CTdocHV83TitrData* record, CKVCsvParameter* settings,
                                 const char* documentPath) {
  return CreateFile(csvPath, record, settings, documentPath);
}

int CKCCsvConvert::CreateCSVFile(const char* csvPath, CTdocHC83TitrData* record, CKCCsvParameter* settings,
                                 const char* documentPath) {
  return CreateFile(csvPath, record, settings, documentPath);
}
