// The end-point commands driven as the user drives them: the detection
// conditions with a new detection, Delete EP, the modeless Pin-point EP
// dialog with the curve's clicks and its preview, the compulsive
// intersection, and the whole correction of a result through to the saved
// document. Screenshots of the dialogs in both languages.
#include <gtest/gtest.h>

#include <cmath>

#include "CmdUI.h"
#include "EPEditDlgs.h"
#include "EPEditIds.h"
#include "EPEditing.h"
#include "MainFrameIds.h"
#include "MessageBox.h"
#include "QVariant.h"
#include "RecalcTestSupport.h"
#include "TdocPT83Common.h"

using namespace orv::test;
using namespace orv::pt;

namespace {

// What a command's update handler says.
class EnableProbe : public CCmdUI {
 public:
  explicit EnableProbe(UINT id) : CCmdUI(nullptr, id) {}
  void Enable(BOOL on) override { enabled = on != FALSE; }
  bool enabled = false;
};

bool CommandEnabled(CCorlaRecalcPTDoc& document, UINT id) {
  EnableProbe probe(id);
  document.RouteUpdate(&probe);
  return probe.enabled;
}

const char* kConditions = "Set EP conditions";
const char* kDelete = "Delete EP ";
const char* kCompulsive = "Compulsive intersection";

class EPEditTest : public RecalcDialogTest {
 protected:
  CCorlaRecalcPTDoc& OpenSample() {
    CCorlaRecalcPTDoc& document = OpenPT83();
    document.SetPathName(dir_.File("result.tda").c_str(), FALSE);
    return document;
  }
  static CPinPointEPDlg& PinPoint(CCorlaRecalcPTDoc& document) {
    return *dynamic_cast<CPinPointEPDlg*>(document.m_pPinPointEPDlg);
  }
  // A level on the sample's curve at data point n, as the user would type it.
  static CString LevelAt(const CTdocPT83TitrData& r, int n) { return CQVariant::DoubleToStr(r.GetDataListLevel(n), 1, 0); }
};

// --- Set EP conditions ------------------------------------------------------------------

TEST_F(EPEditTest, ConditionsFollowTheFormAndSimulationDetectsAgainWithTheNewConditions) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const short form = record.GetModeParaTitrForm();
  ASSERT_TRUE(form == kFormEPStop || form == kFormFull) << form;

  // Cancel changes nothing.
  WhenDialogShows(kConditions, [](CWnd& dialog) {
    Choose(dialog, IDC_EPCOND_FORM, kFormLevelStop);
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_REDETECT_EP_CONDITIONS);
  EXPECT_EQ(record.GetModeParaTitrForm(), form);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());

  const CString level1 = LevelAt(record, record.GetDataListCnt() / 4);
  const CString level2 = LevelAt(record, record.GetDataListCnt() * 3 / 4);
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kConditions, [&](CWnd& dialog) {
    EXPECT_EQ(Selection(dialog, IDC_EPCOND_FORM), form);
    const CString unit = CTdocPT83Common::GetStrUnitFromDetectMode(record.GetTitrParaDetectMain());
    EXPECT_EQ(TextOf(dialog, IDC_EPCOND_UNIT1), unit);
    EXPECT_EQ(TextOf(dialog, IDC_EPCOND_UNIT2), unit);
    // Full: no number of end points.
    Choose(dialog, IDC_EPCOND_FORM, kFormFull);
    EXPECT_FALSE(Enabled(dialog, IDC_EPCOND_EP_COUNT));
    // Intersect with Set: the angle settings only.
    Choose(dialog, IDC_EPCOND_FORM, kFormIntersect);
    Choose(dialog, IDC_EPCOND_ESENCE_MODE, 1);
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_ESENCE_DEG));
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_STOP_MODE));
    EXPECT_FALSE(Enabled(dialog, IDC_EPCOND_ESENCE));
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_AUTO_SIMU));
    // Level Stop: the end levels, no end sense.
    Choose(dialog, IDC_EPCOND_FORM, kFormLevelStop);
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_EP_COUNT));
    EXPECT_FALSE(Enabled(dialog, IDC_EPCOND_ESENCE_MODE));
    EXPECT_FALSE(Enabled(dialog, IDC_EPCOND_AUTO_SIMU));
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_END_LEV1));
    EXPECT_TRUE(Enabled(dialog, IDC_EPCOND_END_LEV2));
    // Three end points are too many for Level Stop: the dialog stays.
    Type(dialog, IDC_EPCOND_EP_COUNT, "3");
    Type(dialog, IDC_EPCOND_END_LEV1, level1.GetString());
    Type(dialog, IDC_EPCOND_END_LEV2, level2.GetString());
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(prompt.Texts().size(), 1u);
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-ep-conditions-en"));
    Type(dialog, IDC_EPCOND_EP_COUNT, "2");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_REDETECT_EP_CONDITIONS);
  EXPECT_EQ(record.GetModeParaTitrForm(), kFormLevelStop);
  EXPECT_EQ(record.GetCtrlParaEPCount(), 2);
  EXPECT_EQ(record.GetCtrlParaEndLev1st(), CQVariant::StrToDouble(level1));
  // Detected again: two level end points where the curve reaches the levels.
  ASSERT_EQ(record.GetEPCount(), 2);
  EXPECT_EQ(record.GetEPDataEPCnt(), 0);
  EXPECT_EQ(record.GetCandidateCnt(), 0);
  double level = 0.0;
  ASSERT_TRUE(record.GetDataListLevelfromVolume(record.GetEPVolume(0), &level));
  EXPECT_NEAR(level, CQVariant::StrToDouble(level1), 1.0);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, (std::vector<LPARAM>{HINT_RESULT}));
}

