// CQComboBox: a combo box filled from a run of string resources (optionally
// "number,text" with the number as item data), with a read-only mode that
// lays a read-only edit showing the current text over the box instead of
// greying it out.
#pragma once

#include "Controls.h"

class CQComboBox : public CComboBox {
 public:
  CQComboBox() = default;
  ~CQComboBox() override;

  // Empties the list, then adds the strings firstId, firstId + 1, ... up to
  // the first missing or empty one (in sorted order when the box sorts).
  void LoadDataFromResource(UINT firstId);
  // As above, each string "number,text": the text is the item, the number its
  // item data; a string without a comma is an empty item whose data is the
  // string's number.
  void LoadDataFromResourceWithParam(UINT firstId);
  // Exactly TRUE: read-only mode, the overlay showing the text the box has
  // now; anything else ends it.
  void SetReadOnly(BOOL readOnly);
  // Hides the window's own operation: the box's enabled state as the caller
  // wants it, shown through CheckEnable. Always TRUE.
  BOOL EnableWindow(BOOL enable = TRUE);
  void CheckEnable();
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The overlay (owned; made on first need). It is a sibling laid over the
  // box: the toolkit's combo box takes no child windows.
  CEdit* m_pReadOnlyEdit = nullptr;
  BOOL m_bReadOnly = FALSE;
  // Enabled until the caller says otherwise.
  BOOL m_bEnable = TRUE;

 protected:
  void OnDestroy() override;
};
