// File access of the PT result documents (.tda of the PT-83 record, .tda7 of
// the PT-95 record): the shared suite of DocumentFileSuite.h over both.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "DocumentFileSuite.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

namespace tda = orv::test::tda;
namespace tda7 = orv::test::tda7;
using Bytes = std::vector<std::uint8_t>;

constexpr double kFixedDay = 45429.5;  // 17 May 2024 12:00

struct Tda {
  using Record = CTdocPT83TitrData;
  static constexpr const char* kExtension = "tda";
  static Bytes Default() {
    return tda::DocumentBuilder(tda::DefaultValues(kFixedDay)).Build().Bytes();
  }
  static Bytes Full() { return tda::DocumentBuilder(tda::FullValues()).Build().Bytes(); }
  static Record FullRecord() {
    Record r;
    tda::FillRecord(r, tda::FullValues());
    return r;
  }
};

struct Tda7 {
  using Record = CTdocPT95TitrData;
  static constexpr const char* kExtension = "tda7";
  static Bytes Default() {
    return tda7::DocumentBuilder(tda7::DefaultValues(kFixedDay)).Build().Bytes();
  }
  static Bytes Full() { return tda7::DocumentBuilder(tda7::FullValues()).Build().Bytes(); }
  static Record FullRecord() {
    Record r;
    tda7::FillRecord(r, tda7::FullValues());
    return r;
  }
};

using Documents = ::testing::Types<Tda, Tda7>;

}  // namespace

namespace orv::test {
INSTANTIATE_TYPED_TEST_SUITE_P(PT, DocumentFile, Documents, DocumentNames);
}  // namespace orv::test