TEST_F(EPEditTest, APT95ResultGetsTheAutomaticTextsInJapanese) {
  UseLanguage(orv::UILanguage::Japanese);
  CCorlaRecalcPTDoc& document = OpenPT95();
  CTdocPT95TitrData& record = *document.GetPT95TitrData();
  WhenDialogShows("終点検出条件の設定", [](CWnd& dialog) {
    Choose(dialog, IDC_EPCOND_FORM, kFormEPStop);
    Choose(dialog, IDC_EPCOND_ESENCE_MODE, 0);
    Type(dialog, IDC_EPCOND_EP_COUNT, "1");
    Type(dialog, IDC_EPCOND_ESENCE, "12.5");
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-ep-conditions-ja"));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_REDETECT_EP_CONDITIONS);
  EXPECT_EQ(record.GetCtrlParaESence(), "50.0");
  EXPECT_EQ(record.GetCtrlParaESenceDiff(), "100.0");
  EXPECT_EQ(record.GetCtrlParaESenceDeg(), "30.0");
  EXPECT_EQ(record.GetCtrlParaAutoSimu(), 1);
  // The result has no curve: no end point is left, and the result follows.
  EXPECT_EQ(record.GetEPCount(), 0);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
}

TEST_F(EPEditTest, AFormTheListDoesNotHoldIsKept) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetModeParaTitrForm(7);  // Learn
  ASSERT_TRUE(CommandEnabled(document, ID_REDETECT_EP_CONDITIONS));
  WhenDialogShows(kConditions, [](CWnd& dialog) {
    EXPECT_EQ(Selection(dialog, IDC_EPCOND_FORM), -1);
    EXPECT_FALSE(Enabled(dialog, IDC_EPCOND_EP_COUNT));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_REDETECT_EP_CONDITIONS);
  EXPECT_EQ(record.GetModeParaTitrForm(), 7);
  // No search for that form: no end point.
  EXPECT_EQ(record.GetEPCount(), 0);
  // COD and Stat results have no conditions to change.
  for (short form : {5, 6}) {
    record.SetModeParaTitrForm(form);
    EXPECT_FALSE(CommandEnabled(document, ID_REDETECT_EP_CONDITIONS)) << form;
  }
}

// --- Delete EP --------------------------------------------------------------------------

TEST_F(EPEditTest, TheListOffersTheEnabledEndPointsAndDeletesTheOneConfirmed) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.InitEPData();
  const double volumes[] = {2.5, 4.0, 6.5};
  for (int i = 0; i < 3; ++i) {
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(i == 1 ? 0 : 1);
    ep.SetVolume(volumes[i]);
    ep.SetLevel(100.0 * (i + 1));
    record.AddEPData(ep);
  }
  EXPECT_TRUE(CommandEnabled(document, ID_REDETECT_DELETE_EP));
  orv::ScriptedPrompt prompt({IDNO, IDYES});
  WhenDialogShows(kDelete, [&](CWnd& dialog) {
    auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_DELETE_EP_POSITION));
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(SelectedText(dialog, IDC_DELETE_EP_POSITION), "EP-1");
    EXPECT_EQ(TextOf(dialog, IDC_DELETE_EP_VOLUME), record.GetFormattedEPDataVolume(0));
    Choose(dialog, IDC_DELETE_EP_POSITION, 1);
    EXPECT_EQ(SelectedText(dialog, IDC_DELETE_EP_POSITION), "EP-3");
    EXPECT_EQ(TextOf(dialog, IDC_DELETE_EP_VOLUME), record.GetFormattedEPDataVolume(2));
    EXPECT_EQ(TextOf(dialog, IDC_DELETE_EP_LEVEL), record.GetFormattedEPDataLevel(2));
    // No: nothing deleted, the dialog stays.
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(record.GetEPCount(), 3);
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_REDETECT_DELETE_EP);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0], "EP No.3, nothing. Are you sure?");
  ASSERT_EQ(record.GetEPCount(), 2);
  EXPECT_EQ(record.GetEPVolume(0), 2.5);
  EXPECT_EQ(record.GetEPVolume(1), 4.0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, (std::vector<LPARAM>{HINT_RESULT}));

  // Cancel: nothing changes, the views are told all the same.
  spy_.hints.clear();
  WhenDialogShows(kDelete, [](CWnd& dialog) { Click(dialog, IDCANCEL); });
  document.RouteCommand(ID_REDETECT_DELETE_EP);
  EXPECT_EQ(record.GetEPCount(), 2);
  EXPECT_EQ(spy_.hints, (std::vector<LPARAM>{HINT_RESULT}));
}

