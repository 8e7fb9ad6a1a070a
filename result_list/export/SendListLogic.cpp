#include "SendListLogic.h"

#include "PrivateProfile.h"
#include "QFile.h"

namespace orv::list {
namespace {

constexpr const char* kSection = "ResultsOutput";

}  // namespace

std::vector<SendListItem> CatalogueItems(const ExportFamily& family) {
  std::vector<SendListItem> items;
  for (size_t i = 0; i < family.columns.size(); ++i) {
    CString text;
    text.LoadString(family.columns[i].titleId);
    items.push_back({text, static_cast<int>(i)});
  }
  return items;
}

void SplitChosenColumns(const std::vector<SendListItem>& catalogue, const CString& outputColumns,
                        std::vector<SendListItem>& available, std::vector<SendListItem>& chosen) {
  available = catalogue;
  chosen.clear();
  for (int column : ParseOutputColumns(outputColumns)) {
    for (auto it = available.begin(); it != available.end(); ++it) {
      if (it->column != column) continue;
      chosen.push_back(*it);
      available.erase(it);
      break;
    }
  }
}

int AvailableInsertIndex(const std::vector<int>& availableColumns, int column) {
  for (size_t i = 0; i < availableColumns.size(); ++i)
    if (availableColumns[i] > column) return static_cast<int>(i);
  return static_cast<int>(availableColumns.size());
}

CString NameWithExtension(const CString& fileName, const CString& extension) {
  CString name = fileName;
  name.Trim();
  if (name.IsEmpty()) return name;
  return CQFile::BuildFileName(CQFile::DeleteFileExt(name), extension);
}

SendListSettings ReadSendListSettings(const char* ini) {
  CPrivateProfile profile(ini, 0);
  SendListSettings settings;
  settings.type = profile.Get(kSection, "OutputType", 0);
  settings.fileName = profile.Get(kSection, "OutputFilename", "");
  settings.columns = profile.Get(kSection, "OutputColumns", "");
  return settings;
}

void WriteSendListSettings(const char* ini, const SendListSettings& settings) {
  CPrivateProfile profile(ini, 0);
  profile.Set(kSection, "OutputType", settings.type);
  profile.Set(kSection, "OutputFilename", settings.fileName);
  profile.Set(kSection, "OutputColumns", settings.columns);
}

CString SendListExtension(const char* ini, int type) {
  CPrivateProfile profile(ini, 0);
  return type == 0 ? profile.Get(kSection, "CSVExt", "txt") : profile.Get(kSection, "MDBExt", "mdb");
}

CString SendListFilter(const char* ini, int type, const ExportFamily& family) {
  CString filter;
  filter.LoadString(type == 0 ? family.textFilterId : family.databaseFilterId);
  return CPrivateProfile(ini, 0).Get(kSection, type == 0 ? "CSVTypes" : "MDBTypes", filter);
}

}  // namespace orv::list
