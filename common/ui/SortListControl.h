// CSortListControl: sorts the rows of an existing report list by the text of
// one column, read as whole numbers, texts, dates, decimal numbers, or by the
// rows' own item data. While the sorter exists each row carries a record of
// the sorter as its item data; the sorter gives the rows their own data back
// when it goes.
#pragma once

#include <memory>
#include <vector>

#include "Controls.h"

class CSortListControl {
 public:
  enum EDataType {
    TypeInteger = 1,   // atol of the texts
    TypeText = 2,      // not case-sensitive, double-byte aware
    TypeDateTime = 3,  // texts read as dates and times
    TypeDecimal = 4,   // atof of the texts; equal values count as greater
    TypeItemData = 5,  // the rows' own item data
  };

  // Reads every row's item data and its text in column.
  CSortListControl(CListCtrl* list, int column);
  virtual ~CSortListControl();
  CSortListControl(const CSortListControl&) = delete;
  CSortListControl& operator=(const CSortListControl&) = delete;

  void Sort(bool ascending, EDataType type);
  // The list's comparison: a and b are two rows' item data, key the type
  // (negative: descending).
  static int Compare(LPARAM a, LPARAM b, LPARAM key);

  struct SortRecord {
    DWORD_PTR itemData;
    CString text;
  };

 private:
  CListCtrl* m_pList;
  std::vector<std::unique_ptr<SortRecord>> m_records;
};
