// What the send list dialog decides, toolkit-free: the two column lists from
// the stored settings, where a removed column returns to, the file name of
// another output type, and the settings it stores in section ResultsOutput.
#pragma once

#include <vector>

#include "ExportCatalogue.h"
#include "OrvString.h"

namespace orv::list {

struct SendListItem {
  CString text;
  int column;
  bool operator==(const SendListItem&) const = default;
};

struct SendListSettings {
  int type = 0;  // 0 text, 1 database
  CString fileName;
  CString columns;  // OutputColumns as stored
};

// The catalogue's columns with their list texts (the program's strings), in
// column order.
std::vector<SendListItem> CatalogueItems(const ExportFamily& family);
// The chosen columns in stored order, each moved once from the available
// list; numbers outside the catalogue or named before are dropped.
void SplitChosenColumns(const std::vector<SendListItem>& catalogue, const CString& outputColumns,
                        std::vector<SendListItem>& available, std::vector<SendListItem>& chosen);
// Where a column removed from the chosen list goes in the available list,
// which stays in column order: before the first greater number.
int AvailableInsertIndex(const std::vector<int>& availableColumns, int column);
// The name with the extension of the new type; empty when the trimmed name
// is empty (nothing changes on screen then).
CString NameWithExtension(const CString& fileName, const CString& extension);

SendListSettings ReadSendListSettings(const char* ini);
void WriteSendListSettings(const char* ini, const SendListSettings& settings);
// CSVExt or MDBExt, and CSVTypes or MDBTypes with the family's filters.
CString SendListExtension(const char* ini, int type);
CString SendListFilter(const char* ini, int type, const ExportFamily& family);

}  // namespace orv::list
