#include "TdocPT83Common.h"

#include "ImpDPUPT83.h"
#include "TdocCodeText.h"

namespace {

// String ids of the texts this class loads.
constexpr UINT IDS_MEAS_CONTENTS = 10001;
constexpr UINT IDS_TITR_MODE = 10011;
constexpr UINT IDS_TITR_FORM = 10021;
constexpr UINT IDS_DETECT_MODE = 10029;
constexpr UINT IDS_PH_POLA = 10051;
constexpr UINT IDS_DIRECTION = 10061;
constexpr UINT IDS_DOSE_MODE = 10071;
constexpr UINT IDS_ESENCE_MODE = 10081;
constexpr UINT IDS_DATA_SAMP_MODE = 10091;
constexpr UINT IDS_AUTO_SIMU = 10101;
constexpr UINT IDS_CTRL_SPD_MODE = 10111;
constexpr UINT IDS_UNIT_VOL = 10121;
constexpr UINT IDS_OTHER_MODE = 10141;
constexpr UINT IDS_EP_AREA = 10151;
constexpr UINT IDS_SEPARATION = 10161;
constexpr UINT IDS_SEPA_LEV_STOP = 10171;
constexpr UINT IDS_DIREC_DEG = 10181;
constexpr UINT IDS_STAB = 10191;
constexpr UINT IDS_UNIT_MV = 11001;  // 11001 to 11007: units mV to C
constexpr UINT IDS_UNIT_US = 11006;
constexpr UINT IDS_UNIT_TEMP = 11007;
constexpr UINT IDS_PER_ML = 11011;
constexpr UINT IDS_PREAMP = 12001;

constexpr short kDetectModeCount = 13;  // 0 to 12

// The text of id base + code for a code in [first, last], else empty.
CString CodeText(int code, int first, int last, UINT base) {
  return orv::tdoc::CodeText(orv::ImpDpuPt83ModuleState(), code, first, last, base);
}

}  // namespace

CTdocPT83Common::CTdocPT83Common() = default;
CTdocPT83Common::~CTdocPT83Common() = default;

int CTdocPT83Common::GetUnitFromDetectMode(short mode) {
  switch (mode) {
    case 0: return kUnitNone;
    case 2:
    case 5: return kUnitPH;
    case 6: return kUnitT;
    case 7: return kUnitAbs;
    case 8: return kUnitUA;
    case 9: return kUnitUS100;
    case 10: return kUnitUS1000;
    case 11: return kUnitUS10000;
    case 12: return kUnitTemp;
    default: return kUnitMV;
  }
}

int CTdocPT83Common::GetDecimalFromDetectUnit(short unit) {
  switch (unit) {
    case kUnitMV:
    case kUnitT:
    case kUnitUS100:
    case kUnitTemp: return 1;
    case kUnitPH:
    case kUnitUA: return 2;
    case kUnitAbs: return 3;
    default: return 0;
  }
}

int CTdocPT83Common::GetDecimalFromDetectMode(short mode) {
  return GetDecimalFromDetectUnit(static_cast<short>(GetUnitFromDetectMode(mode)));
}

CString CTdocPT83Common::GetStrUnitFromDetectUnit(short unit) {
  if (unit < kUnitMV || unit > kUnitTemp) return CString();
  // The three conductivity ranges share one unit text.
  UINT id = IDS_UNIT_MV + static_cast<UINT>(unit - kUnitMV);
  if (unit >= kUnitUS100 && unit <= kUnitUS10000) id = IDS_UNIT_US;
  if (unit == kUnitTemp) id = IDS_UNIT_TEMP;
  IMPDPUPT83_MANAGE_STATE();
  CString text;
  text.LoadString(id);
  return text;
}

CString CTdocPT83Common::GetStrUnitFromDetectMode(short mode) {
  return GetStrUnitFromDetectUnit(static_cast<short>(GetUnitFromDetectMode(mode)));
}

CString CTdocPT83Common::GetStrUnitDiffFromDetectMode(short mode) {
  IMPDPUPT83_MANAGE_STATE();
  CString perMl;
  perMl.LoadString(IDS_PER_ML);
  return GetStrUnitFromDetectMode(mode) + perMl;
}

int CTdocPT83Common::GetStrChNoFromDetectMode(short mode) {
  if (mode == 1 || mode == 2) return 1;
  if (mode == 3) return 2;
  if (mode >= 4 && mode <= 11) return 3;
  return 0;
}

double CTdocPT83Common::GetRegLevelCoef(short preampCode, short detectMode, short gain) {
  double coef = 1.0;
  switch (detectMode) {
    case 2:
    case 5: coef = 1000.0 / 14.0; break;
    case 4: coef = preampCode == 1 ? 0.5 : 1.0; break;
    case 6:
    case 8:
    case 9: coef = 10.0; break;
    case 7: coef = 1000.0; break;
    case 11: coef = 0.1; break;
    default: break;
  }
  return static_cast<double>(gain) * coef;
}

