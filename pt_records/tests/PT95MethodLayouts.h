// Test-side layouts of the PT-95 method blocks, written by hand from their
// field tables: per block its tag, version and one row per member in stored
// order with its encoding, its default and a distinct value (FieldRows.h).
// Arrays stored interleaved per index get one row per element.
#pragma once

#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "FieldRows.h"
#include "TdocPT95MethodAfterPara.h"
#include "TdocPT95MethodCalcPara.h"
#include "TdocPT95MethodConstPara.h"
#include "TdocPT95MethodCtrlPara.h"
#include "TdocPT95MethodDosePara.h"
#include "TdocPT95MethodPreParaOne.h"
#include "TdocPT95MethodReportPara.h"
#include "TdocPT95MethodTitrPara.h"

namespace orv::test::pt95 {

template <typename T>
struct Layout;

// Each block's rows are built once, in PT95MethodLayouts.cpp.
#define ORV_PT95_LAYOUT(Class)                     \
  template <>                                      \
  struct Layout<Class> {                           \
    using T = Class;                               \
    static constexpr const char* kClass = #Class;  \
    static const std::vector<FieldRow<T>>& Rows(); \
  };

ORV_PT95_LAYOUT(CTdocPT95MethodTitrPara)
ORV_PT95_LAYOUT(CTdocPT95MethodDosePara)
ORV_PT95_LAYOUT(CTdocPT95MethodPreParaOne)
ORV_PT95_LAYOUT(CTdocPT95MethodAfterPara)
ORV_PT95_LAYOUT(CTdocPT95MethodReportPara)
ORV_PT95_LAYOUT(CTdocPT95MethodCtrlPara)
ORV_PT95_LAYOUT(CTdocPT95MethodCalcPara)
ORV_PT95_LAYOUT(CTdocPT95MethodConstPara)

#undef ORV_PT95_LAYOUT

// Header and rows of a block, with their defaults or their other values.
template <typename T>
ByteBuilder BlockStream(bool defaults) {
  ByteBuilder b;
  b.Header(Layout<T>::kClass, "1.00");
  AppendRows(b, Layout<T>::Rows(), Layout<T>::Rows().size(), defaults);
  return b;
}

// The stored size of a block with its defaults, added up from its table: the
// two header texts, 4 bytes for each 16-bit or 32-bit member, and for each
// text a one-byte length and its characters.
template <typename T>
size_t DefaultSizeFromTable() {
  auto text = [](const std::string& s) { return 1 + s.size(); };
  size_t size = text(std::string("FileHeader ") + Layout<T>::kClass) + text("1.00");
  for (const FieldRow<T>& row : Layout<T>::Rows()) size += row.kind == 't' ? text(row.defText) : 4;
  return size;
}

}  // namespace orv::test::pt95
