// CRSControlCode: the display form of an RS-232C output setting, where control
// characters are written as "$" and two hex digits: the two line-end codes
// become "[CR]" and "[LF]", and an empty setting becomes the word for none.
#pragma once

#include "OrvString.h"

class CRSControlCode {
 public:
  virtual ~CRSControlCode();

  static void ConvertDisplay(CString& text);
};
