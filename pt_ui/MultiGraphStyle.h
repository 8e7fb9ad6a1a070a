// The look of up to ten results overlaid in one PT titration graph: a line
// style per data-set index, which data set each list position shows, and
// five range slots of which the graph uses slot 0. The line styles start
// from the running program's module ini, section MultiGraphStyle.
#pragma once

#include "LineGraphStyle.h"

class CMultiGraphStyle {
 public:
  static constexpr int kStyleCount = 10;
  static constexpr int kRangeSlotCount = 5;

  CMultiGraphStyle();
  CMultiGraphStyle(const CMultiGraphStyle& src) = default;
  virtual ~CMultiGraphStyle();
  CMultiGraphStyle& operator=(const CMultiGraphStyle& src) = default;

  // The style of index i mod 10: keys Color<n>, Style<n> and Width<n> of the
  // module ini, each key missing taking the built-in default.
  static CLineGraphStyle GetDefaultLineStyle(int i);

  // The line style of the data set shown at list position 0 to 9 (through
  // the reference the caller may change it); a position outside gives
  // position 0's.
  const CLineGraphStyle& GetIndexedLineStyle(int position) const;
  CLineGraphStyle& GetIndexedLineStyle(int position);
  // The first list position that shows data set index; -1 when none does.
  int GetLayerFromIndex(int index) const;
  // The data set shown at list position 0 to 9 (position 0's outside).
  int GetIndexFromLayer(int position) const;
  // Removes the data set at list position `position` from the shown ones:
  // the later positions move up, and the removed data set joins the free
  // ones (positions from `count` on) in ascending order.
  void RemovePosition(int position, int count);

  // The slot the caller's settings dialog works on; the graph does not read it.
  const int& GetSelectSlot() const { return m_SelectSlot; }
  void SetSelectSlot(const int& value) { m_SelectSlot = value; }

  // Range slot 0 to 4; outside it the getters answer slot 0 and the
  // setters change nothing. A nonzero switch makes the graph use the
  // stored range instead of one computed from the curves.
  int GetRangeSwitch(int slot) const { return m_RangeSwitch[Slot(slot)]; }
  void SetRangeSwitch(int slot, int value);
  double GetRangeXMax(int slot) const { return m_XMax[Slot(slot)]; }
  void SetRangeXMax(int slot, double value);
  double GetRangeYMax(int slot) const { return m_YMax[Slot(slot)]; }
  void SetRangeYMax(int slot, double value);
  double GetRangeXMin(int slot) const { return m_XMin[Slot(slot)]; }
  void SetRangeXMin(int slot, double value);
  double GetRangeYMin(int slot) const { return m_YMin[Slot(slot)]; }
  void SetRangeYMin(int slot, double value);

 private:
  static int Slot(int slot) { return slot >= 0 && slot < kRangeSlotCount ? slot : 0; }
  static int Position(int position) {
    return position >= 0 && position < kStyleCount ? position : 0;
  }

  CLineGraphStyle m_LineStyle[kStyleCount];
  // A permutation of 0 to 9: the shown data sets first, in list order, then
  // the free ones.
  int m_Map[kStyleCount];
  int m_SelectSlot;
  int m_RangeSwitch[kRangeSlotCount];
  double m_XMax[kRangeSlotCount];
  double m_YMax[kRangeSlotCount];
  double m_XMin[kRangeSlotCount];
  double m_YMin[kRangeSlotCount];
};
