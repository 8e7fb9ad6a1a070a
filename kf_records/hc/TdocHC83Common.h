// The code-to-text tables of the HC-83 records. Every member is static;
// texts come from this library's own string table whatever module calls,
// and a code outside a table gives an empty text.
#pragma once

#include "Object.h"
#include "OrvString.h"

class CTdocHC83Common : public CObject {
 public:
  CTdocHC83Common();
  ~CTdocHC83Common() override;

  static CString ItoaMethodTitrParaTitrMode(int code);
  static CString ItoaMethodTitrParaDriftStop(int code);
  static CString ItoaMethodCtrlParaCellType(int code);
  static CString ItoaMethodCtrlParaElecMode(int code);
  static CString ItoaMethodCtrlParaStart(int code);
  static CString ItoaMethodCalcParaMeasContents(int code);
  static CString ItoaMethodCalcParaDriftComp(int code);
  // The formula text of a formula number 1 to 8, the input of the evaluator.
  static CString ItoaMethodCalcParaFormula(int code);
  // Off, or the prefix of the oven unit in use.
  static CString ItoaSampleOptionUse(int code);
};
