#include "RecalcCsvWriter.h"

#include <type_traits>

#include "CsvExport.h"
#include "MessageBox.h"
#include "QCSVFile.h"
#include "QFile.h"
#include "QVariant.h"
#include "ResultOutputIds.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString Numbered(UINT formatId, int n) {
  CString text;
  text.Format(Text(formatId).GetString(), n);
  return text;
}

// A column caption with its unit: "Volume[mL]".
CString WithUnit(UINT labelId, const CString& unit) {
  CString text;
  text.Format(Text(IDS_CSV_UNIT_BRACKETS).GetString(), unit.GetString());
  return Text(labelId) + text;
}

template <class Record>
constexpr bool kPT83 = std::is_same_v<Record, CTdocPT83TitrData>;

}  // namespace

CRecalcCsvWriter::CRecalcCsvWriter() = default;

void CRecalcCsvWriter::ConvertWrite(CQCSVFile& file, const char* text, const CString& suffix) {
  orv::WriteCsvField(file, text, m_strDelimiter, suffix);
}

void CRecalcCsvWriter::ConvertWrite(CQCSVFile& file, UINT textId, const CString& suffix) {
  ConvertWrite(file, Text(textId), suffix);
}

int CRecalcCsvWriter::CreateCSVFile(const char* path, const CTdocPT83TitrData& record, const CCsvParameter& param,
                                    const char* documentPath) {
  return Create(path, record, param, documentPath);
}

int CRecalcCsvWriter::CreateCSVFile(const char* path, const CTdocPT95TitrData& record, const CCsvParameter& param,
                                    const char* documentPath) {
  return Create(path, record, param, documentPath);
}

template <class Record>
int CRecalcCsvWriter::Create(const char* path, const Record& record, const CCsvParameter& param,
                             const char* documentPath) {
  if (param.IsNoneSelect()) return 0;
  m_strDelimiter = param.GetDelimiterStr();
  m_strCRLF = Text(IDS_CSV_CRLF);
  // Written beside, then put in place whole: a failure never leaves half a
  // file or destroys an earlier one.
  const bool written = orv::WriteCsvFileWhole(
      path, [&](CQCSVFile& file) { WriteSections(file, record, param, documentPath); });
  if (!written) {
    CString message;
    message.Format(Text(IDS_CSV_CANNOT_OPEN).GetString(), path ? path : "");
    orv::FileNameMessageBox(message, {CString(path)}, MB_OK | MB_ICONINFORMATION);
    return -1;
  }
  return 1;
}

template <class Record>
void CRecalcCsvWriter::WriteSections(CQCSVFile& file, const Record& record, const CCsvParameter& param,
                                     const char* documentPath) {
  const CString& d = m_strDelimiter;
  const CString& crlf = m_strCRLF;
  if (param.m_bTitrDate) {
    const COleDateTime date = record.GetTitrDate();
    ConvertWrite(file, IDS_CSV_DATE_TIME, d);
    ConvertWrite(file, date.Format(Text(IDS_CSV_DATE_FORMAT)), d);
    ConvertWrite(file, date.Format("%H:%M:%S"), crlf);
  }
  if (param.m_bDeviceNo) {
    ConvertWrite(file, IDS_CSV_CHANNEL, d);
    ConvertWrite(file, CQVariant::IntToStr(record.GetConnectCh()), crlf);
  }
  if (param.m_bDataName) {
    ConvertWrite(file, IDS_CSV_DATA_FILENAME, d);
    ConvertWrite(file, CQFile::GetFilenameFromPath(documentPath ? documentPath : ""), crlf);
  }
  if (param.m_bMethodName) {
    ConvertWrite(file, IDS_CSV_METHOD_NAME, d);
    ConvertWrite(file, record.GetMethodName(), crlf);
  }
  if (param.m_bTitrTime) {
    ConvertWrite(file, IDS_CSV_TITRATION_TIME, d);
    ConvertWrite(file, record.GetMeasTime().Format("%H:%M:%S"), crlf);
  }
  if (param.m_bSampleName) {
    ConvertWrite(file, IDS_CSV_SAMPLE_NAME, d);
    ConvertWrite(file, record.GetSampleName(), crlf);
  }
  if (param.m_bSampleSize) {
    ConvertWrite(file, IDS_CSV_SAMPLE_SIZE, d);
    if constexpr (kPT83<Record>) {
      ConvertWrite(file, record.GetFormattedSampleSize(), d);
      ConvertWrite(file, record.GetSampleSizeUnit(), crlf);
    } else {
      ConvertWrite(file, record.GetSampleSize(), d);
      ConvertWrite(file, record.GetSampleUnit(), crlf);
    }
  }
  if constexpr (kPT83<Record>) {
    if (param.m_bTitrReagent) {
      ConvertWrite(file, IDS_CSV_REAGENT, d);
      ConvertWrite(file, record.GetReagentName(), crlf);
    }
  }
  if (param.m_bEndPoint) {
    ConvertWrite(file, "", crlf);
    ConvertWrite(file, IDS_CSV_END_POINT, crlf);
    ConvertWrite(file, "", d);
    ConvertWrite(file, IDS_CSV_EP_VOLUME, d);
    ConvertWrite(file, "", d);
    ConvertWrite(file, IDS_CSV_EP_LEVEL, crlf);
    const int count = record.GetEPCount();
    if (count < 1) ConvertWrite(file, IDS_CSV_EP_NOT_FOUND, crlf);
    for (int i = 0; i < count; ++i) {
      ConvertWrite(file, Numbered(IDS_CSV_EP_NUMBER, i + 1), d);
      ConvertWrite(file, record.GetFormattedEPDataVolume(i), d);
      ConvertWrite(file, IDS_UNIT_ML, d);
      ConvertWrite(file, record.GetFormattedEPDataLevel(i), d);
      ConvertWrite(file, record.GetStrTitrParaDetectMainUnit(), d);
      ConvertWrite(file, "", crlf);
    }
  }
  if (param.m_bCalcResult) {
    ConvertWrite(file, "", crlf);
    ConvertWrite(file, IDS_CSV_RESULT, crlf);
    ConvertWrite(file, "", d);
    ConvertWrite(file, IDS_CSV_EQUATION, d);
    ConvertWrite(file, IDS_CSV_CONC, crlf);
    for (int i = 0; i < 5; ++i) {
      ConvertWrite(file, Numbered(IDS_CSV_FORMULA_NUMBER, i + 1), d);
      if (record.IsCalcResultError(i)) {
        ConvertWrite(file, IDS_CSV_UNUSED, crlf);
        continue;
      }
      const short k = static_cast<short>(i);
      ConvertWrite(file, Numbered(IDS_CSV_FORMULA_NAME, i + 1) + " = " + record.GetCalcParaFormula(k), d);
      ConvertWrite(file, record.GetFormattedCalcResult(i), d);
      ConvertWrite(file, record.GetCalcParaUnit(k), crlf);
    }
  }
  if (param.m_bCalcConst) {
    ConvertWrite(file, "", crlf);
    ConvertWrite(file, IDS_CSV_CONSTANT_LIST, crlf);
    ConvertWrite(file, IDS_CSV_CONSTANT_NAME, d);
    ConvertWrite(file, IDS_CSV_VALUE, crlf);
    const auto list = record.GetVarlist();
    // The PT-83 record's variables 79 to 99 belong to PT-42 results; 73
    // (CONC) is never listed.
    const int last = kPT83<Record> ? (m_nPT42Flag ? 99 : 78) : 75;
    for (int i = 0; i <= last; ++i) {
      if (kPT83<Record> && i == 73) continue;
      const auto variable = list.GetCalcVarIndex(i);
      if (!variable.GetUseFlag()) continue;
      ConvertWrite(file, variable.GetName(), d);
      if constexpr (kPT83<Record>)
        ConvertWrite(file, CQVariant::DoubleToStr(variable.GetValue(), 5, 0), crlf);
      else
        ConvertWrite(file, variable.GetValue(), crlf);
    }
  }
  if (param.m_bDataList) {
    ConvertWrite(file, "", crlf);
    ConvertWrite(file, IDS_CSV_DATA_LIST, crlf);
    WriteDataList(file, record);
  }
}

