#include "TdocHV83Common.h"

#include "ImpDPUHV83.h"
#include "TdocCodeText.h"

namespace {

// String ids of code 0 of each table.
constexpr UINT IDS_TITR_MODE = 10001;
constexpr UINT IDS_MEAS_CONTENTS = 10011;
constexpr UINT IDS_DOSE_MODE = 10021;
constexpr UINT IDS_FORMULA = 10030;
constexpr UINT IDS_DRIFT_COMP = 10041;
constexpr UINT IDS_DRIFT_TITR = 10061;
constexpr UINT IDS_START = 10071;
constexpr UINT IDS_OPTION_USE = 11031;

CString CodeText(int code, int last, UINT base) {
  return orv::tdoc::CodeText(orv::ImpDpuHv83ModuleState(), code, 0, last, base);
}

}  // namespace

CTdocHV83Common::CTdocHV83Common() = default;
CTdocHV83Common::~CTdocHV83Common() = default;

CString CTdocHV83Common::ItoaMethodTitrParaTitrMode(int code) {
  return CodeText(code, 1, IDS_TITR_MODE);
}

CString CTdocHV83Common::ItoaMethodTitrParaDoseMode(int code) {
  return CodeText(code, 2, IDS_DOSE_MODE);
}

CString CTdocHV83Common::ItoaMethodCalcParaMeasContents(int code) {
  return CodeText(code, 3, IDS_MEAS_CONTENTS);
}

CString CTdocHV83Common::ItoaMethodCalcParaDriftComp(int code) {
  return CodeText(code, 1, IDS_DRIFT_COMP);
}

CString CTdocHV83Common::ItoaMethodCalcParaFormula(int code) {
  return CodeText(code, 8, IDS_FORMULA);
}

CString CTdocHV83Common::ItoaMethodCtrlParaDriftTitr(int code) {
  return CodeText(code, 1, IDS_DRIFT_TITR);
}

CString CTdocHV83Common::ItoaMethodCtrlParaStart(int code) { return CodeText(code, 1, IDS_START); }

CString CTdocHV83Common::ItoaSampleOptionUse(int code) { return CodeText(code, 1, IDS_OPTION_USE); }
