#include "EPRedetection.h"

#include "EPDetector.h"
#include "EPEditing.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::pt {
namespace {

enum Form : short { kEPStop = 0, kLevelStop = 1, kIntersect = 2, kFull = 3, kLevelAndEP = 4 };

// Steps 5 to 7: the search of the form, its re-try when fewer end points
// than wanted were found and the method allows it, and the end point of a
// Blank titration.
void RunSearch(CEPDetector& engine, const EPDETECT_PARAM& param, short autoSimu) {
  switch (param.TitrForm) {
    case kEPStop:
    case kFull:
      engine.RunEPStop(0);
      if (engine.GetEPCount() < param.EPCount && autoSimu == 1) engine.RunEPStop(1);
      break;
    case kLevelStop:
      engine.RunLevelStop();
      break;
    case kIntersect:
      engine.RunIntersect(0);
      if (engine.GetEPCount() < param.EPCount && autoSimu == 1) engine.RunIntersect(1);
      break;
    case kLevelAndEP:
      engine.RunLevelAndEP();
      break;
    default:
      break;
  }
  if (param.TitrMode == 0) engine.FinishBlank();
}

template <class Candidate>
Candidate CandidateOf(const EPDETECT_CANDIDATE& c) {
  Candidate candidate;
  candidate.SetDLNo(c.Point);
  candidate.SetDLNo2(c.Point2);
  candidate.SetType(c.Type);
  candidate.SetStatus(c.Status);
  candidate.SetE6Val(c.Deviation);
  candidate.SetE7Val(c.Height);
  candidate.SetDegVal(c.Angle);
  return candidate;
}

// The method's part of the parameters both drivers fill alike.
template <class Record>
void SetFormAndCount(EPDETECT_PARAM& p, const Record& r, short titrMode, short titrForm) {
  p.TitrMode = titrMode;
  p.TitrForm = titrForm;
  p.DetectMode = r.GetTitrParaDetectMain();
  p.Direction = r.GetTitrParaDirection();
  p.DirecDeg = r.GetCtrlParaDirecDeg();
  p.EPCount = titrForm == kFull ? 5 : r.GetCtrlParaEPCount();
  p.Gain = r.GetCtrlParaGain();
  p.Separation = r.GetCtrlParaSeparation();
  p.SepaLevStop = r.GetCtrlParaSepaLevStop();
  p.EPArea = r.GetCtrlParaEPArea();
}

// The four tangent points of an end point as arrays.
struct Tangents {
  explicit Tangents(const EPDETECT_EP& e)
      : volume{e.TanVol1, e.TanVol2, e.TanVol3, e.TanVol4}, level{e.TanLev1, e.TanLev2, e.TanLev3, e.TanLev4} {}
  double volume[4];
  double level[4];
};

}  // namespace

short StartOffsetFor(int titrDoseMode, int doseWaitTime, int titrWaitTime) {
  return (titrDoseMode != 0 || doseWaitTime != 0 || titrWaitTime != 0) ? 1 : 0;
}

void RedetectEndPoints(CTdocPT83TitrData& r) {
  CEPDetector& engine = CEPDetector::Instance();
  engine.Reset();
  engine.SetPreampCode(r.GetPreampCode());

  const short form = r.GetModeParaTitrForm();
  EPDETECT_PARAM p;
  SetFormAndCount(p, r, r.GetModeParaTitrMode(), form);
  p.ESence = r.GetCtrlParaESence();
  p.ESenceDiff = r.GetCtrlParaESenceDiff();
  p.ESenceDeg = r.GetCtrlParaESenceDeg();
  // End levels 3 to 5 are not supplied: the engine's defaults stay.
  p.EndLevel[0] = r.GetCtrlParaEndLev1st();
  p.EndLevel[1] = r.GetCtrlParaEndLev2nd();
  p.SepaLev = r.GetCtrlParaSepaLev();
  p.SepaEndLev = r.GetCtrlParaSepaEndLev();
  p.VolLower = r.GetCtrlParaVolLower();
  p.VolUpper = r.GetCtrlParaVolUpper();
  p.LevLower = r.GetCtrlParaLevLower();
  p.LevUpper = r.GetCtrlParaLevUpper();
  p.EPLoop = static_cast<short>(r.GetCheck80ParaEPLoop());
  p.DeleteLoop = static_cast<short>(r.GetCheck80ParaDeleteLoop());
  p.Delete = r.GetCheck80ParaDelete();
  p.E8Parameter = r.GetCheck80ParaE8Parameter();
  p.E9Parameter = r.GetCheck80ParaE9Parameter();
  engine.SetParameters(p);
  engine.SetStartOffset(StartOffsetFor(r.GetTitrParaDoseMode(), r.GetDoseParaWaitTime(), r.GetTitrParaWaitTime()));

  const short count = r.GetDataListCnt();
  for (short i = 0; i < count; ++i)
    engine.AddPoint(r.GetDataListVolume(i), r.GetDataListLevel(i), r.GetDataListTime(i), r.GetDataListSubVal(i));
  RunSearch(engine, p, r.GetCtrlParaAutoSimu());

  r.InitCandidateData();
  r.InitEPData();
  const short points = engine.GetResultPointCount();
  for (short i = 0; i < points; ++i) {
    const EPDETECT_POINT point = engine.GetPoint(i);
    if (form == kEPStop || form == kFull || form == kLevelAndEP) {
      r.SetDataListStatus(i, point.Status);
      r.SetDataListDiff(i, point.Diff);
    } else if (form == kIntersect) {
      r.SetDataListDegVal(i, point.Angle);
    }
  }
  if (form != kLevelStop) {
    for (short i = 0; i < engine.GetCandidateCount(); ++i)
      r.AddCandidateData(CandidateOf<CTdocPT83CandidateData>(engine.GetCandidate(i)));
  }
  auto add = [&r](const EPDETECT_EP& e, bool tangents) {
    const Tangents t(e);
    r.AddEPData(PT83EndPoint(e.Kind, e.Enable, e.Volume, e.Level, tangents ? t.volume : nullptr,
                             tangents ? t.level : nullptr));
  };
  if (form == kLevelStop || form == kLevelAndEP) {
    for (short i = 0; i < engine.GetLevelEPCount(); ++i) add(engine.GetLevelEP(i), false);
  }
  if (form != kLevelStop) {
    for (short i = 0; i < engine.GetEPCount(); ++i) add(engine.GetEP(i), form == kIntersect);
  }
}