// --- Pin-point EP -------------------------------------------------------------------------

TEST_F(EPEditTest, PinPointDirectlyByVolumeAndByClickWithItsPreview) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const short before = record.GetEPCount();
  ASSERT_LE(before, 4);
  ASSERT_TRUE(CommandEnabled(document, ID_REDETECT_PINPOINT));
  document.SetModifiedFlag(TRUE);
  document.RouteCommand(ID_REDETECT_PINPOINT);
  ASSERT_NE(document.m_pPinPointEPDlg, nullptr);
  CPinPointEPDlg& pin = PinPoint(document);
  ASSERT_TRUE(document.IsPinPointEPDlgVisible());
  // While it shows, no other edit and no save.
  for (UINT id : {ID_FILE_SAVE, ID_REDETECT_EP_CONDITIONS, ID_REDETECT_DELETE_EP, ID_REDETECT_PINPOINT,
                  ID_REDETECT_COMPULSIVE})
    EXPECT_FALSE(CommandEnabled(document, id)) << id;
  // Data point 1 at the start, previewed with the cross point.
  EXPECT_EQ(TextOf(pin, IDC_EP_VOLUME1), CQVariant::DoubleToStr(record.GetDataListVolume(0), 4, 0));
  EXPECT_FALSE(Shown(pin, IDC_EP_NO1));
  EXPECT_EQ(document.m_bEPPreview, 1);
  EXPECT_EQ(document.m_EPPreview83[0].GetEnable(), 1);
  EXPECT_EQ(document.m_EPPreview83[0].GetType(), 5);
  EXPECT_EQ(document.m_EPPreview83[1].GetEnable(), 0);
  EXPECT_EQ(spy_.hints.back(), HINT_REDRAW);
  const CString potential = TextOf(pin, IDC_EP_POTENTIAL_LABEL1);
  EXPECT_EQ(potential, CString("Potential [") + CTdocPT83Common::GetStrUnitFromDetectMode(record.GetTitrParaDetectMain()) + "]");

  // A click left of the curve takes the first point; on the curve its volume.
  document.SetPinPointFromCurve(1, record.GetDataListVolume(0) - 1.0, 0.0);
  EXPECT_EQ(document.m_EPPreview83[0].GetVolume(), record.GetDataListVolume(0));
  const double inside = (record.GetDataListVolume(20) + record.GetDataListVolume(21)) / 2.0 + 0.000012;
  document.SetPinPointFromCurve(1, inside, 0.0);
  EXPECT_EQ(document.m_EPPreview83[0].GetVolume(), CQVariant::fround(inside, 4, 0));
  EXPECT_EQ(TextOf(pin, IDC_EP_VOLUME1), CQVariant::DoubleToStr(inside, 4, 0));

  // A volume beyond the data list: message 21048, nothing added.
  orv::ScriptedPrompt prompt;
  const double last = record.GetDataListVolume(record.GetDataListCnt() - 1);
  Type(pin, IDC_EP_VOLUME1, CQVariant::DoubleToStr(last + 1.0, 4, 0).GetString());
  Click(pin, IDC_PIN_ADD);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], ProgramText(IDS_VOLUME_BEYOND_DATA_LIST));
  EXPECT_TRUE(document.IsPinPointEPDlgVisible());
  EXPECT_EQ(record.GetEPCount(), before);

  // A volume on the curve: added, recalculated, stamped; the dialog hides.
  const double volume = record.GetDataListVolume(30) + 0.01;
  Type(pin, IDC_EP_VOLUME1, CQVariant::DoubleToStr(volume, 4, 0).GetString());
  double expectedLevel = 0.0;
  ASSERT_TRUE(record.GetDataListLevelfromVolume(volume, &expectedLevel));
  EXPECT_EQ(document.m_EPPreview83[0].GetLevel(), expectedLevel);
  spy_.hints.clear();
  Click(pin, IDC_PIN_ADD);
  EXPECT_FALSE(document.IsPinPointEPDlgVisible());
  ASSERT_EQ(record.GetEPCount(), before + 1);
  int added = -1;
  for (int i = 0; i < record.GetEPCount(); ++i)
    if (record.GetEPDataType(i) == 5) added = i;
  ASSERT_GE(added, 0);
  EXPECT_DOUBLE_EQ(record.GetEPVolume(added), volume);
  EXPECT_EQ(record.GetEPLevel(added), expectedLevel);
  EXPECT_EQ(document.m_bEPPreview, 0);
  EXPECT_EQ(document.m_EPPreview83[0].GetEnable(), 0);
  EXPECT_EQ(spy_.hints, (std::vector<LPARAM>{HINT_RESULT}));
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(CommandEnabled(document, ID_FILE_SAVE));
}

