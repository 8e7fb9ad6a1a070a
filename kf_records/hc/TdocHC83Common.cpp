#include "TdocHC83Common.h"

#include "ImpDPUHC83.h"
#include "TdocCodeText.h"

namespace {

// String ids of code 0 of each table.
constexpr UINT IDS_CELL_TYPE = 10001;
constexpr UINT IDS_MEAS_CONTENTS = 10011;
constexpr UINT IDS_DRIFT_STOP = 10021;
constexpr UINT IDS_FORMULA = 10030;
constexpr UINT IDS_DRIFT_COMP = 10041;
constexpr UINT IDS_TITR_MODE = 10061;
constexpr UINT IDS_ELEC_MODE = 10071;
constexpr UINT IDS_START = 10081;
constexpr UINT IDS_OPTION_USE = 11031;

CString CodeText(int code, int first, int last, UINT base) {
  return orv::tdoc::CodeText(orv::ImpDpuHc83ModuleState(), code, first, last, base);
}

}  // namespace

CTdocHC83Common::CTdocHC83Common() = default;
CTdocHC83Common::~CTdocHC83Common() = default;

CString CTdocHC83Common::ItoaMethodTitrParaTitrMode(int code) {
  return CodeText(code, 0, 1, IDS_TITR_MODE);
}

CString CTdocHC83Common::ItoaMethodTitrParaDriftStop(int code) {
  return CodeText(code, 0, 2, IDS_DRIFT_STOP);
}

CString CTdocHC83Common::ItoaMethodCtrlParaCellType(int code) {
  return CodeText(code, 0, 1, IDS_CELL_TYPE);
}

CString CTdocHC83Common::ItoaMethodCtrlParaElecMode(int code) {
  return CodeText(code, 0, 1, IDS_ELEC_MODE);
}

CString CTdocHC83Common::ItoaMethodCtrlParaStart(int code) {
  return CodeText(code, 0, 1, IDS_START);
}

CString CTdocHC83Common::ItoaMethodCalcParaMeasContents(int code) {
  return CodeText(code, 0, 2, IDS_MEAS_CONTENTS);
}

CString CTdocHC83Common::ItoaMethodCalcParaDriftComp(int code) {
  return CodeText(code, 0, 2, IDS_DRIFT_COMP);
}

// Formula number 0 has no text.
CString CTdocHC83Common::ItoaMethodCalcParaFormula(int code) {
  return CodeText(code, 1, 8, IDS_FORMULA);
}

CString CTdocHC83Common::ItoaSampleOptionUse(int code) {
  return CodeText(code, 0, 2, IDS_OPTION_USE);
}
