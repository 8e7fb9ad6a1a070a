// The importers of this build's family.
#include "CardImport.h"

#if ORV_LIST_BUILD_KF
#include "ImpDPUHC83Ext.h"
#include "ImpDPUHV83Ext.h"
#else
#include "ImpDPUPT83Ext.h"
#include "ImpPT42Ext.h"
#include "ImpPT95Ext.h"
#endif

namespace orv::list {

CardImporters MakeBuildImporters() {
  CardImporters importers;
#if ORV_LIST_BUILD_KF
  importers.push_back(std::make_unique<CardImporterOf<CImpDPUHC83Ext>>(107));
  importers.push_back(std::make_unique<CardImporterOf<CImpDPUHV83Ext>>(108));
#else
  importers.push_back(std::make_unique<CardImporterOf<CImpDPUPT83Ext>>(107));
  importers.push_back(std::make_unique<CardImporterOf<CImpPT42Ext>>(107));
  importers.push_back(std::make_unique<CardImporterOf<CImpPT95Ext>>(107));
#endif
  return importers;
}

}  // namespace orv::list
