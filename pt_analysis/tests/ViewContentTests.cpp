// What the result information and the data list show, computed without a
// window: the lines of the information pane for the kinds of result it
// knows (row by row, with label, value and unit), its fonts and scroll
// height, and the data list's column sets and cells.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "AnalysisTestSupport.h"
#include "DataListCells.h"
#include "InformationRows.h"
#include "PrivateProfile.h"
#include "ViewTestRecords.h"

using orv::pt::InfoLine;
using orv::pt::InfoLineKind;
using orv::test::AnalysisTest;

namespace {

using Kind = InfoLineKind;
// kind, row, label, value, unit
using Line = std::tuple<Kind, int, std::string, std::string, std::string>;

std::vector<Line> Lines(const orv::pt::InformationContent& content) {
  std::vector<Line> lines;
  for (const InfoLine& l : content.lines)
    lines.emplace_back(l.kind, l.row, l.label.GetString(), l.value.GetString(), l.unit.GetString());
  return lines;
}

// The lines from row `from` on.
std::vector<Line> From(const orv::pt::InformationContent& content, int from) {
  std::vector<Line> lines;
  for (const Line& l : Lines(content))
    if (std::get<1>(l) >= from) lines.push_back(l);
  return lines;
}

const Line* Find(const std::vector<Line>& lines, const std::string& label) {
  for (const Line& l : lines)
    if (std::get<2>(l) == label) return &l;
  return nullptr;
}

class ViewContentTest : public AnalysisTest {};

}  // namespace

TEST_F(ViewContentTest, TheInformationOfANormalResultRowByRow) {
  const CTdocPT83TitrData r = orv::test::sample::PT83TwoEndPoints();
  const orv::pt::InformationContent c = orv::pt::BuildInformation(r);
  EXPECT_EQ(c.title, "Titration results");
  const std::vector<Line> expected{
      {Kind::kHeader, 0, "Titration mode", "Auto Titration", ""},
      {Kind::kHeader, 1, "Titration form", "EP Stop", ""},
      {Kind::kHeader, 2, "Burette", "No.1", ""},
      {Kind::kHeader, 3, "Sample No.", "01 - 03", ""},
      {Kind::kHeader, 4, "Sample ID", "Lot 2405-17", ""},
      // row 5 empty
      {Kind::kValue, 6, "Conc.1", "1.41", "%"},
      {Kind::kValue, 7, "Conc.2", "2.53", "%"},
      // row 8 empty
      {Kind::kValue, 9, "EP-1", "7.3900", "mL"},
      {Kind::kValue, 10, " ", "-179.6", "mV"},
      {Kind::kValue, 12, "EP-2", "10.3700", "mL"},
      {Kind::kValue, 13, " ", "71.5", "mV"},
      // row 14 empty after the last end point
      {Kind::kBlockTitle, 15, "End Sense-1 (EP Stop)", "", ""},
      {Kind::kValue, 16, "Pot. difference", "  1.680E+01", "dmV"},
      {Kind::kValue, 17, "Diff. difference", "  4.200E+02", "dmV/dmL"},
      {Kind::kBlockTitle, 19, "End Sense-2 (EP Stop)", "", ""},
      {Kind::kValue, 20, "Pot. difference", "  1.770E+01", "dmV"},
      {Kind::kValue, 21, "Diff. difference", "  4.425E+02", "dmV/dmL"},
  };
  EXPECT_EQ(Lines(c), expected);
  // Each block ends with an empty row: 23 rows, and the scroll height is
  // the title area and 16 for each row.
  EXPECT_EQ(c.rows, 23);
  EXPECT_EQ(c.TotalHeight(), 50 + 16 * 23);

  // Recalculated: the other title; rows are the same.
  CTdocPT83TitrData recalculated = r;
  recalculated.SetFlagRecalc(1);
  EXPECT_EQ(orv::pt::BuildInformation(recalculated).title, "Re-Calculation");
}

