#include "WordReport.h"

#include "PrivateProfile.h"
#include "QFile.h"
#include "QVariant.h"
#include "ResultOutputIds.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::pt {
namespace {

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString Numbered(const char* format, int n) {
  CString text;
  text.Format(format, n);
  return text;
}

// The values every record writes, in the key's order; the record kinds
// differ in a few values, which each passes in.
struct HandOff {
  CPrivateProfile key{kWordHandOffKey, 1};
  void Set(const char* name, const CString& value) { key.Set(nullptr, name, value); }
  void Set(const CString& name, const CString& value) { key.Set(nullptr, name, value); }
};

template <class Record>
void WriteEndPointsAndResults(HandOff& out, const Record& record) {
  const int epCount = record.GetEPCount();
  for (int n = 1; n <= 5; ++n) {
    const bool exists = n <= epCount;
    out.Set(Numbered("EP%d No", n), CQVariant::IntToStr(n));
    out.Set(Numbered("EP%d Volume", n), exists ? record.GetFormattedEPDataVolume(n - 1) : CString());
    out.Set(Numbered("EP%d Level", n), exists ? record.GetFormattedEPDataLevel(n - 1) : CString());
    out.Set(Numbered("EP%d ETC", n), CString());
  }
  for (int n = 1; n <= 5; ++n) {
    const bool error = record.IsCalcResultError(n - 1) != 0;
    CString name;
    if (!error) name.Format(Text(IDS_CSV_FORMULA_NAME).GetString(), n);
    out.Set(Numbered("Calc%d No", n), CQVariant::IntToStr(n));
    out.Set(Numbered("Calc%d Formulate", n), name);
    out.Set(Numbered("Calc%d Result", n), error ? CString() : record.GetFormattedCalcResult(n - 1));
    out.Set(Numbered("Calc%d Unit", n), error ? CString() : record.GetCalcParaUnit(static_cast<short>(n - 1)));
  }
}

}  // namespace

void WriteWordHandOff(const CTdocPT83TitrData& r, const char* documentPath) {
  HandOff out;
  const CString time = Text(IDS_TIME_FORMAT);
  const CString unit = r.GetStrTitrParaDetectMainUnit();
  out.Set("Send", "1");
  out.Set("Sample Name", r.GetSampleName());
  out.Set("Lot No", r.GetSampleID());
  out.Set("User Name", r.GetEditInfoEditOprator());
  out.Set("Etc", "1");
  out.Set("Size", r.GetFormattedSampleSize());
  out.Set("Size Unit", r.GetSampleSizeUnit());
  out.Set("Method File Name", r.GetMethodName());
  out.Set("Reagent Name", r.GetReagentName());
  out.Set("Buret No", CQVariant::IntToStr(r.GetTitrParaBuretteNo()));
  out.Set("Preamp", r.GetStrPreamp());
  out.Set("Detector No", r.GetStrTitrParaDetectMainCh());
  out.Set("Detector Mode", r.GetStrTitrParaDetectMain());
  out.Set("Titr Mode", r.GetStrModeParaTitrMode());
  out.Set("Titr Form", r.GetStrModeParaTitrForm());
  out.Set("Data File Name", CQFile::GetFilenameFromPath(documentPath ? documentPath : ""));
  out.Set("1st Level", r.GetFormattedInitLevel());
  out.Set("1st Level Unit", unit);
  out.Set("1st Temp", r.GetFormattedInitTemp());
  out.Set("1st Temp Unit", Text(IDS_UNIT_CELSIUS));
  out.Set("Final Level", r.GetFormattedFinalLevel());
  out.Set("Final Level Unit", unit);
  out.Set("Final Volume", r.GetFormattedFinalVolume());
  out.Set("Titr Time", r.GetMeasTime().Format(time));
  out.Set("Machine Name", r.GetUnitModel());
  out.Set("Machine No", CQVariant::IntToStr(r.GetConnectCh()));
  out.Set("Serial No", r.GetUnitSerial());
  out.Set("Titr Date", r.GetTitrDate().Format(Text(IDS_CSV_DATE_FORMAT)));
  out.Set("Titr Start Time", r.GetTitrDate().Format(time));
  out.Set("Level Unit", unit);
  out.Set("Sample No", r.GetFormattedSampleNo());
  WriteEndPointsAndResults(out, r);
}

void WriteWordHandOff(const CTdocPT95TitrData& r, const char* documentPath) {
  HandOff out;
  const CString time = Text(IDS_TIME_FORMAT);
  const CString unit = r.GetStrTitrParaDetectMainUnit();
  out.Set("Send", "1");
  out.Set("Sample Name", r.GetSampleName());
  out.Set("User Name", r.GetEditInfoEditOprator());
  out.Set("Etc", "1");
  out.Set("Size", r.GetSampleSize());
  out.Set("Size Unit", r.GetSampleUnit());
  out.Set("Method File Name", r.GetMethodName());
  out.Set("Buret No", CQVariant::IntToStr(r.GetTitrParaBuretteNo()));
  out.Set("Preamp", r.GetStrPreamp());
  out.Set("Detector Mode", r.GetStrTitrParaDetectMain());
  out.Set("Titr Mode", r.GetStrTitrParaTitrMode());
  out.Set("Titr Form", r.GetStrTitrParaTitrForm());
  out.Set("Data File Name", CQFile::GetFilenameFromPath(documentPath ? documentPath : ""));
  out.Set("1st Level", r.GetInitLevel());
  out.Set("1st Level Unit", unit);
  out.Set("1st Temp", r.GetInitTemp());
  out.Set("1st Temp Unit", Text(IDS_UNIT_CELSIUS));
  out.Set("Final Level", r.GetFinalLevel());
  out.Set("Final Level Unit", unit);
  out.Set("Final Volume", r.GetFinalVolume());
  out.Set("Titr Time", r.GetMeasTime().Format(time));
  out.Set("Machine Name", r.GetUnitModel());
  out.Set("Machine No", CQVariant::IntToStr(CTdocPT83Common::GetStrChNoFromDetectMode(r.GetTitrParaDetectMain())));
  out.Set("Serial No", r.GetUnitSerial());
  out.Set("Titr Date", r.GetTitrDate().Format(Text(IDS_CSV_DATE_FORMAT)));
  out.Set("Titr Start Time", r.GetTitrDate().Format(time));
  out.Set("Level Unit", unit);
  out.Set("Sample No", r.GetFormattedSampleNo());
  WriteEndPointsAndResults(out, r);
}

}  // namespace orv::pt
