// Test-side writers of .tdv (HV-83) and .tdc (HC-83) documents, typed by
// hand from the document layout of each record and the field tables of its
// parts (KFLayouts.h), so that the records' serialization is checked against
// an independent byte form. Keys and values are those of DocumentValues.h:
// "Record.Valid", "TitrPara.MaxVolume", "Sample.SampleName",
// "DataList[3].Level", "Varlist[7].Name", "MEditInfo.EditCount". FillRecord
// puts the same values into a record through its flat accessors (the method's
// constants, which the record has no flat accessors for, through the method).
//
// The KF importers, the KF report library, the result cache and the KF
// programs build their test documents with these; the tables and the writers
// are compiled once, in KFDocumentBuilder.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "DocumentValues.h"
#include "KFLayouts.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::test::kf {

using doc::Field;
using doc::Filler;
using doc::Key;
using doc::Values;

// The field table of a part, from its layout rows.
template <typename T>
std::vector<Field> LayoutFields() {
  std::vector<Field> fields;
  for (const FieldRow<T>& row : KFLayout<T>::Rows()) fields.push_back({row.kind, row.name, row.def});
  return fields;
}

// A part of the document: its class, the key prefix of its fields, its
// fields in stored order.
struct Part {
  const char* cls;
  const char* prefix;
  std::vector<Field> fields;
};

// The record's own members of both models, in stored order around the
// parts; dates default to day -1.0 (valid).
extern const std::vector<Field> kRecordFlags;
extern const std::vector<Field> kRecordHead;
extern const std::vector<Field> kRecordMeasured;

// The models: class names, parts and the measured values each adds.
struct HV83 {
  using Record = CTdocHV83TitrData;
  using UnitInfo = CTdocHV83TitrDataUnitInfo;
  static constexpr const char* kRecord = "CTdocHV83TitrData";
  static constexpr const char* kMethod = "CTdocHV83Method";
  static constexpr const char* kUnitInfo = "CTdocHV83TitrDataUnitInfo";
  static constexpr const char* kVariableList = "CTdocHV83VariableList";
  static constexpr const char* kVariable = "CTdocHV83Variable";
  static constexpr const char* kDataListData = "CTdocHV83DataListData";
  static std::vector<Part> MethodBlocks();
  static Part ConstBlock();
  // Sample, decimals, graph: the parts after the method.
  static std::vector<Part> BodyParts();
  static std::vector<Field> Measured();
  static std::vector<Field> Variable();
  static std::vector<Field> Point();
};

struct HC83 {
  using Record = CTdocHC83TitrData;
  using UnitInfo = CTdocHC83TitrDataUnitInfo;
  static constexpr const char* kRecord = "CTdocHC83TitrData";
  static constexpr const char* kMethod = "CTdocHC83Method";
  static constexpr const char* kUnitInfo = "CTdocHC83TitrDataUnitInfo";
  static constexpr const char* kVariableList = "CTdocHC83VariableList";
  static constexpr const char* kVariable = "CTdocHC83Variable";
  static constexpr const char* kDataListData = "CTdocHC83DataListData";
  static std::vector<Part> MethodBlocks();
  static Part ConstBlock();
  static std::vector<Part> BodyParts();
  static std::vector<Field> Measured();
  static std::vector<Field> Variable();
  static std::vector<Field> Point();
};

// What the writer needs of a model, as data.
struct ModelLayout {
  const char* record;
  const char* method;
  const char* unitInfo;
  const char* variableList;
  const char* variable;
  const char* dataListData;
  std::vector<Field> unitInfoFields;
  std::vector<Part> methodBlocks;
  Part constBlock;
  std::vector<Part> bodyParts;
  std::vector<Field> measured;
  std::vector<Field> variableFields;
  std::vector<Field> point;
};

template <typename Model>
ModelLayout LayoutOf() {
  return {Model::kRecord,
          Model::kMethod,
          Model::kUnitInfo,
          Model::kVariableList,
          Model::kVariable,
          Model::kDataListData,
          LayoutFields<typename Model::UnitInfo>(),
          Model::MethodBlocks(),
          Model::ConstBlock(),
          Model::BodyParts(),
          Model::Measured(),
          Model::Variable(),
          Model::Point()};
}

// Writes the documents of a model; compiled once, in KFDocumentBuilder.cpp,
// whatever model type the builder below is named with.
class ModelDocumentWriter : public doc::DocumentWriter {
 public:
  // Where curve point i begins in the last document built.
  std::size_t PointOffset(int i) const { return pointOffsets_.at(static_cast<std::size_t>(i)); }

 protected:
  ModelDocumentWriter(Values values, ModelLayout model)
      : DocumentWriter(std::move(values)), model_(std::move(model)) {}
  ByteBuilder Write(const std::string& version, bool waitSkip);

 private:
  void Method();
  void VariableList();

  ModelLayout model_;
  std::vector<std::size_t> pointOffsets_;
};

template <typename Model>
class DocumentBuilder : public ModelDocumentWriter {
 public:
  explicit DocumentBuilder(Values values) : ModelDocumentWriter(std::move(values), LayoutOf<Model>()) {}

  // The whole document; version "1.00" leaves out the last member,
  // WaitSkip, unless waitSkip asks for it anyway.
  ByteBuilder Build(const std::string& version = "2.00") {
    return Build(version, version != "1.00");
  }
  ByteBuilder Build(const std::string& version, bool waitSkip) { return Write(version, waitSkip); }
};

// ---------------------------------------------------------------------------
// The values of the fixtures.

// A new record.
Values DefaultValues();

// A distinct value in every field (texts in code page 932), DataListCnt
// 300, WaitSkip 1, and a reagent name of 300 code page 932 bytes (the text
// form with a 16-bit length).
Values FullValues(const char* longText);
Values FullValues(HV83);
Values FullValues(HC83);

// ---------------------------------------------------------------------------
// The same values into a record, through its flat accessors.

void FillRecord(CTdocHV83TitrData& r, const Values& values);
void FillRecord(CTdocHC83TitrData& r, const Values& values);

// A filled record of the model.
template <typename Model>
typename Model::Record FullRecord() {
  typename Model::Record r;
  FillRecord(r, FullValues(Model()));
  return r;
}

}  // namespace orv::test::kf