template <class Record>
void CRecalcCsvWriter::WriteDataList(CQCSVFile& file, const Record& record) {
  const CString& d = m_strDelimiter;
  const CString& crlf = m_strCRLF;
  const CString ml = Text(IDS_UNIT_ML);
  const CString mainUnit = record.GetStrTitrParaDetectMainUnit();
  const int count = record.GetDataListCnt();
  if (record.IsStat()) {
    ConvertWrite(file, IDS_CSV_NO, d);
    ConvertWrite(file, IDS_CSV_ELAPSED_TIME, d);
    ConvertWrite(file, WithUnit(IDS_CSV_VOLUME, ml), d);
    ConvertWrite(file, WithUnit(IDS_CSV_UNIT_VOLUME, ml), d);
    ConvertWrite(file, WithUnit(IDS_CSV_POTENTIAL, mainUnit), crlf);
    for (int n = 0; n < count; ++n) {
      ConvertWrite(file, CQVariant::IntToStr(n + 1), d);
      ConvertWrite(file, record.GetFormattedDataListTime(n), d);
      ConvertWrite(file, record.GetFormattedDataListVolume(n), d);
      ConvertWrite(file, record.GetFormattedDataListUnitVol(n), d);
      ConvertWrite(file, record.GetFormattedDataListLevel(n), crlf);
    }
    return;
  }
  ConvertWrite(file, IDS_CSV_NO, d);
  ConvertWrite(file, WithUnit(IDS_CSV_VOLUME, ml), d);
  ConvertWrite(file, WithUnit(IDS_CSV_POTENTIAL, mainUnit), d);
  bool angles = false;
  if constexpr (kPT83<Record>) {
    angles = record.IsIntersection() != 0;
    ConvertWrite(file, WithUnit(IDS_CSV_SUB_CHANNEL, record.GetStrTitrParaDetectSubUnit()), d);
    ConvertWrite(file, angles ? WithUnit(IDS_CSV_DEGREE, Text(IDS_UNIT_DEG)) : WithUnit(IDS_CSV_DIFF_POT, Text(IDS_UNIT_MV_PER_ML)),
                 d);
  } else {
    ConvertWrite(file, WithUnit(IDS_CSV_DIFF_POT, Text(IDS_UNIT_MV_PER_ML)), d);
  }
  ConvertWrite(file, IDS_CSV_STATUS, crlf);
  for (int n = 0; n < count; ++n) {
    ConvertWrite(file, CQVariant::IntToStr(n + 1), d);
    ConvertWrite(file, record.GetFormattedDataListVolume(n), d);
    ConvertWrite(file, record.GetFormattedDataListLevel(n), d);
    if constexpr (kPT83<Record>) {
      ConvertWrite(file, record.GetFormattedDataListSubVal(n), d);
      ConvertWrite(file, angles ? record.GetFormattedDataListDegVal(n) : record.GetFormattedDataListDiff(n), d);
    } else {
      ConvertWrite(file, record.GetFormattedDataListDiff(n), d);
    }
    ConvertWrite(file, record.GetFormattedDataListStatus(n), crlf);
  }
}
