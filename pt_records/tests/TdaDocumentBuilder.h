// Test-side writer of .tda documents, written by hand from the document and
// part layouts (stored order, encodings, defaults), so that the record's
// serialization is checked against an independent byte form. Keys and values
// are those of DocumentValues.h. FillRecord puts the same values into a
// record through its flat accessors. The tables and the writer are compiled
// once, in TdaDocumentBuilder.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentValues.h"
#include "TdocPT83TitrData.h"

namespace orv::test::tda {

using doc::Field;
using doc::Filler;
using doc::kCp932Prefix;
using doc::kEditInfo;
using doc::Key;
using doc::Values;

// ---------------------------------------------------------------------------
// Layouts in stored order with the defaults of a new object.

extern const std::vector<Field> kUnitInfo;
extern const std::vector<Field> kModePara;
extern const std::vector<Field> kBefoParaOne;
extern const std::vector<Field> kTitrPara;
extern const std::vector<Field> kDosePara;
extern const std::vector<Field> kCtrlPara;
extern const std::vector<Field> kCalcParaHead;
// One formula's record; FormulaFlag and EPPosition have per-formula defaults.
extern const std::vector<Field> kCalcParaFormula;
extern const std::vector<Field> kCalcParaTail;

// Stored order: DataListSub, added by version "2.00", comes last.
extern const std::vector<Field> kPrintPara;
extern const std::vector<Field> kCheck80Para;

// Record names of the reagent and sample fields (the record's flat names).
extern const std::vector<Field> kReagent;
extern const std::vector<Field> kSample;
extern const std::vector<Field> kDecimal;
std::vector<Field> GraphLayout();
extern const std::vector<Field> kVariable;
extern const std::vector<Field> kDataListData;
extern const std::vector<Field> kCandidateData;
extern const std::vector<Field> kEPData;

// The record's own members of items 8 to 25 and 35 to 46 of the document.
extern const std::vector<Field> kRecordFlags;
extern const std::vector<Field> kRecordFinal;
extern const std::vector<Field> kRecordCounts;

// ---------------------------------------------------------------------------


class DocumentBuilder : public doc::DocumentWriter {
 public:
  explicit DocumentBuilder(Values values) : DocumentWriter(std::move(values)) {}

  // The whole document; waitSkip false leaves out the last item.
  ByteBuilder Build(const std::string& version = "2.00", bool waitSkip = true);

  // Where curve point i begins in the last document built.
  std::size_t PointOffset(int i) const { return pointOffsets_.at(static_cast<std::size_t>(i)); }

 private:
  void Method();
  void VariableList();

  std::vector<std::size_t> pointOffsets_;
};

// The values of the fixtures.

// A new record whose TitrDate and RecalcDate are fixed at day.
Values DefaultValues(double day);

// A distinct value in every field, counts within their arrays, WaitSkip 1,
// and a combined-method name of 300 code page 932 bytes (the text form with
// a 16-bit length).
Values FullValues();

// ---------------------------------------------------------------------------
// The same values into a record, through its flat accessors.
void FillRecord(CTdocPT83TitrData& r, const Values& values);

}  // namespace orv::test::tda