TEST_F(ViewContentTest, EvaluationErrorsCorrectionAndRemarks) {
  CTdocPT83TitrData r = orv::test::sample::PT83TwoEndPoints();
  // Result 1 in error with its evaluation switched on; result 2 evaluated.
  r.SetCalcError(0, 1);
  r.SetCalcParaCalcCheck(0, 1);
  r.SetCalcParaCalcCheck(1, 1);
  r.SetCalcParaLiquComp(1);
  r.SetStopByReset(1);
  r.SetDListOver(1);
  r.SetFlagBeforeWt(1);
  r.SetWaitSkip(1);
  const orv::pt::InformationContent c = orv::pt::BuildInformation(r);
  const std::vector<Line> results = From(c, 6);
  ASSERT_GE(results.size(), 5u);
  // The result in error shows its value alone and no evaluation.
  EXPECT_EQ(results[0], (Line{Kind::kValue, 6, "Conc.1", r.GetFormattedCalcResult(0).GetString(), ""}));
  EXPECT_EQ(results[1], (Line{Kind::kValue, 7, "Conc.2", "2.53", "%"}));
  EXPECT_EQ(results[2], (Line{Kind::kValue, 8, "  Evaluation", r.IsPassCalcResultCheck(1) ? "OK" : "NG", ""}));
  EXPECT_EQ(results[3], (Line{Kind::kValue, 9, "  Criteria", r.GetFormattedCalcCheckLow(1).GetString(), ""}));
  EXPECT_EQ(results[4],
            (Line{Kind::kValue, 10, "", std::string(" ~ ") + r.GetFormattedCalcCheckHigh(1).GetString(), "%"}));
  // Volume correction: the optimal volume under each end point's volume.
  EXPECT_EQ(results[5], (Line{Kind::kValue, 12, "EP-1", "7.3900", "mL"}));
  EXPECT_EQ(results[6], (Line{Kind::kValue, 13, "  Optimal vol.", r.GetFormattedCorrectedEPDataVolume(0).GetString(),
                              "mL"}));
  EXPECT_EQ(results[7], (Line{Kind::kValue, 14, " ", "-179.6", "mV"}));
  EXPECT_EQ(std::get<2>(results[9]), "  Optimal vol.");
  // The four remarks, centred, in their order, at the end.
  const std::vector<Line> all = Lines(c);
  const std::vector<Line> remarks(all.end() - 4, all.end());
  const int last = c.rows - 1;
  EXPECT_EQ(remarks, (std::vector<Line>{
                         {Kind::kFullWidth, last - 3, "( Stop by reset. )", "", ""},
                         {Kind::kFullWidth, last - 2, "( Data count over > 512 )", "", ""},
                         {Kind::kFullWidth, last - 1, "( Sample size is input after titration. )", "", ""},
                         {Kind::kFullWidth, last, "( Skiped wait time. )", "", ""},
                     }));
}

TEST_F(ViewContentTest, NoEndPointIntersectionAndStatResults) {
  // No end point: the note, then the candidate blocks.
  CTdocPT83TitrData r = orv::test::sample::PT83TwoEndPoints();
  r.InitEPData();
  const orv::pt::InformationContent none = orv::pt::BuildInformation(r);
  const std::vector<Line> after = From(none, 8);
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[0], (Line{Kind::kFullWidth, 9, "EP was not found.", "", ""}));
  EXPECT_EQ(after[1], (Line{Kind::kBlockTitle, 11, "End Sense-1 (EP Stop)", "", ""}));

  // An intersection titration with its candidates: data-list ranges and
  // angles.
  CTdocPT83TitrData x = orv::test::sample::PT83TwoEndPoints();
  x.SetModeParaTitrForm(2);
  x.InitCandidateData();
  CTdocPT83CandidateData candidate;
  candidate.SetType(3);
  candidate.SetDLNo(40);
  candidate.SetDLNo2(55);
  candidate.SetDegVal(12.5);
  x.AddCandidateData(candidate);
  const orv::pt::InformationContent cross = orv::pt::BuildInformation(x);
  EXPECT_EQ(std::get<3>(*Find(Lines(cross), "Titration form")), "Intersect");
  const std::vector<Line> lines = Lines(cross);
  const Line* title = Find(lines, "End Sense-1 (Intersect)");
  ASSERT_NE(title, nullptr);
  const int row = std::get<1>(*title);
  EXPECT_EQ(From(cross, row), (std::vector<Line>{
                                  {Kind::kBlockTitle, row, "End Sense-1 (Intersect)", "", ""},
                                  {Kind::kValue, row + 1, "Range ( No. )", "40 - 55", ""},
                                  {Kind::kValue, row + 2, "Angle", x.GetFormattedCandidateDegVal(0).GetString(), "deg."},
                              }));
  EXPECT_EQ(Find(lines, "End Sense-1 (EP Stop)"), nullptr);
  EXPECT_EQ(cross.rows, row + 4);

  // A statistics titration names its mode and form.
  CTdocPT83TitrData stat = orv::test::sample::PT83TwoEndPoints();
  stat.SetModeParaTitrMode(6);
  stat.SetModeParaTitrForm(6);
  const std::vector<Line> statLines = Lines(orv::pt::BuildInformation(stat));
  EXPECT_EQ(std::get<3>(statLines[0]), "Stat");
  EXPECT_EQ(std::get<3>(statLines[1]), "Stat");
}

