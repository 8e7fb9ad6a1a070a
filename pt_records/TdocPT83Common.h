// The fixed vocabulary of the PT result records: code-to-text tables, the
// unit, decimals and channel of a detection mode, choice-list conversions and
// level coefficients. Every operation is static; texts come from this
// library's own string table whatever module calls.
#pragma once

#include "Object.h"
#include "OrvString.h"

class CTdocPT83Common : public CObject {
 public:
  CTdocPT83Common();
  ~CTdocPT83Common() override;

  // Detection unit codes.
  enum {
    kUnitNone = 0,
    kUnitMV = 1,
    kUnitPH = 2,
    kUnitT = 3,
    kUnitAbs = 4,
    kUnitUA = 5,
    kUnitUS100 = 6,
    kUnitUS1000 = 7,
    kUnitUS10000 = 8,
    kUnitTemp = 9,
  };

  static int GetUnitFromDetectMode(short mode);
  static int GetDecimalFromDetectUnit(short unit);
  static int GetDecimalFromDetectMode(short mode);
  static CString GetStrUnitFromDetectUnit(short unit);
  static CString GetStrUnitFromDetectMode(short mode);
  // The unit of the first derivative: the mode's unit text and "/mL".
  static CString GetStrUnitDiffFromDetectMode(short mode);
  // The measuring channel 0 to 3 (a number, despite the name).
  static int GetStrChNoFromDetectMode(short mode);
  static double GetRegLevelCoef(short preampCode, short detectMode, short gain);

  // toRecord non-zero: choice-list index to record code; zero: the reverse.
  static short MethodModeConv(short code, short toRecord);
  static short MethodFormConv(short code, short toRecord);
  static short DetectModeConv(short code, short toRecord);

  // Display texts of codes; empty for a code outside the table.
  static CString ItoaMethodCalcParaMeasContents(int code);
  static CString ItoaMethodModeParaTitrMode(int code);
  static CString ItoaMethodModeParaTitrForm(int code);
  static CString ItoaMethodTitrParaDetectMode(int code);
  static CString ItoaMethodTitrParaPhPola(int code);
  static CString ItoaMethodTitrParaDirection(int code);
  static CString ItoaMethodBefoParaDoseMode(int code);
  static CString ItoaMethodTitrParaDoseMode(int code);
  static CString ItoaMethodCtrlParaESenceMode(int code);
  static CString ItoaMethodCtrlParaDataSampMode(int code);
  static CString ItoaMethodCtrlParaAutoSimu(int code);
  static CString ItoaMethodCtrlParaCtrlSpdMode(int code);
  static CString ItoaMethodCtrlParaUnitVol(int code);
  static CString ItoaMethodCtrlParaOtherMode(int code);
  static CString ItoaMethodCtrlParaEPArea(int code);
  static CString ItoaMethodCtrlParaSeparation(int code);
  static CString ItoaMethodCtrlParaSepaLevStop(int code);
  static CString ItoaMethodCtrlParaDirecDeg(int code);
  static CString ItoaMethodCtrlParaStab(int code);
  static CString ItoaPreamp(int code);
};
