#include "RecalcDialogSupport.h"

namespace orv::pt {

void ExchangeNumberText(CDataExchange* dx, int id, NumberText& field, int kind) {
  DDX_Text(dx, id, field.value);
  if (kind == kModePT95) DDX_Text(dx, id, field.text);
}

}  // namespace orv::pt