TEST_F(ViewContentTest, APT95ResultHasNoSampleIdAndOnlyItsOwnRemarks) {
  CTdocPT95TitrData r = orv::test::PT95OneEndPoint();
  r.SetStopByReset(1);
  r.SetDListOver(1);
  r.SetCalcParaCalcTempComp(1);
  const orv::pt::InformationContent c = orv::pt::BuildInformation(r);
  const std::vector<Line> expected{
      {Kind::kHeader, 0, "Titration mode", "Auto Titration", ""},
      {Kind::kHeader, 1, "Titration form", "EP Stop", ""},
      {Kind::kHeader, 2, "Burette", r.GetFormattedTitrParaBuretteNo().GetString(), ""},
      {Kind::kHeader, 3, "Sample No.", r.GetFormattedSampleNo().GetString(), ""},
      {Kind::kValue, 5, "Conc.1", r.GetFormattedCalcResult(0).GetString(), "mol/L"},
      {Kind::kValue, 7, "EP-1", "5.0100", "mL"},
      {Kind::kValue, 8, "  Optimal vol.", r.GetCorrectedEPVolume(0).GetString(), "mL"},
      {Kind::kValue, 9, " ", r.GetFormattedEPDataLevel(0).GetString(), "mV"},
      {Kind::kFullWidth, 11, "( Stop by reset. )", "", ""},
      {Kind::kFullWidth, 12, "( Data count over > 256 )", "", ""},
  };
  EXPECT_EQ(Lines(c), expected);
  EXPECT_EQ(c.TotalHeight(), 50 + 16 * 13);
  // A result that failed shows no unit.
  r.SetCalcSuccess(0, 0);
  EXPECT_EQ(std::get<4>(Lines(orv::pt::BuildInformation(r))[4]), "");
}

TEST_F(ViewContentTest, BothInformationFontsFollowTheSameIniKeys) {
  orv::pt::InformationFonts fonts = orv::pt::ReadInformationFonts();
  EXPECT_EQ(fonts.bodyFace, "Times New Roman");
  EXPECT_EQ(fonts.bodySize, 90);
  EXPECT_EQ(fonts.titleSize, 160);
  CPrivateProfile(Ini().c_str(), 0).Set("Info", "DefaultFontSize", 120);
  fonts = orv::pt::ReadInformationFonts();
  EXPECT_EQ(fonts.bodySize, 120);
  EXPECT_EQ(fonts.titleSize, 120);
  EXPECT_EQ(fonts.titleFace, "Times New Roman");
  UseLanguage(orv::UILanguage::Japanese);
  CPrivateProfile(Ini().c_str(), 0).Set("Info", "DefaultFontName", "IPAexMincho");
  fonts = orv::pt::ReadInformationFonts();
  EXPECT_EQ(fonts.bodyFace, "IPAexMincho");
  EXPECT_EQ(fonts.titleFace, "IPAexMincho");
}

