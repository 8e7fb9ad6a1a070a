#include "MultiGraphStyle.h"

#include <cstdio>

#include "PrivateProfile.h"
#include "QFile.h"

namespace {

constexpr const char* kSection = "MultiGraphStyle";

// Red, blue, green, dark red, magenta, black, cyan, purple, orange, yellow.
constexpr COLORREF kDefaultColor[CMultiGraphStyle::kStyleCount] = {
    0x0000FF, 0xFF0000, 0x008000, 0x000080, 0xFF00FF,
    0x000000, 0xFFFF00, 0x800080, 0x0080FF, 0x00FFFF};

}  // namespace

CMultiGraphStyle::CMultiGraphStyle() : m_SelectSlot(0) {
  for (int i = 0; i < kStyleCount; ++i) {
    m_LineStyle[i] = GetDefaultLineStyle(i);
    m_Map[i] = i;
  }
  for (int s = 0; s < kRangeSlotCount; ++s) {
    m_RangeSwitch[s] = 0;
    m_XMax[s] = 1.0;
    m_YMax[s] = 50.0;
    m_XMin[s] = 0.0;
    m_YMin[s] = -50.0;
  }
}

CMultiGraphStyle::~CMultiGraphStyle() = default;

CLineGraphStyle CMultiGraphStyle::GetDefaultLineStyle(int i) {
  int n = i % kStyleCount;
  if (n < 0) n += kStyleCount;
  CPrivateProfile ini(CQFile::GetModuleIniFile(nullptr), 0);
  char key[16];
  std::snprintf(key, sizeof key, "Color%d", n);
  const int color = ini.Get(kSection, key, static_cast<int>(kDefaultColor[n]));
  std::snprintf(key, sizeof key, "Style%d", n);
  const int style = ini.Get(kSection, key, 0);
  std::snprintf(key, sizeof key, "Width%d", n);
  const int width = ini.Get(kSection, key, 1);
  return CLineGraphStyle(static_cast<COLORREF>(color), style, width);
}

const CLineGraphStyle& CMultiGraphStyle::GetIndexedLineStyle(int position) const {
  return m_LineStyle[m_Map[Position(position)]];
}

CLineGraphStyle& CMultiGraphStyle::GetIndexedLineStyle(int position) {
  return m_LineStyle[m_Map[Position(position)]];
}

int CMultiGraphStyle::GetLayerFromIndex(int index) const {
  for (int p = 0; p < kStyleCount; ++p)
    if (m_Map[p] == index) return p;
  return -1;
}

int CMultiGraphStyle::GetIndexFromLayer(int position) const { return m_Map[Position(position)]; }

void CMultiGraphStyle::RemovePosition(int position, int count) {
  if (position < 0 || position >= kStyleCount) return;
  const int removed = m_Map[position];
  for (int p = position; p < kStyleCount - 1; ++p) {
    if (p >= count && m_Map[p + 1] >= removed) {
      m_Map[p] = removed;
      return;
    }
    m_Map[p] = m_Map[p + 1];
  }
  m_Map[kStyleCount - 1] = removed;
}

void CMultiGraphStyle::SetRangeSwitch(int slot, int value) {
  if (slot >= 0 && slot < kRangeSlotCount) m_RangeSwitch[slot] = value;
}
void CMultiGraphStyle::SetRangeXMax(int slot, double value) {
  if (slot >= 0 && slot < kRangeSlotCount) m_XMax[slot] = value;
}
void CMultiGraphStyle::SetRangeYMax(int slot, double value) {
  if (slot >= 0 && slot < kRangeSlotCount) m_YMax[slot] = value;
}
void CMultiGraphStyle::SetRangeXMin(int slot, double value) {
  if (slot >= 0 && slot < kRangeSlotCount) m_XMin[slot] = value;
}
void CMultiGraphStyle::SetRangeYMin(int slot, double value) {
  if (slot >= 0 && slot < kRangeSlotCount) m_YMin[slot] = value;
}
