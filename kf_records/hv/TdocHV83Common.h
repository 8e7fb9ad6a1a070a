// The code-to-text tables of the HV-83 records. Every member is static;
// texts come from this library's own string table whatever module calls,
// and a code outside a table gives an empty text.
#pragma once

#include "Object.h"
#include "OrvString.h"

class CTdocHV83Common : public CObject {
 public:
  CTdocHV83Common();
  ~CTdocHV83Common() override;

  static CString ItoaMethodTitrParaTitrMode(int code);
  static CString ItoaMethodTitrParaDoseMode(int code);
  static CString ItoaMethodCalcParaMeasContents(int code);
  static CString ItoaMethodCalcParaDriftComp(int code);
  // The formula text of a formula number 0 to 8, the input of the evaluator.
  static CString ItoaMethodCalcParaFormula(int code);
  static CString ItoaMethodCtrlParaDriftTitr(int code);
  static CString ItoaMethodCtrlParaStart(int code);
  static CString ItoaSampleOptionUse(int code);
};
