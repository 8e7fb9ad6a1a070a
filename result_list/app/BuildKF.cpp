// The KF build of the result list, CorlaAnalyzeKF: HV-83 and HC-83 results.
#include "BuildClasses.h"
#include "DPUHC83ImportEngine.h"
#include "DPUHV83ImportEngine.h"
#include "DocTemplate.h"
#include "ListBuild.h"
#include "QVariant.h"
#include "ResultListIds.h"
#include "TdocHC83Common.h"
#include "TdocHV83Common.h"

ORV_DEFINE_MODULE_STATE(list::ProgramModuleState, "CorlaAnalyzeKF", CorlaAnalyzeKFStrings)

namespace orv::list {

const ListBuild& ThisBuild() {
  static const ListBuild build{
      true,
      "Orvane CO.,LTD. Corla6 KF Result List Program",
      30001,
      21001,
      0,
      57670,
      20014,
      32774,
      26001,
      3,
      1000,
      1002,
      true,
      true,
      {ID_FILE_OPEN, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_VIEW_REFRESH, ID_SEPARATOR, ID_DATA_CONDITION,
       ID_DATA_EXECUTE_FILTER, ID_DATA_STATISTICS, ID_SEPARATOR, ID_SETUP_PERSON_RESPONSIBLE},
      orv::DocumentClass<CCorlaAnalyzeKFDoc>(),
      orv::ViewClass<CCorlaAnalyzeKFView>(),
  };
  return build;
}

std::unique_ptr<CDocWinApp> MakeApp() { return std::make_unique<CCorlaAnalyzeKFApp>(); }

namespace {

// The titration contents through the code table of the row's model.
CString MeasContentsText(const CResultCacheRecord& row) {
  CString machine = row.MachineName;
  machine.TrimRight();
  if (machine == orv::hc83::ImportTraits::kModel)
    return CTdocHC83Common::ItoaMethodCalcParaMeasContents(row.MeasContents);
  if (machine == orv::hv83::ImportTraits::kModel)
    return CTdocHV83Common::ItoaMethodCalcParaMeasContents(row.MeasContents);
  return CString();
}

}  // namespace

bool CellText(const CResultCacheRecord& row, int field, CString& text) {
  switch (field) {
    case 0: text = row.MachineName; break;
    case 1: text = row.TitrStartTime.Format(ThisBuild().dateFormatId); break;
    case 2: text = row.GetLoginName(); break;
    case 3: text = row.GetResultFilename(); break;
    case 4: text = row.GetMethodName(); break;
    case 5: text = CQVariant::IntToStr(row.ComPort); break;
    case 6: text = MeasContentsText(row); break;
    case 7: text = row.GetSampleNoText(); break;
    case 8: text = row.GetSampleName(); break;
    case 9: text = row.GetLotNo(); break;
    case 10: text = row.StrSampleSize; break;
    case 11: text = row.StrMoisture; break;
    case 12: text = row.StrCalcResult; break;
    case 13: text = row.MeasTime.Format(26003); break;
    case 14: text = row.StrDrift; break;
    case 15: text = row.StrTitrBurVol; break;
    case 16: text = row.StrDoseBurVol; break;
    case 17: text = row.StrFactor; break;
    case kFieldId: text.Format("%d", row.ID); break;
    case kFieldFolder: text = row.GetResultFilepath(); break;
    default: return false;
  }
  return true;
}

}  // namespace orv::list