// The two data numbers typed as a user types: a click on an arrow hands
// the keys to its edit; Enter is Add, which a number outside the data list
// keeps greyed.
TEST_F(EPEditTest, PinPointDataNumbersTypedAndEnterAdds) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const int count = record.GetDataListCnt();
  ASSERT_GE(count, 20);
  document.RouteCommand(ID_REDETECT_PINPOINT);
  CPinPointEPDlg& pin = PinPoint(document);
  Click(pin, IDC_PIN_TWO_POINTS);
  Pump(50);
  ClickArrow(pin, IDC_PIN_SPIN1, 1);
  EXPECT_EQ(TextOf(pin, IDC_EP_NO1), "2");
  EXPECT_TRUE(HasFocus(pin, IDC_EP_NO1));
  RetypeFocused("10");
  ClickArrow(pin, IDC_PIN_SPIN2, 1);
  EXPECT_TRUE(HasFocus(pin, IDC_EP_NO2));
  RetypeFocused(std::to_string(count + 1).c_str());
  const short before = record.GetEPCount();
  {
    orv::ScriptedPrompt prompt;
    PressKey(WXK_RETURN);
    EXPECT_TRUE(document.IsPinPointEPDlgVisible());
    EXPECT_EQ(record.GetEPCount(), before);
    // A number beyond the data list greys Add, so Enter adds nothing.
    EXPECT_FALSE(Enabled(pin, IDC_PIN_ADD));
    EXPECT_TRUE(prompt.Texts().empty());
  }
  RetypeFocused("17");
  EXPECT_EQ(document.m_EPPreview83[1].GetVolume(), record.GetDataListVolume(16));
  const CurvePoint fit = TwoPointEP(record, 10, 17);
  PressKey(WXK_RETURN);
  EXPECT_FALSE(document.IsPinPointEPDlgVisible());
  ASSERT_EQ(record.GetEPCount(), before + 1);
  bool found = false;
  for (int i = 0; i < record.GetEPCount(); ++i)
    if (record.GetEPDataType(i) == 5) found = record.GetEPVolume(i) == fit.volume && record.GetEPLevel(i) == fit.level;
  EXPECT_TRUE(found);
}

