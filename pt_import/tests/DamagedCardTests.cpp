// Damaged memory cards of the PT importers (DamagedCard.h): DIRINFO, FILEINFO
// and result files of the DPU-83 card, the PT-42 card's DIRINFO and result
// file, the PT-95 result file, each cut and overwritten, then imported.
// Every answer is a documented one, nothing is thrown, no run goes on
// forever, and every document written loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DPUCardBuilder.h"
#include "DamagedDPUCard.h"
#include "DocumentFiles.h"
#include "ImpDPUPT83Ext.h"
#include "ImpPT42Ext.h"
#include "ImpPT95Ext.h"
#include "PT42CardBuilder.h"
#include "PT95ResultFileBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace {

namespace damage = orv::test::damage;
using orv::test::TempFolder;

// Which: 0 DIRINFO, 1 FILEINFO, 2 the result file.
void ExpectDamagedPT83FileImportsCleanly(int which) {
  TempFolder card;
  TempFolder data;
  const auto files = damage::DPUCardFiles<orv::test::pt83card::PT83Model>(card.Path());
  damage::ExpectDamagedFileImportsCleanly<CImpDPUPT83Ext, CTdocPT83TitrData>(files.at(which), card.Path(),
                                                                               data);
}

TEST(DamagedPT83Card, DamagedDirInfoImportsOrIsRefused) { ExpectDamagedPT83FileImportsCleanly(0); }
TEST(DamagedPT83Card, DamagedFileInfoImportsOrIsRefused) { ExpectDamagedPT83FileImportsCleanly(1); }
TEST(DamagedPT83Card, DamagedResultFileImportsOrIsRefused) { ExpectDamagedPT83FileImportsCleanly(2); }

TEST(DamagedPT42Card, EveryDamagedFileImportsOrIsRefused) {
  namespace pt42 = orv::test::pt42card;
  TempFolder card;
  TempFolder data;
  const pt42::Card tree(card.Path());
  tree.WriteDirInfo("SN000042");
  pt42::ResultFile result;
  result.Text(4853, 16, "2012/5/2 7:21:30").Text(978, 11, "ID");
  for (int p = 0; p < 40; ++p) result.Point(p, 0.1f * p, 10.0f * p, 1.0f, 1);
  result.BE16(5328, 40).BE32(8660, 3);
  result.Formula(0, 1, {1, 2, 3}, "mL");
  tree.WriteResult("001.OMD", result);

  const pt42::CardImage dirInfo = pt42::DirInfo("SN000042");
  const std::vector<damage::CardFile> files = {
      {tree.Folder() + "/DIRINFO", dirInfo.Data(), {0, 18}, false},
      {tree.MeasData() + "/001.OMD", result.Build(),
       // Version, record count, form, formula 0, point count, candidate count.
       {0, 7, 11, 11 + 374, 11 + 5328, 11 + 8660, 11 + 9004},
       false}};
  for (const damage::CardFile& file : files)
    damage::ExpectDamagedFileImportsCleanly<CImpPT42Ext, CTdocPT83TitrData>(file, card.Path(), data);
}

TEST(DamagedPT95Card, DamagedResultFileImportsOrIsRefused) {
  namespace pt95 = orv::test::pt95;
  TempFolder card;
  TempFolder data;
  const pt95::Card tree(card.Path());
  pt95::ResultFile result(3);
  result.Data(211, 0, "SN000095").Data(26, 0, "20120502").Data(27, 0, "072130").Data(202, 0, "Sample");
  const std::string text = result.Text(false);
  tree.WriteBytes("A.pdf", text);

  // The line starts: each line's group and index fields.
  std::vector<std::size_t> lines = {0};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lines.push_back(i + 1);
  damage::ExpectDamagedFileImportsCleanly<CImpPT95Ext, CTdocPT95TitrData>(
      {tree.Path("A.pdf"), damage::Bytes(text.begin(), text.end()), damage::Sample(lines, 30), false}, card.Path(), data);
}

}  // namespace
