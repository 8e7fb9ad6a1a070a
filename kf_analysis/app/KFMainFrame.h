// CKFMainFrame: the main window of a KF analysis program: the shell's frame
// with the program's toolbars, its manual command and failure text, the
// family's colour message and the three KF views.
#pragma once

#include "AnalysisFrame.h"

template <class Record>
class CKFMainFrame : public CAnalysisFrame {
 public:
  CKFMainFrame();
};

class CTdocHV83TitrData;
class CTdocHC83TitrData;
extern template class CKFMainFrame<CTdocHV83TitrData>;
extern template class CKFMainFrame<CTdocHC83TitrData>;
