// The KF report builder as the analysis programs use it: layout 1 built with
// the block switches the document read for its page count, so that the
// count and the pages built agree whatever the settings file holds.
#pragma once

#include "KFDocumentLogic.h"
#include "WDXPrint.h"

class CKFRecalcPrint : public CWDXPrint {
 public:
  template <class Record>
  int PageCount(const Record* r, const orv::kf::PrintSwitches& switches) const {
    return GetPrintLayout1DataPageCount(r, switches.resultBlock, switches.dataListBlock);
  }
  // The result page and the data-list pages as the switches say. Returns 1.
  template <class Record>
  int PrintLayout1(CDC* dc, CPrintInfo* info, const Record* r, const orv::kf::PrintSwitches& switches) {
    if (!r) return 1;
    const int pageCount = PageCount(r, switches);
    int page = 1;
    if (switches.resultBlock) PrintPage1Result(dc, info, page, pageCount, r);
    if (switches.dataListBlock) PrintPage1DataList(dc, info, page, pageCount, r);
    return 1;
  }
};