TEST_F(EPEditTest, PinPointFromTwoDataPointsAndTheFiveEndPointRule) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  ASSERT_GE(record.GetDataListCnt(), 20);
  document.RouteCommand(ID_REDETECT_PINPOINT);
  CPinPointEPDlg& pin = PinPoint(document);
  Click(pin, IDC_PIN_TWO_POINTS);
  EXPECT_TRUE(Shown(pin, IDC_EP_NO2));
  EXPECT_EQ(document.m_bEPPreview, 0);
  // Equal numbers: no Add.
  EXPECT_FALSE(Enabled(pin, IDC_PIN_ADD));
  Type(pin, IDC_EP_NO1, "10");
  Type(pin, IDC_EP_NO2, "17");
  EXPECT_TRUE(Enabled(pin, IDC_PIN_ADD));
  EXPECT_EQ(TextOf(pin, IDC_EP_VOLUME2), CQVariant::DoubleToStr(record.GetDataListVolume(16), 4, 0));
  EXPECT_EQ(document.m_EPPreview83[0].GetVolume(), record.GetDataListVolume(9));
  EXPECT_EQ(document.m_EPPreview83[1].GetVolume(), record.GetDataListVolume(16));
  EXPECT_EQ(document.m_EPPreview83[1].GetEnable(), 1);
  pin.GetWx()->Raise();
  Pump(200);
  SaveScreenshot(ScreenshotPath("CorlaRecalcPT-pinpoint-en"));
  // A click on the curve does not move the two points.
  document.SetPinPointFromCurve(1, record.GetDataListVolume(3), 0.0);
  EXPECT_EQ(document.m_EPPreview83[0].GetVolume(), record.GetDataListVolume(9));
  const CurvePoint fit = TwoPointEP(record, 10, 17);
  const short before = record.GetEPCount();
  Click(pin, IDC_PIN_ADD);
  ASSERT_EQ(record.GetEPCount(), before + 1);
  bool found = false;
  for (int i = 0; i < record.GetEPCount(); ++i)
    if (record.GetEPDataType(i) == 5) found = record.GetEPVolume(i) == fit.volume && record.GetEPLevel(i) == fit.level;
  EXPECT_TRUE(found);

  // Cancel: the preview goes, nothing is added.
  document.RouteCommand(ID_REDETECT_PINPOINT);
  EXPECT_EQ(&PinPoint(document), &pin) << "one dialog for the document's life";
  Click(pin, IDCANCEL);
  EXPECT_FALSE(document.IsPinPointEPDlgVisible());
  EXPECT_EQ(record.GetEPCount(), before + 1);
  EXPECT_EQ(document.m_EPPreview83[0].GetEnable(), 0);

  // Five end points: no more hand-set ones.
  while (record.GetEPCount() < 5) {
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(1);
    ep.SetVolume(record.GetDataListVolume(record.GetEPCount()));
    record.AddEPData(ep);
  }
  EXPECT_FALSE(CommandEnabled(document, ID_REDETECT_PINPOINT));
  EXPECT_FALSE(CommandEnabled(document, ID_REDETECT_COMPULSIVE));
  EXPECT_TRUE(CommandEnabled(document, ID_REDETECT_DELETE_EP));
}

// --- Compulsive intersection ----------------------------------------------------------

TEST_F(EPEditTest, CompulsiveIntersectionPreviewsTheFourPointsAndAddsWhereTheTangentsCross) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const short before = record.GetEPCount();
  IntersectionEP expected;
  ASSERT_TRUE(FindIntersection(record, {{1, 5}, {12, 18}}, expected));
  WhenDialogShows(kCompulsive, [&](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_EP_NO1), "1");
    EXPECT_FALSE(Enabled(dialog, IDC_PIN_ADD));
    Type(dialog, IDC_EP_NO2, "5");
    Type(dialog, IDC_EP_NO3, "5");
    Type(dialog, IDC_EP_NO4, "9");
    // The ranges 1-5 and 5-9 touch.
    EXPECT_FALSE(Enabled(dialog, IDC_PIN_ADD));
    EXPECT_EQ(document.m_EPPreview83[3].GetEnable(), 1);
    EXPECT_EQ(document.m_EPPreview83[3].GetType(), 6);
    EXPECT_EQ(document.m_EPPreview83[3].GetVolume(), record.GetDataListVolume(8));
    EXPECT_EQ(document.m_bEPPreview, 0);
    Type(dialog, IDC_EP_NO3, "12");
    Type(dialog, IDC_EP_NO4, "18");
    EXPECT_TRUE(Enabled(dialog, IDC_PIN_ADD));
    EXPECT_EQ(TextOf(dialog, IDC_EP_VOLUME4), CQVariant::DoubleToStr(record.GetDataListVolume(17), 4, 0));
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-compulsive-en"));
    Click(dialog, IDC_PIN_ADD);
  });
  document.RouteCommand(ID_REDETECT_COMPULSIVE);
  ASSERT_EQ(record.GetEPCount(), before + 1);
  int added = -1;
  for (int i = 0; i < record.GetEPCount(); ++i)
    if (record.GetEPDataType(i) == 6) added = i;
  ASSERT_GE(added, 0);
  EXPECT_EQ(record.GetEPVolume(added), expected.volume);
  EXPECT_EQ(record.GetEPLevel(added), expected.level);
  EXPECT_EQ(record.GetTanVol1(added), expected.tanVol[0]);
  EXPECT_EQ(record.GetTanLev4(added), expected.tanLev[3]);
  EXPECT_EQ(document.m_EPPreview83[0].GetEnable(), 0);
  EXPECT_EQ(spy_.hints.back(), HINT_RESULT);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_TRUE(document.IsModified());
}