void RedetectEndPoints(CTdocPT95TitrData& r) {
  CEPDetector& engine = CEPDetector::Instance();
  engine.Reset();
  engine.SetPreampCode(r.GetPreampCode());

  const short form = r.GetTitrParaTitrForm();
  EPDETECT_PARAM p;
  SetFormAndCount(p, r, r.GetTitrParaTitrMode(), form);
  p.ESence = CQVariant::StrToDouble(r.GetCtrlParaESence());
  p.ESenceDiff = CQVariant::StrToDouble(r.GetCtrlParaESenceDiff());
  p.ESenceDeg = CQVariant::StrToDouble(r.GetCtrlParaESenceDeg());
  p.EndLevel[0] = CQVariant::StrToDouble(r.GetCtrlParaEndLev1st());
  p.EndLevel[1] = CQVariant::StrToDouble(r.GetCtrlParaEndLev2nd());
  p.SepaLev = CQVariant::StrToDouble(r.GetCtrlParaSepaLev());
  p.SepaEndLev = CQVariant::StrToDouble(r.GetCtrlParaEndLev());
  p.VolLower = CQVariant::StrToDouble(r.GetCtrlParaVolLower());
  p.VolUpper = CQVariant::StrToDouble(r.GetCtrlParaVolUpper());
  p.LevLower = CQVariant::StrToDouble(r.GetCtrlParaLevLower());
  p.LevUpper = CQVariant::StrToDouble(r.GetCtrlParaLevUpper());
  // The PT-95 method carries no check parameters: fixed values.
  p.EPLoop = 8;
  p.DeleteLoop = 4;
  p.Delete = 10.0;
  p.E8Parameter = 0;
  p.E9Parameter = 0;
  engine.SetParameters(p);
  engine.SetStartOffset(StartOffsetFor(r.GetTitrParaDoseMode(), r.GetDoseParaWaitTime(), r.GetTitrParaWaitTime()));

  const short count = r.GetDataListCnt();
  for (short i = 0; i < count; ++i)
    engine.AddPoint(r.GetDataListVolume(i), r.GetDataListLevel(i), static_cast<double>(r.GetDataListTime(i)), 0.0);
  RunSearch(engine, p, r.GetCtrlParaAutoSimu());

  r.InitCandidateData();
  r.InitEPData();
  if (form == kEPStop || form == kFull || form == kLevelAndEP) {
    const short points = engine.GetResultPointCount();
    for (short i = 0; i < points; ++i) {
      const EPDETECT_POINT point = engine.GetPoint(i);
      r.SetDataListStatus(i, point.Status);
      r.SetDataListDiff(i, point.Diff);
    }
  }
  if (form != kLevelStop) {
    for (short i = 0; i < engine.GetCandidateCount(); ++i)
      r.AddCandidateData(CandidateOf<CTdocPT95CandidateData>(engine.GetCandidate(i)));
  }
  const short detect = r.GetTitrParaDetectMain();
  auto add = [&r, detect](const EPDETECT_EP& e, bool tangents) {
    const Tangents t(e);
    r.AddEPData(PT95EndPoint(e.Kind, e.Enable, e.Volume, e.Level, detect, tangents ? t.volume : nullptr,
                             tangents ? t.level : nullptr));
  };
  if (form == kLevelStop || form == kLevelAndEP) {
    for (short i = 0; i < engine.GetLevelEPCount(); ++i) add(engine.GetLevelEP(i), false);
  }
  if (form != kLevelStop) {
    for (short i = 0; i < engine.GetEPCount(); ++i) add(engine.GetEP(i), form == kIntersect);
  }
}

}  // namespace orv::pt
