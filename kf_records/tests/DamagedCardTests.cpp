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

template <class Model, class Importer, class Document>
void ExpectDamagedCardImportsCleanly() {
  TempFolder card;
  TempFolder data;
  for (const damage::CardFile& file : damage::DPUCardFiles<Model>(card.Path()))
    damage::ExpectDamagedFileImportsCleanly<Importer, Document>(file, card.Path(), data);
}

TEST(DamagedKFCard, EveryDamagedHV83FileImportsOrIsRefused) {
  ExpectDamagedCardImportsCleanly<orv::test::kfcard::HV83Model, CImpDPUHV83Ext, CTdocHV83TitrData>();
}

TEST(DamagedKFCard, EveryDamagedHC83FileImportsOrIsRefused) {
  ExpectDamagedCardImportsCleanly<orv::test::kfcard::HC83Model, CImpDPUHC83Ext, CTdocHC83TitrData>();
}

}  // namespace
