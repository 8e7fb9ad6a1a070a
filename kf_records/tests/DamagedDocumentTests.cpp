// Damaged .tdv and .tdc documents (DamagedDocument.h): every cut throws the
// archive exception, overwritten bytes load or throw it, and what a load
// leaves is a record that saves and loads alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "DamagedDocument.h"
#include "KFDocumentBuilder.h"

namespace {

namespace damage = orv::test::damage;
namespace kf = orv::test::kf;
using orv::test::doc::Values;
using Bytes = std::vector<std::uint8_t>;

template <typename Model>
Bytes Build(const Values& values) {
  return kf::DocumentBuilder<Model>(values).Build().Bytes();
}

template <typename Model>
class DamagedKFDocument : public ::testing::Test {};

class ModelNames {
 public:
  template <typename Model>
  static std::string GetName(int) {
    return std::is_same_v<Model, kf::HV83> ? "tdv" : "tdc";
  }
};

using Models = ::testing::Types<kf::HV83, kf::HC83>;
TYPED_TEST_SUITE(DamagedKFDocument, Models, ModelNames);

TYPED_TEST(DamagedKFDocument, EveryCutThrowsTheArchiveException) {
  damage::ExpectEveryCutThrows<typename TypeParam::Record>(Build<TypeParam>(kf::FullValues(TypeParam())));
}

TYPED_TEST(DamagedKFDocument, OverwrittenBytesLoadOrThrowTheArchiveException) {
  const Values full = kf::FullValues(TypeParam());
  const Bytes bytes = Build<TypeParam>(full);
  std::vector<std::size_t> counts;
  for (const char* key : {"Record.DataListCnt", "Varlist.RoundUpDigit"}) {
    Values changed = full;
    changed.Fix(key, 12345);
    counts.push_back(damage::FirstDifference(bytes, Build<TypeParam>(changed)));
  }
  damage::ExpectOverwritesLoadOrThrow<typename TypeParam::Record>(bytes, counts);
}

}  // namespace
