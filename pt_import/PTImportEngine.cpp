#include "PTImportEngine.h"

#include "ImpDPUPT83.h"

CPTImportEngine::~CPTImportEngine() = default;

orv::OverwriteQuestion CPTImportEngine::LibraryQuestion(const char* model,
                                                        const CString& sampleName,
                                                        const CString& sampleID,
                                                        const COleDateTime& titrDate) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::LibraryOverwriteQuestion(model, sampleName, sampleID, titrDate);
}