TEST_F(ViewContentTest, DataListColumnSetsAndTheirDefinitions) {
  // Intersection wins over statistics.
  EXPECT_EQ(orv::pt::DataListColumnSet(true, true), 12711u);
  EXPECT_EQ(orv::pt::DataListColumnSet(true, false), 12711u);
  EXPECT_EQ(orv::pt::DataListColumnSet(false, true), 12721u);
  EXPECT_EQ(orv::pt::DataListColumnSet(false, false), 12701u);

  auto titles = [](UINT set) {
    std::vector<std::string> names;
    for (const orv::ListColumnDefinition& c : orv::pt::DataListColumns(set)) {
      names.push_back(c.title.GetString());
      EXPECT_EQ(c.align, orv::ListColumnAlign::kRight);
      EXPECT_EQ(c.width, names.size() == 1 ? 40 : 100);
    }
    return names;
  };
  EXPECT_EQ(titles(12701), (std::vector<std::string>{"No.", "Volume", "Potential", "Diff.Pot.", "Sub Channel", "Status"}));
  EXPECT_EQ(titles(12711), (std::vector<std::string>{"No.", "Volume", "Potential", "degree", "Sub Channel", "Status"}));
  EXPECT_EQ(titles(12721), (std::vector<std::string>{"No.", "Sampling time", "Volume", "Unit", "Potential"}));
  UseLanguage(orv::UILanguage::Japanese);
  EXPECT_EQ(titles(12721)[1], "\x83\x54\x83\x93\x83\x76\x83\x8a\x83\x93\x83\x4f\x8e\x9e\x8a\xd4");  // サンプリング時間

  // The words of a definition: width 0 (or none) is 50, only RIGHT and
  // CENTER align.
  const struct {
    const char* text;
    int width;
    orv::ListColumnAlign align;
  } cases[] = {{"Volume,0,RIGHT", 50, orv::ListColumnAlign::kRight},
               {"Volume,,CENTER", 50, orv::ListColumnAlign::kCenter},
               {"Volume,abc,right", 50, orv::ListColumnAlign::kLeft},
               {"Volume,75,LEFT", 75, orv::ListColumnAlign::kLeft},
               {"Volume,75,CENTER ", 75, orv::ListColumnAlign::kLeft},
               {"Volume", 50, orv::ListColumnAlign::kLeft}};
  for (const auto& c : cases) {
    const orv::ListColumnDefinition column = orv::ParseListColumnDefinition(c.text);
    EXPECT_EQ(column.title, "Volume") << c.text;
    EXPECT_EQ(column.width, c.width) << c.text;
    EXPECT_EQ(column.align, c.align) << c.text;
  }
}

TEST_F(ViewContentTest, DataListCellsByColumnSet) {
  CTdocPT83TitrData r = orv::test::sample::PT83TwoEndPoints();
  r.SetDataListDegVal(4, 33.5);
  r.SetDataListSubVal(4, 1.25);
  auto cells = [](const auto& record, int row, int columns) {
    std::vector<std::string> texts;
    for (int column = 0; column < columns; ++column) {
      CString text = "untouched";
      EXPECT_TRUE(orv::pt::DataListCell(record, row, column, text)) << column;
      texts.push_back(text.GetString());
    }
    CString outside = "untouched";
    EXPECT_FALSE(orv::pt::DataListCell(record, row, columns, outside));
    EXPECT_FALSE(orv::pt::DataListCell(record, row, -1, outside));
    EXPECT_EQ(outside, "untouched");
    return texts;
  };
  EXPECT_EQ(cells(r, 4, 6),
            (std::vector<std::string>{"5", r.GetFormattedDataListVolume(4).GetString(),
                                      r.GetFormattedDataListLevel(4).GetString(),
                                      r.GetFormattedDataListDiff(4).GetString(),
                                      r.GetFormattedDataListSubVal(4).GetString(),
                                      r.GetFormattedDataListStatus(4).GetString()}));
  EXPECT_EQ(cells(r, 4, 6)[1], "1.0000");
  r.SetModeParaTitrForm(2);
  EXPECT_EQ(cells(r, 4, 6)[3], r.GetFormattedDataListDegVal(4).GetString());
  r.SetModeParaTitrForm(0);
  r.SetModeParaTitrMode(6);
  EXPECT_EQ(cells(r, 4, 5), (std::vector<std::string>{"5", r.GetFormattedDataListTime(4).GetString(),
                                                      r.GetFormattedDataListVolume(4).GetString(),
                                                      r.GetFormattedDataListUnitVol(4).GetString(),
                                                      r.GetFormattedDataListLevel(4).GetString()}));

  // A PT-95 record holds no angle and no sub-channel value: blank cells.
  CTdocPT95TitrData p = orv::test::PT95OneEndPoint();
  EXPECT_EQ(cells(p, 0, 6)[4], "");
  p.SetTitrParaTitrForm(2);
  const std::vector<std::string> intersect = cells(p, 0, 6);
  EXPECT_EQ(intersect[3], "");
  EXPECT_EQ(intersect[1], p.GetFormattedDataListVolume(0).GetString());
}
