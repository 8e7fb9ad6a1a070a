// What the HV-83 and HC-83 calculation blocks on the card share: the
// formula text (between the head fields and the unit code), and the rule
// that keeps number, formula, unit and coefficient K consistent as the
// instrument does: a new calculation number within the model's range takes
// that number's formula from the instrument texts (5500 + number) and the
// number's unit; a new unit takes its coefficient K where the model knows
// one. The card read stores raw values past these setters.
//
// Block is the model's class; it holds m_CalcNo, m_Unit and m_CoefK and
// gives the rule its model's tables:
//   static constexpr short kFirstCalcNo           first number with a formula
//   static short UnitOfCalcNo(short number)       the number's unit code
//   static bool CoefKOfUnit(short unit, double& k)  the unit's K, if known
#pragma once

#include "DPUFieldTable.h"
#include "DPUTextTable.h"
#include "DPUWString.h"

namespace orv::dpu {

template <class Block>
class KFCalcRules {
 public:
  static constexpr int kFormulaChars = 100;

  // Each answers 0 when nothing was to be done, else 1.
  int SetCalcNo(short value, int force) {
    Block& b = Self();
    if (!force && value == b.m_CalcNo) return 0;
    b.m_CalcNo = value;
    if (value < Block::kFirstCalcNo || value > kLastCalcNo) return 1;
    if (m_pText) SetFormula(m_pText->GetText(static_cast<unsigned short>(kFormulaText + value)), 0);
    SetUnit(Block::UnitOfCalcNo(value), 0);
    return 1;
  }
  int SetUnit(short value, int force) {
    Block& b = Self();
    if (!force && value == b.m_Unit) return 0;
    b.m_Unit = value;
    double k = 0.0;
    if (Block::CoefKOfUnit(value, k)) SetCoefK(k);
    return 1;
  }
  int SetFormula(const char16_t* value, int force) {
    const CDPUWString text(value ? value : u"");
    if (!force && !(text != m_Formula)) return 0;
    m_Formula = text;
    return 1;
  }
  int SetCoefK(double value, int force = 0) {
    Block& b = Self();
    if (!force && value == b.m_CoefK) return 0;
    b.m_CoefK = value;
    return 1;
  }

  CDPUWString GetFormula() const { return m_Formula; }

  CDPUWString m_Formula;

 protected:
  explicit KFCalcRules(CDPUTextTable* text) : m_pText(text) {}
  ~KFCalcRules() = default;
  KFCalcRules(const KFCalcRules&) = delete;
  KFCalcRules& operator=(const KFCalcRules&) = delete;

  void RegisterFormula(CDPUFieldTable* table, short level, short recordSet) {
    table->Add(kFormulaChars, DPU_FIELD_TEXT8, level, recordSet, &m_Formula);
  }

 private:
  static constexpr unsigned short kFormulaText = 5500;
  static constexpr short kLastCalcNo = 8;

  Block& Self() { return static_cast<Block&>(*this); }

  CDPUTextTable* m_pText;
};

}  // namespace orv::dpu
