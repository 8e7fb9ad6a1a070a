#include "DataEntryCheck.h"

#include "QVariant.h"

namespace orv {

bool IsValidConstName(const CString& name) {
  if (name.Find(' ') >= 0 || name.IsEmpty()) return false;
  if (name[0] >= '0' && name[0] <= '9') return false;
  if (HasDoubleByteChar(name)) return false;
  return name.FindOneOf("()*+-/=") < 0;
}

bool HasDoubleByteChar(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (CQVariant::Check2Byte1(text[i])) return true;
  }
  return false;
}

bool IsBlankText(const CString& text) {
  CString copy(text);
  copy.Trim();
  return copy.IsEmpty();
}

}  // namespace orv
