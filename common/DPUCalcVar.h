// One entry of a control-unit calculation-value table: a name of at most 7
// characters and a double value, followed by 8 bytes the records keep zero.
#pragma once

class CDPUCalcVar {
 public:
  CDPUCalcVar();
  virtual ~CDPUCalcVar();
  CDPUCalcVar(const CDPUCalcVar& src);
  CDPUCalcVar& operator=(const CDPUCalcVar& src);

  // Empty name, value bytes zero.
  void Clear();
  // Keeps at most the first 7 characters.
  void SetName(const char* name);
  const char* GetName() const { return m_Name; }
  void SetValue(double value) { m_Value = value; }
  double GetValue() const { return m_Value; }

 private:
  char m_Name[8];
  double m_Value;
  unsigned char m_Reserved[8];
};
