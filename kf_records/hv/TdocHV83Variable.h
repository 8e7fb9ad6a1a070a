// One named calculation variable of an HV-83 result.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHV83Variable : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHV83Variable)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_ACCESSORS)

  // The offset past a variable (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);

 private:
  static const ::orv::tdoc::ClassHeader& StoredHeader();
  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