short CTdocPT83Common::MethodModeConv(short code, short toRecord) {
  if (toRecord != 0) {
    switch (code) {
      case 0: return 1;
      case 1: return 2;
      case 2: return 3;
      case 3: return 6;
      case 4:
      case 5:
      case 6:
      case 7: return 1;
      default: return 0;
    }
  }
  switch (code) {
    case 2: return 1;
    case 3: return 2;
    case 6: return 3;
    default: return 0;
  }
}

short CTdocPT83Common::MethodFormConv(short code, short toRecord) {
  if (toRecord != 0) {
    switch (code) {
      case 1: return 1;
      case 2: return 3;
      case 3: return 6;
      default: return 0;
    }
  }
  switch (code) {
    case 1: return 1;
    case 3: return 2;
    case 6: return 3;
    default: return 0;
  }
}

short CTdocPT83Common::DetectModeConv(short code, short toRecord) {
  return static_cast<short>(toRecord != 0 ? code + 1 : code - 1);
}

CString CTdocPT83Common::ItoaMethodCalcParaMeasContents(int code) {
  return CodeText(code, 0, 3, IDS_MEAS_CONTENTS);
}
CString CTdocPT83Common::ItoaMethodModeParaTitrMode(int code) {
  return CodeText(code, 0, 8, IDS_TITR_MODE);
}
CString CTdocPT83Common::ItoaMethodModeParaTitrForm(int code) {
  return CodeText(code, 0, 7, IDS_TITR_FORM);
}
CString CTdocPT83Common::ItoaMethodTitrParaDetectMode(int code) {
  return CodeText(code, 0, kDetectModeCount - 1, IDS_DETECT_MODE);
}
CString CTdocPT83Common::ItoaMethodTitrParaPhPola(int code) {
  return CodeText(code, 0, 1, IDS_PH_POLA);
}
CString CTdocPT83Common::ItoaMethodTitrParaDirection(int code) {
  return CodeText(code, 0, 2, IDS_DIRECTION);
}
CString CTdocPT83Common::ItoaMethodBefoParaDoseMode(int code) {
  return CodeText(code, 0, 4, IDS_DOSE_MODE);
}
// The titration itself cannot dose by pump: code 4 has no text here.
CString CTdocPT83Common::ItoaMethodTitrParaDoseMode(int code) {
  return CodeText(code, 0, 3, IDS_DOSE_MODE);
}
CString CTdocPT83Common::ItoaMethodCtrlParaESenceMode(int code) {
  return CodeText(code, 0, 1, IDS_ESENCE_MODE);
}
CString CTdocPT83Common::ItoaMethodCtrlParaDataSampMode(int code) {
  return CodeText(code, 0, 1, IDS_DATA_SAMP_MODE);
}
CString CTdocPT83Common::ItoaMethodCtrlParaAutoSimu(int code) {
  return CodeText(code, 0, 1, IDS_AUTO_SIMU);
}
CString CTdocPT83Common::ItoaMethodCtrlParaCtrlSpdMode(int code) {
  return CodeText(code, 0, 3, IDS_CTRL_SPD_MODE);
}
CString CTdocPT83Common::ItoaMethodCtrlParaUnitVol(int code) {
  return CodeText(code, 0, 11, IDS_UNIT_VOL);
}
CString CTdocPT83Common::ItoaMethodCtrlParaOtherMode(int code) {
  return CodeText(code, 0, 1, IDS_OTHER_MODE);
}
CString CTdocPT83Common::ItoaMethodCtrlParaEPArea(int code) {
  return CodeText(code, 0, 1, IDS_EP_AREA);
}
CString CTdocPT83Common::ItoaMethodCtrlParaSeparation(int code) {
  return CodeText(code, 0, 1, IDS_SEPARATION);
}
CString CTdocPT83Common::ItoaMethodCtrlParaSepaLevStop(int code) {
  return CodeText(code, 0, 1, IDS_SEPA_LEV_STOP);
}
CString CTdocPT83Common::ItoaMethodCtrlParaDirecDeg(int code) {
  return CodeText(code, 0, 2, IDS_DIREC_DEG);
}
CString CTdocPT83Common::ItoaMethodCtrlParaStab(int code) {
  return CodeText(code, 0, 1, IDS_STAB);
}
// Code 0 (no preamplifier) has no text here, although id 12001 holds "None".
CString CTdocPT83Common::ItoaPreamp(int code) { return CodeText(code, 1, 6, IDS_PREAMP); }
