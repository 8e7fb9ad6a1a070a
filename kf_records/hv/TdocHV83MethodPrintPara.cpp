#include "TdocHV83MethodPrintPara.h"

#include "ImpDPUHV83.h"
#include "TdocKFRules.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodPrintPara, ORV_HV83_PRINT_FIELDS)

short CTdocHV83MethodPrintPara::GetDefaultPrint(int item) const {
  IMPDPUHV83_MANAGE_STATE();
  return orv::kf::DefaultPrint(m_Format, item, StoredItem(item));
}

short CTdocHV83MethodPrintPara::StoredItem(int item) const {
  switch (item) {
    ORV_HV83_PRINT_ITEM_FIELDS(ORV_KF_PRINT_ITEM_CASE)
    default:
      return 0;
  }
}