// --- The whole correction -----------------------------------------------------------------

TEST_F(EPEditTest, RedetectDeleteAddSaveKeepsTheNewEndPointsResultsAndStamp) {
  CCorlaRecalcPTDoc& document = OpenSample();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const std::string path = dir_.File("result.tda");
  const double original = record.GetCalcResult(0);
  const CString level1 = LevelAt(record, record.GetDataListCnt() / 4);
  const CString level2 = LevelAt(record, record.GetDataListCnt() * 3 / 4);

  // 1. Level Stop at two levels of the curve.
  WhenDialogShows(kConditions, [&](CWnd& dialog) {
    Choose(dialog, IDC_EPCOND_FORM, kFormLevelStop);
    Type(dialog, IDC_EPCOND_EP_COUNT, "2");
    Type(dialog, IDC_EPCOND_END_LEV1, level1.GetString());
    Type(dialog, IDC_EPCOND_END_LEV2, level2.GetString());
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_REDETECT_EP_CONDITIONS);
  ASSERT_EQ(record.GetEPCount(), 2);
  const double second = record.GetEPVolume(1);

  // 2. The first of them deleted.
  orv::ScriptedPrompt prompt({IDYES, IDYES});
  WhenDialogShows(kDelete, [](CWnd& dialog) { Click(dialog, IDOK); });
  document.RouteCommand(ID_REDETECT_DELETE_EP);
  ASSERT_EQ(record.GetEPCount(), 1);
  EXPECT_EQ(record.GetEPVolume(0), second);

  // 3. One set by hand before it.
  document.RouteCommand(ID_REDETECT_PINPOINT);
  CPinPointEPDlg& pin = PinPoint(document);
  const double volume = CQVariant::fround(record.GetDataListVolume(5) + 0.003, 4, 0);
  Type(pin, IDC_EP_VOLUME1, CQVariant::DoubleToStr(volume, 4, 0).GetString());
  Click(pin, IDC_PIN_ADD);
  ASSERT_EQ(record.GetEPCount(), 2);
  EXPECT_EQ(record.GetEPDataType(0), 5);
  EXPECT_DOUBLE_EQ(record.GetEPVolume(0), volume);

  // 4. Saved after the operator's question.
  document.RouteCommand(ID_FILE_SAVE);
  EXPECT_FALSE(document.IsModified());
  CTdocPT83TitrData saved;
  ASSERT_EQ(saved.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(saved.GetModeParaTitrForm(), kFormLevelStop);
  ASSERT_EQ(saved.GetEPCount(), 2);
  EXPECT_EQ(saved.GetEPDataType(0), 5);
  EXPECT_DOUBLE_EQ(saved.GetEPVolume(0), volume);
  EXPECT_EQ(saved.GetEPDataType(1), 1);
  EXPECT_EQ(saved.GetEPVolume(1), second);
  EXPECT_EQ(saved.GetEditInfoEditOprator(), "Sato");
  EXPECT_NE(saved.GetFlagRecalc(), 0);
  // The stored results are those of the stored end points.
  CTdocPT83TitrData again = saved;
  again.ConcCalculation(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(saved.GetCalcResult(static_cast<short>(i)), again.GetCalcResult(static_cast<short>(i))) << i;
  EXPECT_NE(saved.GetCalcResult(0), original);
}

}  // namespace
