#include "RSControlCode.h"

#include "ORVLIB10.h"

namespace {

constexpr UINT IDS_CONTROL_CODE_NONE = 27010;

// The first code in lower case, else the first in upper case; -1 when none.
int FindCode(const CString& text, const char* lower, const char* upper) {
  const int pos = text.Find(lower);
  return pos >= 0 ? pos : text.Find(upper);
}

}  // namespace

CRSControlCode::~CRSControlCode() = default;

void CRSControlCode::ConvertDisplay(CString& text) {
  ORVLIB10_MANAGE_STATE();
  if (text.IsEmpty()) {
    text.LoadString(IDS_CONTROL_CODE_NONE);
    return;
  }
  // Each pass replaces at most one carriage return and one line feed. The
  // result is not limited in length: a long setting is shown whole.
  for (;;) {
    const int cr = FindCode(text, "$0d", "$0D");
    const int lf = FindCode(text, "$0a", "$0A");
    if (cr < 0 && lf < 0) return;
    CString rebuilt;
    for (int i = 0; i < text.GetLength();) {
      if (i == cr) {
        rebuilt += "[CR]";
        i += 3;
      } else if (i == lf) {
        rebuilt += "[LF]";
        i += 3;
      } else {
        rebuilt += text[i];
        ++i;
      }
    }
    text = rebuilt;
  }
}
