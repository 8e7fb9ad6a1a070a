// The importers of this build. Each build's core library sees the headers of
// its own family's importers only, so the family is told by which headers
// are there.
#include "CardImport.h"

#if __has_include("ImpDPUHC83Ext.h")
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
#if __has_include("ImpDPUHC83Ext.h")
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
