// One named calculation variable of an HC-83 result.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHC83Variable : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocHC83Variable)

  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_ACCESSORS)

  // The offset past a variable (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // Loads a variable whose StoredSpan at the read position found it whole:
  // the header that the span compared is passed over, the members are read
  // where they lie.
  void LoadSpanned(CArchive& ar);

 private:
  static const ::orv::tdoc::ClassHeader& StoredHeader();
  void LoadMembers(CArchive& ar);
  ORV_KF_VARIABLE_FIELDS(ORV_TDOC_MEMBER)
};
