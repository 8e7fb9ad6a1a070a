// What the display order dialog decides without a display: the columns it
// lists, the stored order it shows them in, its moves and buttons, and the
// order it stores.
//
// The list keeps [ViewColumns] Order<i> by its 0-based column i with the
// 0-based position. The dialog numbers its columns from 1 (n) and their
// positions from 1 among the columns it lists. In the PT build the fixed
// first column makes both numberings the same; in the KF build, where every
// column is listed, n is column n - 1 of the list and position p is the
// list's position p - 1.
#pragma once

#include <vector>

#include "OrvString.h"

namespace orv::list {

struct OrderNumbering {
  bool kf;
  // The list's key of column n and the stored value of position p.
  int ListColumn(int n) const { return kf ? n - 1 : n; }
  int StoredPosition(int p) const { return kf ? p - 1 : p; }
  int DialogPosition(int stored) const { return kf ? stored + 1 : stored; }
};

// The dialog's entries in the default order: the titles of the column
// strings from the first listed column's id up to the first id without a
// text (the title: the text before its first comma).
std::vector<CString> OrderColumnTitles(bool kf);

// The column numbers n (from 1) of count entries in the stored order. Keys
// are read for n = 1, 2, ... up to the first one missing or negative; a
// stored order whose read positions repeat or lie outside 1..count is
// ignored as a whole (the default order), never applied in part.
std::vector<int> ReadDisplayOrder(const char* ini, int count, bool kf);
// Stores the entries' column numbers in their order. The PT build's fixed
// first column is written at the first position, so that the list never
// holds two columns at one place.
void WriteDisplayOrder(const char* ini, const std::vector<int>& columns, bool kf);

// Moves the entry at index one place up (-1) or down (+1); false, nothing
// moved, at either end or without an entry.
bool MoveEntry(std::vector<int>& columns, int index, int direction);
// "Up" and "Down" for the selected index (-1: none) of count entries.
struct OrderButtons {
  bool up;
  bool down;
};
OrderButtons OrderButtonsFor(int selected, int count);

}  // namespace orv::list
