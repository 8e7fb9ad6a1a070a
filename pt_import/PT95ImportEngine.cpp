#include "PT95ImportEngine.h"

#include <string>

#include "PT95ResultMapping.h"

CPT95ImportEngine::CPT95ImportEngine()
    : m_pReader(std::make_unique<CPT95ResultFileReader>()),
      m_pImage(std::make_unique<PT95_RESULT_IMAGE>()) {
  m_pImage->Clear();
}

CPT95ImportEngine::~CPT95ImportEngine() = default;

void CPT95ImportEngine::ScanResultFiles() {
  m_nListed = 0;
  m_nListed = static_cast<short>(m_pReader->ListResultFiles());
}

void CPT95ImportEngine::ScanListing(const char* root) {
  if (root) m_pReader->SetDataRoot(root);
  ScanResultFiles();
}

int CPT95ImportEngine::ReadResult(short, short position) {
  return m_pReader->ReadResultFile(position, *m_pImage);
}

bool CPT95ImportEngine::MapResult() { return orv::pt95::MapResult(*m_pImage, m_Record) == 1; }

CString CPT95ImportEngine::MakeDocumentName() {
  CString name = orv::ImportDocumentStem("PT95", m_Record.GetUnitSerial(), m_Record.GetTitrDate());
  const int number = m_Record.GetAfterTitrNum();
  if (m_Record.GetAfterMode() != 0 || number != 0) {
    // One digit for the numbers 0 to 9; any other number from the card is
    // written in decimal digits (of its byte), never as another character.
    name += "_0";
    if (number >= 0 && number <= 9)
      name += CString(static_cast<char>('0' + number), 1);
    else
      name += CString(std::to_string(number & 0xFF));
  }
  return name;
}

orv::ImportTarget CPT95ImportEngine::DocumentRule() {
  orv::ImportTarget target;
  target.extension = ".tda7";
  // Only a document of exactly this name counts as imported before.
  target.anyInfix = false;
  target.replaceFound = true;
  return target;
}

orv::OverwriteQuestion CPT95ImportEngine::MakeQuestion() {
  return LibraryQuestion("PT-95", m_Record.GetSampleName(), CString(), m_Record.GetTitrDate());
}

int CPT95ImportEngine::WriteDocument(const char* path) {
  return orv::WriteImportedDocument([this](const char* p) { return m_Record.SaveTitrDataFile(p); },
                                    path);
}

CPT95ImportEngine& PT95ImportEngine() {
  static CPT95ImportEngine engine;
  return engine;
}
