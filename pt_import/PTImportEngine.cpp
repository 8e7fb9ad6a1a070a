#include "PTImportEngine.h"

#include "ImpDPUPT83.h"

namespace {

constexpr UINT IDS_TITR_DATE_FORMAT = 5002;
constexpr UINT IDS_OVERWRITE_CAPTION = 6001;

}  // namespace

CPTImportEngine::~CPTImportEngine() = default;

void CPTImportEngine::CountResults(const char* root) {
  m_nTotal = orv::CountImportResults(*this, root);
}

short CPTImportEngine::ConvertTitrData(orv::ImportRun& run, int& newerData, const char* root,
                                       const CString& outputFolder) {
  switch (orv::AdvanceImportRun(run, *this, root)) {
    case orv::ImportStep::Ended:
      return orv::IMPORT_ENDED;
    case orv::ImportStep::EmptyFolder:
      return orv::IMPORT_UNREADABLE;
    case orv::ImportStep::Result:
      break;
  }
  const int read = ReadResult(run.folder, run.file);
  if (read != 0) {
    if (read == kReadTooNew) newerData = 1;
    return orv::IMPORT_UNREADABLE;
  }
  if (!MapResult()) return orv::IMPORT_NOT_WRITTEN;
  orv::ImportTarget target = DocumentRule();
  target.folder = outputFolder;
  target.name = MakeDocumentName();
  return orv::PlaceImportedDocument(
      run, target, [this] { return MakeQuestion(); },
      [this](const char* path) { return WriteDocument(path); });
}

orv::OverwriteQuestion CPTImportEngine::LibraryQuestion(const char* model,
                                                        const CString& sampleName,
                                                        const CString& sampleID,
                                                        const COleDateTime& titrDate) {
  IMPDPUPT83_MANAGE_STATE();
  orv::OverwriteQuestion question;
  question.model = model;
  question.sampleName = sampleName;
  question.sampleID = sampleID;
  question.titrDate = titrDate.Format(IDS_TITR_DATE_FORMAT);
  question.captionFormat.LoadString(IDS_OVERWRITE_CAPTION);
  return question;
}
