// An importer given an empty or no root must count nothing, never what lies
// under the file system's own root. A child that sees the card's folder as
// its root shows it: "/" finds the card there, "" and null must not.
#pragma once

#include <string>

#include "ProcessTestSupport.h"

namespace orv::test {

// 0 when the importer counts the card's results under "/" and none under ""
// or null; otherwise the counts (tens: empty root, units: no root; 100 + n
// when "/" did not find the card's results); kNoChroot where the child
// cannot be given its root.
template <class Importer>
int CountsUnderNoRoot(const std::string& card, int resultsOnCard) {
  return RunWithRoot(card, [resultsOnCard] {
    Importer importer;
    importer.GetTitrDataDirInfo("/");
    if (importer.GetTitrDataCount() != resultsOnCard) return 100 + importer.GetTitrDataCount();
    importer.GetTitrDataDirInfo("");
    const int empty = importer.GetTitrDataCount();
    importer.GetTitrDataDirInfo(nullptr);
    return empty * 10 + importer.GetTitrDataCount();
  });
}

}  // namespace orv::test
