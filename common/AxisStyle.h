// How one axis of a graph series is scaled and labelled: where its labels
// stand, its range, the texts and fonts of its end labels and dimension, and
// the number format of the end labels. Programs read a series' axis style out
// of a graph, change it and write it back, so the fields and defaults are
// part of the library's interface.
#pragma once

#include "GdiObjects.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CAxisStyle {
 public:
  CAxisStyle();
  CAxisStyle(const CAxisStyle& src);
  virtual ~CAxisStyle();
  CAxisStyle& operator=(const CAxisStyle& src);

  const int& GetViewMode() const { return m_ViewMode; }
  void SetViewMode(const int& value) { m_ViewMode = value; }
  const double& GetMinRange() const { return m_MinRange; }
  void SetMinRange(const double& value) { m_MinRange = value; }
  const double& GetMaxRange() const { return m_MaxRange; }
  void SetMaxRange(const double& value) { m_MaxRange = value; }
  const CString& GetDimStr() const { return m_DimStr; }
  void SetDimStr(const CString& value) { m_DimStr = value; }
  const CString& GetMaxStr() const { return m_MaxStr; }
  void SetMaxStr(const CString& value) { m_MaxStr = value; }
  const CString& GetMinStr() const { return m_MinStr; }
  void SetMinStr(const CString& value) { m_MinStr = value; }
  const LOGFONTA& GetLabelFont() const { return m_LabelFont; }
  void SetLabelFont(const LOGFONTA& value) { m_LabelFont = value; }
  const COLORREF& GetLabelColor() const { return m_LabelColor; }
  void SetLabelColor(const COLORREF& value) { m_LabelColor = value; }
  const LOGFONTA& GetDimFont() const { return m_DimFont; }
  void SetDimFont(const LOGFONTA& value) { m_DimFont = value; }
  const COLORREF& GetDimColor() const { return m_DimColor; }
  void SetDimColor(const COLORREF& value) { m_DimColor = value; }
  const int& GetStrPosition() const { return m_StrPosition; }
  void SetStrPosition(const int& value) { m_StrPosition = value; }
  const int& GetLabelType() const { return m_LabelType; }
  void SetLabelType(const int& value) { m_LabelType = value; }
  const int& GetDigit() const { return m_Digit; }
  void SetDigit(const int& value) { m_Digit = value; }
  const int& GetDecimal() const { return m_Decimal; }
  void SetDecimal(const int& value) { m_Decimal = value; }

  // Label text of the low or high end; a negative position takes the
  // style's own StrPosition.
  CString GetFormattedMinValue(int position) const;
  CString GetFormattedMaxValue(int position) const;
  // labelType 0: a number of width digit (decimal < 1, truncated) or
  // digit + decimal + 2 with decimal places, right-justified for position 0
  // and left-justified for position 1; labelType 1: value seconds as elapsed
  // time; anything else gives an empty text.
  static CString GetFormattedValue(double value, int labelType, int position, int digit,
                                   int decimal);
  double GetAbsRange() const;

 private:
  CString FormattedEnd(double value, const CString& fixedText, int position) const;

  int m_ViewMode;  // 0 hidden, 1 above, 2 below, 3 left, 4 right of the plot area
  double m_MinRange;
  double m_MaxRange;
  CString m_DimStr;
  CString m_MaxStr;  // shown for LabelType 2
  CString m_MinStr;
  LOGFONTA m_LabelFont;  // lfHeight in tenths of a point
  COLORREF m_LabelColor;
  LOGFONTA m_DimFont;  // kept and copied, never drawn with
  COLORREF m_DimColor;
  int m_StrPosition;  // 0 right-justified, 1 left-justified
  int m_LabelType;    // 0 numeric, 1 elapsed time, 2 MinStr/MaxStr
  int m_Digit;
  int m_Decimal;
};

namespace orv {
// An axis label font of the titration graphs: the face (cut to the 31
// characters a LOGFONT holds), height in tenths of a point, weight 400,
// default character set, nothing else set.
LOGFONTA MakeLabelFont(const char* face, int height);
}  // namespace orv
