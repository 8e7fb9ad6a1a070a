// The PT build of the result list, CorlaAnalyzePT: PT-83, PT-42 and PT-95
// results.
#include "BuildClasses.h"
#include "DocTemplate.h"
#include "ListBuild.h"
#include "ResultListIds.h"
#include "TdocPT83Common.h"

ORV_DEFINE_MODULE_STATE(list::ProgramModuleState, "CorlaAnalyzePT", CorlaAnalyzePTStrings)

namespace orv::list {

const ListBuild& ThisBuild() {
  static const ListBuild build{
      false,
      "Orvane CO.,LTD. Corla6 PT Result List Program",
      29001,
      30001,
      21001,
      32799,
      9814,
      32797,
      26003,
      12,
      1057,
      1054,
      false,
      false,
      {ID_FILE_OPEN, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_VIEW_REFRESH, ID_SEPARATOR, ID_DATA_CONDITION,
       ID_DATA_EXECUTE_FILTER, ID_DATA_SUPERIMPOSE, ID_DATA_STATISTICS, ID_SEPARATOR, ID_SETUP_PERSON_RESPONSIBLE},
      orv::DocumentClass<CCorlaAnalyzePTDoc>(),
      orv::ViewClass<CCorlaAnalyzePTView>(),
  };
  return build;
}

std::unique_ptr<CDocWinApp> MakeApp() { return std::make_unique<CCorlaAnalyzePTApp>(); }

bool CellText(const CResultCacheRecord& row, int field, CString& text) {
  switch (field) {
    case 1: text = row.SampleName; break;
    case 2: text = row.LotNo; break;
    case 3: text = CTdocPT83Common::ItoaMethodCalcParaMeasContents(row.Status); break;
    case 4: text = row.TitrStartTime.Format(ThisBuild().dateFormatId); break;
    case 5: text.Format("%02d-%02d", row.HiSampleNo, row.LoSampleNo); break;
    case 6: text = row.MethodName; break;
    case 7: case 8: case 9: case 10: case 11: text = row.Result[field - 7]; break;
    case 12: text = row.ResultFilename; break;
    case 13: text.Format("%d", row.ComPort); break;
    case 14: text = row.LoginName; break;
    case 15: text = CTdocPT83Common::ItoaMethodModeParaTitrMode(row.Mode); break;
    case 16: text = CTdocPT83Common::ItoaMethodModeParaTitrForm(row.Form); break;
    case 17: text = row.ReagentName; break;
    case 18: text = CTdocPT83Common::ItoaPreamp(row.PreampCode); break;
    case 19: text = row.MachineName; break;
    case kFieldId: text.Format("%d", row.ID); break;
    case kFieldFolder: text = row.ResultFilepath; break;
    default: return false;
  }
  return true;
}

}  // namespace orv::list
