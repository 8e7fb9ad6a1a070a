// Test-side writer of .tda7 documents (one PT-95 result), written by hand
// from the document and part layouts (stored order, encodings, defaults), so
// that the record's serialization is checked against an independent byte
// form. Every field has a key ("Record.InitTemp", "DataList[3].Level",
// "TitrPara[8].MaxVolume" with the row of the method block's table); a
// document holds either the defaults of a new record or a distinct value per
// key (the Values of DocumentValues.h), and single keys can be fixed.
// FillRecord puts the same values into a record through its accessors. The
// tables and the writer are compiled once, in Tda7DocumentBuilder.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentValues.h"
#include "PT95MethodLayouts.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT95TitrData.h"

namespace orv::test::tda7 {

using doc::Field;
using doc::Key;
using doc::Values;

// ---------------------------------------------------------------------------
// Layouts in stored order with the defaults of a new record.

extern const std::vector<Field> kStart;
// Result i: its three values together.
extern const std::vector<Field> kResult;
// CVolume stands before Level.
extern const std::vector<Field> kEPData;
// The date-times default to the clock; documents fix them.
extern const std::vector<Field> kFinal;
extern const std::vector<Field> kDataListData;
// The reported constants: name and count, in stored order (count 0: a
// single constant).
extern const std::vector<std::pair<const char*, int>> kConstants;
extern const std::vector<Field> kStop;
extern const std::vector<Field> kSample;
// The mode travels as a whole 32-bit value, the two flags as one byte each.
extern const std::vector<Field> kVariable;
extern const std::vector<Field> kRecalc;

constexpr int kPoints = 256;

// ---------------------------------------------------------------------------


class DocumentBuilder : public doc::DocumentWriter {
 public:
  explicit DocumentBuilder(Values values) : DocumentWriter(std::move(values)) {}

  // The whole document; graphVersion "1.00" writes the graph settings
  // without their plot mode.
  ByteBuilder Build(const std::string& graphVersion = "1.10");

  // Where curve point i begins in the last document built.
  std::size_t PointOffset(int i) const { return pointOffsets_.at(static_cast<std::size_t>(i)); }

 private:
  void Put(const Field& f, const std::string& key) { DocumentWriter::Put(f.kind, key, f.def, f.text); }
  using DocumentWriter::Put;

  // A method block from its table (PT95MethodLayouts.h), row k keyed
  // prefix[k].Name.
  template <typename T>
  void MethodBlock(const std::string& prefix);
  void Method();
  void VariableList();

  std::vector<std::size_t> pointOffsets_;
};

// ---------------------------------------------------------------------------
// The values of the fixtures.

// A new record whose three date-times are fixed at day.
Values DefaultValues(double day);

// A distinct value in every field: texts in code page 932 beginning with
// 試料表, counts within their arrays, and a sample name of 300 bytes (the
// text form with a 16-bit length).
Values FullValues();

// ---------------------------------------------------------------------------
// The same values into a record: its own fields and parts through the
// record's flat accessors, the method blocks through their tables' setters.
// Meant for full values: with the defaults, numbers whose default is not 0
// are set to 0 (a new record holds the defaults already).
// The kind of a value follows the accessor's type, so a type that drifts
// from the layout shows as a different value.
CTdocPT95Method MethodOf(const Values& v);
void FillRecord(CTdocPT95TitrData& r, const Values& values);

// The names the importer gives the 76 calculation variables, in index
// order; the recalculation writes its values by these slots.
std::vector<std::string> VariableNames();
void NameVariables(CTdocPT95TitrData& r);

}  // namespace orv::test::tda7
