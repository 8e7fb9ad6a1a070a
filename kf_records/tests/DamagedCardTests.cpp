// Damaged DPU-83 cards of HV-83 and HC-83 results (DamagedCard.h): DIRINFO,
// FILEINFO and the result file, each cut and overwritten, then imported.
// Every answer is a documented one, nothing is thrown, no run goes on
// forever, and every document written loads.
#include <gtest/gtest.h>

#include "DamagedDPUCard.h"
#include "ImpDPUHC83Ext.h"
#include "ImpDPUHV83Ext.h"
#include "KFCardBuilder.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TestSupport.h"

namespace {

namespace damage = orv::test::damage;
using orv::test::TempFolder;

// Which: 0 DIRINFO, 1 FILEINFO, 2 the result file.
template <class Model, class Importer, class Document>
void ExpectDamagedFileImportsCleanly(int which) {
  TempFolder card;
  TempFolder data;
  const auto files = damage::DPUCardFiles<Model>(card.Path());
  damage::ExpectDamagedFileImportsCleanly<Importer, Document>(files.at(which), card.Path(), data);
}

using orv::test::kfcard::HC83Model;
using orv::test::kfcard::HV83Model;

TEST(DamagedKFCard, DamagedHV83ListingsImportOrAreRefused) {
  ExpectDamagedFileImportsCleanly<HV83Model, CImpDPUHV83Ext, CTdocHV83TitrData>(0);
  ExpectDamagedFileImportsCleanly<HV83Model, CImpDPUHV83Ext, CTdocHV83TitrData>(1);
}
TEST(DamagedKFCard, DamagedHV83ResultFileImportsOrIsRefused) {
  ExpectDamagedFileImportsCleanly<HV83Model, CImpDPUHV83Ext, CTdocHV83TitrData>(2);
}
TEST(DamagedKFCard, DamagedHC83ListingsImportOrAreRefused) {
  ExpectDamagedFileImportsCleanly<HC83Model, CImpDPUHC83Ext, CTdocHC83TitrData>(0);
  ExpectDamagedFileImportsCleanly<HC83Model, CImpDPUHC83Ext, CTdocHC83TitrData>(1);
}
TEST(DamagedKFCard, DamagedHC83ResultFileImportsOrIsRefused) {
  ExpectDamagedFileImportsCleanly<HC83Model, CImpDPUHC83Ext, CTdocHC83TitrData>(2);
}

}  // namespace
