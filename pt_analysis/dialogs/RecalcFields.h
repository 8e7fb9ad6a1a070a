// What the sample, reagent, correction and decimal dialogs show and what
// they write back, without a window: the values of their controls, filled
// from a working copy of the record's part and written back into it with
// the rounding each field takes, and the enabling rule of the liquid
// compensation. Mode 0 is a PT-83/PT-42 result (numbers), mode 1 a PT-95
// result (texts kept as typed).
#pragma once

#include "DecimalFields.h"
#include "OrvString.h"
#include "TdocPT83Decimal.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT83ReagentInfo.h"
#include "TdocPT83Sample.h"
#include "TdocPT95Decimal.h"
#include "TdocPT95MethodCalcPara.h"
#include "TdocPT95MethodConstPara.h"
#include "TdocPT95Sample.h"

namespace orv::pt {

// --- Sample ---------------------------------------------------------------------

struct SampleFields {
  int highSampleNo = 0;
  int lowSampleNo = 0;
  CString sampleName;
  CString sampleID;
  CString sampleUnit;
  double size = 0.0;  // S: shown, never stored
  double size1 = 0.0;
  double size2 = 0.0;
  double molecularWeight = 0.0;
  double equivalentNumber = 0.0;
  CString size95 = "0.0";  // the PT-95 size as typed
};

// The sizes rounded with the sample-size decimals and mode (a round off
// cuts the decimal digits); S is |Size1 - Size2| formatted with them and
// read back. Weight and equivalent number unrounded. Negative decimals (not
// known) leave the sizes as they are.
void LoadSampleFields(const CTdocPT83Sample& sample, int digits, int mode, SampleFields& fields);
// The sample numbers go back unchanged (as 16-bit values), the sizes
// rounded again; S is dropped.
void SaveSampleFields(const SampleFields& fields, int digits, int mode, CTdocPT83Sample& sample);
void LoadSampleFields(const CTdocPT95Sample& sample, SampleFields& fields);
void SaveSampleFields(const SampleFields& fields, CTdocPT95Sample& sample);

// The decimal rounding of a PT-95 fraction: round off (-1) cuts toward
// zero, round up (1) away from it, any other value halves up.
int DecimalRoundingOfFraction(int fraction);
// The PT-95 sample size as the record keeps it after the sample dialog:
// the text as a decimal number with the sample-size decimals (negative
// decimals: the text as it stands, blanks around it dropped).
CString RoundedPT95SampleSize(const CString& size, int digits, int fraction);

// --- Reagent --------------------------------------------------------------------

struct ReagentFields {
  CString name;
  double factor = 0.0;
  double concentration = 0.0;
  double molecularWeight = 0.0;
  double equivalentNumber = 0.0;
  double coefficientA = 0.0;
  double coefficientB = 0.0;
};

// Every number with five decimals, half up, both ways.
void LoadReagentFields(const CTdocPT83ReagentInfo& reagent, ReagentFields& fields);
void SaveReagentFields(const ReagentFields& fields, CTdocPT83ReagentInfo& reagent);

// --- Correction values of the formula dialog --------------------------------------

// A number field of the correction dialogs: a double and, for PT-95 results,
// the text as typed.
struct NumberText {
  double value = 0.0;
  CString text = "0.0";
};

constexpr int kCoefficientCount = 5;
constexpr int kBlankCount = 10;
constexpr int kFactorCount = 10;

struct ConstantFields {
  NumberText concentration[kCoefficientCount];  // C1..C5
  NumberText unit[kCoefficientCount];           // K1..K5
  NumberText constant;                          // R
  NumberText localFactor;                       // FA
};

// Mode 0: five decimals, half up, both ways.
void LoadConstantFields(const CTdocPT83MethodCalcPara& calc, ConstantFields& fields);
void SaveConstantFields(const ConstantFields& fields, CTdocPT83MethodCalcPara& calc);
// Mode 1: the texts as they stand.
void LoadConstantFields(const CTdocPT95MethodConstPara& constants, ConstantFields& fields);
void SaveConstantFields(const ConstantFields& fields, CTdocPT95MethodConstPara& constants);

// Blank values of a PT-83 result: five decimals, half up, both ways.
void LoadRoundedValues(const double* values, int count, NumberText* fields);
void SaveRoundedValues(const NumberText* fields, int count, double* values);
// Blank and factor texts of a PT-95 result: as they stand.
void LoadTexts(const CString* texts, int count, NumberText* fields);
void SaveTexts(const NumberText* fields, int count, CString* texts);

// --- Titration liquid compensation -------------------------------------------------

struct LiquidCompensationFields {
  int mode = -1;  // 0 off, 1 fixed, 2 auto
  NumberText titrantTemp;
  NumberText compTemp;
  CString coefficientA;  // PT-95 only
  CString coefficientB;
};

// Mode 0: temperatures with one decimal, half up, both ways.
void LoadLiquidCompensationFields(const CTdocPT83MethodCalcPara& calc, LiquidCompensationFields& fields);
void SaveLiquidCompensationFields(const LiquidCompensationFields& fields, CTdocPT83MethodCalcPara& calc);
void LoadLiquidCompensationFields(const CTdocPT95MethodCalcPara& calc, LiquidCompensationFields& fields);
void SaveLiquidCompensationFields(const LiquidCompensationFields& fields, CTdocPT95MethodCalcPara& calc);

// Which fields the compensation mode enables: Off none, Auto all but the
// titrant temperature, Fixed (or no choice) all.
struct LiquidCompensationEnabling {
  bool titrantTemp = true;
  bool compTemp = true;
  bool coefficients = true;
};
LiquidCompensationEnabling LiquidCompensationEnablingFor(int modeIndex);

// --- Decimals ----------------------------------------------------------------------

using shell::DecimalFields;

// The sample-size settings only; the statistics settings stay.
void LoadDecimalFields(const CTdocPT83Decimal& decimal, DecimalFields& fields);
void SaveDecimalFields(const DecimalFields& fields, CTdocPT83Decimal& decimal);
void LoadDecimalFields(const CTdocPT95Decimal& decimal, DecimalFields& fields);
void SaveDecimalFields(const DecimalFields& fields, CTdocPT95Decimal& decimal);

}  // namespace orv::pt
