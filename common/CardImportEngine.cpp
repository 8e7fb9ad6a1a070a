#include "CardImportEngine.h"

namespace orv {
namespace {

constexpr UINT IDS_TITR_DATE_FORMAT = 5002;
constexpr UINT IDS_OVERWRITE_CAPTION = 6001;

}  // namespace

CardImportEngine::~CardImportEngine() = default;

void CardImportEngine::CountResults(const char* root) { m_nTotal = CountImportResults(*this, root); }

short CardImportEngine::ConvertTitrData(ImportRun& run, int& newerData, const char* root,
                                        const CString& outputFolder) {
  switch (AdvanceImportRun(run, *this, root)) {
    case ImportStep::Ended:
      return IMPORT_ENDED;
    case ImportStep::EmptyFolder:
      return IMPORT_UNREADABLE;
    case ImportStep::Result:
      break;
  }
  const int read = ReadResult(run.folder, run.file);
  if (read != 0) {
    if (read == kReadTooNew) newerData = 1;
    return IMPORT_UNREADABLE;
  }
  if (!MapResult()) return IMPORT_NOT_WRITTEN;
  ImportTarget target = DocumentRule();
  target.folder = outputFolder;
  target.name = MakeDocumentName();
  return PlaceImportedDocument(
      run, target, [this] { return MakeQuestion(); },
      [this](const char* path) { return WriteDocument(path); });
}

OverwriteQuestion LibraryOverwriteQuestion(const char* model, const CString& sampleName,
                                           const CString& sampleID, const COleDateTime& titrDate) {
  OverwriteQuestion question;
  question.model = model;
  question.sampleName = sampleName;
  question.sampleID = sampleID;
  question.titrDate = titrDate.Format(IDS_TITR_DATE_FORMAT);
  question.captionFormat.LoadString(IDS_OVERWRITE_CAPTION);
  return question;
}

}  // namespace orv
